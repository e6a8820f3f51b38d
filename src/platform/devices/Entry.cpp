// The device module's entry: the program looks it up by name once loaded.
#include <QtGlobal>

#include "platform/DeviceModule.h"

namespace platform::backend {
std::unique_ptr<Movie> openPlayer(const QString& path);
QWidget* makeVideoOutput(QWidget* parent);
std::unique_ptr<Speaker> makeSpeaker(std::function<void()> finished);
}  // namespace platform::backend

extern "C" Q_DECL_EXPORT const platform::DeviceModule* quorvaneDeviceModule() {
  static const platform::DeviceModule module = {
      &platform::backend::openPlayer,
      &platform::backend::makeVideoOutput,
      &platform::backend::makeSpeaker,
  };
  return &module;
}

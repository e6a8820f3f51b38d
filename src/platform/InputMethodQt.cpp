// The desktop's input method, as Qt reaches it.
#include <QGuiApplication>
#include <QInputMethod>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class QtInputMethod : public InputMethod {
 public:
  void forget() override { QGuiApplication::inputMethod()->reset(); }
};

}  // namespace

std::shared_ptr<InputMethod> makeQtInputMethod() { return std::make_shared<QtInputMethod>(); }

}  // namespace platform

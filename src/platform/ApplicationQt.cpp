// Quitting the program: ends the event loop, or, when no loop runs yet,
// remembers the status so that runEventLoop() returns it at once.
#include <QApplication>
#include <QSessionManager>

#include "platform/HeldWindows.h"
#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class QtEndingSession : public EndingSession {
 public:
  explicit QtEndingSession(QSessionManager& manager) : manager_(manager) {}
  bool allowsInteraction() override { return manager_.allowsInteraction(); }
  void cancel() override { manager_.cancel(); }
  void release() override { manager_.release(); }

 private:
  QSessionManager& manager_;
};

class QtApplication : public Application {
 public:
  void quit(int status) override {
    requested_ = true;
    status_ = status;
    QCoreApplication::exit(status);
  }
  bool quitRequested() const override { return requested_; }
  int quitStatus() const override { return status_; }
  std::unique_ptr<EndingSession> endingSession(QSessionManager& manager) override {
    return std::make_unique<QtEndingSession>(manager);
  }

 private:
  bool requested_ = false;
  int status_ = 0;
};

}  // namespace

std::shared_ptr<Application> makeQtApplication() { return std::make_shared<QtApplication>(); }

int runEventLoop() {
  if (application().quitRequested()) return application().quitStatus();
  mainLoopBegins();
  const int status = QApplication::exec();
  mainLoopEnded();
  return status;
}

}  // namespace platform

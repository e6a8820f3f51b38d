// Monotonic microsecond clock and the system locale's long date and time.
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTime>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class QtClock : public Clock {
 public:
  QtClock() { timer_.start(); }
  qint64 microseconds() override { return timer_.nsecsElapsed() / 1000; }
  QString longDate() override {
    return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
  }
  QString longTime() override {
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
  }

 private:
  QElapsedTimer timer_;
};

}  // namespace

std::shared_ptr<Clock> makeQtClock() { return std::make_shared<QtClock>(); }

}  // namespace platform

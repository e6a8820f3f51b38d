// What a command could not do, said in one box.
#include "data/NotDone.h"

#include <exception>
#include <utility>

#include "data/Database.h"
#include "platform/Services.h"

namespace app {

namespace {
struct Gathered {
  int open = 0;  // boxes open, nested
  QStringList said;
  bool busy = false;
};
Gathered& gathered() {
  static Gathered g;
  return g;
}
}  // namespace

NotDoneBox::NotDoneBox() : exceptions_(std::uncaught_exceptions()) { ++gathered().open; }

NotDoneBox::~NotDoneBox() {
  Gathered& g = gathered();
  if (--g.open > 0) return;
  const QStringList said = std::exchange(g.said, {});
  const bool busy = std::exchange(g.busy, false);
  if (said.isEmpty() || std::uncaught_exceptions() > exceptions_) return;
  QString text = said.join(' ');
  if (busy) text += busySentence();
  platform::dialogs().message(text);
}

void sayNotDone(const QString& what, const Connection* connection) {
  Gathered& g = gathered();
  if (g.open == 0) {
    platform::dialogs().message(failureMessage(what, connection));
    return;
  }
  if (!g.said.contains(what)) g.said << what;
  g.busy = g.busy || (connection && connection->lastFailureWasBusy());
}

}  // namespace app

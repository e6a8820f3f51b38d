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

// What was gathered, said in one sentence after another, and forgotten.
QString takeGathered() {
  Gathered& g = gathered();
  QString text = std::exchange(g.said, {}).join(' ');
  if (std::exchange(g.busy, false)) text += busySentence();
  return text;
}
}  // namespace

NotDoneBox::NotDoneBox() : exceptions_(std::uncaught_exceptions()) { ++gathered().open; }

NotDoneBox::~NotDoneBox() {
  if (--gathered().open > 0) return;
  const QString text = takeGathered();
  if (text.isEmpty() || std::uncaught_exceptions() > exceptions_) return;
  try {
    platform::dialogs().message(text);
  } catch (const platform::WindowGone&) {
    // The command's window went while its box was up: it ends here anyway.
  }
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

void sayNow(const QString& message) {
  QStringList said{takeGathered(), message};
  said.removeAll(QString());
  if (!said.isEmpty()) platform::dialogs().message(said.join(' '));
}

}  // namespace app

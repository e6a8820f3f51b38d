#include "support/FrontWindow.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {

// How long a window may take to come to the front on a loaded machine.
constexpr int kWaitMs = 10000;

QString xId(WId id) { return "0x" + QString::number(quint64(id), 16); }

// The X window ids a root property of the window manager lists, in its order.
QStringList rootWindowIds(const QString& property) {
  const QString said = desktopTool("xprop", {"-root", "-notype", property});
  QStringList ids;
  const QRegularExpression id("0x[0-9a-fA-F]+");
  for (auto it = id.globalMatch(said.section(':', 1)); it.hasNext();) ids << it.next().captured();
  return ids;
}

// This program's visible top-level window with that X window id, if any.
const QWidget* ownWindow(const QString& id) {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->internalWinId() && xId(w->internalWinId()) == id) return w;
  return nullptr;
}

// An X window as the window manager knows it: its id, WM_NAME and WM_CLASS,
// and which of this program's windows it is.
QString describeXWindow(const QString& id) {
  QString said = desktopTool("xprop", {"-id", id, "-notype", "WM_NAME", "WM_CLASS"});
  said.replace('\n', "; ");
  QString text = id + " " + (said.isEmpty() ? QString("(xprop told nothing)") : said);
  if (const QWidget* own = ownWindow(id)) text += " = this program's " + describeWidget(own);
  return text;
}

}  // namespace

QString desktopTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished(5000);
    return {};
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString describeWidget(const QWidget* widget) {
  if (!widget) return "none";
  QString text = QString("%1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName());
  if (widget->isWindow()) return text + " titled \"" + widget->windowTitle() + '"';
  return text + " in " + describeWidget(widget->window());
}

QString frontAsQtSeesIt(const QWidget* expected) {
  QStringList parts{"active window " + describeWidget(QApplication::activeWindow()),
                    "active modal widget " + describeWidget(QApplication::activeModalWidget()),
                    "focus widget " + describeWidget(QApplication::focusWidget())};
  if (expected)
    parts << "top-level window at the centre of " + expected->objectName() + " " +
                 describeWidget(QApplication::topLevelAt(expected->geometry().center()));
  QStringList shown;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown << describeWidget(w) + " (X " + xId(w->internalWinId()) + ")";
  parts << "visible top-level windows: " + (shown.isEmpty() ? QString("none") : shown.join(", "));
  return "In front as Qt sees it: " + parts.join("; ") + '.';
}

QString frontAsWindowManagerSeesIt() {
  const QStringList active = rootWindowIds("_NET_ACTIVE_WINDOW");
  const QStringList stacking = rootWindowIds("_NET_CLIENT_LIST_STACKING");
  QStringList topFirst;
  for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) topFirst << describeXWindow(*it);
  return "In front as the window manager sees it: active window " +
         (active.isEmpty() || active.first() == "0x0" ? QString("none") : describeXWindow(active.first())) +
         "; stacking, top first: " + (topFirst.isEmpty() ? QString("none") : topFirst.join(" | ")) + '.';
}

QString frontWindows(const QWidget* expected) {
  return frontAsQtSeesIt(expected) + '\n' + frontAsWindowManagerSeesIt();
}

bool checkInFront(QWidget* window, const char* file, int line) {
  if (!window) {
    QTest::qFail("No window to be in front.", file, line);
    return false;
  }
  // What does not hold yet.
  QStringList unmet;
  const auto inFront = [&] {
    unmet.clear();
    if (QApplication::activeWindow() != window) unmet << "the active window";
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus)) unmet << "holding the keyboard focus";
    if (QApplication::topLevelAt(window->geometry().center()) != window) unmet << "on top at its centre";
    return unmet.isEmpty();
  };
  if (QTest::qWaitFor(inFront, kWaitMs)) return true;
  const QString message =
      describeWidget(window) + " is not " + unmet.join(", nor ") + ".\n" + frontWindows(window);
  QTest::qFail(qPrintable(message), file, line);
  return false;
}

}  // namespace testsupport

/*
 * Sends synthesized mouse, drag-and-drop and contextual-menu events straight to widgets, and finds
 * the points in list boxes and long text areas to aim them at.
 */
#include "Mouse.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "Doubles.h"
#include "platform/Controls.h"
#include "platform/LongTextArea.h"

namespace testsupport {

void dragMouse(QWidget* widget, QPoint from, QPoint to) {
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
  // The move names no button as its cause but holds the left one, as a drag's move does.
  QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

bool dropText(QWidget* widget, QPoint at, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  // A rejected move ends the drop there: no drop event is sent.
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

bool pickFromContextMenu(QWidget* widget, QPoint at, const QString& entry) {
  QContextMenuEvent press(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &press);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  for (QAction* a : menu->actions())
    if (a->isEnabled() && a->text().section('\t', 0, 0).remove('&') == entry) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      return true;
    }
  // Closed when no entry matched, so the menu does not stay open for the next step.
  menu->close();
  return false;
}

QPoint rowCentre(platform::ListBox* list, int row) {
  // Scrolled first so the row's rectangle lies in the viewport.
  list->scrollToItem(list->topLevelItem(row));
  return list->visualItemRect(list->topLevelItem(row)).center();
}

void clickRow(platform::ListBox* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

void doubleClickAt(platform::ListBox* list, QPoint at) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickRow(platform::ListBox* list, int row) { doubleClickAt(list, rowCentre(list, row)); }

QPoint pointOf(platform::LongTextArea& area, qsizetype position) {
  const QRect r = area.cursorRect(position);
  if (r.isEmpty()) failTest(QStringLiteral("Position %1 is not on screen").arg(position), __FILE__, __LINE__);
  // x is the caret's left edge, y the middle of its line.
  return QPoint(r.x(), r.center().y());
}

}  // namespace testsupport

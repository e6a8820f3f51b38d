// Quiz window controls 211-218, all hidden hand-over fields and one hidden
// command, then the font panel's place in the Tab order.
#include "quiz/layout/frmMain.h"

namespace {
using D = platform::Decl<frmMain>;

// The font panel takes its Tab turn between txtCloneNum and txtKey, as if it
// had been built between them: its controls that take the focus, in creation
// order, are chained in after txtCloneNum and followed by txtKey.
void placeFontPanelInTabOrder(frmMain& w) {
  QWidget* before = w.control<QWidget>(QStringLiteral("txtCloneNum"));
  QWidget* after = w.control<QWidget>(QStringLiteral("txtKey"));
  if (!before || !after) return;
  for (QObject* o : w.controlsInOrder()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || !w.canFont->isAncestorOf(c) || !(c->focusPolicy() & Qt::TabFocus)) continue;
    QWidget::setTabOrder(before, c);
    before = c;
  }
  QWidget::setTabOrder(before, after);
}
}  // namespace

void frmMain::_CreateControls7() {
  static const D kControls[] = {
      D::of("cmdFindFast", &frmMain::cmdFindFast).at(1277, 28, 111, 15).text("Find Fast").hidden()
          .action(&frmMain::cmdFindFast_Action),
      D::of("txtTeach", &frmMain::txtTeach).at(323, -38, 192, 14).hidden(),
      D::of("txtChapterLook", &frmMain::txtChapterLook).at(-161, 7, 218, 19).hidden(),
      D::of("txtK", &frmMain::txtK).at(-126, 78, 129, 20).hidden(),
      D::of("txtVideo", &frmMain::txtVideo).at(40, -38, 146, 18).hidden(),
      D::of("txtQNUMLook", &frmMain::txtQNUMLook).at(700, -39, 143, 19).hidden(),
      D::of("txtLastScore", &frmMain::txtLastScore).at(1297, -8, 80, 22).hidden(),
      D::of("txtCloneTell", &frmMain::txtCloneTell).at(850, -28, 123, 23).text("txtCloneTell").hidden(),
  };
  platform::buildControls(*this, kControls);
  placeFontPanelInTabOrder(*this);
}

// The font panel canFont: typeface, size and colour of the question text.
#include "data/NotDone.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"

// Shows the panel with its prompt; the prompt is no typeface and is never stored.
void frmMain::showFontPanel() {
  canFont->show();
  canFont->raise();
  cmb2->quietly([&] { cmb2->setText("Select A New Type Face"); });
}

// Writes the named columns of the settings row, selected anew, in one
// statement; a failed write is said (in the box of the command it belongs
// to, when one is open), and false.
bool frmMain::storeSettings(const QList<QPair<QString, QString>>& values) {
  rs2 = QV2D->select(quiz::sql::kSettings);
  rs2.edit();
  for (const auto& [column, value] : values) rs2.setField(column, value);
  if (rs2.update() && QV2D->commit()) return true;
  app::sayNotDone("The type face, size and colour could not be saved.", QV2D.get());
  return false;
}

// Return or Enter in the Size field applies as "Ok" does.
bool frmMain::txtFontSize_KeyDown(const QString& key) {
  if (key == "\r" || key == "\x03") platform::push(cmdOk);
  return false;
}

// A click on the colour swatch chooses the text colour.
bool frmMain::recTextColor_MouseDown(int, int) {
  platform::push(cmdColor);
  return false;
}

// Stores the typeface, size and colour the panel shows, then closes the
// panel on them; a store that fails leaves the panel open as it was.
void frmMain::cmdOk_Action() {
  if (!storeSettings({{"fontmain", txtFont->text()},
                      {"fontbold", txtFontSize->text()},
                      {"backcolor", app::colorToText(recTextColor->fillColor())}}))
    return;
  canFont->hide();
  applyFonts();
}

// The defaults show and apply only once they are stored, and as "Ok" closes
// the panel on them; the row holds them already, so they are not written twice.
void frmMain::cmdDefaults_Action() {
  if (!storeSettings({{"backcolor", app::colorToText(Qt::black)},
                      {"fontmain", "System"},
                      {"fontbold", "0"},
                      {"fontItal", "10"}}))
    return;
  recTextColor->setFillColor(Qt::black);
  txtFont->setText("System");
  txtFontSize->setText("0");
  canFont->hide();
  applyFonts();
}

// The chosen colour is stored at once and then fills the swatch; "Ok"
// applies it.
void frmMain::cmdColor_Action() {
  const auto chosen = platform::dialogs().pickColor(recTextColor->fillColor(), "Choose a color");
  if (!chosen) return;
  if (storeSettings({{"backcolor", app::colorToText(*chosen)}})) recTextColor->setFillColor(*chosen);
}

// The installed typefaces, in the platform's order.
void frmMain::cmb2_Open() {
  cmb2->quietly([&] {
    for (const QString& family : platform::dialogs().fontFamilies()) cmb2->addRow(family);
  });
}

// A typeface picked or typed is stored at once, with the size as it stands.
void frmMain::cmb2_Change() {
  txtFont->setText(cmb2->text());
  storeSettings({{"fontmain", txtFont->text()}, {"fontbold", txtFontSize->text()}});
}

// The panel's "Update" is never shown; nothing presses it.
void frmMain::cmdUpdate_Action() {}

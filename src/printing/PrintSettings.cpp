// The print settings: the test title options, the colour swatches, the font
// popup, "Change" and "Defaults". All but the title are stored in the
// settings row, which the quiz window reads as well.
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"

// Writes the named columns of the settings row, selected afresh on QV2D.
bool frmBuild::storeSettings(const QList<QPair<QString, QString>>& values) {
  rs = QV2D->select("select * from Settings1");
  rs.edit();
  for (const auto& [column, value] : values) rs.setField(column, value);
  if (rs.update() && QV2D->commit()) return true;
  platform::dialogs().message("The print settings could not be saved.");
  return false;
}

void frmBuild::optDefaultTitle_Action() { txtTestTitle->setText(frmMain::instance()->txtChapter->text()); }

void frmBuild::optCustomTitle_Action() {
  txtTestTitle->setText("");
  txtTestTitle->setFocus();
}

bool frmBuild::recTitleColor_MouseDown(int, int) {
  platform::push(cmdTitleColor);
  return false;
}

bool frmBuild::recTextColor_MouseDown(int, int) {
  platform::push(cmdTextColor);
  return false;
}

bool frmBuild::recTextColor_KeyDown(const QString&) {
  platform::push(cmdTextColor);
  return false;
}

void frmBuild::cmdTitleColor_Action() { chooseColor(recTitleColor, "fontColor"); }
void frmBuild::cmdTextColor_Action() { chooseColor(recTextColor, "backcolor"); }

// The picker starts at black whatever the swatch shows; a cancelled choice
// changes nothing and leaves no edit pending.
void frmBuild::chooseColor(platform::Rectangle* swatch, const QString& column) {
  const std::optional<QColor> colour = platform::dialogs().pickColor(Qt::black, "Choose a color");
  if (!colour) return;
  swatch->setFillColor(*colour);
  storeSettings({{column, app::colorToText(*colour)}});
}

// The installed fonts after the label row, in the platform's order.
void frmBuild::popFont_Open() {
  popFont->quietly([&] {
    for (const QString& family : platform::dialogs().fontFamilies()) popFont->addRow(family);
  });
}

// A font chosen is the typeface, stored with the screen font size as it
// stands. The label row "Change Font" names no font and stores nothing.
void frmBuild::popFont_Change() {
  if (popFont->listIndex() <= 0) return;
  txtFont->setText(popFont->text());
  storeSettings({{"fontmain", txtFont->text()}, {"fontbold", txtFontSize->text()}});
}

void frmBuild::cmdChange_Action() {
  storeSettings({{"fontmain", txtFont->text()},
                 {"fontbold", txtFontSize->text()},
                 {"fontItal", txtPrintFont->text()}});
}

void frmBuild::cmdRestore_Action() {
  storeSettings({{"fontmain", "System"}, {"fontbold", "0"}, {"fontItal", "10"}});
  txtFont->setText("System");
  txtFontSize->setText("0");
  txtPrintFont->setText("10");
}

// Leaving the screen font size stores nothing.
void frmBuild::txtFontSize_LostFocus() {}

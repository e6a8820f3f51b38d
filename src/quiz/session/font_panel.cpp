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

namespace {
// Whether a value differs from the one the settings row held when this
// window last read or stored it. A colour is the same colour in any of its
// stored forms, and the Size field showing the size that a stored size
// stands for ("0", "" or "abc": the default size) shows no change.
bool changes(const app::RecordSet& row, const QString& column, const QString& value) {
  const QString held = row.field(column);
  if (column == "backcolor") return app::textToColor(value) != app::textToColor(held);
  if (column == "fontbold") return value != held && value != quiz::shownTextSize(held);
  return value != held;
}
}  // namespace

// Writes those of the named columns that the user changed, and nothing when
// none is; a failed write is said (in the box of the command it belongs to,
// when one is open), and false.
bool frmMain::storeSettings(const QList<QPair<QString, QString>>& values) {
  QList<QPair<QString, QString>> changed;
  for (const auto& v : values)
    if (changes(rs2, v.first, v.second)) changed << v;
  if (changed.isEmpty()) return true;
  rs2 = QV2D->select(quiz::sql::kSettings);
  rs2.edit();
  for (const auto& [column, value] : changed) rs2.setField(column, value);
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

void frmMain::cmdOk_Action() {
  canFont->hide();
  applyFonts();
  storeSettings({{"fontmain", txtFont->text()},
                 {"fontbold", txtFontSize->text()},
                 {"backcolor", app::colorToText(recTextColor->fillColor())}});
}

// The defaults show and apply only once they are stored.
void frmMain::cmdDefaults_Action() {
  if (!storeSettings({{"backcolor", app::colorToText(Qt::black)},
                      {"fontmain", "System"},
                      {"fontbold", "0"},
                      {"fontItal", "10"}}))
    return;
  recTextColor->setFillColor(Qt::black);
  txtFont->setText("System");
  txtFontSize->setText("0");
  platform::push(cmdOk);
  txtFontSize->setText(quiz::shownTextSize("0"));
}

// The chosen colour fills the swatch and is stored at once; "Ok" applies it.
void frmMain::cmdColor_Action() {
  const auto chosen = platform::dialogs().pickColor(recTextColor->fillColor(), "Choose a color");
  if (!chosen) return;
  recTextColor->setFillColor(*chosen);
  storeSettings({{"backcolor", app::colorToText(*chosen)}});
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

// The print settings: the test title options, the colour swatches, the font
// popup, "Change" and "Defaults". All but the title are stored in the
// settings row, which the quiz window reads as well.
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"

namespace {
const QString kSettingsRow = QStringLiteral("select * from Settings1");

void sayNotSaved(const QString& what, const app::Connection* connection) {
  platform::dialogs().message(app::failureMessage(what + " could not be saved.", connection));
}
}  // namespace

// The stored settings into the controls. A settings row that cannot be read
// (another program holds the bank, a damaged page) is said once; the fields
// then stay empty and cannot be edited or stored, so that no blank is ever
// shown as a stored setting or written over one. The swatches show black,
// the colour the printouts use when none is stored.
void frmBuild::loadSettings() {
  rs = QV2D->select(kSettingsRow);
  recTitleColor->setFillColor(app::textToColor(rs.field("fontcolor")));
  recTextColor->setFillColor(app::textToColor(rs.field("backcolor")));
  txtFont->setText(rs.field("fontmain"));
  txtFontSize->setText(rs.field("fontbold"));
  txtPrintFont->setText(rs.field("fontItal"));
  showSettingsRead(rs.isValid());
  if (!settingsRead_)
    platform::dialogs().message(
        app::failureMessage("The print settings could not be read from the database.", QV2D.get()));
}

void frmBuild::showSettingsRead(bool read) {
  settingsRead_ = read;
  for (QWidget* c : std::initializer_list<QWidget*>{txtFont, txtFontSize, txtPrintFont, popFont, cmdChange})
    c->setEnabled(read);
}

bool frmBuild::fieldsHoldStoredSettings(const QString& what) {
  if (settingsRead_) return true;
  platform::dialogs().message(what + " could not be saved: the print settings could not be read "
                                     "from the database.");
  return false;
}

bool frmBuild::beginSettingsEdit(const QString& what) {
  rs = QV2D->select(kSettingsRow);
  rs.edit();
  if (!rs.eof()) return true;
  sayNotSaved(what, QV2D.get());
  return false;
}

bool frmBuild::endSettingsEdit(const QString& what) {
  if (rs.update() && QV2D->commit()) return true;
  sayNotSaved(what, QV2D.get());
  return false;
}

bool frmBuild::storeSettings(const QString& what, const QList<QPair<QString, QString>>& values) {
  if (!beginSettingsEdit(what)) return false;
  for (const auto& [column, value] : values) rs.setField(column, value);
  return endSettingsEdit(what);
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

void frmBuild::cmdTitleColor_Action() { chooseColor(recTitleColor, "fontColor", "The title color"); }
void frmBuild::cmdTextColor_Action() { chooseColor(recTextColor, "backcolor", "The text color"); }

// The picker starts at black whatever the swatch shows. A cancelled choice
// changes nothing; the swatch takes the colour only once it is stored. A
// settings row that cannot be read is said at once, before any choice.
void frmBuild::chooseColor(platform::Rectangle* swatch, const QString& column, const QString& what) {
  if (!beginSettingsEdit(what)) return;
  const std::optional<QColor> colour = platform::dialogs().pickColor(Qt::black, "Choose a color");
  if (!colour) return;
  rs.setField(column, app::colorToText(*colour));
  if (endSettingsEdit(what)) swatch->setFillColor(*colour);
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
  if (popFont->listIndex() <= 0 || !fieldsHoldStoredSettings("The typeface")) return;
  txtFont->setText(popFont->text());
  storeSettings("The typeface", {{"fontmain", txtFont->text()}, {"fontbold", txtFontSize->text()}});
}

void frmBuild::cmdChange_Action() {
  if (!fieldsHoldStoredSettings("The typeface and font sizes")) return;
  storeSettings("The typeface and font sizes", {{"fontmain", txtFont->text()},
                                                {"fontbold", txtFontSize->text()},
                                                {"fontItal", txtPrintFont->text()}});
}

// The defaults show once they are stored; then the fields hold stored
// settings again, also after the settings could not be read at the opening.
void frmBuild::cmdRestore_Action() {
  if (!storeSettings("The default typeface and font sizes",
                     {{"fontmain", "System"}, {"fontbold", "0"}, {"fontItal", "10"}}))
    return;
  txtFont->setText("System");
  txtFontSize->setText("0");
  txtPrintFont->setText("10");
  showSettingsRead(true);
}

// Leaving the screen font size stores nothing.
void frmBuild::txtFontSize_LostFocus() {}

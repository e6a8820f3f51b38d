// Skins: the table, picking one in the popup, applying one at opening, and
// the three label colour schemes.
#include "contents/Skins.h"

#include "contents/frmContents.h"
#include "platform/Services.h"

namespace contents {

// Both tables are function-local statics, so they are built once, on the first call, and every
// later call returns the same list; pointers that findSkin hands out into it stay valid for the
// rest of the run. Each entry gives, in order, the shown name, the picture name, the scheme at
// opening, the scheme when picked, the row-background flag, and the selected-row, other-row and
// text colours. The one entry with the flag false leaves its row colours default-constructed, and
// paintRowBackground reads them only when the flag is set.
const QList<Skin>& skins() {
  using S = Scheme;
  static const QColor kPale(182, 184, 186), kBlue(84, 123, 141), kWhite(255, 255, 255),
      kBlack(0, 0, 0), kDim(80, 80, 80);
  static const QList<Skin> kSkins = {
      {"Apple", "Apple2", S::Black, S::Black, true, {148, 148, 148}, {218, 218, 218}, kBlack},
      {"Beach 1", "beach1", S::White, S::White, true, kBlue, {81, 119, 158}, kWhite},
      {"Beach 2", "Beach22", S::White, S::Black, true, {160, 165, 169}, {110, 151, 183}, kWhite},
      {"Beach 3", "Beach3", S::White, S::White, true, kBlue, {133, 150, 168}, kWhite},
      {"Beach 4", "Beach4", S::Black, S::Black, true, kBlue, {88, 126, 165}, kWhite},
      {"Beach 5", "Beach5", S::White, S::White, true, kBlue, {88, 126, 165}, kWhite},
      {"Blue Linin", "back1", S::White, S::White, true, kPale, {94, 131, 182}, kWhite},
      {"Bluff", "Bluff", S::White, S::Black, true, kBlue, {108, 144, 159}, kWhite},
      {"Breakers", "breakers", S::Mix, S::Mix, true, kBlue, {89, 114, 97}, kWhite},
      {"Dune", "Dune2", S::Black, S::Black, true, kPale, {214, 221, 233}, kBlack},
      {"Fire", "Fire", S::White, S::White, true, kPale, {50, 50, 50}, kWhite},
      {"Gray", "Gray", S::White, S::White, true, kPale, {154, 159, 163}, kWhite},
      {"Vantrel 1", "Vantrel11", S::Black, S::Black, false, {}, {}, kDim},
      {"Vantrel 2", "VantrelNite", S::White, S::White, true, kPale, {60, 84, 108}, kWhite},
      {"Plasma", "Plasma", S::White, S::White, true, kPale, {5, 89, 154}, kWhite},
      {"Vesk Cherry", "Cherry", S::White, S::White, true, {248, 247, 173}, {235, 235, 235}, kDim},
      {"Sunset", "sunset", S::White, S::White, true, {232, 136, 49}, {127, 96, 84}, kWhite},
      {"White", "White", S::Black, S::Black, true, kPale, {255, 255, 255}, kDim},
  };
  return kSkins;
}

// A linear scan in table order that compares whole names with case ignored but nothing trimmed:
// "beach 1" finds the Beach 1 entry, while "Beach 1 " finds nothing and yields nullptr. With
// duplicate names the first entry would win.
const Skin* findSkin(const QString& name) {
  for (const Skin& s : skins())
    if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

QColor listTextColor(const QString& name) {
  const Skin* s = findSkin(name);
  return s ? s->text : QColor(255, 255, 255);
}

}  // namespace contents

namespace {
// Covers the three enumerators with no default branch, so any other Scheme value would leave every
// label as it was.
void applyScheme(frmContents& w, contents::Scheme scheme) {
  switch (scheme) {
    case contents::Scheme::White: w.CallWhite(); break;
    case contents::Scheme::Black: w.CallBlack(); break;
    case contents::Scheme::Mix: w.CallMixColors(); break;
  }
}

// The 17 labels the schemes recolour; the last four belong to the chapter
// management group, which the mixed scheme keeps black.
QList<platform::Label*> schemeLabels(frmContents& w) {
  return {w.lblChapter, w.staCount, w.staScores, w.staScores2, w.lbl1,   w.lbl2,
          w.lbl3,       w.lbl5,     w.Reset,     w.txtChk,     w.txtLastScore, w.lblScore,
          w.lblPercent, w.lbl4,     w.lblSelect, w.lblSource,  w.lblDes};
}

void colourLabels(frmContents& w, const QColor& most, const QColor& management) {
  const auto labels = schemeLabels(w);
  // The split is by position in schemeLabels: indices 0 to 12 (lblChapter through lblPercent) take
  // most, 13 to 16 (lbl4 through lblDes) take management, so inserting a label before lbl4 moves
  // lblPercent into the management colour.
  for (int i = 0; i < labels.size(); ++i) labels[i]->setTextColor(i < 13 ? most : management);
}
}  // namespace

void frmContents::CallWhite() { colourLabels(*this, Qt::white, Qt::white); }
void frmContents::CallBlack() { colourLabels(*this, Qt::black, Qt::black); }
// No Scheme value leads here; like CallWhite and CallBlack it gives both groups one colour, so
// only CallMixColors tells them apart.
void frmContents::CallGray() { colourLabels(*this, QColor(0x78, 0x7D, 0x81), QColor(0x78, 0x7D, 0x81)); }
void frmContents::CallMixColors() { colourLabels(*this, Qt::white, Qt::black); }

namespace contents {
// Gives back a picture name, not a loaded picture. Each failed step empties the next: a bank that
// cannot be opened gives an empty row, an empty row gives no skin, and an unknown skin name gives
// an empty QString.
QString openingBackdrop(const QString& bankPath) {
  const auto bank = app::Connection::openToGlance(bankPath);
  const QStringList row = bank ? bank->firstRow("select skin from Settings1") : QStringList();
  const Skin* skin = row.isEmpty() ? nullptr : findSkin(row.first());
  return skin ? skin->picture : QString();
}
}  // namespace contents

void frmContents::applyOpeningSkin(const QString& name) {
  const contents::Skin* skin = contents::findSkin(name);
  if (!skin) return;
  setBackdrop(platform::lookupPicture(skin->picture));
  applyScheme(*this, skin->atOpening);
}

// The popup's caption, Available Skins, is its unchosen state and changes nothing. The skin is
// shown before it is stored, so a failed save leaves the new look on screen and only reports that
// it will not carry over to the next start.
void frmContents::cmbSkin_Change() {
  const QString chosen = cmbSkin->text();
  if (chosen == "Available Skins") return;
  const contents::Skin* skin = contents::findSkin(chosen);
  if (!skin) return;
  setBackdrop(platform::lookupPicture(skin->picture));
  applyScheme(*this, skin->whenPicked);
  List1->viewport()->update();
  List2->viewport()->update();
  repaint();

  txtSkin->setText(chosen);
  // The settings row is fetched whole into rs2; with no row, eof() short-circuits the update and
  // the failure message is shown.
  rs2 = QV2D->select("select * from Settings1");
  rs2.edit();
  rs2.setField("skin", txtSkin->text().trimmed());
  if (rs2.eof() || !rs2.update())
    platform::dialogs().message("The chosen skin could not be saved for the next start.");
  // The lists' rows take the new skin's colours now, not at their next click.
  List1->viewport()->update();
  List2->viewport()->update();
  update();
}

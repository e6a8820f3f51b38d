// Skins, label colours, type faces, and redrawing the question canvas.
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"
#include "quiz/session/Skins.h"

// The skin the window opened with: backdrop, canvas picture, label colours.
// A name that is no skin changes nothing.
void frmMain::GetColors() {
  const quiz::Skin* skin = quiz::findSkin(txtSkin->text());
  if (!skin) return;
  setBackdrop(platform::lookupPicture(skin->windowPicture));
  Canvas1->setBackdrop(platform::lookupPicture(skin->canvasPicture));
  applyLabelScheme(skin->scheme);
}

void frmMain::CallWhite() { applyLabelScheme(quiz::LabelScheme::White); }
void frmMain::CallBlack() { applyLabelScheme(quiz::LabelScheme::Black); }
void frmMain::CallMixColors() { applyLabelScheme(quiz::LabelScheme::Mix); }
void frmMain::CallGray() { applyLabelScheme(quiz::LabelScheme::Gray); }

void frmMain::applyLabelScheme(quiz::LabelScheme scheme) {
  for (const quiz::SchemeLabel& label : quiz::schemeLabels())
    if (auto* l = control<platform::Label>(label.name))
      l->setTextColor(quiz::schemeColor(scheme, label));
}

// The skin's canvas picture, stretched to the canvas' present size. It
// follows the skin the table of contents shows now; without a table of
// contents, a skin or its picture the canvas keeps what it has.
void frmMain::DrawMyCanvas() {
  frmContents* toc = frmContents::existing();
  const quiz::Skin* skin = toc ? quiz::findSkin(toc->txtSkin->text()) : nullptr;
  if (!skin) return;
  const QPixmap small = platform::lookupPicture(skin->canvasPicture);
  if (small.isNull() || Canvas1->size().isEmpty()) return;
  QImage canvas(Canvas1->size(), QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  p.drawPixmap(canvas.rect(), small, small.rect());
  p.end();
  Canvas1->setBackdrop(QPixmap::fromImage(canvas));
}

void frmMain::Event_Resized() {
  DrawMyCanvas();
  content()->update();
}

void frmMain::Event_Resizing() { DrawMyCanvas(); }

// ---- typeface, size and colour of the question texts -------------------------

std::array<platform::TextArea*, 6> frmMain::fontAreas() const {
  return {txtQuestion, txtA, txtB, txtC, txtD, txtNotes};
}

// Typeface, size and colour as stored, into the font panel's fields.
void frmMain::readStoredFonts() {
  // The settings row is read again only when it may have changed: when
  // another window's connection has committed since. This window's own
  // changes to the row go through rs2 and are in it already.
  static const char* const kReadAt = "quorvaneSettingsReadAt";
  const qint64 version = QV2D->dataVersion();
  if (!rs2.isValid() || rs2.table().compare("Settings1", Qt::CaseInsensitive) != 0 ||
      version < 0 || property(kReadAt).toLongLong() != version) {
    rs2 = QV2D->select(quiz::sql::kSettings);
    setProperty(kReadAt, version);
  }
  recTextColor->setFillColor(app::textToColor(rs2.field("backcolor")));
  txtFont->setText(rs2.field("fontmain"));
  txtFontSize->setText(rs2.field("fontbold"));
}

// The font panel's typeface, size and colour on the six text areas: all
// typefaces, then all sizes, then all colours. "System" is the platform's
// own font; a size that is no number (or 0) its default size, and any other
// size is held within the readable range (a stored "1e9" would leave the
// questions as empty boxes).
void frmMain::applyFonts() {
  const QString name = txtFont->text();
  const QString family = quiz::sameText(name, "System")
                             ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                             : name;
  const int points = quiz::readableTextSize(txtFontSize->text());
  for (auto* area : fontAreas()) {
    QFont f = area->font();
    f.setFamily(family);
    area->setFont(f);
  }
  // The size scales with the window like every other control's.
  for (auto* area : fontAreas()) platform::setTextSize(area, points);
  for (auto* area : fontAreas()) area->setTextColor(recTextColor->fillColor());
}

void frmMain::CallFonts() {
  readStoredFonts();
  applyFonts();
}

bool frmMain::lblFont_MouseDown(int, int) {
  showFontPanel();
  return false;
}

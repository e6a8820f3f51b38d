// The skill sheets viewer: the sixteen titles, the chosen sheet stretched
// over the canvas, a sheet that cannot be read, the one printed page inside
// the margins (on the recording surface and into real PDF files), Exit; the sheets the
// build ships; and a picture of the window.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "TestPaths.h"
#include "ExamFixture.h"
#include "platform/Pictures.h"
#include "exam/frmSkill.h"
#include "platform/PainterSurface.h"
#include "support/PdfOutput.h"
#include "support/WatchedFifo.h"

using namespace examtest;
using testsupport::PrintRecord;

namespace {
const QStringList kTitles = {
    "Patient Assessment/Management - Medical",
    "Patient Assessment/Management - Trauma",
    "Cardiac Arrest Management/AED",
    "Bag Valve Mask - Apneac Patient",
    "Spinal Immobilzation - Supine Patient",
    "Spinal Immobilzation - Seated Patient",
    "Immobilization Skills - Long Bone Injury",
    "Immobilization Skills - Joint Injury",
    "Immobilization Skills - Traction Splints",
    "Bleeding Control / Shock Management",
    "Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction",
    "Mouth To Mask With Supplemental Oxygen",
    "Oxygen Administration",
    "Ventilation Management - Endotracheal",
    "Ventilation Management - Dual Lumen Insertion",
    "Ventilation Management - Esophageal Obturator Airway Insertion"};
const QStringList kFiles = {"Med.jpg",      "Tra.jpg",      "Card.jpg",     "Bag.jpg",
                            "Board.jpg",    "KED.jpg",      "LongBone.jpg", "JointInjury.jpg",
                            "Traction.jpg", "Bleeding.jpg", "Airway.jpg",   "Mouth.jpg",
                            "O2.jpg",       "Edo.jpg",      "Dual.jpg",     "Eso.jpg"};
constexpr int kOxygen = 12;
constexpr int kMedical = 0;

// The four quadrants of a test sheet.
const QColor kTopLeft(200, 30, 30), kTopRight(30, 160, 40), kBottomLeft(30, 60, 200),
    kBottomRight(230, 200, 20);

QImage quadrants(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  const int w = size.width() / 2, h = size.height() / 2;
  p.fillRect(0, 0, w, h, kTopLeft);
  p.fillRect(w, 0, size.width() - w, h, kTopRight);
  p.fillRect(0, h, w, size.height() - h, kBottomLeft);
  p.fillRect(w, h, size.width() - w, size.height() - h, kBottomRight);
  return img;
}

// Colours equal within what JPEG compression changes.
bool near(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
         qAbs(a.blue() - b.blue()) < 16;
}
}  // namespace

class SkillSheetsTest : public QObject {
  Q_OBJECT

  // Writes a sheet picture into the application's Pictures folder.
  static void writeSheet(Fixture& f, const QString& file, const QImage& picture) {
    const QString path = f.env.writeFile(f.env.appFolder() + "/Pictures/" + file);
    QVERIFY(picture.save(path, "JPEG", 95));
  }

 private slots:
  // Sixteen titles, nothing chosen, Print disabled, an empty canvas, and
  // the table of contents' window picture (none when it has none).
  void opensWithTheTitles_data() {
    QTest::addColumn<bool>("contentsHasPicture");
    QTest::newRow("skin picture") << true;
    QTest::newRow("no picture") << false;
  }
  void opensWithTheTitles() {
    QFETCH(bool, contentsHasPicture);
    Fixture f;
    if (!contentsHasPicture) platform::setPictureLookup([](const QString&) { return QPixmap(); });
    frmContents* toc = frmContents::instance();
    QCOMPARE(toc->backdrop().isNull(), !contentsHasPicture);
    frmSkill* w = frmSkill::instance();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), "National Registry Skill Sheets");
    QCOMPARE(w->contentSize(), QSize(1194, 601));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(rows(w->List1), kTitles);
    QCOMPARE(w->List1->listIndex(), -1);
    QVERIFY(!w->cmdPrint->isEnabled());
    QCOMPARE(w->txtTitle->text(), "");
    QCOMPARE(w->txtImage->text(), "");
    QVERIFY(w->txtImage->isHidden());
    QVERIFY(w->Canvas4->backdrop().isNull());
    QCOMPARE(w->Canvas4->size(), QSize(401, 504));
    QCOMPARE(w->backdrop().toImage(), toc->backdrop().toImage());
  }

  // The whole picture is stretched to 400 by 500 whatever its proportions;
  // the canvas's last column and its bottom rows stay blank.
  void showsTheChosenSheetStretched_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("wider, shrunk") << QSize(800, 600);
    QTest::newRow("smaller, enlarged") << QSize(200, 250);
  }
  void showsTheChosenSheetStretched() {
    QFETCH(QSize, size);
    Fixture f;
    writeSheet(f, "O2.jpg", quadrants(size));
    frmSkill* w = frmSkill::instance();
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                      w->List1->visualItemRect(w->List1->topLevelItem(kOxygen)).center());
    QCOMPARE(w->List1->listIndex(), kOxygen);
    QCOMPARE(w->txtTitle->text(), "Oxygen Administration");
    QCOMPARE(w->txtImage->text(), "O2.jpg");
    QVERIFY(w->cmdPrint->isEnabled());
    const QImage shown = w->Canvas4->backdrop().toImage();
    QCOMPARE(shown.size(), QSize(401, 504));
    const QList<QPair<QPoint, QColor>> samples = {
        {{100, 125}, kTopLeft},    {{300, 125}, kTopRight},   {{100, 375}, kBottomLeft},
        {{300, 375}, kBottomRight}, {{5, 5}, kTopLeft},        {{395, 495}, kBottomRight},
        {{400, 250}, Qt::white},   {{200, 501}, Qt::white}};
    for (const auto& [at, colour] : samples)
      QVERIFY2(near(shown.pixelColor(at), colour),
               qPrintable(QString("(%1, %2)").arg(at.x()).arg(at.y())));
  }

  // Clearing the choice empties the title and disables Print; the canvas
  // and the file name keep the last sheet.
  void clearingTheChoiceKeepsTheSheet() {
    Fixture f;
    writeSheet(f, "Med.jpg", quadrants({300, 300}));
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(kMedical);
    const QImage shown = w->Canvas4->backdrop().toImage();
    w->List1->setListIndex(-1);
    QCOMPARE(w->txtTitle->text(), "");
    QVERIFY(!w->cmdPrint->isEnabled());
    QCOMPARE(w->txtImage->text(), "Med.jpg");
    QCOMPARE(w->Canvas4->backdrop().toImage(), shown);
  }

  // A sheet that is missing, or is no picture, cannot be printed: Print is
  // disabled and the canvas says why in place of the sheet before it; the
  // next readable sheet enables Print again. A FIFO or a folder in the
  // sheet's place is no picture either, and a FIFO is never opened.
  void unreadableSheetSaysWhyAndCannotBePrinted_data() {
    QTest::addColumn<QString>("standing");
    for (const char* standing : {"missing", "not a picture", "a FIFO", "a folder"})
      QTest::newRow(standing) << standing;
  }
  void unreadableSheetSaysWhyAndCannotBePrinted() {
    QFETCH(QString, standing);
    Fixture f;
    writeSheet(f, "Med.jpg", quadrants({300, 300}));
    const QString file = f.env.appFolder() + "/Pictures/O2.jpg";
    if (standing == "not a picture") f.env.writeFile(file, "not a picture");
    if (standing == "a folder") QVERIFY(QDir().mkpath(file));
    std::optional<testsupport::WatchedFifo> fifo;
    if (standing == "a FIFO") fifo.emplace(file);
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(kMedical);
    const QImage sheet = w->Canvas4->backdrop().toImage();
    w->List1->setListIndex(kOxygen);
    QCOMPARE(w->txtTitle->text(), "Oxygen Administration");
    QCOMPARE(w->txtImage->text(), "O2.jpg");
    QVERIFY(!w->cmdPrint->isEnabled());
    const QImage note = w->Canvas4->backdrop().toImage();
    QCOMPARE(note.size(), QSize(401, 504));
    QVERIFY(note != sheet);
    // White, with the words of the note and none of the sheet's colours.
    int dark = 0;
    for (int y = 0; y < note.height(); y += 2)
      for (int x = 0; x < note.width(); x += 2) {
        const QColor c = note.pixelColor(x, y);
        QVERIFY(!near(c, kTopLeft) && !near(c, kBottomRight));
        if (c.lightness() < 128) ++dark;
      }
    QVERIFY(dark > 50);
    note.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmSkill_unreadable.png"));
    w->List1->setListIndex(kMedical);
    QVERIFY(w->cmdPrint->isEnabled());
    QCOMPARE(w->Canvas4->backdrop().toImage(), sheet);
    if (fifo) QVERIFY2(!fifo->opened(), "the FIFO was opened");
  }

  // Print reads the file again: a sheet removed after it was shown, or a
  // file name that leads out of Pictures, is not printed, and the message
  // says why before any print dialog; Print is then disabled.
  void printReadsOnlyFromPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed after showing") << "O2.jpg" << true;
    QTest::newRow("outside Pictures") << "../O2.jpg" << false;
  }
  void printReadsOnlyFromPictures() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    Fixture f;
    writeSheet(f, "O2.jpg", quadrants({300, 300}));
    QVERIFY(quadrants({300, 300}).save(f.env.appFolder() + "/O2.jpg", "JPEG"));
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(kOxygen);
    QVERIFY(!w->Canvas4->backdrop().isNull());
    QVERIFY(w->cmdPrint->isEnabled());
    if (removed) QVERIFY(QFile::remove(f.env.appFolder() + "/Pictures/O2.jpg"));
    w->txtImage->setText(name);
    f.env.dialogs->expectMessage(QString("The picture of this skill sheet (%1) could not be read from the "
                                         "Pictures folder, so it cannot be shown or printed.")
                                     .arg(name));
    platform::push(w->cmdPrint);
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(f.env.printing->dialogsShown, 0);
    QVERIFY(!w->cmdPrint->isEnabled());
  }

  // One page: the whole sheet read from its file, as large as half-inch
  // margins allow, its aspect kept, centred; nothing else. Cancelling
  // prints nothing and changes nothing.
  void printsTheSheetInsideTheMargins_data() {
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QRect>("printed");
    QTest::newRow("page-shaped sheet") << QSize(960, 1200) << QRect(36, 58, 540, 675);
    QTest::newRow("wide sheet") << QSize(800, 600) << QRect(36, 193, 540, 405);
    QTest::newRow("small tall sheet") << QSize(100, 400) << QRect(216, 36, 180, 720);
  }
  void printsTheSheetInsideTheMargins() {
    QFETCH(QSize, own);
    QFETCH(QRect, printed);
    Fixture f;
    writeSheet(f, "Card.jpg", quadrants(own));
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(2);
    const QImage shown = w->Canvas4->backdrop().toImage();

    f.env.printing->expectCancel();
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    QVERIFY(f.env.printing->surfaces.isEmpty());
    QCOMPARE(w->Canvas4->backdrop().toImage(), shown);
    QCOMPARE(w->txtTitle->text(), "Cardiac Arrest Management/AED");

    f.env.printing->expectPrint();
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    QVERIFY(f.env.printing->allAnswersUsed());
    QCOMPARE(f.env.printing->surfaces.size(), 1);
    const PrintRecord& page = f.env.printing->last();
    QCOMPARE(page.ops.size(), 2);
    QVERIFY(page.ops[0].kind == PrintRecord::Kind::Picture);
    QCOMPARE(page.ops[0].bounds, printed);
    QCOMPARE(page.ops[0].pictureSize, own);
    QVERIFY(page.ops[1].kind == PrintRecord::Kind::Finish);
    QCOMPARE(page.pages, 1);
    QVERIFY(page.finished);
  }

  // Printed into a real PDF file on Letter and on A4: one page, the sheet's
  // four quadrants inside the sheet of paper where the Letter layout puts
  // them, scaled and centred on A4.
  void printsIntoAPdfFile_data() {
    QTest::addColumn<int>("paper");
    QTest::newRow("Letter") << int(QPageSize::Letter);
    QTest::newRow("A4") << int(QPageSize::A4);
  }
  void printsIntoAPdfFile() {
    QFETCH(int, paper);
    Fixture f;
    writeSheet(f, "Bag.jpg", quadrants({960, 1200}));
    const QString path = f.env.home() + "/sheet.pdf";
    const QPageSize size{QPageSize::PageSizeId(paper)};
    testsupport::printToPdf(path, size);
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(3);
    platform::push(w->cmdPrint);
    QCOMPARE(testsupport::pdfPageCount(path), 1);
    QFile::copy(path, QStringLiteral(QUORVANE_BUILD_DIR "/frmSkill_sheet_%1.pdf").arg(size.key()));
    const QImage rendered = testsupport::pdfPageImage(path, 1, 72);
    QCOMPARE(rendered.size(), size.sizePoints());
    const QRectF to = platform::letterOnPaper(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    const qreal s = to.width() / 612;
    const QRectF sheet(to.left() + 36 * s, to.top() + 58 * s, 540 * s, 675 * s);
    const QList<QPair<QPointF, QColor>> samples = {
        {{0.25, 0.25}, kTopLeft}, {{0.75, 0.25}, kTopRight}, {{0.25, 0.75}, kBottomLeft},
        {{0.75, 0.75}, kBottomRight}, {{0.5, -0.02}, Qt::white}, {{-0.02, 0.5}, Qt::white},
        {{1.02, 0.5}, Qt::white}, {{0.5, 1.02}, Qt::white}};
    for (const auto& [at, colour] : samples) {
      const QPoint p((sheet.left() + at.x() * sheet.width()), (sheet.top() + at.y() * sheet.height()));
      QVERIFY2(near(rendered.pixelColor(p), colour), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
    }
  }

  // The build ships a sheet for every title: each one chosen shows its own
  // picture, a page-sized checklist.
  void everySheetShips() {
    Fixture f;
    f.env.useRuntimeFolder();
    frmSkill* w = frmSkill::instance();
    QImage previous;
    for (int i = 0; i < kTitles.size(); ++i) {
      const QImage file(QStringLiteral(QUORVANE_RUNTIME_DIR "/Pictures/") + kFiles[i]);
      QCOMPARE(file.size(), QSize(960, 1200));
      w->List1->setListIndex(i);
      QCOMPARE(w->txtImage->text(), kFiles[i]);
      const QImage shown = w->Canvas4->backdrop().toImage();
      QVERIFY2(!shown.isNull() && shown != previous, qPrintable(kFiles[i]));
      previous = shown;
    }
  }

  // Exit closes the viewer and leaves the table of contents as it was;
  // showing the open viewer keeps its choice; the next opening is empty.
  void exitClosesAndTheNextOpeningStartsEmpty() {
    Fixture f;
    writeSheet(f, "Med.jpg", quadrants({300, 300}));
    frmContents* toc = frmContents::instance();
    toc->show();
    toc->cmdSkill_Action();
    QPointer<frmSkill> w = frmSkill::existing();
    QVERIFY(w);
    w->List1->setListIndex(kMedical);
    toc->cmdSkill_Action();
    QCOMPARE(frmSkill::existing(), w.data());
    QCOMPARE(w->txtTitle->text(), kTitles[kMedical]);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(toc->isVisible());
    frmSkill* again = frmSkill::instance();
    QCOMPARE(again->List1->listIndex(), -1);
    QVERIFY(again->Canvas4->backdrop().isNull());
    QVERIFY(!again->cmdPrint->isEnabled());
  }

  // Renders the window over the table of contents' skin with a shipped
  // sheet chosen to build/frmSkill.png so it can be looked at.
  void renderToPicture() {
    Fixture f;
    f.env.useRuntimeFolder();
    app::forgetPictures();
    app::installPictureLookup();
    frmContents::instance();
    frmSkill* w = frmSkill::instance();
    w->List1->setListIndex(kOxygen);
    const QPixmap shot = w->grab();
    QCOMPARE(shot.size(), w->size());
    QVERIFY(shot.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmSkill.png")));
    app::forgetPictures();
  }
};

QUORVANE_TEST(SkillSheetsTest)
#include "skill_sheets_tests.moc"

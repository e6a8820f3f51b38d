// Skins: backdrop, label schemes at opening and when picked, the saved
// choice, the painted backdrop and the list colours.
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QPainter>
#include <sqlite3.h>

#include "contents/Skins.h"

#include "ContentsFixture.h"
#include "support/Screen.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
// Lists the seventeen labels whose text colour a skin sets, in a fixed order; scheme() reads them
// in this order, so kWhite, kBlack, kMix and the expected strings in the rows below depend on it.
QList<platform::Label*> schemeLabels(frmContents* w) {
  return {w->lblChapter, w->staCount, w->staScores,    w->staScores2, w->lbl1,     w->lbl2,
          w->lbl3,       w->lbl5,     w->Reset,        w->txtChk,     w->txtLastScore,
          w->lblScore,   w->lblPercent, w->lbl4,       w->lblSelect,  w->lblSource, w->lblDes};
}
// The labels' colours as one text: W white, B black, G grey 76, ? other.
QString scheme(frmContents* w) {
  QString s;
  for (auto* l : schemeLabels(w)) {
    const QColor c = l->textColor();
    // The match is exact, so a colour off by one in any component falls to '?', and a '?' in a
    // result points at a label coloured outside the three checked colours.
    s += c == QColor(Qt::white) ? 'W' : c == QColor(Qt::black) ? 'B' : c == QColor(76, 76, 76) ? 'G' : '?';
  }
  return s;
}
const QString kWhite(17, 'W'), kBlack(17, 'B');
// In schemeLabels order the first thirteen labels are white and the last four, lbl4 through
// lblDes, are black.
const QString kMix = QString(13, 'W') + QString(4, 'B');

// Chooses the combo row whose text equals skin exactly, by setting its index, which the tests
// below treat as the user's pick; with no matching row the selection is left as it was.
void pick(frmContents* w, const QString& skin) {
  for (int i = 0; i < w->cmbSkin->listCount(); ++i)
    if (w->cmbSkin->list(i) == skin) w->cmbSkin->setListIndex(i);
}
}  // namespace

class SkinsTest : public QObject {
  Q_OBJECT
 private slots:
  // The "BREAKERS" row shows the saved name matches regardless of case, and the "Beach1" and empty
  // rows show that an unknown name and an empty one both give grey, white, then fifteen black.
  void openingScheme_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("labels");
    QTest::newRow("Bluff opens white") << "Bluff" << "Bluff" << kWhite;
    QTest::newRow("Beach 2 opens white") << "Beach 2" << "Beach22" << kWhite;
    QTest::newRow("breakers, other case") << "BREAKERS" << "breakers" << kMix;
    QTest::newRow("Vantrel 1") << "Vantrel 1" << "Vantrel11" << kBlack;
    QTest::newRow("no skin") << "Beach1" << "" << "GW" + QString(15, 'B');
    QTest::newRow("empty") << "" << "" << "GW" + QString(15, 'B');
  }
  void openingScheme() {
    QFETCH(QString, saved);
    QFETCH(QString, picture);
    QFETCH(QString, labels);
    Fixture f(bank({{"Airway", 1}}));
    f.settings("skin", saved);
    // What the start-up reads ahead is the backdrop the window then shows.
    QCOMPARE(contents::openingBackdrop(f.env.bankPath()), picture);
    frmContents* w = f.open();
    QCOMPARE(scheme(w), labels);
    // The window has a backdrop exactly when a picture name was expected, and only then is its
    // top-left pixel compared with that picture's colour.
    QCOMPARE(w->backdrop().isNull(), picture.isEmpty());
    if (!picture.isEmpty()) QCOMPARE(w->backdrop().toImage().pixelColor(0, 0), pictureColour(picture));
    // After opening, the combo shows its header text whatever skin was saved.
    QCOMPARE(w->cmbSkin->text(), "Available Skins");
  }

  // A bank another program holds locked, or no bank at all, only means no
  // backdrop is read ahead: nothing is shown or changed.
  void openingBackdropOfALockedOrMissingBank() {
    Fixture f(bank({{"Airway", 1}}));
    f.settings("skin", "Bluff");
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(f.env.bankPath().toUtf8().constData(), &other), SQLITE_OK);
    // A second connection holding an exclusive transaction keeps the read-ahead out of the bank
    // file.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(contents::openingBackdrop(f.env.bankPath()), QString());
    // Once the transaction is rolled back and the connection closed, the same call reads the saved
    // "Bluff" again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QCOMPARE(contents::openingBackdrop(f.env.bankPath()), QStringLiteral("Bluff"));
    // The fixture's own connection is released first so the file can be removed.
    f.db.reset();
    QVERIFY(QFile::remove(f.env.bankPath()));
    QCOMPARE(contents::openingBackdrop(f.env.bankPath()), QString());
    // Reading ahead from a missing bank must not leave a new empty file at its path.
    QVERIFY(!QFile::exists(f.env.bankPath()));
    QVERIFY(f.env.dialogs->messages().isEmpty());
  }

  void pickingAppliesAndSaves() {
    Fixture f(bank({{"Airway", 1}}));
    f.settings("skin", "Bluff");
    frmContents* w = f.open();
    pick(w, "Bluff");
    // Opening with Bluff gave all white labels, but picking Bluff gives all black, so the scheme
    // at opening and after a pick differ for the same skin.
    QCOMPARE(scheme(w), kBlack);
    QCOMPARE(w->txtSkin->text(), "Bluff");
    pick(w, "Breakers");
    QCOMPARE(scheme(w), kMix);
    QCOMPARE(w->backdrop().toImage().pixelColor(0, 0), pictureColour("breakers"));
    // The pick is written to Settings1 at once, as its single skin value.
    QCOMPARE(f.column("SELECT * FROM Settings1", "skin"), QStringList{"Breakers"});
    // The header row changes nothing.
    pick(w, "Available Skins");
    QCOMPARE(scheme(w), kMix);
    QCOMPARE(w->txtSkin->text(), "Breakers");
    QCOMPARE(f.column("SELECT * FROM Settings1", "skin"), QStringList{"Breakers"});
  }

  // A missing picture leaves no backdrop; a missing settings row is reported.
  void missingPictureAndSettingsRow() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    // "Fire" is named in missingPictures() before the pick so that its picture cannot be found.
    missingPictures() << "Fire";
    pick(w, "Fire");
    QVERIFY(w->backdrop().isNull());
    QCOMPARE(scheme(w), kWhite);
    // Without a picture, the scheme is still applied and the choice still saved.
    QCOMPARE(f.column("SELECT * FROM Settings1", "skin"), QStringList{"Fire"});
    QImage canvas(64, 64, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter g(&canvas);
    w->Event_Paint(g);
    g.end();
    // With no backdrop, painting leaves the black canvas untouched.
    QCOMPARE(canvas.pixelColor(5, 5), QColor(Qt::black));

    // With the Settings1 row gone the choice cannot be saved; the expected message is scripted
    // before the pick, and txtSkin still takes the new name.
    QVERIFY(f.db->execute("DELETE FROM Settings1"));
    f.env.dialogs->expectMessage("The chosen skin could not be saved for the next start.");
    pick(w, "Gray");
    QCOMPARE(w->txtSkin->text(), "Gray");
  }

  // The skin's picture is stretched over the whole content area.
  void paintStretchesThePicture() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    // Painting goes by txtSkin, not the combo; lower-case "vantrel 2" still finds its picture, and
    // sampling the bottom-right pixel of a canvas the size of the content area checks the picture
    // reaches the far corner.
    w->txtSkin->setText("vantrel 2");
    const QSize size = w->contentSize();
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter g(&canvas);
    w->Event_Paint(g);
    g.end();
    QCOMPARE(canvas.pixelColor(size.width() - 1, size.height() - 1), pictureColour("VantrelNite"));
    // A trailing space is enough for no picture to be found, so the canvas keeps its black.
    w->txtSkin->setText("Vantrel 2 ");
    canvas.fill(Qt::black);
    QPainter g2(&canvas);
    w->Event_Paint(g2);
    g2.end();
    QCOMPARE(canvas.pixelColor(0, 0), QColor(Qt::black));
  }

  void listColours_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("selected");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<QColor>("text");
    // cellColour gives an invalid colour when a handler returns false, so rows expecting black
    // also require the handler to report painting while the canvas stays black.
    const QColor none(Qt::black);  // the canvas stays as it was
    QTest::newRow("Apple") << "Apple" << QColor(148, 148, 148) << QColor(218, 218, 218) << QColor(0, 0, 0);
    // Lower-case "sunset" gets the same colours as the picked "Sunset" below, so list colours
    // match the name regardless of case.
    QTest::newRow("sunset in lower case") << "sunset" << QColor(232, 136, 49) << QColor(127, 96, 84) << QColor(255, 255, 255);
    QTest::newRow("Vesk Cherry") << "Vesk Cherry" << QColor(248, 247, 173) << QColor(235, 235, 235) << QColor(80, 80, 80);
    QTest::newRow("Vantrel 1") << "Vantrel 1" << none << none << QColor(80, 80, 80);
    QTest::newRow("no skin") << "Nothing" << none << none << QColor(255, 255, 255);
  }
  void listColours() {
    QFETCH(QString, skin);
    QFETCH(QColor, selected);
    QFETCH(QColor, other);
    QFETCH(QColor, text);
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    w->txtSkin->setText(skin);
    w->List1->setListIndex(1);
    // Paints one cell on a fresh black 20×10 canvas through the list's own background handler and
    // samples its middle.
    auto cellColour = [&](platform::ListBox* list, int row) {
      QImage canvas(20, 10, QImage::Format_RGB32);
      canvas.fill(Qt::black);
      QPainter g(&canvas);
      bool painted = list == w->List1 ? w->List1_CellBackgroundPaint(g, row, 0, canvas.rect())
                                      : w->List2_CellBackgroundPaint(g, row, 0, canvas.rect());
      g.end();
      return painted ? canvas.pixelColor(10, 5) : QColor();
    };
    QCOMPARE(cellColour(w->List1, 1), selected);
    QCOMPARE(cellColour(w->List1, 0), other);
    QCOMPARE(cellColour(w->List2, 1), other);  // each list follows its own selection
    QImage canvas(4, 4, QImage::Format_RGB32);
    QPainter g(&canvas);
    // The text handlers return false, leaving the text itself to the list, yet first set the
    // painter's pen to the skin's text colour.
    QVERIFY(!w->List1_CellTextPaint(g, 0, 0, canvas.rect()));
    QCOMPARE(g.pen().color(), text);
    QVERIFY(!w->List2_CellTextPaint(g, 1, 0, canvas.rect()));
    QCOMPARE(g.pen().color(), text);
  }

  // What the screen shows of the chapter list right after a skin is picked:
  // its rows already in the new skin's colour.
  void listsTakeThePickedSkinAtOnce() {
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    f.settings("skin", "Apple");
    frmContents* w = f.open();
    w->show();
    // The window must be exposed before grabWindow can return real pixels.
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    // Grabs the screen rather than rendering afresh, so it checks what was actually repainted: a
    // point four pixels inside the first row's right edge, mapped into the window and scaled by
    // the screen's device pixel ratio.
    auto shownRow = [&] {
      QCoreApplication::processEvents();
      const QImage screen = w->screen()->grabWindow(w->winId()).toImage();
      const QRect row = w->List1->visualItemRect(w->List1->topLevelItem(0));
      const QPoint at = w->List1->viewport()->mapTo(w, QPoint(row.right() - 4, row.center().y()));
      return screen.pixelColor(at * screen.devicePixelRatio());
    };
    // Waits until the first paint shows Apple's unselected colour.
    QTRY_COMPARE_WITH_TIMEOUT(shownRow(), QColor(218, 218, 218), testsupport::kWaitBound);
    pick(w, "Sunset");
    // No waiting here: the new colour must show as soon as the pick's events are processed.
    QCOMPARE(shownRow(), QColor(127, 96, 84));
  }

  // Every row of the wrong-answer list is coloured across the list's whole
  // width, whatever the length of its question, and a question longer than
  // the list is wide brings no sideways scroll bar.
  void wrongAnswerRowsSpanTheList_data() {
    QTest::addColumn<int>("repeats");
    QTest::newRow("short questions") << 1;
    // Twenty repeats make the second question's text longer than the list is wide.
    QTest::newRow("a question longer than the list") << 20;
  }
  void wrongAnswerRowsSpanTheList() {
    QFETCH(int, repeats);
    app::BankContent content = bank({{"Airway", 2}});
    content.questions[1].question = QString("About the airway. ").repeated(repeats);
    Fixture f(content);
    f.settings("skin", "Apple");
    f.settings("Chapter", "Airway");
    // Every question is marked wrong, so both questions of Airway fill the wrong-answer list, two
    // rows each.
    QVERIFY(f.db->execute("UPDATE Questions SET X = 'X'"));
    frmContents* w = f.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    platform::ListBox* list = w->List2;
    QCOMPARE(list->listCount(), 4);
    // The click lands ten pixels from the left edge of row 0, so the selected colour must still
    // reach the far right edge.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, rowCentre(list, 0).y()));
    QCOMPARE(list->listIndex(), 0);
    // As the screen shows the rows after the click (a fresh rendering would
    // paint every row anew).
    const QImage shown = testsupport::shownOnScreen(list->viewport());
    for (int row = 0; row < list->listCount(); ++row) {
      const QPoint rightEdge(list->viewport()->width() - 1, rowCentre(list, row).y());
      QCOMPARE(shown.pixelColor(rightEdge * shown.devicePixelRatio()),
               row == 0 ? QColor(148, 148, 148) : QColor(218, 218, 218));
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A maximum of 0 shows there is nothing to scroll, not only that the bar is hidden.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
  }
};

QUORVANE_TEST(SkinsTest)
#include "skins_tests.moc"

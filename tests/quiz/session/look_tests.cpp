// Skins (backdrop, canvas picture, label colours, the painted picture and
// the canvas redrawn at each resize) and the type face panel.
#include <QtTest>

#include "SessionFixture.h"
#include "platform/WindowBuilder.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using namespace sessiontest;

namespace {
// Each named picture a small one-colour picture of its own, loaded once.
QHash<QString, QPixmap>& pictures() {
  static QHash<QString, QPixmap> p;
  return p;
}
QPixmap picture(const QString& name) {
  if (!pictures().contains(name)) {
    QPixmap p(20 + int(pictures().size()), 10);
    p.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
    pictures().insert(name, p);
  }
  return pictures().value(name);
}
bool shows(const QPixmap& shown, const QString& name) {
  return !shown.isNull() && shown.cacheKey() == picture(name).cacheKey();
}
// The picture itself, or a copy stretched to another size.
bool showsStretched(const QPixmap& shown, const QString& name) {
  return !shown.isNull() && shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2) ==
                                picture(name).toImage().pixelColor(0, 0);
}
QColor colourOf(frmMain* w, const char* label) {
  return w->control<platform::Label>(label)->textColor();
}
// The labels that the colour schemes recolour: white in the mixed scheme ...
const QStringList kWhiteInMix{
    "lblChapter", "lblChapter1", "lblChapter2",   "lblChapter3", "lblFont",  "lblLevel",
    "lblCount",   "lblTCount",   "lblCorrect",    "lblIncorrect", "lblCount2", "lblScore",
    "lblX",       "sta11",       "sta12",         "lblSnoop",    "lblDrillforge",
    "lblChapterName", "staChap", "staI",          "staC",        "staID",    "sta15"};
// ... and black in it.
const QStringList kBlackInMix{"txtOption", "txtTimer2", "lbl2",  "lblDate", "lblTime",
                              "lblVantrel", "lblState", "lblB",  "txtSet",  "lblSpeak",
                              "lblQuestionCount", "lblDatabaseCount", "staQ"};
// The names among the given labels whose text colour is not the colour.
QStringList notIn(frmMain* w, const QStringList& labels, const QColor& colour) {
  QStringList out;
  for (const QString& name : labels) {
    auto* label = w->control<platform::Label>(name);
    if (!label || label->textColor().rgb() != colour.rgb()) out << name;
  }
  return out;
}
// The text size of the six areas that show a question, in pixels.
QList<int> areaSizes(frmMain* w) {
  QList<int> out;
  for (auto* area : {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes})
    out << area->font().pixelSize();
  return out;
}
}  // namespace

class QuizLookTests : public QObject {
  Q_OBJECT
 private slots:
  void init() { platform::setPictureLookup(picture); }
  void cleanup() { platform::setPictureLookup({}); }

  void skinsDressTheWindow_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("backdrop");
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QColor>("score");  // lblScore: white except under the dark-text schemes
    QTest::addColumn<QColor>("status");  // staQ
    const QColor white(255, 255, 255), black(0, 0, 0);
    QTest::newRow("beach 1, small letters") << "beach 1" << "beach1" << "beach1C" << "beach1" << white << white;
    QTest::newRow("dune") << "Dune" << "Dune3" << "Dune3c" << "Dune2" << black << black;
    QTest::newRow("breakers mixes") << "Breakers" << "breakers" << "BreakersC" << "breakers" << white << black;
    QTest::newRow("vantrel 1") << "Vantrel 1" << "Vantrel13" << "Whitec" << "Vantrel13" << black << black;
    QTest::newRow("leading blank") << " Beach 1" << "VantrelNite" << "Bluffc" << "" << black << black;
    QTest::newRow("none") << "" << "VantrelNite" << "Bluffc" << "" << black << black;
  }
  void skinsDressTheWindow() {
    QFETCH(QString, skin);
    QFETCH(QString, backdrop);
    QFETCH(QString, canvas);
    QFETCH(QString, painted);
    QFETCH(QColor, score);
    QFETCH(QColor, status);
    Session s;
    frmMain* w = s.open("Trauma", skin);
    QVERIFY(shows(w->backdrop(), backdrop));
    QVERIFY(showsStretched(w->Canvas1->backdrop(), canvas));
    QCOMPARE(colourOf(w, "lblScore"), score);
    QCOMPARE(colourOf(w, "staQ"), status);
    QCOMPARE(colourOf(w, "txtTimer2").rgb(), (score == status ? score : QColor(0, 0, 0)).rgb());
    // The paint stretches the painted picture over the whole content area.
    const QImage shown = w->content()->grab().toImage();
    const QColor corner = shown.pixelColor(shown.width() - 1, shown.height() - 1);
    const QColor paintedColour = painted.isEmpty() ? QColor() : picture(painted).toImage().pixelColor(0, 0);
    QCOMPARE(corner == paintedColour, !painted.isEmpty());
  }

  void theTableOfContentsSkinFollowsAtPaintAndResize() {
    Session s;
    frmMain* w = s.open("Trauma", "Beach 1");
    frmContents::existing()->txtSkin->setText("Apple");
    w->resize(w->width() + 100, w->height() + 60);
    QCoreApplication::processEvents();
    const QPixmap canvas = w->Canvas1->backdrop();
    QCOMPARE(canvas.size(), w->Canvas1->size());
    QVERIFY(showsStretched(canvas, "Apple2c"));
    QVERIFY(shows(w->backdrop(), "beach1"));  // the opening's skin stays
    QCOMPARE(colourOf(w, "lblScore"), QColor(255, 255, 255));
    // Without the table of contents a paint draws no skin and opens nothing.
    delete frmContents::existing();
    const QImage shown = w->content()->grab().toImage();
    QVERIFY(!frmContents::existing());
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1) ==
                 picture("Apple2").toImage().pixelColor(0, 0),
             false);
  }

  // Each scheme sets all its labels, whatever ran before; the font panel's
  // captions stay white and the choice letters black under every scheme.
  void labelSchemesReplaceEachOther() {
    Session s;
    frmMain* w = s.open("Trauma");
    const QColor white(255, 255, 255), black(0, 0, 0);
    const QStringList all = kWhiteInMix + kBlackInMix;
    QCOMPARE(all.size(), 36);
    const QStringList captions{"StaticText16", "StaticText17", "StaticText18"};
    const QStringList letters{"lblA", "lblB1", "lblC", "lblD"};
    auto keepOwnColours = [&] {
      QCOMPARE(notIn(w, captions, white), QStringList());
      QCOMPARE(notIn(w, letters, black), QStringList());
    };
    w->CallMixColors();
    w->CallWhite();
    QCOMPARE(notIn(w, all, white), QStringList());
    keepOwnColours();
    w->CallBlack();
    QCOMPARE(notIn(w, all, black), QStringList());
    keepOwnColours();
    w->CallMixColors();
    QCOMPARE(notIn(w, kWhiteInMix, white), QStringList());
    QCOMPARE(notIn(w, kBlackInMix, black), QStringList());
    keepOwnColours();
    w->CallGray();
    QCOMPARE(notIn(w, all, QColor(0x78, 0x7D, 0x81)), QStringList());
    keepOwnColours();
  }

  // A resize redraws the canvas from the skin the table of contents names
  // now; a name that is no skin leaves the canvas as it was.
  void aResizeRedrawsTheCanvasForKnownSkinsOnly_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("canvas");  // empty: unchanged
    QTest::newRow("white") << "White" << "Whitec";
    QTest::newRow("vantrel 1") << "vantrel 1" << "Whitec";
    QTest::newRow("vantrel 2") << "Vantrel 2" << "VantrelNitec";
    QTest::newRow("no blank") << "Beach1" << "";
    QTest::newRow("none") << "" << "";
  }
  void aResizeRedrawsTheCanvasForKnownSkinsOnly() {
    QFETCH(QString, skin);
    QFETCH(QString, canvas);
    Session s;
    frmMain* w = s.open("Trauma", "Apple");
    const qint64 before = w->Canvas1->backdrop().cacheKey();
    frmContents::existing()->txtSkin->setText(skin);
    w->resize(w->width() + 80, w->height() + 40);
    QCoreApplication::processEvents();
    const QPixmap shown = w->Canvas1->backdrop();
    if (canvas.isEmpty()) {
      QCOMPARE(shown.cacheKey(), before);
      return;
    }
    QCOMPARE(shown.size(), w->Canvas1->size());
    QVERIFY(showsStretched(shown, canvas));
  }

  // The chosen size is the size at the declared window size and grows and
  // shrinks with the window, also across a new display.
  void theChosenSizeScalesWithTheWindow_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("pixels");  // 0: the default size
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("default") << "0" << 0;
  }
  void theChosenSizeScalesWithTheWindow() {
    QFETCH(QString, stored);
    QFETCH(int, pixels);
    Session s;
    s.setSetting("fontbold", stored);
    frmMain* w = s.open("Trauma");
    const int chosen = pixels ? pixels : platform::textPixels(0);
    const QSize declared = w->contentSize();
    QCOMPARE(areaSizes(w), QList<int>(6, chosen));
    w->setContentSize(declared.width() * 2, declared.height() * 2);
    QCoreApplication::processEvents();
    QCOMPARE(w->contentSize(), declared * 2);
    QCOMPARE(areaSizes(w), QList<int>(6, chosen * 2));
    w->rs.moveNext();
    w->UpdateDisplay();
    QCOMPARE(areaSizes(w), QList<int>(6, chosen * 2));
    w->setContentSize(declared.width(), declared.height());
    QCoreApplication::processEvents();
    QCOMPARE(areaSizes(w), QList<int>(6, chosen));
  }

  void sizeTextsAreReadAsNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("points");  // 0: the default size
    QTest::newRow("number") << "12" << 12.0;
    QTest::newRow("trailing letters") << "14abc" << 14.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
  }
  void sizeTextsAreReadAsNumbers() {
    QFETCH(QString, typed);
    QFETCH(double, points);
    Session s;
    s.setSetting("fontbold", "20");  // each size typed below is a change
    frmMain* w = s.open("Trauma");
    w->_ChangeType_Action();
    QVERIFY(!w->canFont->isHidden());
    w->txtFont->setText("Courier");
    w->txtFontSize->setText(typed);
    w->txtFontSize_KeyDown("\r");  // Return applies as "Ok" does
    QVERIFY(w->canFont->isHidden());
    const int expected = points > 0 ? int(points) : platform::textPixels(0);
    for (auto* area : {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes}) {
      QCOMPARE(area->font().pixelSize(), expected);
      QCOMPARE(area->font().family(), QString("Courier"));
    }
    QCOMPARE(s.setting("fontbold"), typed);
    QCOMPARE(s.setting("fontmain"), QString("Courier"));
    // The next question keeps them.
    w->rs.moveNext();
    w->UpdateDisplay();
    QCOMPARE(w->txtQuestion->font().pixelSize(), expected);
  }

  void thePromptIsNeverStoredAndAPickIsStoredAtOnce() {
    Session s;
    frmMain* w = s.open("Trauma");
    QCOMPARE(w->cmb2->count(), s.env.dialogs->families.size());
    w->_ChangeType_Action();
    QCOMPARE(w->cmb2->currentText(), QString("Select A New Type Face"));
    QCOMPARE(s.setting("fontmain"), QString("System"));
    w->txtFontSize->setText("16");
    w->cmb2->setCurrentIndex(1);  // a pick from the list
    QCOMPARE(w->txtFont->text(), s.env.dialogs->families.at(1));
    QCOMPARE(s.setting("fontmain"), s.env.dialogs->families.at(1));
    QCOMPARE(s.setting("fontbold"), QString("16"));
  }

  // The Size field shows the size as stored, also one that gives no size
  // (shown in the default size), so an untouched Ok and a typeface pick keep
  // the stored text; Defaults then Ok store "0".
  void theSizeFieldShowsTheStoredText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("pixels");  // 0: the default size
    QTest::newRow("default size \"0\"") << "0" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("a size") << "14" << 14;
  }
  void theSizeFieldShowsTheStoredText() {
    QFETCH(QString, stored);
    QFETCH(int, pixels);
    Session s;
    s.setSetting("fontbold", stored);
    frmMain* w = s.open("Trauma");
    const QList<int> shownSize(6, pixels ? pixels : platform::textPixels(0));
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    QCOMPARE(w->txtFontSize->text(), stored);
    QCOMPARE(areaSizes(w), shownSize);
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    QCOMPARE(s.setting("fontbold"), stored);
    QCOMPARE(areaSizes(w), shownSize);
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    w->cmb2->setCurrentIndex(1);  // a pick from the list
    QCOMPARE(s.setting("fontmain") + '|' + s.setting("fontbold"),
             s.env.dialogs->families.at(1) + '|' + stored);
    // The next question reads the row again and shows it as stored.
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("Signs of shock?"));
    QCOMPARE(w->txtFontSize->text(), stored);
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    QTest::mouseClick(w->cmdDefaults, Qt::LeftButton);
    QCOMPARE(w->txtFontSize->text(), QString("0"));
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    QCOMPARE(s.setting("fontbold"), QString("0"));
    QCOMPARE(areaSizes(w), QList<int>(6, platform::textPixels(0)));
  }

  // Ok stores the typeface, size and colour the panel shows, all three, also
  // when another window stored a typeface after this one read the row: the
  // file then holds what the screen shows.
  void okStoresWhatThePanelShows() {
    Session s;
    s.setSetting("fontmain", "Times");
    s.setSetting("fontbold", "22");
    s.setSetting("backcolor", "#FF0000");
    frmMain* w = s.open("Trauma");
    s.setSetting("fontmain", "Courier");  // another window, meanwhile
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    QVERIFY(w->canFont->isVisible());
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    QVERIFY(w->canFont->isHidden());
    QCOMPARE(s.setting("fontmain") + '|' + s.setting("fontbold") + '|' + s.setting("backcolor"),
             QString("Times|22|#FF0000"));
    QCOMPARE(w->txtQuestion->font().family(), QString("Times"));
  }

  // A store that fails stores none of the three: one box says so, and the
  // panel stays open on what was typed, not applied.
  void okThatCannotStoreSaysSo() {
    Session s;
    s.setSetting("fontmain", "Times");
    s.setSetting("fontbold", "22");
    frmMain* w = s.open("Trauma");
    QVERIFY(s.db()->execute("CREATE TRIGGER refuse BEFORE UPDATE OF backcolor ON Settings1 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QTest::mouseClick(w->lblFont, Qt::LeftButton);
    w->txtFont->setText("");
    QTest::keyClicks(w->txtFont, "Courier");
    w->txtFontSize->setText("");
    QTest::keyClicks(w->txtFontSize, "30");
    const QString message = "The type face, size and colour could not be saved.";
    s.env.dialogs->expectMessage(message);
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    QCOMPARE(s.env.dialogs->messages(), QStringList{message});
    QVERIFY(w->canFont->isVisible());
    QCOMPARE(w->txtFont->text() + '|' + w->txtFontSize->text(), QString("Courier|30"));
    QCOMPARE(w->txtQuestion->font().family(), QString("Times"));
    QCOMPARE(w->txtQuestion->font().pixelSize(), 22);
    QCOMPARE(s.setting("fontmain") + '|' + s.setting("fontbold"), QString("Times|22"));
  }

  void defaultsWriteOnlyTheirColumns() {
    Session s;
    s.setSetting("fontmain", "Times");
    s.setSetting("fontbold", "22");
    s.setSetting("fontItal", "14");
    s.setSetting("backcolor", "#FF0000");
    s.setSetting("fontColor", "#00FF00");
    s.setSetting("skin", "Fire");
    frmMain* w = s.open("Trauma");
    QCOMPARE(w->txtQuestion->font().pixelSize(), 22);
    s.setSetting("skin", "Dune");  // changed meanwhile by the table of contents
    w->_ChangeType_Action();
    platform::push(w->cmdDefaults);
    QVERIFY(w->canFont->isHidden());
    QCOMPARE(s.setting("fontmain"), QString("System"));
    QCOMPARE(s.setting("fontbold"), QString("0"));
    QCOMPARE(s.setting("fontItal"), QString("10"));
    QCOMPARE(app::textToColor(s.setting("backcolor")), QColor(Qt::black));
    QCOMPARE(s.setting("fontColor"), QString("#00FF00"));
    QCOMPARE(s.setting("skin"), QString("Dune"));
    QCOMPARE(w->txtQuestion->font().pixelSize(), platform::textPixels(0));
    QCOMPARE(w->txtFont->text(), QString("System"));
  }

  // Under another program's lock Defaults says once what was not saved and
  // neither shows nor applies the defaults.
  void defaultsOnALockedBankSayTheyWereNotSaved() {
    Session s;
    s.setSetting("fontmain", "Times");
    s.setSetting("fontbold", "22");
    frmMain* w = s.open("Trauma");
    w->_ChangeType_Action();
    testsupport::BankLocker other(s.env.bankPath());
    QVERIFY(other.locked());
    const QString message = "The type face, size and colour could not be saved. The question "
                            "database is in use by another program; try again in a moment.";
    s.env.dialogs->expectMessage(message);
    platform::push(w->cmdDefaults);
    QCOMPARE(s.env.dialogs->messages(), QStringList{message});
    QCOMPARE(w->txtFont->text(), QString("Times"));
    QCOMPARE(w->txtQuestion->font().pixelSize(), 22);
    other.release();
    QCOMPARE(s.setting("fontmain") + s.setting("fontbold"), QString("Times22"));
  }
};

QUORVANE_TEST(QuizLookTests)
#include "look_tests.moc"

// The printing centre window: its declaration, opening, the print options
// and Build Test, Exit and the close box, one printout at a time, and the
// print settings stored in the settings row.
#include <QtTest>

#include "TestPaths.h"
#include "PrintingFixture.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using namespace printtest;

namespace {

// Ways the settings table goes wrong under the printing centre.
using Fault = testsupport::BankFault;

const QString& kBusy = testsupport::kBusySentence;

// Stored settings the faults must leave as they are.
void storeCourier(Centre& c) {
  c.setSetting("fontmain", "Courier");
  c.setSetting("fontbold", "14");
  c.setSetting("fontItal", "9");
  c.setSetting("fontColor", "#112233");
  c.setSetting("backcolor", "#445566");
}

QString storedCourier(Centre& c) {
  QStringList values;
  for (const char* column : {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor"})
    values << c.setting(column);
  return values.join('/');
}
const QString kCourier = "Courier/14/9/#112233/#445566";


// The commands that store settings, with what their message says was not saved.
struct Store {
  const char* name;
  const char* what;
  void (*press)(frmBuild* w);
};
const Store kStores[] = {
    {"Change", "The typeface and font sizes", [](frmBuild* w) { platform::push(w->cmdChange); }},
    {"Defaults", "The default typeface and font sizes", [](frmBuild* w) { platform::push(w->cmdRestore); }},
    {"typeface", "The typeface",
     [](frmBuild* w) { w->popFont->setListIndex(w->popFont->findText("Times")); }},
    {"title color", "The title color", [](frmBuild* w) { w->recTitleColor_MouseDown(1, 1); }},
    {"text color", "The text color", [](frmBuild* w) { w->recTextColor_KeyDown("x"); }},
};

}  // namespace

Q_DECLARE_METATYPE(Fault)

class PrintingWindowTests : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheStoredSettingsAndTheDefaultTitle() {
    Centre c;
    c.setSetting("fontColor", "#123456");
    c.setSetting("backcolor", "#654321");
    c.setSetting("fontmain", "Times");
    c.setSetting("fontbold", "14");
    c.setSetting("fontItal", "11");
    frmBuild* w = c.open("Trauma");
    QCOMPARE(w->objectName(), QString("frmBuild"));
    QCOMPARE(w->windowTitle(), QString("Vantrel Printing Center"));
    QCOMPARE(w->contentSize(), QSize(1280, 479));
    QCOMPARE(w->controlsInOrder().size(), 59);
    QCOMPARE(w->controlsInOrder().first()->objectName(), QString("GroupBox1"));
    QCOMPARE(w->controlsInOrder().last()->objectName(), QString("StaticText13"));
    QCOMPARE(w->recTitleColor->fillColor(), QColor("#123456"));
    QCOMPARE(w->recTextColor->fillColor(), QColor("#654321"));
    QCOMPARE(w->txtFont->text(), QString("Times"));
    QCOMPARE(w->txtFontSize->text(), QString("14"));
    QCOMPARE(w->txtPrintFont->text(), QString("11"));
    QCOMPARE(w->txtTestTitle->text(), QString("Trauma"));
    QVERIFY(!w->cmdBuild->isEnabled());
    QVERIFY(w->optDefaultTitle->value());
    for (auto* o : {w->optNoAnswers, w->optAnswers, w->optNotes, w->optNotesAnswers}) QVERIFY(!o->value());
    QCOMPARE(w->popFont->list(0), QString("Change Font"));
    QCOMPARE(w->popFont->listCount(), 1 + c.env.dialogs->families.size());
    QCOMPARE(w->popFont->listIndex(), 0);
    // Escape presses "Print Question And Correct Answer", not Exit.
    QVERIFY(w->PushButton1->isCancel());
    QVERIFY(!w->cmdExit->isCancel());
    c.env.printing->expectCancel();
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(c.env.printing->dialogsShown, 1);
    QVERIFY(frmBuild::existing());
    // A second reference finds the same window, whose title stays as typed.
    w->txtTestTitle->setText("My test");
    QCOMPARE(frmBuild::instance(), w);
    QCOMPARE(w->txtTestTitle->text(), QString("My test"));
    QVERIFY(c.setting("fontmain") == "Times");  // opening stores nothing
  }

  void theWholeBankIsTitledAllChaptersAndMaxModeMaximizes() {
    Centre c;
    frmBuild* w = c.open("ALL", "Max");
    QCOMPARE(w->txtTestTitle->text(), QString("All Chapters"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // The controls follow the window's size.
    w->resize(1280 * 2, w->height() + 479);
    QCOMPARE(w->contentSize(), QSize(2560, 958));
    QCOMPARE(w->cmdExit->geometry(), QRect(2368, 870, 126, 42));
  }

  // With no quiz window open the default-title step opens one, and the title
  // is the key the new quiz window loaded.
  void opensAQuizWindowWhenNoneIsOpen() {
    Centre c;
    frmContents* toc = frmContents::instance();
    toc->txtK->setText("Airway");
    toc->txtDetect->setText("Normal");
    QVERIFY(!frmMain::existing());
    frmBuild* w = frmBuild::instance();
    QVERIFY(frmMain::existing());
    QCOMPARE(w->txtTestTitle->text(), QString("Airway"));
  }

  void aMissingDatabaseEndsTheProgramBeforeAnySetting() {
    Centre c;
    c.quiz("Trauma");
    QVERIFY(QFile::remove(c.env.bankPath()));
    c.env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    platform::guard([] { frmBuild::instance(); });
    QCOMPARE(c.env.application->quits, QList<int>{0});
    Centre::settle();
    QVERIFY(!frmBuild::existing());
  }

  void anOptionEnablesBuildTestWhichPrintsTheChosenForm() {
    Centre c;
    frmBuild* w = c.open();
    w->optAnswers->setValue(true);
    QVERIFY(w->cmdBuild->isEnabled());
    const auto& withAnswers = c.print([&] { platform::push(w->cmdBuild); });
    QCOMPARE(textsStarting(withAnswers, "Answer -->  ").size(), 5);
    QCOMPARE(textsStarting(withAnswers, "Notes) ").size(), 0);
    w->optNoAnswers->setValue(true);
    QVERIFY(!w->optAnswers->value());
    const auto& plain = c.print([&] { platform::push(w->cmdBuild); });
    QCOMPARE(textsStarting(plain, "Answer -->  ").size(), 0);
    QCOMPARE(plain.texts().first().y, 40);  // the test without answers has its title at y 40
  }

  void exitHandsTheStoredFontsToTheQuizWindow() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    w->txtFont->setText("Courier");
    w->txtFontSize->setText("17");
    platform::push(w->cmdChange);
    w->txtTestTitle->setText("Custom");
    w->txtPrintFont->setText("30");
    QCOMPARE(quiz->txtFont->text(), QString("System"));
    platform::push(w->cmdExit);
    Centre::settle();
    QVERIFY(!frmBuild::existing());
    QCOMPARE(quiz->txtFont->text(), QString("Courier"));
    QCOMPARE(quiz->txtFontSize->text(), QString("17"));
    QVERIFY(quiz->isVisible());
    // The next opening shows the stored settings and the default title again.
    frmBuild* again = frmBuild::instance();
    QCOMPARE(again->txtFont->text(), QString("Courier"));
    QCOMPARE(again->txtPrintFont->text(), QString("10"));
    QCOMPARE(again->txtTestTitle->text(), QString("Trauma"));
  }

  // While a printout runs, a second printout, Exit and the close box are
  // ignored: no walk runs twice on one set and the window stays.
  void aRunningPrintoutHoldsOffEverythingElse() {
    Centre c;
    frmBuild* w = c.open();
    bool tried = false;
    QTimer::singleShot(0, w, [&] {
      tried = true;
      QVERIFY(w->isPrinting());
      platform::push(w->PushButton1);  // a second dialog would fail the test
      platform::push(w->cmdFlash1);
      platform::push(w->cmdExit);
      w->close();
    });
    const auto& r = c.print([&] { w->PrintQuestions(); });
    QVERIFY(tried);
    QCOMPARE(c.env.printing->dialogsShown, 1);
    QCOMPARE(textsStarting(r, "A) ").size(), 5);
    Centre::settle();
    QCOMPARE(frmBuild::existing(), w);
    QVERIFY(!w->isPrinting());
    w->close();  // afterwards the close box closes it
    Centre::settle();
    QVERIFY(!frmBuild::existing());
  }

  void rendersTheWindowToAPicture() {
    Centre c;
    c.env.useRuntimeFolder();
    frmBuild* w = c.open();
    const QPixmap shot = w->grab();
    QCOMPARE(shot.size(), w->size());
    QVERIFY(shot.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmBuild.png")));
    // The backdrop is stretched over the window: a corner is not the plain background.
    const QImage image = shot.toImage();
    QVERIFY(image.pixelColor(5, image.height() - 5) != w->palette().window().color());
  }
};

class PrintSettingsTests : public QObject {
  Q_OBJECT
 private slots:
  void changeStoresTheThreeFontValuesAsTyped() {
    Centre c;
    frmBuild* w = c.open();
    w->txtFont->setText("Times");
    w->txtFontSize->setText("");
    w->txtPrintFont->setText("twelve");
    platform::push(w->cmdChange);
    QCOMPARE(c.setting("fontmain"), QString("Times"));
    QCOMPARE(c.setting("fontbold"), QString(""));
    QCOMPARE(c.setting("fontItal"), QString("twelve"));
    // Leaving the screen size field stores nothing.
    w->txtFontSize->setText("30");
    w->txtFontSize_LostFocus();
    QCOMPARE(c.setting("fontbold"), QString(""));
  }

  void defaultsStoreAndShowSystemZeroAndTenOnly() {
    Centre c;
    c.setSetting("fontColor", "#112233");
    frmBuild* w = c.open();
    w->txtFont->setText("Times");
    w->txtTestTitle->setText("Kept");
    platform::push(w->cmdRestore);
    QCOMPARE(c.setting("fontmain"), QString("System"));
    QCOMPARE(c.setting("fontbold"), QString("0"));
    QCOMPARE(c.setting("fontItal"), QString("10"));
    QCOMPARE(w->txtFont->text(), QString("System"));
    QCOMPARE(w->txtFontSize->text(), QString("0"));
    QCOMPARE(w->txtPrintFont->text(), QString("10"));
    QCOMPARE(c.setting("fontColor"), QString("#112233"));
    QCOMPARE(w->recTitleColor->fillColor(), QColor("#112233"));
    QCOMPARE(w->txtTestTitle->text(), QString("Kept"));
  }

  // A typeface chosen is stored with the screen size shown, not the printer
  // size; the label row "Change Font" is never stored as a typeface.
  void theFontPopupStoresTheTypefaceAndScreenSize() {
    Centre c;
    frmBuild* w = c.open();
    w->txtFontSize->setText("16");
    w->txtPrintFont->setText("22");
    w->popFont->setListIndex(w->popFont->findText("Courier"));
    QCOMPARE(w->txtFont->text(), QString("Courier"));
    QCOMPARE(c.setting("fontmain"), QString("Courier"));
    QCOMPARE(c.setting("fontbold"), QString("16"));
    QCOMPARE(c.setting("fontItal"), QString("10"));
    w->popFont->setListIndex(0);
    QCOMPARE(w->txtFont->text(), QString("Courier"));
    QCOMPARE(c.setting("fontmain"), QString("Courier"));
  }

  void colourChoicesStoreOrLeaveEverythingOnCancel() {
    Centre c;
    frmBuild* w = c.open();
    const QColor before = w->recTitleColor->fillColor();
    c.env.dialogs->expectColor(std::nullopt);
    QVERIFY(!w->recTitleColor_MouseDown(3, 4));
    QCOMPARE(c.env.dialogs->messages().last(), QString("Choose a color"));
    QCOMPARE(w->recTitleColor->fillColor(), before);
    QCOMPARE(c.setting("fontColor"), QString("#000080"));

    c.env.dialogs->expectColor(QColor(200, 10, 20));
    w->recTitleColor_MouseDown(1, 1);
    QCOMPARE(w->recTitleColor->fillColor(), QColor(200, 10, 20));
    QCOMPARE(app::textToColor(c.setting("fontColor")), QColor(200, 10, 20));

    // Any key on the text swatch opens the picker for the text colour, also
    // after a term printout left term rows in rs.
    c.print([&] { platform::push(w->cmdGlossary); });
    c.env.dialogs->expectColor(QColor(0, 128, 0));
    QVERIFY(!w->recTextColor_KeyDown("q"));
    QCOMPARE(app::textToColor(c.setting("backcolor")), QColor(0, 128, 0));
    QCOMPARE(w->recTextColor->fillColor(), QColor(0, 128, 0));
    // Read back under "fontcolor" at the next opening.
    w->close();
    Centre::settle();
    QCOMPARE(frmBuild::instance()->recTitleColor->fillColor(), QColor(200, 10, 20));
  }

  void titleOptions() {
    Centre c;
    frmBuild* w = c.open("ALL");
    frmMain* quiz = frmMain::existing();
    QCOMPARE(w->txtTestTitle->text(), QString("All Chapters"));
    w->optCustomTitle->setValue(true);
    QCOMPARE(w->txtTestTitle->text(), QString(""));
    w->optDefaultTitle->setValue(true);
    QCOMPARE(w->txtTestTitle->text(), quiz->txtChapter->text());
    QCOMPARE(w->txtTestTitle->text(), QString("Trauma"));
  }

  // A screen size stored by Change is kept as typed; the quiz window shows
  // its question texts in it held within the readable range, so that no
  // size leaves them as empty boxes.
  void aStoredScreenSizeShowsWithinTheReadableRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pixels");  // 0: the standard size
    QTest::newRow("in range") << "14" << 14;
    QTest::newRow("exponent") << "1e9" << 72;
    QTest::newRow("too large") << "1000" << 72;
    QTest::newRow("too small") << "2" << 6;
    QTest::newRow("a fraction too small") << "0.4" << 6;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("no number") << "big" << 0;
  }
  void aStoredScreenSizeShowsWithinTheReadableRange() {
    QFETCH(QString, typed);
    QFETCH(int, pixels);
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    w->txtFontSize->setText(typed);
    platform::push(w->cmdChange);
    platform::push(w->cmdExit);
    QCOMPARE(c.setting("fontbold"), typed);
    for (auto* area : {quiz->txtQuestion, quiz->txtA, quiz->txtB, quiz->txtC, quiz->txtD, quiz->txtNotes})
      QCOMPARE(area->font().pixelSize(), platform::textPixels(pixels));
  }

  // A printer size typed applies to the next printouts without being stored;
  // a size of 0 or less, or no number, falls back to the default size 10.
  void thePrinterSizeComesFromTheFieldAtEachPrintout() {
    Centre c;
    frmBuild* w = c.open();
    const QList<QPair<QString, int>> cases = {{"14", 14}, {"0", 10}, {"-3", 10}, {"abc", 10}, {"12pt", 12}};
    for (const auto& [typed, size] : cases) {
      w->txtPrintFont->setText(typed);
      const auto& r = c.print([&] { w->PrintQuestions(); });
      QCOMPARE(textOp(r, "2) Signs of shock?").size, size);
    }
    QCOMPARE(c.setting("fontItal"), QString("10"));
  }
};

// The printing centre on a bank that another program holds locked, whose
// settings table is damaged or missing: every failure is said once, no blank
// is shown as a stored setting, and nothing is written over what is stored.
class PrintSettingsFaultTests : public QObject {
  Q_OBJECT
 private slots:
  void openingOnAFaultyBankShowsAndStoresNoBlanks_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    const QString unread = "The print settings could not be read from the database.";
    QTest::newRow("locked") << Fault::Locked << unread + kBusy;
    QTest::newRow("corrupt page") << Fault::Corrupt << unread;
    // A bank without its settings table is no question bank.
    QTest::newRow("missing table") << Fault::Missing << "Cannot open the database.  Aborting.";
  }
  void openingOnAFaultyBankShowsAndStoresNoBlanks() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    Centre c;
    storeCourier(c);
    c.quiz("Trauma");
    testsupport::BankBreakage broken(c.env.bankPath(), fault, "Settings1");
    QVERIFY(broken.ok());
    c.env.dialogs->expectMessage(message);
    frmBuild* w = nullptr;
    platform::guard([&] { w = frmBuild::instance(); });
    QCOMPARE(c.env.dialogs->messages(), QStringList{message});
    if (fault == Fault::Missing) {
      QCOMPARE(c.env.application->quits, QList<int>{0});
      return;
    }
    QVERIFY(c.env.application->quits.isEmpty());
    // Nothing read is shown as stored, and the fields cannot be stored.
    for (auto* field : {w->txtFont, w->txtFontSize, w->txtPrintFont}) {
      QCOMPARE(field->text(), QString());
      QVERIFY(!field->isEnabled());
    }
    QVERIFY(!w->cmdChange->isEnabled() && !w->popFont->isEnabled());
    QCOMPARE(w->txtTestTitle->text(), QString("Trauma"));
    // Once the other program lets go, a Change still writes no blanks.
    broken.release();
    const QString refused = "The typeface and font sizes could not be saved: the print settings "
                            "could not be read from the database.";
    c.env.dialogs->expectMessage(refused);
    platform::push(w->cmdChange);
    QCOMPARE(c.env.dialogs->messages().last(), refused);
    if (fault == Fault::Locked) QCOMPARE(storedCourier(c), kCourier);
    // The defaults, once stored, show and can be changed again.
    if (fault == Fault::Corrupt) return;
    platform::push(w->cmdRestore);
    QCOMPARE(c.setting("fontmain") + c.setting("fontbold") + c.setting("fontItal"), QString("System010"));
    QCOMPARE(w->txtFont->text(), QString("System"));
    QVERIFY(w->txtFont->isEnabled() && w->cmdChange->isEnabled());
    w->txtFontSize->setText("16");
    platform::push(w->cmdChange);
    QCOMPARE(c.setting("fontbold"), QString("16"));
    QCOMPARE(c.setting("fontColor"), QString("#112233"));
  }

  void storesOnAFaultyBankSayWhatWasNotSaved_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("store");
    // A page damaged under an open connection stays whole in that
    // connection's cache, so a damaged page is met at the opening (above).
    const std::pair<const char*, Fault> faults[] = {{"locked", Fault::Locked},
                                                    {"missing table", Fault::Missing}};
    for (const auto& [name, fault] : faults)
      for (int i = 0; i < int(std::size(kStores)); ++i)
        QTest::addRow("%s, %s", name, kStores[i].name) << fault << i;
  }
  void storesOnAFaultyBankSayWhatWasNotSaved() {
    QFETCH(Fault, fault);
    QFETCH(int, store);
    Centre c;
    storeCourier(c);
    frmBuild* w = c.open();
    w->txtFontSize->setText("18");
    testsupport::BankBreakage broken(c.env.bankPath(), fault, "Settings1");
    QVERIFY(broken.ok());
    const QString message = QString(kStores[store].what) + " could not be saved." +
                            (fault == Fault::Locked ? kBusy : QString());
    c.env.dialogs->expectMessage(message);
    kStores[store].press(w);
    QCOMPARE(c.env.dialogs->messages(), QStringList{message});
    // Nothing shows as stored that was not.
    QCOMPARE(w->txtPrintFont->text(), QString("9"));
    QCOMPARE(w->txtFontSize->text(), QString("18"));
    QCOMPARE(w->recTitleColor->fillColor(), QColor("#112233"));
    QCOMPARE(w->recTextColor->fillColor(), QColor("#445566"));
    if (fault != Fault::Locked) return;
    broken.release();
    QCOMPARE(storedCourier(c), kCourier);
  }
};

QUORVANE_TEST(PrintingWindowTests)
QUORVANE_TEST(PrintSettingsTests)
QUORVANE_TEST(PrintSettingsFaultTests)
#include "window_tests.moc"

// The quiz window as declared: its frame, which controls it makes and where,
// how its panels show and hide their contents, and how its buttons and option
// buttons behave when the program drives them.
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "TestPaths.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"
#include "QuizWindowFixture.h"
#include "support/TestMain.h"

namespace {

// The quiz window without its open handler (which loads questions from the
// database): what is checked here is the window as its declaration makes it.
// It also records what the resize handler sees.
class LayoutProbe : public frmMain {
 public:
  void Event_Open() override {}
  void Event_Resized() override {
    ++resized;
    nextAtResize = QRect(cmdNext->mapTo(content(), QPoint(0, 0)), cmdNext->size());
  }
  int resized = 0;
  QRect nextAtResize;
};

bool declaredHidden(const QWidget* w) {
  return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

// Controls by kind, as the window declares them (all 218).
struct KindCount {
  const char* kind;
  int count;
};
const KindCount kKinds[] = {
    {"platform::PushButton", 63},   {"platform::Label", 45},        {"platform::TextField", 51},
    {"platform::GroupBox", 19},     {"platform::Canvas", 5},        {"platform::PictureCanvas", 4},
    {"platform::SpellTextArea", 6}, {"platform::OptionButton", 4},  {"platform::ListBox", 4},
    {"platform::PopupArrow", 2},    {"platform::TextArea", 1},      {"platform::ProgressBar", 1},
    {"platform::PopupMenu", 1},     {"platform::Timer", 8},         {"platform::Rectangle", 1},
    {"platform::MoviePlayer", 1},   {"platform::ComboBox", 1},      {"platform::CheckBox", 1},
};

// The controls that start hidden (by their own setting; a control inside a
// hidden panel but declared shown is not listed).
const char* const kHidden[] = {
    "cmdPrint2", "cmdReset", "txtN", "PushButton2", "txtTimer",                          // 1-30
    "grp2", "txtRemember", "StaticText14", "cmdResume", "cmdResume2", "cmdReport",       // 31-60
    "txtSnoop2", "cmdUnanswered", "cmdTransfer",
    "txtIDKey", "cmdElephant", "cmdPrint", "cmdInput", "grpNotes", "txtPrintBox",        // 61-90
    "grpDrillforge",
    "txtAddData", "txtAddChapter", "txtInput", "txtImage", "txtCloneNum", "txtKey",      // 91-120
    "radB", "radC", "radD", "radA",
    "canChapters", "cmdLoadList", "txtList",                                             // 121-150
};
const char* const kDefaultButtons[] = {"cmdReset", "cmdCreate", "cmdNext", "cmdLast",
                                       "cmdNew",   "cmdSave",   "cmdDelete"};
const char* const kCancelButtons[] = {"cmdCancel", "cmdCancel1"};

// A solid picture for each application picture the window names.
QPixmap solidPicture(const QString& name) {
  static const QHash<QString, QColor> colours{
      {"VantrelNite", QColor(70, 90, 120)}, {"Bluffc", QColor(200, 190, 160)}, {"radOff", Qt::darkGray}};
  if (!colours.contains(name)) return {};
  QPixmap p(name == "radOff" ? QSize(22, 21) : QSize(1400, 800));
  p.fill(colours.value(name));
  return p;
}

}  // namespace

class QuizLayoutTests : public QObject {
  Q_OBJECT

  QPointer<LayoutProbe> w;

  LayoutProbe* openWindow() {
    w = new LayoutProbe;
    w->open();
    return w;
  }
  QWidget* widget(const QString& name) {
    auto* c = qobject_cast<QWidget*>(w->controlNamed(name));
    if (!c) qWarning("no control %s", qPrintable(name));
    return c;
  }
  QPoint windowPos(const QString& name) { return widget(name)->mapTo(w->content(), QPoint(0, 0)); }

 private slots:
  void init() { quizlayout::openOnBank(); }
  void cleanup() {
    delete w.data();
    platform::setPictureLookup({});
    quizlayout::bank.reset();
  }

  void frameSettings() {
    QWidget contents;
    contents.setGeometry(150, 120, 500, 300);
    contents.show();
    QApplication::setActiveWindow(&contents);
    const QPoint centreBefore = contents.frameGeometry().center();
    openWindow();

    QCOMPARE(w->objectName(), QString("frmMain"));
    QCOMPARE(w->windowTitle(), QString("Quorvane Version 1.0 - Apple Version"));
    QVERIFY(w->isVisible());  // declared visible: shows without being asked
    QVERIFY(!w->hasCloseBox());
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(w->contentSize(), QSize(1277, 765));
    QCOMPARE(w->minimumWidth(), 64);
    QVERIFY(w->minimumHeight() >= 64 && w->minimumHeight() < 765);
    QCOMPARE(w->menuBarModel(), MenuBar2());
    // No application pictures installed: no backdrop, and nothing failed.
    QVERIFY(w->backdrop().isNull());
    QVERIFY(w->Canvas1->backdrop().isNull());
    // Centred over the window that was active.
    const QPoint centre = w->geometry().center();
    QVERIFY2(qAbs(centre.x() - centreBefore.x()) <= 2 && qAbs(centre.y() - centreBefore.y()) <= 2,
             qPrintable(QString("centre %1,%2 over %3,%4").arg(centre.x()).arg(centre.y())
                            .arg(centreBefore.x()).arg(centreBefore.y())));
  }

  void census() {
    openWindow();
    QHash<QString, int> counted;
    for (QObject* o : w->controlsInOrder()) counted[o->metaObject()->className()]++;
    int expectedTotal = 0;
    for (const KindCount& k : kKinds) {
      QCOMPARE(counted.value(k.kind), k.count);
      expectedTotal += k.count;
    }
    QCOMPARE(int(w->controlsInOrder().size()), expectedTotal);

    // Batches run in order: the first and last control of each.
    const QList<QPair<int, QString>> bounds{{0, "cmdPrint2"},       {29, "lblCount2"},     {30, "lblIncorrect"},
                                            {59, "cmdRecall"},      {60, "cmdSearch"},     {89, "txtSelectChapter"},
                                            {90, "lblChapterName"}, {119, "radA"},         {120, "txtA"},
                                            {149, "cmdDelete"}};
    for (const auto& [index, name] : bounds) QCOMPARE(w->controlsInOrder().at(index)->objectName(), name);

    QSet<QString> hidden;
    for (const char* n : kHidden) hidden.insert(n);
    QSet<QString> defaults, cancels;
    for (const char* n : kDefaultButtons) defaults.insert(n);
    for (const char* n : kCancelButtons) cancels.insert(n);
    // Controls 151-218 are checked one by one in the late-controls tests; over
    // the whole window 67 controls start hidden, 18 of them beyond the right edge.
    int hiddenCount = 0, beyondRightEdge = 0;
    for (QObject* o : w->controlsInOrder()) {
      auto* c = qobject_cast<QWidget*>(o);
      if (!c || !declaredHidden(c)) continue;
      ++hiddenCount;
      if (c->mapTo(w->content(), QPoint(0, 0)).x() >= 1277) ++beyondRightEdge;
    }
    QCOMPARE(hiddenCount, 67);
    QCOMPARE(beyondRightEdge, 18);
    for (QObject* o : w->controlsInOrder().mid(0, 150)) {
      auto* c = qobject_cast<QWidget*>(o);
      if (!c) continue;  // timers have nothing to show
      QVERIFY2(declaredHidden(c) == hidden.contains(o->objectName()), qPrintable(o->objectName()));
      if (auto* b = qobject_cast<platform::PushButton*>(o)) {
        QVERIFY2(b->isDefault() == defaults.contains(o->objectName()), qPrintable(o->objectName()));
        QVERIFY2(b->isCancel() == cancels.contains(o->objectName()), qPrintable(o->objectName()));
      }
    }
    // The members are the controls registered under their names.
    QCOMPARE(w->control<platform::PushButton>("cmdNext"), w->cmdNext);
    QCOMPARE(w->control<platform::SpellTextArea>("txtQuestion"), w->txtQuestion);
    QCOMPARE(w->control<platform::PictureCanvas>("radA"), w->radA);
  }

  // Declared positions are window coordinates, also inside nested containers,
  // inside hidden buttons, above the content area and beyond its right edge.
  void geometryInWindowCoordinates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("window level") << "grp1" << QRect(979, 1, 289, 59);
    QTest::newRow("in a hidden button") << "cmdReset" << QRect(1302, 207, 29, 12);
    QTest::newRow("two boxes deep") << "txtTimer2" << QRect(471, 732, 44, 17);
    QTest::newRow("in the tool bar") << "cmdSearch" << QRect(1140, 686, 59, 20);
    QTest::newRow("canvas in a box") << "optA" << QRect(39, 201, 23, 28);
    QTest::newRow("choice area") << "txtA" << QRect(88, 208, 735, 95);
    QTest::newRow("authoring group") << "txtMessage" << QRect(1114, 499, 142, 26);
    QTest::newRow("chapter chooser") << "List12" << QRect(345, 138, 285, 368);
    QTest::newRow("navigation bar") << "cmdNext" << QRect(170, 686, 69, 20);
    QTest::newRow("negative top") << "txtImage" << QRect(132, -38, 218, 21);
    QTest::newRow("beyond the right edge") << "txtN" << QRect(1320, 547, 76, 22);
  }
  void geometryInWindowCoordinates() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    openWindow();
    QCOMPARE(w->contentSize(), QSize(1277, 765));
    QCOMPARE(QRect(windowPos(name), widget(name)->size()), bounds);
  }

  // Showing a panel shows what it holds with each control's own visibility;
  // hiding it hides them all; controls outside it keep theirs.
  void panelsCarryTheirContents_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("shownWithIt");
    QTest::addColumn<QStringList>("staysHidden");
    QTest::newRow("memory panel") << "grp2"
                                  << QStringList{"txtX", "txtElephant", "txtSnoop", "sta11", "sta12", "lblSnoop",
                                                 "cmdClearSnoop", "cmdClearMemory", "cmdClearElephant"}
                                  << QStringList{"txtRemember", "StaticText14"};
    QTest::newRow("notes") << "grpNotes" << QStringList{"txtNotes"} << QStringList{"txtPrintBox"};
    QTest::newRow("authoring group") << "grpDrillforge"
                                     << QStringList{"List1", "cmdAdd", "txtMessage", "lblDrillforge", "cmdCancel"}
                                     << QStringList{"txtAddData", "txtAddChapter"};
    QTest::newRow("chapter chooser") << "canChapters"
                                     << QStringList{"List11", "List12", "cmdCreate", "txtNum", "staQ", "cmdHelp"}
                                     << QStringList{"cmdLoadList", "txtList"};
  }
  void panelsCarryTheirContents() {
    QFETCH(QString, panel);
    QFETCH(QStringList, shownWithIt);
    QFETCH(QStringList, staysHidden);
    openWindow();
    const QStringList all = shownWithIt + staysHidden;
    QVERIFY(!widget(panel)->isVisible());
    for (const QString& n : all) QVERIFY2(!widget(n)->isVisible(), qPrintable(n));
    widget(panel)->show();
    for (const QString& n : shownWithIt) QVERIFY2(widget(n)->isVisible(), qPrintable(n));
    for (const QString& n : staysHidden) QVERIFY2(!widget(n)->isVisible(), qPrintable(n));
    widget(panel)->hide();
    for (const QString& n : all) QVERIFY2(!widget(n)->isVisible(), qPrintable(n));
    widget(panel)->show();
    for (const QString& n : shownWithIt) QVERIFY2(widget(n)->isVisible(), qPrintable(n));
  }

  void hidingTheScorePanelLeavesCheat() {
    openWindow();
    const QStringList inside{"txtCorrect", "lblScore", "lblCount2", "lblIncorrect", "lblCorrect",
                             "txtScore", "txtCount1", "txtIncorrect"};
    w->grp1->hide();
    for (const QString& n : inside) QVERIFY2(!widget(n)->isVisible(), qPrintable(n));
    QVERIFY(w->cmdCheat->isVisible());
    w->grp1->show();
    for (const QString& n : inside) QVERIFY2(widget(n)->isVisible(), qPrintable(n));
  }

  // The four choices form one group on the question canvas: selecting one runs
  // its handler and clears the others without running theirs; all four can
  // be cleared, and clearing runs nothing.
  void choicesFormOneGroupThatCanBeCleared() {
    openWindow();
    platform::OptionButton* const opts[] = {w->optA, w->optB, w->optC, w->optD};
    int runs[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) opts[i]->hooks.action = [&runs, i] { ++runs[i]; };

    w->optB->setValue(true);
    w->optC->setValue(true);
    QVERIFY(!w->optA->value() && !w->optB->value() && w->optC->value() && !w->optD->value());
    QCOMPARE((QList<int>{runs[0], runs[1], runs[2], runs[3]}), (QList<int>{0, 1, 1, 0}));

    for (auto* o : opts) o->setValue(false);
    for (auto* o : opts) QVERIFY(!o->value());
    QCOMPARE((QList<int>{runs[0], runs[1], runs[2], runs[3]}), (QList<int>{0, 1, 1, 0}));
  }

  // The program presses buttons that are hidden (some beyond the window's
  // edge or inside another hidden button) or disabled.
  void pushRunsHiddenAndDisabledButtons() {
    openWindow();
    for (platform::PushButton* b : {w->cmdResume2, w->cmdReset, w->cmdElephant, w->cmdNew, w->cmdAdd}) {
      QVERIFY(!b->isVisible() || !b->isEnabled());
      int runs = 0;
      b->hooks.action = [&runs] { ++runs; };
      platform::push(b);
      QVERIFY2(runs == 1, qPrintable(b->objectName()));
    }
  }

  // The resizing kit has scaled the controls when the window's resize
  // handler runs.
  void resizeScalesBeforeTheHandlerRuns() {
    openWindow();
    const qreal letterSize = w->lblA->font().pixelSize();
    w->setContentSize(1277 * 2, 765 * 2);
    QCoreApplication::processEvents();
    QCOMPARE(w->contentSize(), QSize(1277 * 2, 765 * 2));
    QVERIFY(w->resized > 0);
    QCOMPARE(w->nextAtResize, QRect(170 * 2, 686 * 2, 69 * 2, 20 * 2));
    QCOMPARE(w->lblA->font().pixelSize(), letterSize * 2);
  }

  // Settings that the platform's defaults would not give: the spell-checking
  // areas start read-only and borderless; the authoring group's message is
  // white on red at 15 points.
  void declaredLooks() {
    openWindow();
    for (auto* a : {w->txtNotes, w->txtA, w->txtB, w->txtC, w->txtD, w->txtQuestion}) {
      QVERIFY2(a->isReadOnly(), qPrintable(a->objectName()));
      QVERIFY2(a->frameShape() == QFrame::NoFrame, qPrintable(a->objectName()));
    }
    QVERIFY(!w->txtPrintBox->isReadOnly());  // the plain text area keeps its baseline
    QCOMPARE(w->txtMessage->palette().color(QPalette::Base), QColor(0xFF, 0, 0));
    QCOMPARE(w->txtMessage->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(w->txtMessage->font().pixelSize(), 15);
    QCOMPARE(w->cmb1->listCount(), 1);
    QCOMPARE(w->cmb1->text(), QString("List Of Chapters"));
  }

  // The chooser's lists let rows be dragged out; only the list of chosen
  // chapters has its drop bound to a handler.
  void chooserListsLetRowsBeDragged() {
    openWindow();
    for (auto* list : {w->List11, w->List12}) {
      QVERIFY(list->dragEnabled());
      QCOMPARE(list->dragDropMode(), QAbstractItemView::DragOnly);
    }
    QVERIFY(bool(w->List12->hooks.dropObject));
    QVERIFY(!w->List11->hooks.dropObject);
  }

  // Renders the window to build/frmMain.png so the layout can be looked at.
  void renderToPicture() {
    platform::setPictureLookup(solidPicture);
    openWindow();
    QVERIFY(!w->backdrop().isNull());
    QVERIFY(!w->Canvas1->backdrop().isNull());
    QVERIFY(!w->radA->backdrop().isNull());
    const QPixmap shot = w->grab();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), w->size());
    QVERIFY(shot.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmMain.png")));

    // And with the panels that start hidden shown; the chapter chooser takes
    // the question canvas's place, as it does when the program opens it.
    w->Canvas1->hide();
    for (QWidget* panel : {static_cast<QWidget*>(w->grpNotes), static_cast<QWidget*>(w->grp2),
                           static_cast<QWidget*>(w->grpDrillforge), static_cast<QWidget*>(w->canChapters)})
      panel->show();
    const QPixmap panels = w->grab();
    QCOMPARE(panels.size(), w->size());
    QVERIFY(panels.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmMain_panels.png")));
  }
};

QUORVANE_TEST(QuizLayoutTests)
#include "layout_tests.moc"

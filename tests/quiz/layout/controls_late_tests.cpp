// The quiz window's controls 151-218 as declared: kinds and creation order,
// starting visibility inside their panels, flags and settings, the timers,
// and the font panel's turn in the Tab order.
#include <QHeaderView>
#include <QPixmap>
#include <QTest>

#include "QuizWindowFixture.h"
#include "support/TestMain.h"

using namespace quizlayout;

namespace {

struct Row {
  const char* name;
  const char* kind;
  bool hidden;  // declared hidden (timers: no)
};

// Controls 151-218 in creation order.
const Row kRows[] = {
    {"cmdAnswer2", "platform::PushButton", true},   {"GroupBox12", "platform::GroupBox", false},
    {"cmdRead", "platform::PushButton", false},     {"cmdStop", "platform::PushButton", false},
    {"chkSpeak", "platform::CheckBox", false},      {"lblSpeak", "platform::Label", false},
    {"txtAnswer", "platform::TextField", true},     {"txtSA", "platform::TextField", true},
    {"cmdPicture", "platform::PushButton", false},  {"cmdVideo", "platform::PushButton", false},
    {"cmdTeach2", "platform::PushButton", true},    {"cmdImage", "platform::PushButton", true},
    {"cmdSpell", "platform::PushButton", true},     {"cmdTeach", "platform::PushButton", true},
    {"canFont", "platform::Canvas", true},          {"Timer1", "platform::Timer", false},
    {"Timer2", "platform::Timer", false},           {"cmdUpdate", "platform::PushButton", true},
    {"GroupBox16", "platform::GroupBox", false},    {"StaticText16", "platform::Label", false},
    {"txtFont", "platform::TextField", false},      {"StaticText17", "platform::Label", false},
    {"txtFontSize", "platform::TextField", false},  {"StaticText18", "platform::Label", false},
    {"recTextColor", "platform::Rectangle", false}, {"cmdOk", "platform::PushButton", false},
    {"cmdDefaults", "platform::PushButton", false}, {"txtColor", "platform::TextField", true},
    {"cmdColor", "platform::PushButton", true},     {"cmb2", "platform::ComboBox", false},
    {"txtP", "platform::TextField", true},          {"txtE", "platform::TextField", true},
    {"CanRecall", "platform::Canvas", true},        {"cmdOldLoad", "platform::PushButton", true},
    {"cmdDelete2", "platform::PushButton", false},  {"cmdCancel2", "platform::PushButton", false},
    {"cmdDeleteAll", "platform::PushButton", false},{"txtID", "platform::TextField", false},
    {"txtChapter2", "platform::TextField", false},  {"staID", "platform::Label", false},
    {"sta15", "platform::Label", false},            {"Timer3", "platform::Timer", false},
    {"Timer4", "platform::Timer", false},           {"Timer5", "platform::Timer", false},
    {"txtLook", "platform::TextField", true},       {"cmdLoad", "platform::PushButton", false},
    {"GroupBox15", "platform::GroupBox", false},    {"List2", "platform::ListBox", false},
    {"Timer6", "platform::Timer", false},           {"Canvas4", "platform::Canvas", true},
    {"cmdCopy", "platform::PushButton", true},      {"txtLastClone", "platform::TextField", true},
    {"mov1", "platform::MoviePlayer", true},        {"cmdReview", "platform::PushButton", true},
    {"Timer7", "platform::Timer", false},           {"txtTemp", "platform::TextField", true},
    {"Timer8", "platform::Timer", false},           {"cmdReport2", "platform::PushButton", true},
    {"cmdResume3", "platform::PushButton", true},   {"txtSkin", "platform::TextField", true},
    {"cmdFindFast", "platform::PushButton", true},  {"txtTeach", "platform::TextField", true},
    {"txtChapterLook", "platform::TextField", true},{"txtK", "platform::TextField", true},
    {"txtVideo", "platform::TextField", true},      {"txtQNUMLook", "platform::TextField", true},
    {"txtLastScore", "platform::TextField", true},  {"txtCloneTell", "platform::TextField", true},
};

// The only controls of 151-218 on screen when the window opens.
const QStringList kShownAtStart = {"GroupBox12", "cmdRead", "cmdStop", "chkSpeak",
                                   "lblSpeak",   "cmdPicture", "cmdVideo"};

}  // namespace

class ControlsLateTests : public QObject {
  Q_OBJECT

 private slots:
  void init() { openOnBank(); }
  void cleanup() {
    closeQuizWindow();
    platform::setPictureLookup({});
    bank.reset();
  }

  // Kinds and creation order (later controls lie above earlier ones), and
  // what shows when the window opens: only the marked-visible controls
  // outside the two hidden overlay panels.
  void kindsOrderAndStartingVisibility() {
    frmMain* w = openQuizWindow();
    const auto& order = w->controlsInOrder();
    constexpr int n = int(std::size(kRows));
    QCOMPARE(n, 68);
    QVERIFY(order.size() >= n);
    for (int i = 0; i < n; ++i) {
      QObject* c = order[order.size() - n + i];
      const Row& r = kRows[i];
      QCOMPARE(c->objectName(), QString(r.name));
      QCOMPARE(c->metaObject()->className(), r.kind);
      QCOMPARE(w->controlNamed(r.name), c);
      // The opening hides the colour swatch, which only carries the colour.
      if (QString(r.name) == "recTextColor") continue;
      if (auto* widget = qobject_cast<QWidget*>(c)) {
        QVERIFY2(widget->isHidden() == r.hidden, r.name);
        QVERIFY2(widget->isVisible() == kShownAtStart.contains(r.name), r.name);
      }
    }
  }

  // Showing a panel shows its content with the content's own visibility;
  // positions are window coordinates also inside nested containers.
  void panelsShowTheirContent() {
    frmMain* w = openQuizWindow();
    w->canFont->show();
    QVERIFY(w->txtFont->isVisible());
    QVERIFY(w->cmb2->isVisible());
    QVERIFY(!w->cmdUpdate->isVisible());
    QVERIFY(!w->txtColor->isVisible());
    QVERIFY(!w->txtP->isVisible());
    QVERIFY(!w->txtID->isVisible());
    w->CanRecall->show();
    QVERIFY(w->List2->isVisible());
    QVERIFY(w->txtID->isVisible());
    QVERIFY(!w->cmdOldLoad->isVisible());
    QVERIFY(!w->txtLook->isVisible());
    w->canFont->hide();
    QVERIFY(!w->txtFont->isVisible());

    QCOMPARE(w->contentSize(), QSize(1277, 765));
    QCOMPARE(w->txtFont->mapTo(w->content(), QPoint(0, 0)), QPoint(587, 98));
    QCOMPARE(w->List2->mapTo(w->content(), QPoint(0, 0)), QPoint(61, 165));
    QCOMPARE(w->cmdRead->mapTo(w->content(), QPoint(0, 0)), QPoint(102, 641));
    QCOMPARE(w->txtChapterLook->geometry(), QRect(-161, 7, 218, 19));
  }

  void defaultCancelAndEnabledFlags() {
    frmMain* w = openQuizWindow();
    const QStringList defaults = {"cmdTeach", "cmdReview"};
    const QStringList disabled = {"cmdOldLoad", "cmdDelete2", "cmdLoad"};
    for (const Row& r : kRows) {
      auto* b = w->control<platform::PushButton>(r.name);
      if (!b) continue;
      QVERIFY2(b->isDefault() == defaults.contains(r.name), r.name);
      QVERIFY2(!b->isCancel(), r.name);
      QVERIFY2(b->isEnabled() == !disabled.contains(r.name), r.name);
    }
  }

  // The answer letter field takes one character and starts read-only; the
  // two answer fields are large, bold and centred; hidden fields start with
  // their layout text.
  void fieldSettings() {
    frmMain* w = openQuizWindow();
    QVERIFY(w->txtAnswer->isReadOnly());
    QCOMPARE(w->txtAnswer->maxLength(), 1);
    for (platform::TextField* f : {w->txtAnswer, w->txtSA}) {
      QCOMPARE(f->font().pixelSize(), 20);
      QVERIFY(f->font().bold());
      QVERIFY(f->alignment() & Qt::AlignHCenter);
    }
    QVERIFY(!w->txtSA->isReadOnly());
    QVERIFY(w->txtID->isReadOnly());
    QVERIFY(w->lblSpeak->font().bold());
    QVERIFY(!w->chkSpeak->value());
    QCOMPARE(w->txtP->text(), QString("txtP"));
    // The opening fills these from the question shown, the launch and the settings row.
    QCOMPARE(w->txtE->text(), QString());
    QCOMPARE(w->txtLastClone->text(), QString("txtLastClone"));
    QCOMPARE(w->txtCloneTell->text(), QString());
    QCOMPARE(w->txtK->text(), QString("Layout"));
    QCOMPARE(w->recTextColor->fillColor(), QColor(Qt::black));
    QCOMPARE(w->cmb2->count(), bank->dialogs->families.size());
    QVERIFY(!w->mov1->autoPlay);
  }

  // Five fixed columns starting at 0, 30, 105, 305 and 645 under a heading
  // row; the last runs past the list's 700-pixel width.
  void savedSessionListColumns() {
    frmMain* w = openQuizWindow();
    QCOMPARE(w->List2->columnCount(), 5);
    QVERIFY(!w->List2->isHeaderHidden());
    const QList<int> starts = {0, 30, 105, 305, 645};
    for (int c = 0; c < 5; ++c) {
      QCOMPARE(w->List2->header()->sectionPosition(c), starts[c]);
      QCOMPARE(w->List2->header()->sectionResizeMode(c), QHeaderView::Fixed);
    }
    QCOMPARE(w->List2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void timersModesAndPeriods() {
    frmMain* w = openQuizWindow();
    struct T {
      platform::Timer* timer;
      platform::TimerMode mode;
      int period;
    };
    using M = platform::TimerMode;
    const T timers[] = {{w->Timer1, M::Multiple, 1}, {w->Timer2, M::Off, 500}, {w->Timer3, M::Off, 1},
                        {w->Timer4, M::Off, 1},      {w->Timer5, M::Off, 1},   {w->Timer6, M::Off, 0},
                        {w->Timer7, M::Off, 0},      {w->Timer8, M::Off, 10}};
    for (const T& t : timers) {
      const char* name = qPrintable(t.timer->objectName());
      QVERIFY2(t.timer->mode() == t.mode, name);
      QCOMPARE(t.timer->period(), t.period);
      QVERIFY2(t.timer->isActive() == (t.mode == M::Multiple), name);
      QVERIFY2(!t.timer->isSingleShot(), name);
    }
  }

  // The font panel's controls take their Tab turn right after txtCloneNum
  // and hand it on to txtKey; nothing of the panel comes after txtKey.
  void fontPanelTabOrder() {
    frmMain* w = openQuizWindow();
    auto* before = w->control<QWidget>("txtCloneNum");
    auto* after = w->control<QWidget>("txtKey");
    QVERIFY(before && after);
    QStringList turn;
    QWidget* x = before->nextInFocusChain();
    for (; x && x != after && x != before; x = x->nextInFocusChain())
      if (w->controlNamed(x->objectName()) == x && (x->focusPolicy() & Qt::TabFocus))
        turn << x->objectName();
    QCOMPARE(x, after);
    QCOMPARE(turn, (QStringList{"cmdUpdate", "txtFont", "txtFontSize", "cmdOk", "cmdDefaults",
                                "txtColor", "cmdColor", "cmb2", "txtP", "txtE"}));
    for (x = after->nextInFocusChain(); x && x != before; x = x->nextInFocusChain())
      if (x->focusPolicy() & Qt::TabFocus)
        QVERIFY2(!w->canFont->isAncestorOf(x), qPrintable(x->objectName()));

    // With the panel up, Tab runs through its shown controls in that order.
    w->canFont->show();
    w->txtFont->setFocus();
    QCOMPARE(QApplication::focusWidget(), w->txtFont);
    QTest::keyClick(w->txtFont, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->txtFontSize);
    QTest::keyClick(w->txtFontSize, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->cmdOk);
  }

  // The font panel's backdrop is the application picture "Beach3"; without
  // the picture the panel is built without one.
  void fontPanelBackdrop() {
    frmMain* w = openQuizWindow();
    QVERIFY(w->canFont->backdrop().isNull());
    closeQuizWindow();
    QStringList asked;
    platform::setPictureLookup([&](const QString& name) {
      asked << name;
      QPixmap p(8, 8);
      p.fill(Qt::blue);
      return name == "Beach3" ? p : QPixmap();
    });
    w = openQuizWindow();
    QVERIFY(asked.contains("Beach3"));
    QCOMPARE(w->canFont->backdrop().size(), QSize(8, 8));
    QVERIFY(w->CanRecall->backdrop().isNull());
    QVERIFY(w->Canvas4->backdrop().isNull());
  }
};

QUORVANE_TEST(ControlsLateTests)
#include "controls_late_tests.moc"

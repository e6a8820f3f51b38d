// The last-session panel and the Question Bank Information panel as the
// screen shows them, on every skin's picture: each value stands on its line
// beside its caption, and a chapter whose name is longer than its line is cut
// there with an ellipsis, covering no other value and no other control of
// the panel. A name written right to left, or beginning so, reads in its own
// direction inside its box and turns nothing else around.
#include <QImage>

#include "ContentsFixture.h"
#include "contents/Skins.h"
#include "platform/Pictures.h"
#include "support/Screen.h"
#include "support/TextOnScreen.h"
#include "support/Waits.h"

using namespace contentstest;
using testsupport::showsTextAtStart;

namespace {

const QString kDate = "Wednesday, September 30, 2026";

// A name of words, n characters long; `lineBreak` between every few words.
QString longName(int n, const QString& lineBreak = " ") {
  QString name;
  for (int i = 1; name.size() < n; ++i) name += QString("Trauma part %1").arg(i) + (i % 3 ? " " : lineBreak);
  return name.left(n);
}

// A Latin name of n characters, without blanks at its ends.
QString latinName(int n) { return QString("Airway").repeated(n / 6 + 1).left(n); }

// Names written right to left, and beginning so, short and longer than a line.
QStringList rightToLeftNames() {
  const QString hebrew = QString::fromUtf8("שלום עולם");
  const QString arabic = QString::fromUtf8("مرحبا Trauma");
  return {hebrew, arabic, (hebrew + " ").repeated(30).trimmed(), (arabic + " ").repeated(25).trimmed()};
}

// Text drawn left to right with the name in it reading in its own direction,
// as a line of the panels shows it.
QString isolated(const QString& name) { return QChar(0x2068) + name + QChar(0x2069); }

// The smallest rectangle holding every pixel in which two shots differ.
QRect changedBetween(const QImage& before, const QImage& after) {
  QRect changed;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

QString describe(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList skinNames() {
  QStringList names;
  for (const contents::Skin& s : contents::skins()) names << s.name;
  return names;
}

// A label's lines on screen, in its container's coordinates, in the label's
// font as it is laid out now (a text that overflows may be drawn narrower).
struct Lines {
  explicit Lines(const platform::Label* label)
      : font(label->font()), ink(label->textColor()), height(QFontMetrics(font).lineSpacing()) {
    const QRect inside = label->contentsRect();
    column = label->geometry().adjusted(inside.left(), inside.top(), 0, 0);
  }
  QRect operator()(int i) const { return QRect(column.left(), column.top() + i * height, column.width(), height); }
  QFont font;
  QColor ink;
  int height;
  QRect column;
};

// The last chapter's name's box: its line, up to the Skin popup.
QRect nameBox(frmContents* w, const Lines& line) {
  QRect box = line(0);
  box.setRight(w->cmbSkin->geometry().left() - 1);
  return box;
}

// The table of contents shown on the skin after a test of Airway.
frmContents* shownAfterTest(Fixture& f, const QString& skin) {
  const std::pair<const char*, QString> lastTest[] = {
      {"skin", skin},       {"Chapter", "Airway"}, {"Date1", kDate},   {"Time1", "3:09:19 PM"},
      {"balloon", "12:34"}, {"Correct", "17"},     {"Incorrect", "3"}, {"Score", "85"},
      {"Count", "20"}};
  for (const auto& [column, value] : lastTest) f.settings(column, value);
  frmContents* w = f.open();
  w->show();
  return w;
}

// The skin's own pictures, as the program reads them, for the fixture's
// stand-ins.
struct RealPictures {
  explicit RealPictures(Fixture& f) {
    f.env.useRuntimeFolder();
    app::forgetPictures();
    app::installPictureLookup();
  }
  ~RealPictures() { app::forgetPictures(); }
};

}  // namespace

class LastSessionPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void longChapterNameStaysOnItsLine_data() { skinTable(); }
  // The panel of a test of Airway, then of tests of chapters with long names
  // as the quiz window's Exit leaves them: the screen changes only in the
  // name's own box (its line, up to the Skin popup), which shows the name's
  // beginning and runs to the box's end.
  void longChapterNameStaysOnItsLine() {
    QFETCH(QString, skin);
    Fixture f(bank({{"Airway", 2}}));
    RealPictures pictures(f);
    frmContents* w = shownAfterTest(f, skin);
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    const Lines band(w->staScores2);
    const QRect box = nameBox(w, band);
    const QImage before = testsupport::shownOnScreen(w->grp1);
    QVERIFY(showsTextAtStart(before, band(0), "Airway", band.font, band.ink));
    QVERIFY(showsTextAtStart(before, band(1), kDate, band.font, band.ink));

    for (const QString& name : {longName(300), longName(2000), longName(300, "\r"), longName(300, "\r\n")}) {
      const QString what = QString("%1 characters%2 on %3")
                               .arg(name.size())
                               .arg(name.contains('\r') ? ", with line breaks," : "")
                               .arg(skin);
      f.settings("Chapter", name);
      w->GetScore();
      QCOMPARE(w->txtChapterLook->text(), name);
      const QImage after = testsupport::shownOnScreen(w->grp1);
      QCOMPARE(after.size(), before.size());
      const QRect changed = changedBetween(before, after);
      QVERIFY2(box.contains(changed),
               qPrintable(QString("%1: the screen changed in %2 outside the name's box %3")
                              .arg(what, describe(changed), describe(box))));
      QVERIFY2(showsTextAtStart(after, box, "Trauma part 1 Trauma part 2", band.font, band.ink),
               qPrintable(what));
      // Cut at the box's end, not short of it.
      QVERIFY2(changed.right() > box.right() - 30, qPrintable(what));
      QVERIFY2(w->staScores2->QLabel::text().section('\n', 0, 0).endsWith(QChar(0x2026)), qPrintable(what));
      QVERIFY2(showsTextAtStart(after, band(1), kDate, band.font, band.ink), qPrintable(what));
    }
  }

  void rightToLeftNameStaysInItsBox_data() { skinTable(); }
  // A last chapter whose name is written right to left, or begins so, beside
  // the panel of a Latin name of the same length: only the name's box
  // changes, the name reads there in its own direction from the box's left
  // edge, and the date stays where it was.
  void rightToLeftNameStaysInItsBox() {
    QFETCH(QString, skin);
    Fixture f(bank({{"Airway", 2}}));
    RealPictures pictures(f);
    frmContents* w = shownAfterTest(f, skin);
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    const Lines band(w->staScores2);
    const QRect box = nameBox(w, band);

    for (const QString& name : rightToLeftNames()) {
      const QString what = QString("%1 characters of \"%2\" on %3").arg(name.size()).arg(name.left(12), skin);
      f.settings("Chapter", latinName(int(name.size())));
      w->GetScore();
      const QImage before = testsupport::shownOnScreen(w->grp1);
      QVERIFY2(showsTextAtStart(before, band(1), kDate, band.font, band.ink), qPrintable(what));
      f.settings("Chapter", name);
      w->GetScore();
      QCOMPARE(w->txtChapterLook->text(), name);
      const QImage after = testsupport::shownOnScreen(w->grp1);
      const QRect changed = changedBetween(before, after);
      // Letters of another script may reach a pixel or two past the line
      // their font's fallback is laid out on; the rows stay where they were.
      QVERIFY2(box.adjusted(0, -2, 0, 2).contains(changed),
               qPrintable(QString("%1: the screen changed in %2 outside the name's box %3")
                              .arg(what, describe(changed), describe(box))));
      const QString shownName = w->staScores2->QLabel::text().section('\n', 0, 0);
      QVERIFY2(shownName == name || (shownName.endsWith(QChar(0x2026)) && name.startsWith(shownName.chopped(1))),
               qPrintable(what));
      QVERIFY2(showsTextAtStart(after, box, isolated(shownName), band.font, band.ink), qPrintable(what));
      QVERIFY2(showsTextAtStart(after, band(1), kDate, band.font, band.ink), qPrintable(what));
    }
  }

 private:
  static void skinTable() {
    QTest::addColumn<QString>("skin");
    for (const QString& s : skinNames()) QTest::newRow(qPrintable(s)) << s;
  }
};

// The Question Bank Information panel of a chapter whose name is very long,
// or written right to left, or beginning so, or holding direction controls
// of its own that would reach past it, beside the panel of a chapter of
// the same counts with a short Latin name (one of the same length for the
// right-to-left ones): only the name's line changes; there the name is cut
// where the line would not hold it and the chapter's count stays beside it,
// and every count below reads where it read.
class QuestionBankPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void countsStayBesideTheirCaptions_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& s : skinNames()) QTest::newRow(qPrintable(s)) << s;
  }
  void countsStayBesideTheirCaptions() {
    QFETCH(QString, skin);
    QList<std::pair<QString, QString>> pairs;  // the name, and the one compared with
    pairs << std::pair(longName(2000), QString("Airway")) << std::pair(longName(2000, "\r"), QString("Airway"));
    for (const QString& name : rightToLeftNames()) pairs << std::pair(name, latinName(int(name.size())));
    // A name that pops an isolate it never opened, then overrides the
    // direction: the override turns the rest of the name, and nothing after.
    const QString popThenOverride = QString("Cardio") + QChar(0x2069) + QChar(0x202E) + "vascular";
    pairs << std::pair(popThenOverride, latinName(int(popThenOverride.size())));
    QList<QPair<QString, int>> chapters{{"Airway", 2}};
    for (const auto& [name, compared] : pairs) {
      chapters << qMakePair(name, 2);
      if (compared != "Airway") chapters << qMakePair(compared, 2);
    }
    Fixture f(bank(chapters));
    RealPictures pictures(f);
    f.settings("skin", skin);
    frmContents* w = f.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    platform::Label* counts = w->staCount;
    const QStringList names = rows(w->List1);
    for (const auto& [name, compared] : pairs) {
      const QString what = QString("%1 characters of \"%2\" on %3").arg(name.size()).arg(name.left(12), skin);
      clickRow(w->List1, int(names.indexOf(compared)));
      QCOMPARE(w->txtK->text(), compared);
      const QImage before = testsupport::shownOnScreen(w->GroupBox1);
      clickRow(w->List1, int(names.indexOf(name)));
      QCOMPARE(w->txtK->text(), name);
      QVERIFY(counts->text().startsWith(name + " has 2 questions.\r\r"));
      const QImage after = testsupport::shownOnScreen(w->GroupBox1);
      const Lines band(counts);
      const QRect changed = changedBetween(before, after);
      QVERIFY2(band(0).adjusted(0, -2, 0, 2).contains(changed),
               qPrintable(QString("%1: the screen changed in %2 outside the name's line %3")
                              .arg(what, describe(changed), describe(band(0)))));
      for (const QImage& shot : {before, after}) {
        QVERIFY2(showsTextAtStart(shot, band(2), "0  Incorrectly Answered Questions.", band.font, band.ink), qPrintable(what));
        QVERIFY2(showsTextAtStart(shot, band(3), "0  Correctly Answered Questions.", band.font, band.ink), qPrintable(what));
      }
      // The name's line ends in the chapter's count, whatever is cut of the name.
      QVERIFY2(counts->QLabel::text().section('\n', 0, 0).endsWith(" has 2 questions."), qPrintable(what));
      if (name == popThenOverride)
        QVERIFY2(showsTextAtStart(after, band(0), "Cardioralucsav has 2 questions.", band.font, band.ink), qPrintable(what));
      else if (name.size() < 20)
        QVERIFY2(showsTextAtStart(after, band(0), isolated(name) + " has 2 questions.", band.font, band.ink), qPrintable(what));
      else if (name.startsWith("Trauma part 1"))
        QVERIFY2(showsTextAtStart(after, band(0), "Trauma part 1", band.font, band.ink), qPrintable(what));
    }
  }
};

QUORVANE_TEST(LastSessionPanelTest)
QUORVANE_TEST(QuestionBankPanelTest)
#include "last_session_panel_tests.moc"

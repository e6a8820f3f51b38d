// The last-session panel as the screen shows it, on every skin's picture:
// each value stands on its line beside its caption, and a last chapter whose
// name is longer than its line is cut there with an ellipsis, covering no
// other value and no other control of the panel.
#include <QImage>

#include "ContentsFixture.h"
#include "contents/Skins.h"
#include "platform/Pictures.h"
#include "support/Screen.h"
#include "support/TextOnScreen.h"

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
  void longChapterNameStaysOnItsLine_data() {
    QTest::addColumn<QString>("skin");
    for (const contents::Skin& s : contents::skins()) QTest::newRow(qPrintable(s.name)) << s.name;
  }
  // The panel of a test of Airway, then of tests of chapters with long names
  // as the quiz window's Exit leaves them: the screen changes only in the
  // name's own box (its line, up to the Skin popup), which shows the name's
  // beginning and runs to the box's end.
  void longChapterNameStaysOnItsLine() {
    QFETCH(QString, skin);
    Fixture f(bank({{"Airway", 2}}));
    RealPictures pictures(f);
    const std::pair<const char*, QString> lastTest[] = {
        {"skin", skin},       {"Chapter", "Airway"}, {"Date1", kDate},   {"Time1", "3:09:19 PM"},
        {"balloon", "12:34"}, {"Correct", "17"},     {"Incorrect", "3"}, {"Score", "85"},
        {"Count", "20"}};
    for (const auto& [column, value] : lastTest) f.settings(column, value);
    frmContents* w = f.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    platform::Label* values = w->staScores2;
    const QImage before = testsupport::shownOnScreen(w->grp1);
    const QColor ink = values->textColor();
    const int line = QFontMetrics(values->font()).lineSpacing();
    const QRect inside = values->contentsRect();
    const QRect column = values->geometry().adjusted(inside.left(), inside.top(), 0, 0);
    const auto band = [&](int i) {
      return QRect(column.left(), column.top() + i * line, column.width(), line);
    };
    QRect nameBox = band(0);
    nameBox.setRight(w->cmbSkin->geometry().left() - 1);
    QVERIFY(showsTextAtStart(before, band(0), "Airway", values->font(), ink));
    QVERIFY(showsTextAtStart(before, band(1), kDate, values->font(), ink));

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
      QRect changed;
      for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
          if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      QVERIFY2(nameBox.contains(changed),
               qPrintable(QString("%1: the screen changed in %2,%3 %4x%5 outside the name's box %6,%7 %8x%9")
                              .arg(what)
                              .arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())
                              .arg(nameBox.x()).arg(nameBox.y()).arg(nameBox.width()).arg(nameBox.height())));
      QVERIFY2(showsTextAtStart(after, nameBox, "Trauma part 1 Trauma part 2", values->font(), ink),
               qPrintable(what));
      // Cut at the box's end, not short of it.
      QVERIFY2(changed.right() > nameBox.right() - 30, qPrintable(what));
      QVERIFY2(values->QLabel::text().section('\n', 0, 0).endsWith(QChar(0x2026)), qPrintable(what));
      QVERIFY2(showsTextAtStart(after, band(1), kDate, values->font(), ink), qPrintable(what));
    }
  }
};

QUORVANE_TEST(LastSessionPanelTest)
#include "last_session_panel_tests.moc"

// The list of wrongly answered questions keeps every row one line high,
// whatever the questions hold: a question of many paragraphs shows its
// beginning on one line, and a double-click on it still finds the question.
#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/Screen.h"
#include "support/TextOnScreen.h"
#include "support/Waits.h"

using namespace contentstest;
using testsupport::showsTextAtStart;

namespace {
const QString kFirstParagraph = "Which sign shows the airway is blocked?";

// A first paragraph and 50 more, each ended by the line break.
QString longQuestion(const QString& lineBreak) {
  QStringList paragraphs{kFirstParagraph};
  for (int i = 2; i <= 51; ++i) paragraphs << QString("Paragraph %1 tells more about the airway.").arg(i);
  return paragraphs.join(lineBreak);
}

// Chapter Airway: an unflagged question, then the long one and a short one,
// both answered wrongly; the table of contents opens on it.
frmContents* openOnLongWrongQuestion(Fixture& f, const QString& question) {
  f.settings("Chapter", "Airway");
  f.flag(question, "X", "X");
  f.flag("Airway q3", "X", "X");
  frmContents* w = f.open();
  w->show();
  if (!QTest::qWaitForWindowExposed(w, testsupport::kWaitBound)) return nullptr;
  return w;
}

app::BankContent bankWithLongQuestion(const QString& question) {
  app::BankContent content = bank({{"Airway", 3}});
  content.questions[1].question = question;
  return content;
}

void lineBreaks() {
  QTest::addColumn<QString>("lineBreak");
  QTest::newRow("carriage returns") << "\r";
  QTest::newRow("line feeds") << "\n";
  QTest::newRow("both") << "\r\n";
  QTest::newRow("line separators") << QString(QChar(0x2028));
  QTest::newRow("paragraph separators") << QString(QChar(0x2029));
}
}  // namespace

class WrongAnswerRowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row is one line high, the empty rows too, and the rows follow one
  // another down the list: the long question's beginning in the first, the
  // short question in the third, as the screen shows them.
  void rowsAreOneLineHigh_data() { lineBreaks(); }
  void rowsAreOneLineHigh() {
    QFETCH(QString, lineBreak);
    const QString question = longQuestion(lineBreak);
    Fixture f(bankWithLongQuestion(question));
    f.settings("skin", "Apple");
    frmContents* w = openOnLongWrongQuestion(f, question);
    QVERIFY(w);
    platform::ListBox* list = w->List2;
    QCOMPARE(rows(list), (QStringList{question, "", "Airway q3", ""}));

    const QFontMetrics metrics(list->font());
    const int h = list->visualItemRect(list->topLevelItem(0)).height();
    QVERIFY2(h >= metrics.height() && h < 2 * metrics.height(), qPrintable(QString::number(h)));
    for (int row = 0; row < list->listCount(); ++row)
      QCOMPARE(list->visualItemRect(list->topLevelItem(row)), QRect(0, row * h, list->viewport()->width(), h));

    // The short question chosen: its row alone takes the selected colour,
    // in a band one row high below the first two.
    clickRow(list, 2);
    QCOMPARE(list->listIndex(), 2);
    const QImage shot = testsupport::shownOnScreen(list->viewport());
    const int edge = list->viewport()->width() - 2;
    QList<int> selectedLines;
    for (int y = 0; y < shot.height(); ++y)
      if (shot.pixelColor(edge, y) == QColor(148, 148, 148)) selectedLines << y;
    QCOMPARE(selectedLines.size(), h);
    QCOMPARE(selectedLines.first(), 2 * h);
    for (int row : {0, 1, 3}) QCOMPARE(shot.pixelColor(edge, row * h + h / 2), QColor(218, 218, 218));

    // Text where the questions stand, none in the empty rows.
    const auto band = [&](int row) { return QRect(0, row * h, shot.width(), h); };
    // The long question from its beginning, its line breaks shown as blanks.
    QVERIFY(showsTextAtStart(shot, band(0), kFirstParagraph + " Paragraph 2 tells",
                             list->viewport()->font()));
    QVERIFY(showsTextAtStart(shot, band(2), "Airway q3", list->viewport()->font()));
    QCOMPARE(testsupport::inkIn(shot, band(1)), 0);
    QCOMPARE(testsupport::inkIn(shot, band(3)), 0);
    // The long question runs on to the row's right end, on its one line.
    QVERIFY(testsupport::inkIn(shot, QRect(shot.width() * 3 / 4, 0, shot.width() / 4 - 4, h)) > 0);
  }

  // The row shows part of the question, the double-click hands over the whole
  // of it: the quiz window goes from the chapter's first question to it.
  void doubleClickFindsTheWholeQuestion_data() { lineBreaks(); }
  void doubleClickFindsTheWholeQuestion() {
    QFETCH(QString, lineBreak);
    const QString question = longQuestion(lineBreak);
    Fixture f(bankWithLongQuestion(question));
    frmContents* w = openOnLongWrongQuestion(f, question);
    QVERIFY(w);
    doubleClickAt(w->List2, rowCentre(w->List2, 0));
    QCOMPARE(w->txtQuestion->text(), question);
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    QCOMPARE(quiz->txtK->text(), "Airway");
    QCOMPARE(quiz->rs.field("Question"), question);
    QCOMPARE(quiz->txtSet->text(), "2");
  }
};

QUORVANE_TEST(WrongAnswerRowsTest)
#include "wrong_answer_rows_tests.moc"

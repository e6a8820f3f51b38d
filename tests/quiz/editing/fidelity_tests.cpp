// Texts reach the bank exactly as they were stored, typed or pasted, at any
// length: the teach text through its hidden field and its editor, notes with
// mixed line breaks, no-break spaces, a paste of formatted text.
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "quiz/editing/frmTeach.h"
#include "support/Screen.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
// Whether every character of the area's text is in the area's own typeface,
// size and colour: no format of its own.
bool plainFormats(const QTextEdit* area) {
  for (QTextBlock b = area->document()->firstBlock(); b.isValid(); b = b.next())
    for (auto f = b.begin(); !f.atEnd(); ++f)
      if (!f.fragment().charFormat().properties().isEmpty()) return false;
  return true;
}
// The green pixels of a picture.
int greenIn(const QImage& shot) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      n += c.green() > 120 && c.red() < 100 && c.blue() < 100;
    }
  return n;
}
}  // namespace

class EditFidelityTests : public QObject {
  Q_OBJECT
 private slots:
  // An Update of another field, and the teach-text editor, keep a teach
  // text of 48,000 characters, notes with mixed CR, LF and CR LF breaks and
  // no-break spaces.
  void longAndUnusualTextsSurviveUpdates() {
    Edit e;
    QString teach;
    while (teach.size() < 48000) teach += QString("Step\u00A0%1: splint it.\r").arg(teach.size());
    teach = teach.left(47999) + "!";
    const QString notes = "First\rSecond\r\rThird\u00A0end\nFourth\r\nFifth";
    const QString question = "Which\u00A0splint?";
    QVERIFY(e.db()->execute("UPDATE Questions SET Teach = ?, Memo = ?, Question = ? "
                            "WHERE Question = 'T2?'",
                            {teach, notes, question}));
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtTeach->text(), teach);
    QCOMPARE(w->txtNotes->text(), notes);

    w->txtA->setPlainText("Changed A");
    QTest::keyClick(w->txtA, Qt::Key_End);
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored(question, "A"), QString("Changed A"));
    QCOMPARE(e.stored(question, "Teach"), teach);
    QCOMPARE(e.stored(question, "Memo"), notes);

    // The editor shows the stored text and adds a typed line as the text
    // writes its breaks.
    platform::push(w->cmdTeach);
    frmTeach* editor = frmTeach::existing();
    QCOMPARE(editor->txtTeach->text(), teach);
    editor->txtTeach->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->txtTeach, Qt::Key_Return);
    QTest::keyClicks(editor->txtTeach, "More.");
    platform::push(editor->cmdSave);
    QCOMPARE(e.stored(question, "Teach"), teach + "\rMore.");
    QCOMPARE(e.stored(question, "Memo"), notes);

    // A teach text typed into an empty editor keeps carriage returns.
    platform::push(w->cmdNext);
    platform::push(w->cmdTeach);
    QTest::keyClicks(frmTeach::existing()->txtTeach, "One");
    QTest::keyClick(frmTeach::existing()->txtTeach, Qt::Key_Return);
    QTest::keyClicks(frmTeach::existing()->txtTeach, "Two");
    platform::push(frmTeach::existing()->cmdSave);
    QCOMPARE(e.stored("T3?", "Teach"), QString("One\rTwo"));
  }

  // An Update of choice B writes every other field back exactly as stored,
  // whatever white space it begins or ends with; the typed choice loses only
  // the blanks at its ends.
  void updateKeepsUntouchedFieldsByteForByte_data() {
    QTest::addColumn<QString>("kept");
    QTest::newRow("trailing CRLF") << "Which splint?\r\n";
    QTest::newRow("leading no-break space") << "\u00A0Which splint?";
    QTest::newRow("CR-broken") << "\rFirst\r\rSecond\r";
    QTest::newRow("tabs") << "\tWhich\tsplint?\t";
    QTest::newRow("blanks at the ends") << "  Which splint?  ";
  }
  void updateKeepsUntouchedFieldsByteForByte() {
    QFETCH(QString, kept);
    Edit e;
    const char* const untouched[] = {"A", "C", "D", "Memo", "Teach", "Question"};
    for (const char* column : untouched)
      QVERIFY(e.db()->execute(QString("UPDATE Questions SET %1 = ? || ? || ? WHERE Question = 'T2?'")
                                  .arg(column),
                              {kept, QString(column), kept}));
    const QString question = kept + "Question" + kept;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtQuestion->text(), question);

    w->txtB->setPlainText("  \tSplint B\u00A0\t  ");
    QTest::keyClick(w->txtB, Qt::Key_End);
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored(question, "B"), QString("\tSplint B\u00A0\t"));
    for (const char* column : untouched) QCOMPARE(e.stored(question, column), kept + column + kept);
    QCOMPARE(w->txtQuestion->text(), question);
  }

  // A paste or a drop from a web page or a word processor (green, 30 pt,
  // bold) brings its characters alone, shown as typed text is; the bank
  // stores them, and the next question shows in the area's own typeface,
  // size and colour, as it did before. HTML alone brings every word, each
  // character as a browser shows it.
  void aPasteBringsPlainText_data() {
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("plain");  // none: the data holds the HTML alone
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("kept");
    const QByteArray green =
        "<p><span style=\"color:#00c000; font-size:30pt; font-weight:bold\">Pasted&nbsp;words\tand more</span></p>";
    const QString typed = "Pasted\u00A0words\tand more";
    QTest::newRow("HTML and its plain text") << green << typed << false << typed;
    QTest::newRow("HTML alone") << green << QString() << false << "Pasted\u00A0words and more";
    QTest::newRow("dropped") << green << typed << true << typed;
    QStringList words;
    for (int i = 0; i < 2000; ++i) words << QStringLiteral("w%1").arg(i);
    QTest::newRow("HTML alone, 2,000 words before a tag")
        << (words.join(' ') + "<span style=\"color:#00c000\">.</span>").toUtf8() << QString() << true
        << words.join(' ') + ".";
    QTest::newRow("HTML alone, a word processor's quotes")
        << QByteArray("<p style=\"color:#00c000\">It&#146;s &#147;splinted&#148; &#150; twice</p>") << QString()
        << false << QString::fromUtf8("It\u2019s \u201Csplinted\u201D \u2013 twice");
  }
  void aPasteBringsPlainText() {
    QFETCH(QByteArray, html);
    QFETCH(QString, plain);
    QFETCH(bool, dropped);
    QFETCH(QString, kept);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::SpellTextArea* area = w->txtQuestion;
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    const QImage second = testsupport::shownOnScreen(area);
    QTest::mouseClick(w->cmdPrevious, Qt::LeftButton);
    QCOMPARE(area->text(), QString("T1?"));

    auto* data = new QMimeData;
    data->setData("text/html", html);
    if (!plain.isNull()) data->setText(plain);
    testsupport::clickAfterText(area);
    if (dropped) {
      QTextCursor end(area->document());
      end.movePosition(QTextCursor::End);
      const QPoint at = area->cursorRect(end).center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(area->viewport(), &enter);
      QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(area->viewport(), &drop);
      QTest::keyClick(area, Qt::Key_End);
      delete data;
    } else {
      QGuiApplication::clipboard()->setMimeData(data);
      QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(area->text(), "T1?" + kept);
    QVERIFY(plainFormats(area));
    QVERIFY(testsupport::inkIn(testsupport::shownOnScreen(area), area->rect()) > 0);
    QCOMPARE(greenIn(testsupport::shownOnScreen(area)), 0);

    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.stored("T1?" + kept, "QNUM"), QString("1"));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(area->text(), QString("T2?"));
    QVERIFY(plainFormats(area));
    QCOMPARE(testsupport::shownOnScreen(area), second);
  }

  // An Update of choice B names only B in its one UPDATE: a NULL, bytes that
  // are not valid UTF-8 and an answer letter the field cannot show whole stay
  // in the file byte for byte, and the window shows the same after moving.
  void updateWritesOnlyTheTypedField_data() {
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<QByteArray>("value");  // as SQL, put into the file as it stands
    QTest::newRow("NULL notes") << QByteArray("Memo") << QByteArray("NULL");
    QTest::newRow("NULL teach text") << QByteArray("Teach") << QByteArray("NULL");
    QTest::newRow("NULL picture") << QByteArray("Picture") << QByteArray("NULL");
    QTest::newRow("NULL level") << QByteArray("FF") << QByteArray("NULL");
    QTest::newRow("NULL answered mark") << QByteArray("XX") << QByteArray("NULL");
    QTest::newRow("NULL answer") << QByteArray("Answer") << QByteArray("NULL");
    QTest::newRow("broken UTF-8 in choice C")
        << QByteArray("C") << QByteArray("CAST(X'53706c696e74ff20c328' AS TEXT)");
    QTest::newRow("broken UTF-8 in the question")
        << QByteArray("Question") << QByteArray("CAST(X'54323fc0af' AS TEXT)");
    QTest::newRow("broken UTF-8 in the notes")
        << QByteArray("Memo") << QByteArray("CAST(X'0d4e6f746564ed' AS TEXT)");
    QTest::newRow("broken UTF-8 answer") << QByteArray("Answer") << QByteArray("CAST(X'ff' AS TEXT)");
    QTest::newRow("answer with a blank") << QByteArray("Answer") << QByteArray("'A '");
    QTest::newRow("answer of two letters") << QByteArray("Answer") << QByteArray("'BC'");
    QTest::newRow("number with a blank") << QByteArray("QNUM") << QByteArray("'2 '");
  }
  void updateWritesOnlyTheTypedField() {
    QFETCH(QByteArray, column);
    QFETCH(QByteArray, value);
    Edit e;
    const qint64 id = e.stored("T2?", "ID").toLongLong();
    e.rawExecute("UPDATE Questions SET \"" + column + "\" = " + value +
                 " WHERE ID = " + QByteArray::number(id));
    const QByteArray before = e.raw(id, column);
    e.noteWrittenColumns();
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    const QString shown = quiz::controlText(w->txtAnswer) + "|" + w->txtQuestion->text() + "|" +
                          w->txtC->text() + "|" + w->txtNotes->text();

    w->txtB->setFocus();
    QTest::keyClick(w->txtB, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtB, " Splint B ");
    QVERIFY(w->cmdSave2->isEnabled());
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);

    QCOMPARE(e.raw(id, column), before);
    QCOMPARE(e.raw(id, "B"), QByteArray("text 53 70 6c 69 6e 74 20 42"));  // "Splint B"
    QCOMPARE(e.writtenColumns(), QStringList{"B"});
    // What the window shows of the question, also after Next and Back.
    for (int pass = 0; pass < 2; ++pass) {
      QCOMPARE(w->txtB->text(), QString("Splint B"));
      QCOMPARE(quiz::controlText(w->txtAnswer) + "|" + w->txtQuestion->text() + "|" +
                   w->txtC->text() + "|" + w->txtNotes->text(),
               shown);
      platform::push(w->cmdNext);
      platform::push(w->cmdPrevious);
    }
    // A letter typed and taken back, and a blank added at the end of choice
    // C, change nothing that is stored: Update writes nothing.
    QTest::keyClicks(w->txtB, "x");
    QTest::keyClick(w->txtB, Qt::Key_Backspace);
    w->txtC->setFocus();
    QTest::keyClick(w->txtC, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w->txtC, " ");
    QVERIFY(w->txtC->text().endsWith(' '));
    platform::push(w->cmdSave2);
    QCOMPARE(e.writtenColumns(), QStringList{"B"});
    QCOMPARE(e.raw(id, column), before);
  }
};

QUORVANE_TEST(EditFidelityTests)
#include "fidelity_tests.moc"

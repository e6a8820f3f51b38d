// The review blocks: one pure function of the question's fields.
#include <QTest>

#include "review/ReviewBlocks.h"
#include "support/TestMain.h"

using review::BlockKind;

namespace {
// A single carriage return, which ends every line of a block; each field line also gets one blank
// before it.
const QString R = QString(QChar(13));
// A question whose choices read "ta" to "td", with the given answer, choice D and teach text.
review::QuestionFields q(const QString& answer, const QString& d = "td", const QString& teach = "") {
  // Fields in order: question, choices A to D, answer letter, teach text.
  return {"Q?", "ta", "tb", "tc", d, answer, teach};
}
}  // namespace

// Both types are declared to the meta-type system so the data table can carry them in columns and
// QFETCH can read them back.
Q_DECLARE_METATYPE(BlockKind)
Q_DECLARE_METATYPE(review::QuestionFields)

class BlocksTest : public QObject {
  Q_OBJECT
 private slots:
  void blocks_data() {
    QTest::addColumn<BlockKind>("kind");
    QTest::addColumn<review::QuestionFields>("fields");
    QTest::addColumn<QString>("expected");
    const auto N = BlockKind::Numbered, U = BlockKind::Unnumbered, S = BlockKind::ShowAll;
    // Every numbered row is rendered with number "3" (see blocks()), so it starts with this
    // question line and a blank line.
    const QString head = "3) Q? " + R + R;
    const QString choices = "A) ta " + R + "B) tb " + R + "C) tc " + R;
    QTest::newRow("numbered B") << N << q("B") << head + "tb " + R + R;
    QTest::newRow("lower-case letter") << N << q("c") << head + "tc " + R + R;
    // Answer D whose choice D reads as all of the above, in any letter case, lists the four
    // choices in place of one; only the text ending in its full stop counts, as the next two rows
    // show.
    QTest::newRow("all the above") << N << q("D", "All the above.")
                                   << head + "ta " + R + "tb " + R + "tc " + R + "All the above." + R + R;
    QTest::newRow("all of the above, any case") << N << q("d", "ALL OF THE ABOVE.")
                                                << head + "ta " + R + "tb " + R + "tc " + R + "ALL OF THE ABOVE." + R + R;
    QTest::newRow("without its full stop") << N << q("D", "All the above")
                                           << head + "All the above " + R + R;
    QTest::newRow("with a blank after it") << N << q("D", "All the above. ")
                                           << head + "All the above.  " + R + R;
    QTest::newRow("answer A beside all the above") << N << q("A", "All the above.") << head + "ta " + R + R;
    // An empty answer adds nothing after the question, while an unknown letter such as E drops the
    // choice line but still prints the teach text.
    QTest::newRow("empty answer") << N << q("") << head;
    QTest::newRow("invalid answer, teach") << N << q("E", "td", "Why.") << head + "Why." + R + R + R;
    // A teach text of one blank still counts as present and adds its own section.
    QTest::newRow("blank teach") << N << q("A", "td", " ") << head + "ta " + R + R + " " + R + R + R;
    QTest::newRow("unnumbered") << U << q("B", "td", "Why.") << "Q? " + R + R + "tb " + R + R + "Why." + R + R + R;
    QTest::newRow("unnumbered all the above") << U << q("D", "all the above.")
                                              << "Q? " + R + R + "ta " + R + "tb " + R + "tc " + R + "all the above." + R + R;
    QTest::newRow("show all") << S << q("B", "td", "Why.")
                              << head + choices + "D) td " + R + R + "tb " + R + R + "Why." + R + R + R;
    // In the show-all form there is no expansion: the answer section is choice D's text with its
    // blank.
    QTest::newRow("show all, all the above") << S << q("D", "All the above.")
                                             << head + choices + "D) All the above. " + R + R + "All the above. " + R + R;
    QTest::newRow("show all, empty answer") << S << q("") << head + choices + "D) td " + R + R;
  }
  void blocks() {
    QFETCH(BlockKind, kind);
    QFETCH(review::QuestionFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(review::reviewBlock(kind, "3", fields), expected);
  }

  // Field texts are taken as they stand: blanks and line breaks inside them stay.
  void fieldsAreNotTrimmed() {
    // The question text keeps its own blank and line break ahead of the usual blank and two
    // returns.
    const review::QuestionFields f{" Q " + R, "a", " b ", "c", "d", "B", ""};
    QCOMPARE(review::reviewBlock(BlockKind::Unnumbered, "1", f), " Q " + R + " " + R + R + " b  " + R + R);
  }
};

QUORVANE_TEST(BlocksTest)
#include "blocks_tests.moc"

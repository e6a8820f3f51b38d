// Undo in the question's fields reaches only what was typed since the
// question was last stored or shown: never back to a text the bank no
// longer holds.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "EditFixture.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
void undo(QWidget* field) { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); }
}  // namespace

class EditUndoTests : public QObject {
  Q_OBJECT
 private slots:
  // A long question pasted over the old one and stored by Update: Ctrl+Z
  // does not bring the old question back (nor an empty area), and the area
  // is not given its long text again. A word typed afterwards is undone
  // alone.
  void undoAfterUpdate() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QString pasted;
    while (pasted.size() < 20000) pasted += QString("Pasted word %1 of the long question. ").arg(pasted.size());
    pasted = pasted.trimmed();
    QGuiApplication::clipboard()->setText(pasted);
    w->txtQuestion->setFocus();
    QTest::keyClick(w->txtQuestion, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtQuestion, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->txtQuestion->text(), pasted);

    int laidOutAgain = 0;
    QObject::connect(w->txtQuestion->document(), &QTextDocument::contentsChange,
                     [&] { ++laidOutAgain; });
    QVERIFY(w->cmdSave2->isEnabled());
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.column("Question", "Trauma").first(), pasted);
    QCOMPARE(laidOutAgain, 0);

    w->txtQuestion->setFocus();
    for (int i = 0; i < 3; ++i) undo(w->txtQuestion);
    QCOMPARE(w->txtQuestion->text(), pasted);

    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtQuestion, " Typed");
    QCOMPARE(w->txtQuestion->text(), pasted + " Typed");
    for (int i = 0; i < 3; ++i) undo(w->txtQuestion);
    QCOMPARE(w->txtQuestion->text(), pasted);
    QCOMPARE(e.column("Question", "Trauma").first(), pasted);
  }

  // A new question typed and saved is the row shown next: Ctrl+Z in its
  // question area and in its answer field leaves them as the bank holds them.
  void undoAfterANewQuestionIsShown() {
    Edit e;
    frmMain* w = e.openUnlocked("Solo");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClicks(w->txtQuestion, "Brand new question?");
    w->txtAnswer->setFocus();
    QTest::keyClicks(w->txtAnswer, "C");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(e.column("Question", "Solo"), QStringList({"S1?", "Brand new question?"}));
    QCOMPARE(e.column("Answer", "Solo").last(), QString("C"));
    QCOMPARE(w->txtQuestion->text(), QString("Brand new question?"));

    w->txtQuestion->setFocus();
    for (int i = 0; i < 3; ++i) undo(w->txtQuestion);
    QCOMPARE(w->txtQuestion->text(), QString("Brand new question?"));
    w->txtAnswer->setFocus();
    undo(w->txtAnswer);
    QCOMPARE(w->txtAnswer->text(), QString("C"));
  }
};

QUORVANE_TEST(EditUndoTests)
#include "undo_tests.moc"

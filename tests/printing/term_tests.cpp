// The term printouts: the custom vocabulary and jeopardy tests from Vocab,
// the glossary from Terms, and the random terminology and jeopardy tests.
#include <QtTest>

#include "PrintingFixture.h"
#include "platform/Services.h"
#include "support/TestMain.h"

using namespace printtest;

namespace {
const QString kAnswerLine = QString(75, '_') + ' ';

void addVocab(Centre& c, const QList<QPair<QString, QString>>& rows) {
  for (const auto& [term, def] : rows)
    QVERIFY(c.db()->execute("insert into Vocab (Terms, Def, Extra) values (?, ?, '')", {term, def}));
}

// A bank with n terms "Term k".
app::BankContent manyTerms(int n) {
  app::BankContent b = bank();
  b.terms.clear();
  for (int k = 1; k <= n; ++k) b.terms.append({QString("Term %1").arg(k, 2, 10, QChar('0')), "Its meaning."});
  return b;
}
}  // namespace

class TermPrintoutTests : public QObject {
  Q_OBJECT
 private slots:
  void theCustomTestPrintsEachTermWithAnAnswerLine() {
    Centre c;
    addVocab(c, {{"Pulse", "Beat of the heart."}, {"Shock", ""}});
    frmBuild* w = c.open();
    const auto& r = c.print([&] { platform::push(w->cmCustomTest); });
    QCOMPARE(w->txtTestTitle->text(), QString("Custom Vocab Test"));
    QCOMPARE(r.strings(), QStringList({quoted("Custom Vocab Test"), "Vantrel Software", "1", "1) Pulse", kAnswerLine,
                                       "2) Shock", kAnswerLine}));
    QCOMPARE(at(r.texts()[3]), QPoint(50, 50));
    QCOMPARE(r.texts()[3].wrap, 468);
    QCOMPARE(at(r.texts()[4]), QPoint(50, 74));
    QCOMPARE(r.texts()[4].wrap, 504);
    QCOMPARE(r.texts()[5].y, 74 + 12 + 12);
    QCOMPARE(r.texts()[2].colour, QColor("#000000"));
    QCOMPARE(w->rs.table().toLower(), QString("vocab"));
    QCOMPARE(w->txtN->text(), QString("2"));
    QCOMPARE(w->txtTerms->text(), QString("Shock"));

    const auto& jeopardy = c.print([&] { platform::push(w->cmdCustomJeopardy); });
    QCOMPARE(jeopardy.strings().mid(0, 4),
             QStringList({quoted("Custom Jeopardy Vocab Test"), "Vantrel Software", "1", "1)  The Answer Is -->  Beat of the heart."}));
    QCOMPARE(jeopardy.strings()[5], QString("2)  The Answer Is -->  "));
  }

  void theGlossaryListsTermsInOrderNumberedOrNot() {
    Centre c;
    frmBuild* w = c.open();
    const auto& plain = c.print([&] { platform::push(w->cmdGlossary); });
    QCOMPARE(plain.strings().mid(3), QStringList({"Apnea  -  Absence of breathing.", "Bradycardia  -  A slow heart rate.",
                                                  "Cyanosis  -  Bluish skin from low oxygen."}));
    QCOMPARE(textOp(plain, "Bradycardia  -  A slow heart rate.").y, 50 + 24);
    w->chkNumbered->setValue(true);
    const auto& numbered = c.print([&] { platform::push(w->cmdGlossary); });
    QCOMPARE(numbered.strings()[3], QString("1) Apnea  -  Absence of breathing."));
    QCOMPARE(numbered.strings()[0], quoted("Glossary"));
  }

  // Under "Custom Title" the typed title is printed and kept; under "Use
  // Default Title" the printout's own title replaces it, also when the
  // dialog is then cancelled.
  void titlesAndACancelledDialog() {
    Centre c;
    frmBuild* w = c.open();
    w->optCustomTitle->setValue(true);
    w->txtTestTitle->setText("My glossary");
    const auto& r = c.print([&] { platform::push(w->cmdGlossary); });
    QCOMPARE(r.strings().first(), quoted("My glossary"));
    QCOMPARE(w->txtTestTitle->text(), QString("My glossary"));
    w->optDefaultTitle->setValue(true);
    c.env.printing->expectCancel();
    platform::push(w->cmdGlossary);
    QCOMPARE(w->txtTestTitle->text(), QString("Glossary"));
    QCOMPARE(w->rs.table().toLower(), QString("terms"));
    QCOMPARE(c.env.printing->surfaces.size(), 1);
  }

  void anEmptyVocabTestOpensTheDialogAndDrawsNothing() {
    Centre c;
    frmBuild* w = c.open();
    const auto& r = c.print([&] { platform::push(w->cmCustomTest); });
    QVERIFY(r.texts().isEmpty());
  }

  void aFailedSelectPrintsNothingAndSaysSo() {
    Centre c;
    QVERIFY(c.db()->execute("drop table Vocab"));
    frmBuild* w = c.open();
    c.env.dialogs->expectMessage("The terms could not be read, so nothing was printed.");
    platform::push(w->cmCustomTest);
    QCOMPARE(c.env.printing->dialogsShown, 0);
  }

  // The custom tests reserve 10 lines below an item, the random tests 5, so
  // with the same terms the random test breaks its first page later.
  void theRandomTestsReserveFewerLines() {
    Centre c(manyTerms(20));
    addVocab(c, [] {
      QList<QPair<QString, QString>> rows;
      for (int k = 1; k <= 20; ++k) rows.append({QString("Term %1").arg(k), "Its meaning."});
      return rows;
    }());
    frmBuild* w = c.open();
    const auto& custom = c.print([&] { platform::push(w->cmCustomTest); });
    QCOMPARE(textsStarting(custom, "13) ").first().page, 1);
    QCOMPARE(at(textsStarting(custom, "14) ").first()), QPoint(50, 50));
    QCOMPARE(custom.strings(2).mid(0, 3), QStringList({quoted("Custom Vocab Test"), "Vantrel Software", "2"}));
    w->txtRanTest->setText("-1");
    const auto& random = c.print([&] { platform::push(w->cmdTermTest); });
    QCOMPARE(textsStarting(random, "14) ").first().page, 1);
    QCOMPARE(textsStarting(random, "15) ").first().page, 2);
    QCOMPARE(textsStarting(random, "20) ").size(), 1);
  }

  // The count is trimmed and must be a number, read as the quiz window reads
  // its counts (a fraction cut off); it is bound as the limit, and a negative
  // count or one too large for any number prints every term. Every press
  // uses the window's one connection.
  void theRandomCountTable() {
    Centre c;
    frmBuild* w = c.open();
    const auto connection = w->QV2D;
    struct Case {
      QString typed;
      int items;  // -1: refused
    };
    const QList<Case> cases = {{"", -1}, {"3", 3}, {" 3 ", 3}, {"2", 2}, {"-1", 3}, {"0", 0},
                               {"1.5", 1}, {"3; drop", -1}, {"abc", -1}, {"99", 3},
                               {"12345678901234567890", 3}};
    for (auto* field : {w->txtRanTest, w->txtJep}) {
      for (const Case& k : cases) {
        field->setText(k.typed);
        auto* button = field == w->txtRanTest ? w->cmdTermTest : w->cmdRanJep;
        const int before = c.env.printing->dialogsShown;
        if (k.items < 0) {
          w->txtTestTitle->setText("Untouched");
          c.env.dialogs->expectMessage("You must enter a numeric value.");
          platform::push(button);
          QCOMPARE(c.env.printing->dialogsShown, before);
          QCOMPARE(w->txtTestTitle->text(), QString("Untouched"));
          continue;
        }
        const auto& r = c.print([&] { platform::push(button); });
        const QString prefix = field == w->txtRanTest ? ") " : ")  The Answer Is -->  ";
        int items = 0;
        for (const QString& s : r.strings())
          if (QRegularExpression("^\\d+\\Q" + prefix + "\\E").match(s).hasMatch()) ++items;
        QVERIFY2(items == k.items, qPrintable(QString("\"%1\": %2 items").arg(k.typed).arg(items)));
        QCOMPARE(w->txtTestTitle->text(),
                 QString(field == w->txtRanTest ? "Random Terminology Test" : "Random Jeopardy Test"));
      }
    }
    QVERIFY(Table::terms(w->rs));
    QCOMPARE(w->QV2D, connection);
    QVERIFY(c.env.dialogs->allAnswersUsed());
    // The jeopardy test reads its own field only.
    w->txtRanTest->setText("2");
    w->txtJep->setText("");
    c.env.dialogs->expectMessage("You must enter a numeric value.");
    platform::push(w->cmdRanJep);
    // And a colour chosen now still goes to the settings row.
    c.env.dialogs->expectColor(QColor(1, 2, 3));
    w->recTitleColor_MouseDown(0, 0);
    QCOMPARE(app::textToColor(c.setting("fontColor")), QColor(1, 2, 3));
  }

 private:
  struct Table {
    static bool terms(const app::RecordSet& rs) { return rs.table().compare("Terms", Qt::CaseInsensitive) == 0; }
  };
};

QUORVANE_TEST(TermPrintoutTests)
#include "term_tests.moc"

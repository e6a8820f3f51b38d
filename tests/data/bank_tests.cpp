// The bank builder and the starter bank: what a new database file holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/BankBuilder.h"
#include "data/Database.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using app::Connection;
using app::RecordSet;

namespace {

// Builds the path from this source file's compile-time location, so the starter fixture is found
// beside the test sources wherever the test is run from.
QString fixtureStarter() {
  return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/fixtures/starter");
}

// Fills notes, teach, picture and video from the question text so each stored column can be traced
// to its question: question "l1" stores Memo "l1 notes" and Picture "l1.jpg". The level ends up in
// FF.
app::BankQuestion question(const QString& chapter, const QString& text, const QString& level) {
  app::BankQuestion q = testsupport::question(chapter, text, "C", level, " ");
  q.notes = text + " notes";
  q.teach = text + " teach";
  q.picture = text + ".jpg";
  q.video = text + ".mov";
  return q;
}

// Collects the named field from the set's current record up to eof. The cursor it advances is its
// own parameter's.
QStringList column(RecordSet s, const QString& name) {
  QStringList out;
  for (; !s.eof(); s.moveNext()) out << s.field(name);
  return out;
}

// Makes the parent folders first because the starter tests write into nested folders that do not
// exist yet. A failed QVERIFY here returns from this helper only, but it still marks the running
// test as failed.
void writeFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

// Every test builds its bank under dir_, which init replaces before each test function.
class BankTests : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dir_;

  // Returns null when createBank fails and logs its error, so a caller's QVERIFY(c) fails with the
  // reason already in the output.
  std::shared_ptr<Connection> build(const app::BankContent& content,
                                    const app::BankOptions& options = {}) {
    const QString path = dir_->filePath("Vantrel Data/QV2D.qdb");
    QString error;
    if (!app::createBank(path, content, options, &error)) {
      qWarning() << error;
      return nullptr;
    }
    return Connection::open(path);
  }

 private slots:
  // Qt runs init before each test function. The new temporary folder leaves no bank from an
  // earlier test, which matters because createBank refuses a path that already holds a file.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // Even an empty bank gets every table. In each table, ID must be the INTEGER primary key and
  // every other column TEXT.
  void tablesAndColumns() {
    auto c = build({});
    QVERIFY(c);
    const QList<QPair<QString, QStringList>> tables{
        {"Questions",
         {"ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture", "Call",
          "E", "picbox", "X", "Memo", "FF", "Elephant", "Snoop", "Photo", "D_Strip1", "Video",
          "Teach", "Remember", "XX"}},
        {"Chapters", {"ID", "Chapter", "Line"}},
        {"Settings1",
         {"ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
          "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total", "Chapter",
          "Date1", "Time1", "User", "First"}},
        {"Recall", {"ID", "Count", "Chapter", "Time"}},
        {"Clone",
         {"Date", "Time", "ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter",
          "Picture", "Call", "E", "picbox", "X", "Memo", "Page", "FF", "Elephant", "Snoop",
          "Clone", "Right", "Wrong", "Bookmark", "Total", "Score", "D_Strip1", "Video", "Teach",
          "Remember", "XX", "MarkLast"}},
        {"Mark", {"ID", "Key", "XX"}},
        {"Terms", {"ID", "terms", "def", "chapter"}},
        {"Vocab", {"ID", "Terms", "Def", "Extra"}},
    };
    for (const auto& [table, columns] : tables) {
      RecordSet info = c->select("SELECT name, type, pk FROM pragma_table_info(?)", {table});
      // Compares names in order, so a reordered column fails even when the set of names is the
      // same.
      QCOMPARE(column(info, "name"), columns);
      for (; !info.eof(); info.moveNext()) {
        const bool id = info.field("name") == QLatin1String("ID");
        QCOMPARE(info.field("type"), QString(id ? "INTEGER" : "TEXT"));
        QCOMPARE(info.field("pk"), QString(id ? "1" : "0"));
      }
    }
  }

  // The settings row is filled from defaults plus the names passed in BankOptions.
  void fixedRows() {
    app::BankOptions options;
    options.firstName = "Ann";
    options.userName = "Lee";
    auto c = build({}, options);
    QVERIFY(c);
    RecordSet s = c->select("select * from Settings1");
    QCOMPARE(s.recordCount(), 1);
    const QList<QPair<const char*, QString>> expected{
        {"fontmain", "System"}, {"fontbold", "0"},      {"fontItal", "10"},
        {"backcolor", "#000000"}, {"skin", "Vantrel 2"}, {"state", "Bypass Answer Button"},
        {"balloon", "00:00"},   {"Correct", "0"},      {"Incorrect", "0"},
        {"Score", "0"},         {"Count", "0"},        {"Chapter", ""},
        {"First", "Ann"},       {"User", "Lee"}};
    for (const auto& [col, value] : expected) QCOMPARE(s.field(col), value);
    // fontColor is only checked to read as some colour other than black, which the black backcolor
    // above would hide.
    QVERIFY(app::textToColor(s.field("fontColor")) != QColor(Qt::black));

    RecordSet recall = c->select("select * from Recall");
    QCOMPARE(recall.recordCount(), 1);
    QCOMPARE(recall.field("Count"), QString("Normal"));
    QCOMPARE(c->select("select * from Clone").recordCount(), 0);
    QCOMPARE(c->select("select ID, Terms, Def, Extra from Vocab").recordCount(), 0);

    // Without markRows set, Mark is prefilled with 10000 rows, IDs 1 to 10000, with XX empty.
    RecordSet marks = c->select("select ID, Key, XX from Mark");
    QCOMPARE(marks.recordCount(), 10000);
    QCOMPARE(marks.field("ID"), QString("1"));
    QCOMPARE(marks.field("XX"), QString());
    marks.moveLast();
    QCOMPARE(marks.field("ID"), QString("10000"));

    // Without names given the settings row still reads as empty names.
    dir_ = std::make_unique<QTemporaryDir>();
    // dir_ was replaced just above because building again into the same path would be refused as
    // an existing file.
    auto plain = build({});
    QCOMPARE(plain->select("select * from Settings1").field("First"), QString());
  }

  // Mark gets at least one row per question: markRows 3 with 5 questions still yields IDs 1 to 5.
  void markRowsCoverTheBank() {
    app::BankContent content;
    content.chapters = {"One"};
    for (int i = 0; i < 5; ++i) content.questions << question("One", QString::number(i), "1");
    app::BankOptions options;
    options.markRows = 3;
    auto c = build(content, options);
    QVERIFY(c);
    QCOMPARE(column(c->select("select ID, Key, XX from Mark"), "ID"),
             (QStringList{"1", "2", "3", "4", "5"}));
  }

  // QNUM counts within the chapter (whatever the case of its name), Call
  // over the whole bank; a new question is unanswered and in no memory set.
  void questionNumberingAndFlags() {
    // Worked numbering: h1 is Heart 1, l1 is Lungs 1, h2 is Heart 2, and h3 under "HEART" counts
    // as Heart 3. Call runs 1 to 4 in insertion order, and FF holds each level.
    app::BankContent content;
    content.chapters = {"Heart", "Lungs"};
    content.questions << question("Heart", "h1", "1") << question("Lungs", "l1", "2")
                      << question("Heart", "h2", "2") << question("HEART", "h3", "1");
    content.terms << app::BankTerm{"Apnea", "No breathing"};
    auto c = build(content);
    QVERIFY(c);
    QCOMPARE(column(c->select("select ID, Chapter, Line from Chapters"), "Chapter"),
             content.chapters);
    const QString all = "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, "
                        "picbox, X, Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, "
                        "Remember, XX from Questions";
    QCOMPARE(column(c->select(all), "Question"), (QStringList{"h1", "l1", "h2", "h3"}));
    QCOMPARE(column(c->select(all), "QNUM"), (QStringList{"1", "1", "2", "3"}));
    QCOMPARE(column(c->select(all), "Call"), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(column(c->select(all), "FF"), (QStringList{"1", "2", "2", "1"}));
    RecordSet q = c->select(all);
    // moveTo is zero-based here, so record 1 is l1, the second question inserted.
    q.moveTo(1);
    QCOMPARE(q.field("Answer"), QString("C"));
    QCOMPARE(q.field("B"), QString("l1 B"));
    QCOMPARE(q.field("Memo"), QString("l1 notes"));
    QCOMPARE(q.field("Teach"), QString("l1 teach"));
    QCOMPARE(q.field("Picture"), QString("l1.jpg"));
    QCOMPARE(q.field("Video"), QString("l1.mov"));
    QCOMPARE(q.field("Remember"), QString("R"));
    for (const char* flag : {"X", "Elephant", "E", "Snoop", "XX"}) QCOMPARE(q.field(flag), QString());
    // Every new question carries Remember "R", so all four match the upper-cased query.
    QCOMPARE(c->select("SELECT * FROM Questions WHERE UPPER(Remember) = 'R'").recordCount(), 4);
    RecordSet t = c->select("select ID, terms, def, chapter from Terms");
    QCOMPARE(t.field("terms"), QString("Apnea"));
    QCOMPARE(t.field("def"), QString("No breathing"));
  }

  // A path that already holds a file is refused with an error message, and its bytes are left
  // untouched.
  void refusesAnExistingFile() {
    const QString path = dir_->filePath("QV2D.qdb");
    writeFile(path, "keep me");
    QString error;
    QVERIFY(!app::createBank(path, {}, {}, &error));
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep me"));
  }

  void starterContent() {
    QString error;
    // The fixture under tests/contents/fixtures/starter supplies four chapters, two terms and the
    // questions checked below.
    const app::BankContent content = app::loadStarterContent(fixtureStarter(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(content.chapters, (QStringList{"Airway Basics", "NR - Trauma", "NR - EMS Operations",
                                            "NR - All Categories"}));
    QCOMPARE(content.terms.size(), 2);
    QCOMPARE(content.terms[1].term, QString("Cyanosis"));
    QCOMPARE(content.terms[1].definition, QString("Bluish colour of the skin."));

    auto c = build(content);
    QVERIFY(c);
    auto chapter = [&](const QString& name) {
      return c->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {name});
    };
    RecordSet airway = chapter("Airway Basics");
    // The two Airway Basics questions come back in file order; the second holds answer B, level 2
    // and a picture.
    QCOMPARE(airway.recordCount(), 2);
    QCOMPARE(airway.field("Teach"), QString("Think of a lid over the airway."));
    airway.moveNext();
    QCOMPARE(airway.field("Answer"), QString("B"));
    QCOMPARE(airway.field("FF"), QString("2"));
    QCOMPARE(airway.field("Picture"), QString("lungs.jpg"));
    QCOMPARE(airway.field("D"), QString("All the above."));

    // The whole test holds a copy of every category question, in order, after them.
    const QStringList categories = column(c->select("SELECT * FROM Questions WHERE Chapter LIKE ? "
                                                    "AND Chapter <> ?",
                                                    {"NR - %", "NR - All Categories"}),
                                          "Question");
    // Trauma's two questions plus EMS Operations' one make three category questions.
    QCOMPARE(categories.size(), 3);
    // The name is matched through UPPER, so the lowercase name finds the "NR - All Categories"
    // chapter.
    RecordSet whole = chapter("nr - all categories");
    QCOMPARE(column(whole, "Question"), categories);
    QCOMPARE(column(whole, "QNUM"), (QStringList{"1", "2", "3"}));
    // Call continues over the whole bank: 2 airway and 3 category questions take 1 to 5, so the
    // copies get 6 to 8.
    QCOMPARE(column(whole, "Call"), (QStringList{"6", "7", "8"}));
    whole.moveLast();
    QCOMPARE(whole.field("Memo"), QString("A late sign."));
    QCOMPARE(column(chapter("NR - Trauma"), "QNUM"), (QStringList{"1", "2"}));
  }

  void starterMistakesAreReported_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("mentions");
    const QByteArray good = "Chapter: One\nQuestion: Q\nA: a\nB: b\nC: c\nD: d\n";
    QTest::newRow("unknown key") << good + "Answer: A\nLevel: 1\nHint: h\n" << "q.txt:11";
    QTest::newRow("missing answer") << good + "Level: 1\n" << "Answer is missing";
    QTest::newRow("answer E") << good + "Answer: E\nLevel: 1\n" << "Answer";
    QTest::newRow("level 3") << good + "Answer: A\nLevel: 3\n" << "Level";
    QTest::newRow("unlisted chapter") << QByteArray(good).replace("One", "Two") + "Answer: A\nLevel: 1\n"
                                      << "Two";
    QTest::newRow("key twice") << good + "Answer: A\nAnswer: B\nLevel: 1\n" << "twice";
  }
  // Any mistake in a block leaves the loaded content with no questions at all.
  void starterMistakesAreReported() {
    QFETCH(QByteArray, block);
    QFETCH(QString, mentions);
    // Only chapter One is listed, so the "unlisted chapter" row's chapter Two is not.
    writeFile(dir_->filePath("starter/chapters.txt"), "One\n");
    writeFile(dir_->filePath("starter/questions/q.txt"), "# comment\n\n" + block);
    QString error;
    const app::BankContent content = app::loadStarterContent(dir_->filePath("starter"), &error);
    QVERIFY(error.contains(mentions));
    QVERIFY(content.questions.isEmpty());
  }

  // The shipped sources are there, load and build.
  void shippedStarterBuilds() {
    // Prints the folder it looked in when chapters.txt is not found there.
    QVERIFY2(QFileInfo::exists(QDir(app::defaultStarterFolder()).filePath("chapters.txt")),
             qPrintable(app::defaultStarterFolder()));
    QString error;
    const app::BankContent content = app::loadStarterContent(app::defaultStarterFolder(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The shipped starter must contain each National Registry chapter named here, and may contain
    // others.
    for (const char* nr : {"NR - Airway, Respiration, And Ventilation",
                           "NR - Cardiology And Resuscitation", "NR - Trauma",
                           "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"})
      QVERIFY2(content.chapters.contains(nr), nr);
    // build returns null when createBank or the opening fails, so this checks that the whole
    // shipped content builds.
    QVERIFY(build(content));
  }
};

QUORVANE_TEST(BankTests)
#include "bank_tests.moc"

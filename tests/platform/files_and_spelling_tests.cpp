// Files by name, Hunspell spelling with the learned-word file, quitting.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/WatchedFifo.h"
#include "platform/HunspellSpelling.h"

using namespace platform;

namespace {
// The base dictionary's file name inside the application folder's "base dictionary" folder. Its
// affix file takes the same name plus ".aff".
const QString kBase = "MagicSpeller SCOWL-6 base dict";

// Returns the non-empty lines of a UTF-8 file. A file that cannot be opened gives the single entry
// "<missing>", so a comparison fails visibly rather than matching an empty list.
QStringList fileLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {"<missing>"};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
}  // namespace

class FilesAndSpellingTests : public QObject {
  Q_OBJECT
 private slots:
  // Names match without regard to case, and an exact match wins over one that differs only in
  // case. With no match, or no such folder, the plain joined path comes back. An empty folder
  // gives an empty string.
  void childFindsNamesWithoutRegardToCase() {
    testsupport::TestEnv env;
    const QString dir = env.appFolder() + "/Resources";
    env.writeFile(dir + "/Splash.PNG");
    env.writeFile(dir + "/a.txt");
    env.writeFile(dir + "/A.txt");
    QCOMPARE(child(dir, "splash.png"), dir + "/Splash.PNG");
    QCOMPARE(child(dir, "A.txt"), dir + "/A.txt");  // the exact name first
    QCOMPARE(child(dir, "none.png"), dir + "/none.png");
    QCOMPARE(child(dir + "/missing", "x"), dir + "/missing/x");
    QCOMPARE(child("", "x"), QString());
  }

  // Only a bare file name is looked up. Any separator (either slash), a dot name, an empty name or
  // an absolute path gives an empty result.
  void fileInFolderTakesOnlyPlainNames() {
    testsupport::TestEnv env;
    const QString dir = env.appFolder() + "/Pictures";
    env.writeFile(dir + "/Heart.jpg");
    QCOMPARE(fileInFolder(dir, "heart.jpg"), dir + "/Heart.jpg");
    for (const char* bad : {"../x", "a/b", "", "..", ".", "a\\b", "/etc/passwd"})
      QVERIFY2(fileInFolder(dir, QString::fromUtf8(bad)).isEmpty(), bad);
  }

  // A successful initialize creates the learned-word file empty beside the base dictionary.
  // Learned words are known at once and are found in the file, one per line, once the speller is
  // gone.
  void hunspellChecksSuggestsAndLearns() {
    testsupport::TestEnv env;
    const QString folder = env.appFolder() + "/base dictionary";
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.dic", folder + "/" + kBase));
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.aff", folder + "/" + kBase + ".aff"));
    const QString learned = folder + "/MagicSpeller user dict";
    {
      HunspellSpelling sp;
      QVERIFY(!sp.isReady());
      QVERIFY(sp.initialize(folder + "/" + kBase));
      QVERIFY(sp.isReady());
      QVERIFY(QFile::exists(learned));  // created empty
      QCOMPARE(QFile(learned).size(), 0);
      QVERIFY(sp.check("heart"));
      QVERIFY(!sp.check("hert"));
      // The limit of 2 bounds how many suggestions suggest returns.
      sp.setMaxSuggestions(2);
      const QStringList s = sp.suggest("hert");
      QVERIFY(!s.isEmpty() && s.size() <= 2);
      QVERIFY(!sp.check("Quorvanix"));
      sp.learn("Quorvanix");
      sp.learn("Zürichbrand");
      QVERIFY(sp.check("Quorvanix"));
      QVERIFY(sp.check("Zürichbrand"));
    }
    QCOMPARE(fileLines(learned), QStringList({"Quorvanix", "Zürichbrand"}));
    HunspellSpelling again;
    QVERIFY(again.initialize(folder + "/" + kBase));
    QVERIFY(again.check("Quorvanix"));
    QVERIFY(again.check("Zürichbrand"));
    QVERIFY(env.dialogs->messages().isEmpty());
  }

  // A FIFO or a folder standing under the learned-word file's name is left
  // alone: the dictionary works, a word learned is known for the run, and
  // nothing is read from it or written to it; a FIFO is never opened (the
  // program would wait for a reader of what it learns).
  void learnedWordFileThatIsNoFileIsLeftAlone_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("a FIFO") << false;
    QTest::newRow("a folder") << true;
  }
  void learnedWordFileThatIsNoFileIsLeftAlone() {
    QFETCH(bool, folder);
    testsupport::TestEnv env;
    const QString dir = env.appFolder() + "/base dictionary";
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.dic", dir + "/" + kBase));
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.aff", dir + "/" + kBase + ".aff"));
    const QString learned = dir + "/MagicSpeller user dict";
    // Only the FIFO row keeps a WatchedFifo, alive for the whole test, to report whether the
    // program opened it.
    std::optional<testsupport::WatchedFifo> fifo;
    if (folder)
      QVERIFY(QDir().mkpath(learned));
    else
      fifo.emplace(learned, testsupport::WatchedFifo::Program::writes);
    HunspellSpelling sp;
    QVERIFY(sp.initialize(dir + "/" + kBase));
    QVERIFY(sp.check("heart"));
    QVERIFY(!sp.check("Quorvanix"));
    sp.learn("Quorvanix");
    QVERIFY(sp.check("Quorvanix"));
    QVERIFY(env.dialogs->messages().isEmpty());
    // Afterwards the special file must still be what it was: an unopened FIFO, or a folder.
    if (fifo) {
      QVERIFY2(!fifo->opened(), "the FIFO was opened");
      QVERIFY(fifo->stillAFifo());
    } else {
      QVERIFY(QFileInfo(learned).isDir());
    }
  }

  // Given a path ending in .dic, the affix file with the same stem is used. The learned-word file
  // is still made in the dictionary's folder.
  void hunspellTakesADicPath() {
    testsupport::TestEnv env;
    const QString dir = env.home() + "/dict";
    QDir().mkpath(dir);
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.dic", dir + "/en_US.dic"));
    QVERIFY(QFile::copy("/usr/share/hunspell/en_US.aff", dir + "/en_US.aff"));
    HunspellSpelling sp;
    QVERIFY(sp.initialize(dir + "/en_US.dic"));
    QVERIFY(sp.check("oxygen"));
    QVERIFY(QFile::exists(dir + "/MagicSpeller user dict"));
  }

  // Three ways a dictionary fails to load: no word file, a word file without its affix file, and
  // content that is not a word list.
  void unusableDictionaryShowsTheMessage_data() {
    QTest::addColumn<QByteArray>("dic");  // empty: no file at all
    QTest::addColumn<bool>("withAff");
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("no affix file") << QByteArray("2\nheart\nblood\n") << false;
    QTest::newRow("not a word list") << QByteArray("<html>hello</html>") << true;
  }
  void unusableDictionaryShowsTheMessage() {
    QFETCH(QByteArray, dic);
    QFETCH(bool, withAff);
    testsupport::TestEnv env;
    const QString path = env.appFolder() + "/base dictionary/" + kBase;
    // An empty dic value writes no word file at all.
    if (!dic.isEmpty()) env.writeFile(path, dic);
    if (withAff) env.writeFile(path + ".aff", "SET UTF-8\n");
    env.dialogs->expectMessage("The spelling database could not be opened.");
    HunspellSpelling sp;
    QVERIFY(!sp.initialize(path));
    QVERIFY(!sp.isReady());
    // Without a checker, check accepts every word, suggest returns nothing and no learned-word
    // file is created.
    QVERIFY(sp.check("anything"));  // no checker: nothing is marked wrong
    QVERIFY(sp.suggest("anythng").isEmpty());
    QVERIFY(!QFile::exists(env.appFolder() + "/base dictionary/MagicSpeller user dict"));
  }

  // Swaps the real application service into the test services. A quit before the loop runs is
  // recorded, and runEventLoop then returns its status at once.
  void quitBeforeTheLoopEndsWithItsStatus() {
    testsupport::TestEnv env;
    Services s = services();
    s.application = realServices().application;
    install(s);
    QVERIFY(!application().quitRequested());
    application().quit(7);
    QVERIFY(application().quitRequested());
    QCOMPARE(runEventLoop(), 7);
  }

  // A zero timer fires the quit from inside the running loop, which ends with status 4.
  void quitInsideTheLoopEndsItWithItsStatus() {
    testsupport::TestEnv env;
    Services s = services();
    s.application = realServices().application;
    install(s);
    QTimer::singleShot(0, [] { application().quit(4); });
    QCOMPARE(runEventLoop(), 4);
  }
};

QUORVANE_TEST(FilesAndSpellingTests)
#include "files_and_spelling_tests.moc"

// A job written into a file where it stands (the road of a printout to a
// file that a rename cannot replace): the older file keeps every byte it
// held unless the whole job takes its place, whatever room its device has
// and whether or not its file system takes room ahead, wherever the program
// is ended on the road (the next printout to the name puts it back), with
// two jobs into it at once, and when it is swapped for a link or another
// file while the job is written. Its older bytes are kept in a folder of the
// user's own that lasts, and go back only into the file as the job left it.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileIdentity.h"
#include "platform/InPlaceSteps.h"
#include "platform/JobFile.h"
#include "platform/KeptBytes.h"
#include "platform/PainterSurface.h"
#include "platform/WriteInPlace.h"
#include "support/FileContents.h"
#include "support/FolderNotWritable.h"
#include "support/OwnTemporaryFolder.h"
#include "support/SmallDevice.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

namespace {
using FileSystem = testsupport::SmallDevice::FileSystem;
using testsupport::contentOf;
using testsupport::entries;
using testsupport::writeFile;
using platform::inplace::keptFolder;
constexpr qint64 kKB = 1024;

// The line repeated to size bytes.
QByteArray lines(const QByteArray& line, qint64 size) { return line.repeated(int(size / line.size() + 1)).left(size); }

// The older file at path, made anew (the same file, cut and written again):
// size bytes, of which only the first 4 KB are stored where it has holes.
// Its bytes, as read; empty when it could not be made.
QByteArray makeOlder(const QString& path, qint64 size, bool holes) {
  const qint64 stored = holes ? 4 * kKB : size;
  const QByteArray held = lines("The answer key printed last week.\n", stored);
  if (!writeFile(path, held) || !QFile::resize(path, size)) return {};
  return held + QByteArray(size - stored, '\0');
}

// An older file ("key.pdf") on a small device of the test's own, a job to
// write into it lying elsewhere, and a temporary folder of the test's own.
struct AnOlderFileOnASmallDevice {
  AnOlderFileOnASmallDevice(FileSystem fileSystem, qint64 olderSize, bool holes, qint64 jobSize, bool full)
      : device(32, fileSystem), printed(lines("A line of the job.\n", jobSize)) {
    if (!jobs.isValid() || !device.isSet() || !temporary.isValid() || !data.isValid()) return;
    older = makeOlder(file, olderSize, holes);
    set = !older.isEmpty() && writeFile(job, printed) && (!full || device.leaveFree(4 * kKB));
  }
  QTemporaryDir jobs;  // made before the temporary folder is the test's own
  testsupport::SmallDevice device;
  testsupport::OwnDataFolder data;  // not in the temporary folder
  testsupport::OwnTemporaryFolder temporary;
  const QString file = device.path() + "/key.pdf", job = jobs.filePath("job.pdf");
  QByteArray older, printed;
  bool set = false;  // false when it could not be made (the test then fails)
};

// Two jobs of two programs for one older file ("key.pdf"), beside it, and a
// temporary folder of the test's own.
struct TwoJobs {
  TwoJobs() {
    set = temporary.isValid() && data.isValid() && dir.isValid() && writeFile(first, firstJob) && writeFile(second, secondJob);
  }
  // The older file made anew (the same file): what was checked there.
  platform::FileIdentity olderFileAgain() const {
    makeOlder(file, 200 * kKB, false);
    return platform::fileIdentity(file).value_or(platform::FileIdentity{});
  }
  QTemporaryDir dir;
  testsupport::OwnDataFolder data;  // not in the temporary folder
  testsupport::OwnTemporaryFolder temporary;
  const QString file = dir.filePath("key.pdf"), first = dir.filePath("first.job"), second = dir.filePath("second.job");
  const QByteArray firstJob = lines("The first job.\n", 300 * kKB), secondJob = lines("And the second one.\n", 250 * kKB);
  bool set = false;
};

// A pipe, its ends closed with it.
class Pipe {
 public:
  Pipe() {
    if (::pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    close(0);
    close(1);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool isSet() const { return ends_[0] >= 0; }
  int end(int which) const { return ends_[which]; }  // 0 reads, 1 writes
  void close(int which) {
    if (ends_[which] >= 0) ::close(ends_[which]);
    ends_[which] = -1;
  }

 private:
  int ends_[2] = {-1, -1};
};

// True when the file holds the start of the job over the older file's
// bytes (the job's first bytes, then the older file's from there on), or
// the whole job: nothing else stands in it, and it has grown only by the
// job's own bytes.
bool theOlderFileUnderAStartOfTheJob(const QByteArray& found, const QByteArray& older, const QByteArray& job) {
  qsizetype start = 0;
  while (start < found.size() && start < job.size() && found[start] == job[start]) ++start;
  return found == job || found.mid(start) == older.mid(start);
}

// How a child process of the test's ended: killed, or with its code.
struct Ending {
  bool killed = false;
  int code = -1;
};

pid_t startChild(const std::function<int()>& what) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(what());
  return child;
}

Ending endingOf(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return {};
  return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// What runs in a child process (forked: the test's devices, folders and
// files are its), to its end; its return is the child's exit code.
Ending inAChild(const std::function<int()>& what) { return endingOf(startChild(what)); }

// The program ended (killed at once) after the system call of the road
// numbered step.
void killedAfter(int step) {
  platform::watchInPlaceSteps([step](int taken) {
    if (taken == step) ::raise(SIGKILL);
  });
}

// A job written into the file; the child's exit code: 0 when placed.
int jobInto(const QString& job, const QString& file, const platform::FileIdentity& checked) {
  return platform::writeInPlace(job, file, checked) ? 0 : 1;
}
// A job into the older file that the program is ended in (after the
// first step that leaves the file holding both the older bytes and the
// job's); false when no step of the road leaves such a mix.
bool endedAtTheFirstMix(const AnOlderFileOnASmallDevice& at, const platform::FileIdentity& checked) {
  for (int step = 1;; ++step) {
    const Ending ended = inAChild([&] {
      killedAfter(step);
      return jobInto(at.job, at.file, checked);
    });
    if (!ended.killed) return false;
    const QByteArray found = contentOf(at.file);
    if (found != at.older && found != at.printed) return true;
  }
}
}  // namespace

class WriteInPlaceTests : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { platform::watchInPlaceSteps({}); }

  // A job is written into the older file whole where its device has room
  // for it, and otherwise leaves every byte the file held: so too on a file
  // system that takes no room ahead (ext2, as NFS v3 and some FUSE file
  // systems), where the job can run out of room halfway, in the file's
  // holes or past its end. Nothing is left anywhere.
  void aJobThatFindsNoRoomLeavesTheOlderFileWhole_data() {
    QTest::addColumn<FileSystem>("fileSystem");
    QTest::addColumn<qint64>("olderSize");
    QTest::addColumn<bool>("holes");  // nothing stored past its first 4 KB
    QTest::addColumn<bool>("full");   // 4 KB free on its device; the job takes 100 KB
    QTest::addColumn<bool>("whole");
    for (const auto& [kind, fileSystem] : {std::pair{"in memory", FileSystem::inMemory}, std::pair{"ext2", FileSystem::ext2}}) {
      const QString on = QString(" (%1)").arg(kind);
      QTest::newRow(qPrintable("the older file with holes, no room" + on)) << fileSystem << 200 * kKB << true << true << false;
      QTest::newRow(qPrintable("the older file with holes, room" + on)) << fileSystem << 200 * kKB << true << false << true;
      QTest::newRow(qPrintable("the older file stored whole and larger, no room" + on))
          << fileSystem << 200 * kKB << false << true << true;
      QTest::newRow(qPrintable("the job past the older file's end, no room" + on))
          << fileSystem << 4 * kKB << false << true << false;
    }
  }
  void aJobThatFindsNoRoomLeavesTheOlderFileWhole() {
    QFETCH(FileSystem, fileSystem);
    QFETCH(qint64, olderSize);
    QFETCH(bool, holes);
    QFETCH(bool, full);
    QFETCH(bool, whole);
    const AnOlderFileOnASmallDevice at(fileSystem, olderSize, holes, 100 * kKB, full);
    QVERIFY(at.set);
    const QStringList before = entries(at.device.path());
    QCOMPARE(platform::writeInPlace(at.job, at.file, *platform::fileIdentity(at.file)), whole);
    QVERIFY(contentOf(at.file) == (whole ? at.printed : at.older));
    QCOMPARE(entries(at.device.path()), before);
    QCOMPARE(entries(at.temporary.path()) + entries(keptFolder()), QStringList());
  }

  // The older file's bytes are kept aside before the job touches it: where
  // the user's data folder has no room for them, the job is refused and the
  // file left as it was.
  void noRoomToKeepTheOlderBytesLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    testsupport::SmallDevice dataDevice(32);
    QVERIFY(dir.isValid() && dataDevice.isSet() && dataDevice.leaveFree(4 * kKB));
    testsupport::OwnDataFolder data(dataDevice.path());
    const QString file = dir.filePath("key.pdf"), job = dir.filePath("job.pdf");
    const QByteArray older = makeOlder(file, 200 * kKB, false), printed = lines("A line of the job.\n", 100 * kKB);
    QVERIFY(!older.isEmpty() && writeFile(job, printed));
    QVERIFY(!platform::writeInPlace(job, file, *platform::fileIdentity(file)));
    QVERIFY(contentOf(file) == older);
    QCOMPARE(entries(keptFolder()), QStringList());
  }

  // The program ended after any system call of the road leaves at most the
  // older file under the start of the job (room is taken ahead without
  // changing its size), and the next printout to the name (itself ended
  // after any of its own, and made again) finds the older file whole, or
  // the job whole once nothing was left to do but close the files. Nothing
  // is left anywhere.
  void theProgramEndedOnTheRoadLeavesTheOlderFileOrTheJob_data() {
    QTest::addColumn<FileSystem>("fileSystem");
    QTest::addColumn<bool>("holes");
    QTest::addColumn<qint64>("olderSize");
    QTest::addColumn<qint64>("jobSize");
    QTest::addColumn<bool>("full");  // 4 KB free: the job cannot be written
    const FileSystem memory = FileSystem::inMemory, ext2 = FileSystem::ext2;
    QTest::newRow("in memory, the job longer") << memory << false << 100 * kKB << 150 * kKB << false;
    QTest::newRow("in memory, the job shorter") << memory << false << 100 * kKB << 40 * kKB << false;
    QTest::newRow("ext2, the job into holes and past the end") << ext2 << true << 100 * kKB << 150 * kKB << false;
    QTest::newRow("ext2, the job shorter") << ext2 << false << 100 * kKB << 40 * kKB << false;
    QTest::newRow("ext2, the job into holes, no room") << ext2 << true << 200 * kKB << 100 * kKB << true;
  }
  void theProgramEndedOnTheRoadLeavesTheOlderFileOrTheJob() {
    QFETCH(FileSystem, fileSystem);
    QFETCH(bool, holes);
    QFETCH(qint64, olderSize);
    QFETCH(qint64, jobSize);
    QFETCH(bool, full);
    const AnOlderFileOnASmallDevice at(fileSystem, olderSize, holes, jobSize, full);
    QVERIFY(at.set);
    const QString &file = at.file, &job = at.job;
    const QByteArray &older = at.older, &printed = at.printed;
    const platform::FileIdentity checked = *platform::fileIdentity(file);
    const QStringList before = entries(at.device.path());
    QList<bool> jobFound;  // step by step: the next printout found the job
    for (int step = 1;; ++step) {
      QVERIFY2(step < 1000, "the road never ends");
      const QString after = QString("ended after step %1").arg(step);
      const Ending ended = inAChild([&] {
        killedAfter(step);
        return jobInto(job, file, checked);
      });
      if (!ended.killed) {
        QCOMPARE(ended.code, full ? 1 : 0);
        QVERIFY(contentOf(file) == (full ? older : printed));
        break;
      }
      if (!full) QVERIFY2(theOlderFileUnderAStartOfTheJob(contentOf(file), older, printed), qPrintable(after));
      for (int its = 1;; ++its) {
        QVERIFY2(its < 1000, "the next printout never begins");
        const Ending next = inAChild([&] {
          killedAfter(its);
          const platform::JobFile next(file);
          return next.written().isEmpty() ? 1 : 0;
        });
        if (next.killed) continue;
        QCOMPARE(next.code, 0);
        break;
      }
      const QByteArray found = contentOf(file);
      QVERIFY2(found == older || found == printed, qPrintable(after));
      QCOMPARE(entries(at.device.path()), before);
      QCOMPARE(entries(at.temporary.path()) + entries(keptFolder()), QStringList());
      jobFound << (found == printed);
      if (found == printed) QVERIFY(makeOlder(file, olderSize, holes) == older);
    }
    // The job stays only from the step on where it stood there whole.
    const qsizetype firstFound = jobFound.indexOf(true);
    if (firstFound >= 0) QVERIFY(!jobFound.mid(firstFound).contains(false));
    QCOMPARE(entries(at.temporary.path()) + entries(keptFolder()), QStringList());
  }

  // The program ended at the first step that leaves the older file and the
  // job mixed in it; then the file changes (the user writes it anew where
  // it stands, as every program saves in a folder it may not write to; or
  // another file comes to its device and inode, holding the job itself,
  // which no look at its bytes tells from the job's). The next printout to
  // the name, whatever becomes of it, leaves the file as it found it: the
  // bytes kept for the file as the job left it go, and nothing else.
  void keptBytesGoBackOnlyIntoTheFileAsTheJobLeftIt_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("next");
    for (const char* change :
         {"written anew, longer", "written anew, shorter", "written anew, its older size", "another file, the job's bytes"})
      for (const char* next : {"its job file dropped", "a job not whole", "the put back alone"})
        QTest::addRow("%s; %s", change, next) << change << next;
  }
  void keptBytesGoBackOnlyIntoTheFileAsTheJobLeftIt() {
    QFETCH(QString, change);
    QFETCH(QString, next);
    const AnOlderFileOnASmallDevice at(FileSystem::inMemory, 100 * kKB, false, 150 * kKB, false);
    QVERIFY(at.set);
    const platform::FileIdentity checked = *platform::fileIdentity(at.file);
    QVERIFY2(endedAtTheFirstMix(at, checked), "the road ends without a step that mixes the job into the file");
    QCOMPARE(entries(keptFolder()).size(), 1);
    QString file = at.file;
    const qint64 size = change.endsWith("longer") ? 180 * kKB : change.endsWith("shorter") ? 30 * kKB : 100 * kKB;
    QByteArray now = lines("The key written again.\n", size);
    if (change.startsWith("written anew")) {
      QFile again(file);
      QVERIFY(again.open(QIODevice::WriteOnly | QIODevice::Truncate) && again.write(now) == now.size());
      again.close();
      QCOMPARE(*platform::fileIdentity(file), checked);
    } else {
      // The file system gives the other file the first one's device and
      // inode: the bytes kept for that now stand under its name.
      file = at.device.path() + "/thesis.pdf";
      now = at.printed;
      QVERIFY(QFile::remove(at.file) && writeFile(file, now));
      const platform::FileIdentity other = *platform::fileIdentity(file);
      const auto keptName = [](const platform::FileIdentity& f) { return QString("kept-%1-%2").arg(f.device).arg(f.inode); };
      QCOMPARE(entries(keptFolder()), QStringList{keptName(checked)});
      QVERIFY(QDir(keptFolder()).rename(keptName(checked), keptName(other)));
    }
    const platform::FileIdentity there = *platform::fileIdentity(file);
    if (next == "the put back alone") {
      QVERIFY(platform::putBackOlderFile(file, there));
    } else {
      platform::JobFile job(file);
      QVERIFY(!job.written().isEmpty());
      if (next == "a job not whole") {
        QVERIFY(writeFile(job.written(), "%PDF-1.4 cut short"));
        QVERIFY(!job.place());
      }
    }
    QVERIFY(contentOf(file) == now);
    QCOMPARE(entries(keptFolder()), QStringList());
  }

  // A job is written whole, to its last byte, whatever it ends with: its
  // last 64 KB zeros, over a file shorter or longer than it, with or
  // without holes.
  void aJobEndingInZerosIsWrittenWhole_data() {
    QTest::addColumn<qint64>("olderSize");
    QTest::addColumn<bool>("holes");
    QTest::newRow("over 5 bytes") << qint64(5) << false;
    QTest::newRow("over a longer file") << 300 * kKB << false;
    QTest::newRow("over a longer file of holes") << 300 * kKB << true;
  }
  void aJobEndingInZerosIsWrittenWhole() {
    QFETCH(qint64, olderSize);
    QFETCH(bool, holes);
    QTemporaryDir dir;
    testsupport::OwnDataFolder data;
    QVERIFY(dir.isValid() && data.isValid());
    const QString file = dir.filePath("key.pdf"), job = dir.filePath("job.pdf");
    const QByteArray printed = "%PDF-1.4\n" + lines("A line of the job.\n", 100 * kKB) + QByteArray(64 * kKB, '\0');
    QVERIFY(writeFile(job, printed));
    if (olderSize == 5)
      QVERIFY(writeFile(file, "older"));
    else
      QVERIFY(!makeOlder(file, olderSize, holes).isEmpty());
    QVERIFY(platform::writeInPlace(job, file, *platform::fileIdentity(file)));
    QCOMPARE(QFileInfo(file).size(), printed.size());
    QVERIFY(contentOf(file) == printed);
    QCOMPARE(entries(keptFolder()), QStringList());
  }

  // The older bytes are kept in the user's data folder, in a folder no one
  // else may read or write (made so where it was open to others), never in
  // the system's temporary folder: a job ended mid-way there, the temporary
  // folder emptied (as a restart does), the next printout to the name puts
  // the older file back whole.
  void theKeptBytesAreTheUsersAloneAndLast() {
    const AnOlderFileOnASmallDevice at(FileSystem::inMemory, 100 * kKB, false, 150 * kKB, false);
    QVERIFY(at.set);
    QVERIFY(keptFolder().startsWith(at.data.path() + '/'));
    QVERIFY(QDir().mkpath(keptFolder()) && ::chmod(QFile::encodeName(keptFolder()).constData(), 0777) == 0);
    const platform::FileIdentity checked = *platform::fileIdentity(at.file);
    QVERIFY(endedAtTheFirstMix(at, checked));
    const QStringList kept = entries(keptFolder());
    QCOMPARE(kept.size(), 1);
    const auto mode = [](const QString& path) {
      struct stat st {};
      return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == ::geteuid() ? st.st_mode & 07777 : 07777;
    };
    QCOMPARE(mode(keptFolder()), mode_t(0700));
    QCOMPARE(mode(QFileInfo(keptFolder()).absolutePath()), mode_t(0700));
    QCOMPARE(mode(QDir(keptFolder()).filePath(kept.first())), mode_t(0600));
    for (const QString& entry : entries(at.temporary.path())) QVERIFY(QDir(at.temporary.path()).remove(entry));
    const platform::JobFile job(at.file);
    QVERIFY(!job.written().isEmpty());
    QVERIFY(contentOf(at.file) == at.older);
    QCOMPARE(entries(keptFolder()), QStringList());
  }

  // While one job is written into a file, another into it (a second
  // program's) is refused at once, and one that goes in before the first
  // has begun is whole there until the first takes its place: never a mix.
  // The first job is stopped after each of its steps in turn while the
  // second runs.
  void aSecondJobIntoTheFileNeverMixesWithTheFirst() {
    const TwoJobs jobs;
    QVERIFY(jobs.set);
    int refused = 0;
    for (int pause = 1;; ++pause) {
      QVERIFY2(pause < 1000, "the road never ends");
      const platform::FileIdentity checked = jobs.olderFileAgain();
      Pipe ready, go;
      QVERIFY(ready.isSet() && go.isSet());
      const pid_t first = startChild([&] {
        go.close(1);
        platform::watchInPlaceSteps([&](int taken) {
          char byte = 1;
          if (taken == pause && ::write(ready.end(1), &byte, 1) == 1) ::read(go.end(0), &byte, 1);
        });
        return jobInto(jobs.first, jobs.file, checked);
      });
      ready.close(1);
      char byte = 0;
      const bool paused = ::read(ready.end(0), &byte, 1) == 1;
      bool secondPlaced = false;
      if (paused) {
        secondPlaced = jobInto(jobs.second, jobs.file, checked) == 0;
        if (secondPlaced) QVERIFY(contentOf(jobs.file) == jobs.secondJob);
        refused += !secondPlaced;
      }
      go.close(1);  // the first job goes on
      QCOMPARE(endingOf(first).code, 0);
      const QByteArray found = contentOf(jobs.file);
      QVERIFY2(found == jobs.firstJob || (secondPlaced && found == jobs.secondJob),
               qPrintable(QString("paused at %1").arg(pause)));
      QCOMPARE(entries(jobs.temporary.path()) + entries(keptFolder()), QStringList());
      QCOMPARE(entries(jobs.dir.path()), QStringList({"first.job", "key.pdf", "second.job"}));
      if (!paused) break;
    }
    QVERIFY(refused > 0);
  }

  // Two programs printing into one file at once: the file holds one job
  // whole, and that job was said to be placed.
  void twoJobsAtOnceLeaveOneWhole() {
    const TwoJobs jobs;
    QVERIFY(jobs.set);
    for (int round = 1; round <= 20; ++round) {
      const platform::FileIdentity checked = jobs.olderFileAgain();
      const pid_t one = startChild([&] { return jobInto(jobs.first, jobs.file, checked); });
      const pid_t other = startChild([&] { return jobInto(jobs.second, jobs.file, checked); });
      const bool firstPlaced = endingOf(one).code == 0, secondPlaced = endingOf(other).code == 0;
      const QByteArray found = contentOf(jobs.file);
      QVERIFY2((firstPlaced && found == jobs.firstJob) || (secondPlaced && found == jobs.secondJob),
               qPrintable(QString("round %1").arg(round)));
      QCOMPARE(entries(jobs.temporary.path()) + entries(keptFolder()), QStringList());
    }
  }

  // The owner of the folder swaps the file for a link to another file of
  // the user's, or for another name of it, at any step of the road: the
  // job goes only into the file checked (moved aside by then), and stands
  // there only where it was whole before the swap; otherwise that file
  // keeps its bytes. The other file is never written.
  void aFileSwappedWhileTheJobIsWrittenTakesNothingElse_data() {
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("for a link to another file") << true;
    QTest::newRow("for another name of another file") << false;
  }
  void aFileSwappedWhileTheJobIsWrittenTakesNothingElse() {
    QFETCH(bool, symbolic);
    QTemporaryDir share, own;
    testsupport::OwnTemporaryFolder temporary;
    QVERIFY(share.isValid() && own.isValid() && temporary.isValid());
    const QString file = share.filePath("key.pdf"), moved = share.filePath("key (moved).pdf");
    const QString thesis = own.filePath("thesis.pdf"), job = own.filePath("job.pdf");
    const QByteArray kept = lines("The thesis, chapter one.\n", 80 * kKB), printed = lines("A line of the job.\n", 150 * kKB);
    QVERIFY(writeFile(job, printed));
    for (int swapAt = 1;; ++swapAt) {
      QVERIFY2(swapAt < 1000, "the road never ends");
      QFile::remove(file);
      QFile::remove(moved);
      const QByteArray older = makeOlder(file, 100 * kKB, false);
      QVERIFY(!older.isEmpty() && writeFile(thesis, kept));
      const platform::FileIdentity checked = *platform::fileIdentity(file);
      const QDateTime thesisWritten = QFileInfo(thesis).lastModified();
      bool swapped = false, thesisTouched = false;
      QByteArray beforeTheSwap;
      // The other file is never written, not even for a while: it holds its
      // bytes after every step that follows the swap.
      platform::watchInPlaceSteps([&](int taken) {
        if (taken > swapAt && swapped) thesisTouched = thesisTouched || contentOf(thesis) != kept;
        if (taken != swapAt) return;
        beforeTheSwap = contentOf(file);
        const QByteArray to = QFile::encodeName(thesis), at = QFile::encodeName(file);
        swapped = QFile::rename(file, moved) && (symbolic ? ::symlink(to, at) : ::link(to, at)) == 0;
      });
      const bool placed = platform::writeInPlace(job, file, checked);
      platform::watchInPlaceSteps({});
      const QString at = QString("swapped after step %1").arg(swapAt);
      QVERIFY2(!thesisTouched, qPrintable(at));
      QVERIFY2(contentOf(thesis) == kept, qPrintable(at));
      QVERIFY2(QFileInfo(thesis).lastModified() == thesisWritten, qPrintable(at));
      QCOMPARE(entries(temporary.path()) + entries(keptFolder()), QStringList());
      if (!swapped) {
        QVERIFY(placed);
        QVERIFY(contentOf(file) == printed);
        break;
      }
      QVERIFY2(contentOf(moved) == (placed ? printed : older), qPrintable(at));
      if (placed) QVERIFY2(beforeTheSwap == printed, qPrintable(at));
    }
  }

  // A printout to a file in a folder the user may not write to, swapped by
  // the folder's owner while the printout is drawn: one box says it was not
  // written, and neither the user's file nor the other one changes.
  void aPrintoutIntoAFileSwappedWhileDrawnSaysSo_data() { aFileSwappedWhileTheJobIsWrittenTakesNothingElse_data(); }
  void aPrintoutIntoAFileSwappedWhileDrawnSaysSo() {
    QFETCH(bool, symbolic);
    testsupport::TestEnv env;
    QTemporaryDir share, own;
    testsupport::OwnTemporaryFolder temporary;
    QVERIFY(share.isValid() && own.isValid() && temporary.isValid());
    const QString file = share.filePath("key.pdf"), moved = share.filePath("key (moved).pdf");
    const QString thesis = own.filePath("thesis.pdf");
    const QByteArray kept = lines("The thesis, chapter one.\n", 80 * kKB), older = makeOlder(file, 100 * kKB, false);
    QVERIFY(!older.isEmpty() && writeFile(thesis, kept));
    std::optional<testsupport::FolderNotWritable> notWritable(std::in_place, share.path());
    QVERIFY(notWritable->isSet());
    platform::PdfSurface surface(file);
    surface.drawText("Printed", 50, 100);
    notWritable.reset();
    const QByteArray to = QFile::encodeName(thesis), at = QFile::encodeName(file);
    QVERIFY(QFile::rename(file, moved) && (symbolic ? ::symlink(to, at) : ::link(to, at)) == 0);
    const QString box = platform::printoutNotWritten(file);
    env.dialogs->expectMessage(box);
    QVERIFY(!surface.finish());
    QCOMPARE(env.dialogs->messages(), QStringList{box});
    QVERIFY(contentOf(thesis) == kept);
    QVERIFY(contentOf(moved) == older);
    QCOMPARE(entries(temporary.path()) + entries(keptFolder()), QStringList());
  }
};

QUORVANE_TEST(WriteInPlaceTests)
#include "write_in_place_tests.moc"

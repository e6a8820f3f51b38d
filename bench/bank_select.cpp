// Times the whole-bank select of the quiz window into a record set against a
// bare sqlite3 loop over the same rows. Run by hand: bench_bank_select [N]
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "app/BankBuilder.h"
#include "app/Database.h"

namespace {

const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";

app::BankContent makeContent(int questions) {
  app::BankContent content;
  for (int c = 1; c <= 40; ++c) content.chapters << QStringLiteral("Chapter %1").arg(c);
  for (int i = 0; i < questions; ++i) {
    app::BankQuestion q;
    q.chapter = content.chapters[i % content.chapters.size()];
    q.question = QStringLiteral("Question %1: which of these describes the finding best?").arg(i);
    q.a = QStringLiteral("The first choice of question %1").arg(i);
    q.b = QStringLiteral("The second choice of question %1").arg(i);
    q.c = QStringLiteral("The third choice of question %1").arg(i);
    q.d = QStringLiteral("All the above.");
    q.answer = QString(QChar('A' + i % 4));
    q.level = i % 3 ? "1" : "2";
    q.notes = QStringLiteral("Notes for question %1, a sentence or two long.").arg(i);
    q.teach = QStringLiteral("Teach text for question %1.").arg(i);
    content.questions << q;
  }
  return content;
}

// The same rows read with the C API and nothing else; returns the bytes read
// so that the loop cannot be optimised away.
qint64 bareLoop(const QString& path, int* rows) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kWholeBank, -1, &st, nullptr);
  qint64 bytes = 0;
  *rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++*rows;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      sqlite3_column_text(st, i);
      bytes += sqlite3_column_bytes(st, i);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int questions = argc > 1 ? QString(argv[1]).toInt() : 20000;
  QTemporaryDir dir;
  const QString path = dir.filePath("Vantrel Data/QV2D.qdb");

  QElapsedTimer t;
  t.start();
  QString error;
  if (!app::createBank(path, makeContent(questions), {}, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("createBank, %d questions: %lld ms\n", questions, t.elapsed());

  auto connection = app::Connection::open(path);
  int bareRows = 0;
  bareLoop(path, &bareRows);  // warm the page cache for both
  const int rounds = 5;
  qint64 setNs = 0, bareNs = 0;
  int setRows = 0;
  for (int r = 0; r < rounds; ++r) {
    t.restart();
    app::RecordSet s = connection->select(QString::fromLatin1(kWholeBank));
    setNs += t.nsecsElapsed();
    setRows = s.recordCount();
    t.restart();
    bareLoop(path, &bareRows);
    bareNs += t.nsecsElapsed();
  }
  const double setMs = setNs / 1e6 / rounds, bareMs = bareNs / 1e6 / rounds;
  std::printf("record set select: %d rows, %.2f ms\n", setRows, setMs);
  std::printf("bare sqlite3 loop: %d rows, %.2f ms\n", bareRows, bareMs);
  std::printf("ratio: %.2f\n", bareMs > 0 ? setMs / bareMs : 0.0);
  return setRows == bareRows ? 0 : 1;
}

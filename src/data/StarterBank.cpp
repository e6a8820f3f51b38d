// Reads the starter bank from its plain-text sources:
//   chapters.txt          one chapter name per line, in table order
//   questions/*.txt       blocks of "Key: value" lines separated by blank lines
//   terms.txt             blocks of "Term:" and "Definition:" lines
// Lines starting with "#" are comments. The chapter "NR - All Categories"
// receives a copy of every question of the other "NR - " chapters.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "SourcePaths.h"
#include "data/BankBuilder.h"

namespace app {

namespace {

// The chapter that collects every category's questions, and the prefix that marks a category
// chapter.
const QString kAllCategories = QStringLiteral("NR - All Categories");
const QString kCategoryPrefix = QStringLiteral("NR - ");

// The 1-based line number, kept for error messages.
struct Line {
  int number;
  QString text;
};

bool readLines(const QString& path, QList<Line>* lines, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Cannot read %1: %2").arg(path, f.errorString());
    return false;
  }
  QString text = QString::fromUtf8(f.readAll());
  // The byte order mark is dropped, or the first key of the file would not match.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QStringList raw = text.split('\n');
  for (int i = 0; i < raw.size(); ++i) {
    QString l = raw[i];
    // Splitting on "\n" and chopping "\r" reads CRLF files like LF files; a final newline only
    // adds an empty line, which closes a block.
    if (l.endsWith('\r')) l.chop(1);
    lines->append({i + 1, l});
  }
  return true;
}

// A block: its "Key: value" pairs (keys in capitals) and the line it began on.
struct Block {
  // The line of the block's first key, used in its error messages.
  int line = 0;
  QHash<QString, QString> values;
};

bool readBlocks(const QString& path, const QSet<QString>& keys, QList<Block>* blocks,
                QString* error) {
  QList<Line> lines;
  if (!readLines(path, &lines, error)) return false;
  Block current;
  auto close = [&] {
    // Runs of blank lines or comment-only stretches make no empty blocks.
    if (!current.values.isEmpty()) blocks->append(current);
    current = Block();
  };
  for (const Line& l : lines) {
    const QString t = l.text.trimmed();
    // Trimmed first, so an indented "#" line is a comment too, and it neither ends nor starts a
    // block.
    if (t.startsWith('#')) continue;
    if (t.isEmpty()) {
      close();
      continue;
    }
    const qsizetype colon = t.indexOf(':');
    // A line without a colon, or starting with one, gets an empty key, which no caller's key set
    // holds, so it is reported as unexpected.
    const QString key = colon > 0 ? t.left(colon).trimmed().toUpper() : QString();
    if (!keys.contains(key)) {
      *error = QStringLiteral("%1:%2: expected one of %3")
                   .arg(path)
                   .arg(l.number)
                   .arg(QStringList(keys.begin(), keys.end()).join(", "));
      return false;
    }
    if (current.values.contains(key)) {
      *error = QStringLiteral("%1:%2: %3 is given twice in one block")
                   .arg(path)
                   .arg(l.number)
                   .arg(t.left(colon).trimmed());
      return false;
    }
    if (current.values.isEmpty()) current.line = l.number;
    // Only the first colon splits, so "Question: Ratio 30:2?" keeps "Ratio 30:2?" whole.
    current.values.insert(key, t.mid(colon + 1).trimmed());
  }
  close();
  return true;
}

bool readQuestions(const QString& path, const QStringList& chapters, QList<BankQuestion>* out,
                   QString* error) {
  static const QSet<QString> keys{"CHAPTER", "QUESTION", "A",     "B",       "C",     "D",
                                  "ANSWER",  "LEVEL",    "NOTES", "TEACH",   "PICTURE", "VIDEO"};
  static const QStringList required{"Chapter", "Question", "A", "B", "C", "D", "Answer", "Level"};
  QList<Block> blocks;
  if (!readBlocks(path, keys, &blocks, error)) return false;
  for (const Block& b : blocks) {
    auto bad = [&](const QString& why) {
      *error = QStringLiteral("%1:%2: %3").arg(path).arg(b.line).arg(why);
      return false;
    };
    for (const QString& k : required)
      if (b.values.value(k.toUpper()).isEmpty()) return bad(k + QStringLiteral(" is missing"));
    BankQuestion q;
    q.chapter = b.values["CHAPTER"];
    q.question = b.values["QUESTION"];
    q.a = b.values["A"];
    q.b = b.values["B"];
    q.c = b.values["C"];
    q.d = b.values["D"];
    // Upper-cased first, so "b" is accepted as B.
    q.answer = b.values["ANSWER"].toUpper();
    q.level = b.values["LEVEL"];
    q.notes = b.values.value("NOTES");
    q.teach = b.values.value("TEACH");
    q.picture = b.values.value("PICTURE");
    q.video = b.values.value("VIDEO");
    // The chapter must match a line of chapters.txt exactly, letter case included.
    if (!chapters.contains(q.chapter)) return bad(q.chapter + QStringLiteral(" is not in chapters.txt"));
    if (q.answer.size() != 1 || !QStringLiteral("ABCD").contains(q.answer))
      return bad(QStringLiteral("Answer must be A, B, C or D"));
    if (q.level != QLatin1String("1") && q.level != QLatin1String("2"))
      return bad(QStringLiteral("Level must be 1 or 2"));
    out->append(q);
  }
  return true;
}

}  // namespace

// Any failure returns an empty BankContent, dropping what was read so far, with the message in
// error when one is given.
BankContent loadStarterContent(const QString& folder, QString* error) {
  BankContent content;
  QString why;
  if (error) error->clear();
  auto failed = [&] {
    if (error) *error = why;
    return BankContent();
  };
  const QDir dir(folder);

  QList<Line> lines;
  if (!readLines(dir.filePath("chapters.txt"), &lines, &why)) return failed();
  for (const Line& l : lines) {
    const QString name = l.text.trimmed();
    // Names are trimmed; blank lines and "#" lines are not chapters.
    if (!name.isEmpty() && !name.startsWith('#')) content.chapters << name;
  }

  // Files are read in name order, which fixes the order of the questions; without a questions
  // folder the list is empty and no error results.
  const QStringList files =
      QDir(dir.filePath("questions")).entryList({"*.txt"}, QDir::Files, QDir::Name);
  for (const QString& f : files)
    if (!readQuestions(dir.filePath("questions/" + f), content.chapters, &content.questions, &why))
      return failed();

  // The whole test over all categories follows the single categories.
  if (content.chapters.contains(kAllCategories)) {
    // Copies are gathered apart and appended after the loop, which must not see its own additions:
    // a question of "NR - Trauma" gains a twin in "NR - All Categories", while one already in that
    // chapter, or in a chapter without the prefix, gains none.
    QList<BankQuestion> copies;
    for (const BankQuestion& q : content.questions)
      if (q.chapter.startsWith(kCategoryPrefix) && q.chapter != kAllCategories) {
        copies.append(q);
        copies.back().chapter = kAllCategories;
      }
    content.questions += copies;
  }

  const QString termsPath = dir.filePath("terms.txt");
  // terms.txt is optional; a term may have an empty definition.
  if (QFileInfo::exists(termsPath)) {
    QList<Block> blocks;
    if (!readBlocks(termsPath, {"TERM", "DEFINITION"}, &blocks, &why)) return failed();
    for (const Block& b : blocks) {
      if (b.values.value("TERM").isEmpty()) {
        why = QStringLiteral("%1:%2: Term is missing").arg(termsPath).arg(b.line);
        return failed();
      }
      content.terms.append({b.values["TERM"], b.values.value("DEFINITION")});
    }
  }
  return content;
}

// The folder is fixed when the program is built.
QString defaultStarterFolder() { return QStringLiteral(QUORVANE_STARTER_DIR); }

}  // namespace app

/*
 * Loads a Hunspell dictionary on a worker thread and answers checks, suggestions and learned words
 * once it is read. initialize checks the files, stores the reading as a pending closure and asks
 * for startLoading when the program is idle; startLoading moves that closure into std::async, and
 * loaded() starts it if it has not begun and then blocks on its result. Words cross into Hunspell
 * through an encoder and decoder for the dictionary's own encoding. Verdicts are cached in known_
 * until learn clears the cache, and learned words are appended one per line in UTF-8 and added
 * again at every load.
 */
#include "platform/HunspellSpelling.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/RealServiceParts.h"
#include "platform/RegularFiles.h"

namespace platform {

namespace {

// The learned-word file's name, joined to the dictionary's folder by initialize.
const QString kLearnedFile = QStringLiteral("MagicSpeller user dict");

// The .dic and .aff files for a path naming the .dic file, or its base name.
// Both must be regular files: Hunspell opens them by name itself, and would
// wait on a FIFO.
bool dictionaryFiles(const QString& path, QString* dic, QString* aff) {
  if (path.isEmpty()) return false;
  // Examples: "en.dic" gives "en.aff"; a regular file "en" gives "en.aff"; otherwise "en" gives
  // "en.dic" and "en.aff". The suffix test ignores case, so ".DIC" is chopped too.
  if (path.endsWith(QLatin1String(".dic"), Qt::CaseInsensitive)) {
    *dic = path;
    *aff = path.chopped(4) + QStringLiteral(".aff");
  } else if (pathKind(path) == PathKind::file) {
    *dic = path;
    *aff = path + QStringLiteral(".aff");
  } else {
    *dic = path + QStringLiteral(".dic");
    *aff = path + QStringLiteral(".aff");
  }
  return pathKind(*dic) == PathKind::file && pathKind(*aff) == PathKind::file;
}

// A Hunspell word list begins with its word count.
bool looksLikeWordList(const QString& dic) {
  QFile f;
  if (!openRegularFile(f, dic, QIODevice::ReadOnly)) return false;
  // Only the first line counts, read up to 64 bytes, and its first word must parse as an integer:
  // "49569 words" passes and "hello" fails.
  bool ok = false;
  QString first = QString::fromLatin1(f.readLine(64)).trimmed();
  first.remove(QChar(0xFEFF));
  first.simplified().section(QLatin1Char(' '), 0, 0).toInt(&ok);
  return ok;
}

QStringConverter::Encoding knownEncoding(const std::string& name, bool* known) {
  // Spellings are folded so that "utf-8" becomes "UTF8" and "ISO-8859-1" becomes "ISO88591". Any
  // other name reports false and returns Latin1 as a placeholder, leaving the caller to look the
  // name up.
  QString n = QString::fromLatin1(name.c_str()).toUpper().remove('-').remove('_');
  *known = true;
  if (n == QLatin1String("UTF8")) return QStringConverter::Utf8;
  if (n == QLatin1String("ISO88591")) return QStringConverter::Latin1;
  *known = false;
  return QStringConverter::Latin1;
}

}  // namespace

struct HunspellSpelling::Loaded {
  std::unique_ptr<Hunspell> checker;
  QStringEncoder encoder;
  QStringDecoder decoder;
};

HunspellSpelling::HunspellSpelling() = default;
// A reading still running on the worker is waited for before the members go.
HunspellSpelling::~HunspellSpelling() {
  if (loading_.valid()) loading_.wait();
}

void HunspellSpelling::startLoading() const {
  // std::exchange leaves pending_ null, so each reading is started once; later calls find nothing
  // pending and do nothing.
  if (pending_) loading_ = std::async(std::launch::async, std::exchange(pending_, nullptr)).share();
}

HunspellSpelling::Loaded* HunspellSpelling::loaded() const {
  startLoading();
  // With nothing pending or started (no initialize, or a failed one), the result is null, and
  // isReady is then false.
  return loading_.valid() ? loading_.get().get() : nullptr;
}

namespace {

// Reads the dictionary and the learned words (a file created empty when
// missing); runs on a worker thread.
std::shared_ptr<HunspellSpelling::Loaded> loadWordList(const QString& dic, const QString& aff,
                                                      const QString& learnedFile);

}  // namespace

bool HunspellSpelling::initialize(const QString& dictionaryPath) {
  // Dropping the pending reading first keeps it from starting, and an earlier reading is waited
  // out before its state is reset.
  pending_ = nullptr;
  if (loading_.valid()) loading_.wait();
  loading_ = {};
  known_.clear();
  QString dic, aff;
  if (!dictionaryFiles(dictionaryPath, &dic, &aff) || !looksLikeWordList(dic)) {
    dialogs().message(QStringLiteral("The spelling database could not be opened."));
    return false;
  }
  learnedFile_ = QFileInfo(dic).dir().filePath(kLearnedFile);
  // The paths are captured by value, so the worker reads copies and never this object's members.
  pending_ = [dic, aff, learned = learnedFile_] { return loadWordList(dic, aff, learned); };
  runWhenIdle(&idleGuard_, [this] { startLoading(); });
  return true;
}

namespace {

std::shared_ptr<HunspellSpelling::Loaded> loadWordList(const QString& dic, const QString& aff,
                                                      const QString& learnedFile) {
  auto l = std::make_shared<HunspellSpelling::Loaded>();
  l->checker = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                          QFile::encodeName(dic).constData());
  const std::string encoding = l->checker->get_dict_encoding();
  bool known = false;
  QStringConverter::Encoding e = knownEncoding(encoding, &known);
  if (known) {
    l->encoder = QStringEncoder(e);
    l->decoder = QStringDecoder(e);
  } else {
    // A name that knownEncoding does not recognize is asked of Qt, and Latin1 is used when Qt
    // cannot convert it either way.
    l->encoder = QStringEncoder(encoding.c_str());
    l->decoder = QStringDecoder(encoding.c_str());
    if (!l->encoder.isValid() || !l->decoder.isValid()) {
      l->encoder = QStringEncoder(QStringConverter::Latin1);
      l->decoder = QStringDecoder(QStringConverter::Latin1);
    }
  }
  // A learned-word file that is no regular file (a FIFO, a folder) is left
  // alone: no word is read from it or written to it.
  QFile learned;
  // ReadWrite opens the file even when it is missing, leaving it empty; each word is converted to
  // the dictionary's encoding before Hunspell gets it.
  if (openRegularFile(learned, learnedFile, QIODevice::ReadWrite | QIODevice::Text)) {
    QTextStream in(&learned);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
      const QString w = in.readLine().trimmed();
      if (w.isEmpty()) continue;
      const QByteArray b = l->encoder.encode(w);
      l->checker->add(std::string(b.constData(), size_t(b.size())));
    }
  }
  return l;
}

}  // namespace

std::string HunspellSpelling::encode(const QString& text) {
  QByteArray b = loaded()->encoder.encode(text);
  return std::string(b.constData(), size_t(b.size()));
}

QString HunspellSpelling::decode(const std::string& text) {
  return loaded()->decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

bool HunspellSpelling::check(const QString& word) {
  // Before a dictionary is loaded, and for the empty word, every word counts as right. isReady
  // blocks until a started reading ends.
  if (!isReady() || word.isEmpty()) return true;
  const auto seen = known_.constFind(word);
  if (seen != known_.cend()) return *seen;
  const bool known = loaded()->checker->spell(encode(word));
  known_.insert(word, known);
  return known;
}

QStringList HunspellSpelling::suggest(const QString& word) {
  QStringList out;
  // Suggestions are capped at max_, and a cap of zero or less returns none.
  if (!isReady() || word.isEmpty() || max_ <= 0) return out;
  for (const std::string& s : loaded()->checker->suggest(encode(word))) {
    if (out.size() >= max_) break;
    out.append(decode(s));
  }
  return out;
}

void HunspellSpelling::learn(const QString& word) {
  const QString w = word.trimmed();
  if (!isReady() || w.isEmpty()) return;
  loaded()->checker->add(encode(w));
  // A cached "unknown" verdict for this word would now be wrong, so the whole cache is dropped.
  known_.clear();
  QFile learned;
  if (openRegularFile(learned, learnedFile_, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    QTextStream out(&learned);
    // The file is written in UTF-8 to match how loadWordList reads it.
    out.setEncoding(QStringConverter::Utf8);
    out << w << '\n';
  }
}

std::shared_ptr<Spelling> makeHunspellSpelling() { return std::make_shared<HunspellSpelling>(); }

}  // namespace platform

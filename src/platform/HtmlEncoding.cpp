#include "platform/HtmlEncoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F (0: the byte's own).
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// How far a browser looks for the <meta> that names the encoding.
constexpr qsizetype kLookedThrough = 1024;

enum class Kind { Utf8, Utf16, Windows1252, Other };
struct Encoding {
  Kind kind;
  std::string name;  // of another encoding
};

// The names a browser knows the encodings read here by.
constexpr std::string_view kUtf8Names[] = {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                                           "utf-8",             "utf8",          "x-unicode20utf8"};
constexpr std::string_view kUtf16Names[] = {"csunicode",   "iso-10646-ucs-2", "ucs-2",    "unicode",
                                            "unicodefeff", "unicodefffe",     "utf-16",   "utf-16be",
                                            "utf-16le"};
// (x-user-defined too: a page that names it is read as Windows-1252.)
constexpr std::string_view kWindows1252Names[] = {
    "ansi_x3.4-1968", "ascii",      "cp1252",          "cp819", "csisolatin1", "ibm819",       "iso-8859-1",
    "iso-ir-100",     "iso8859-1",  "iso88591",        "iso_8859-1:1987",      "iso_8859-1",   "l1",
    "latin1",         "us-ascii",   "windows-1252",    "x-cp1252",             "x-user-defined"};

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool letter(char c) { return lower(c) >= 'a' && lower(c) <= 'z'; }

template <std::size_t N>
bool among(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The encoding a label names (already in lower case), none where the label
// names none or one whose text is not ASCII where its bytes are (as the
// markup's, which was read so, must be).
std::optional<Encoding> encodingNamed(std::string_view label) {
  while (!label.empty() && space(label.front())) label.remove_prefix(1);
  while (!label.empty() && space(label.back())) label.remove_suffix(1);
  if (label.empty()) return std::nullopt;
  if (among(kUtf8Names, label)) return Encoding{Kind::Utf8, {}};
  if (among(kUtf16Names, label)) return Encoding{Kind::Utf16, {}};
  if (among(kWindows1252Names, label)) return Encoding{Kind::Windows1252, {}};
  const std::string name(label);
  QStringDecoder decoder(name.c_str());
  constexpr char kAscii[] = "<meta charset=x>";
  if (!decoder.isValid() || QString(decoder.decode(QByteArrayView(kAscii))) != QLatin1String(kAscii))
    return std::nullopt;
  return Encoding{Kind::Other, name};
}

// The first kilobyte of the data, looked through for its encoding as a
// browser looks before it reads a page.
class Prescan {
 public:
  explicit Prescan(QByteArrayView bytes) : s_(bytes.first(std::min(bytes.size(), kLookedThrough))) {}

  std::optional<Encoding> encoding() {
    for (; at_ < s_.size(); ++at_) {
      if (startsWith("<!--")) {
        const qsizetype end = QByteArrayView(s_).indexOf("-->", at_ + 2);
        if (end < 0) return std::nullopt;
        at_ = end + 2;
      } else if (startsWith("<meta") && at_ + 5 < s_.size() && (space(s_[at_ + 5]) || s_[at_ + 5] == '/')) {
        at_ += 5;
        if (std::optional<Encoding> found = meta()) return found;
      } else if (byte() == '<' && (letter(byte(1)) || (byte(1) == '/' && letter(byte(2))))) {
        while (at_ < s_.size() && !space(s_[at_]) && s_[at_] != '>') ++at_;
        while (attribute()) {
        }
      } else if (startsWith("<!") || startsWith("</") || startsWith("<?")) {
        while (at_ < s_.size() && s_[at_] != '>') ++at_;
      }
    }
    return std::nullopt;
  }

 private:
  struct Attribute {
    std::string name, value;
  };

  bool startsWith(std::string_view what) const {
    if (s_.size() - at_ < qsizetype(what.size())) return false;
    for (std::size_t i = 0; i < what.size(); ++i)
      if (lower(s_[at_ + i]) != what[i]) return false;
    return true;
  }
  char byte(qsizetype ahead = 0) const { return at_ + ahead < s_.size() ? s_[at_ + ahead] : 0; }

  // The encoding a <meta> names, read from its attributes: its charset,
  // or the charset in its content where it is an http-equiv Content-Type.
  std::optional<Encoding> meta() {
    std::vector<std::string> names;
    bool pragma = false;
    std::optional<bool> needsPragma;
    std::optional<Encoding> charset;
    while (std::optional<Attribute> a = attribute()) {
      if (std::find(names.begin(), names.end(), a->name) != names.end()) continue;
      names.push_back(a->name);
      if (a->name == "http-equiv") {
        pragma = pragma || a->value == "content-type";
      } else if (a->name == "content") {
        if (!charset && !needsPragma) {
          charset = charsetInContent(a->value);
          if (charset) needsPragma = true;
        }
      } else if (a->name == "charset") {
        charset = encodingNamed(a->value);
        needsPragma = false;
      }
    }
    if (at_ >= s_.size() || !needsPragma || (*needsPragma && !pragma)) return std::nullopt;
    // (UTF-16 cannot be, where the <meta> was read as ASCII.)
    if (charset && charset->kind == Kind::Utf16) charset = Encoding{Kind::Utf8, {}};
    return charset;
  }

  // The next attribute of a tag, its name and value in lower case; none at
  // the tag's '>' or the data's end.
  std::optional<Attribute> attribute() {
    while (space(byte()) || byte() == '/') ++at_;
    if (at_ >= s_.size() || byte() == '>') return std::nullopt;
    Attribute a;
    for (;; ++at_) {
      if (at_ >= s_.size()) return std::nullopt;
      const char c = byte();
      if (c == '=' && !a.name.empty()) break;
      if (space(c)) {
        while (space(byte())) ++at_;
        if (byte() != '=') return a;
        break;
      }
      if (c == '/' || c == '>') return a;
      a.name += lower(c);
    }
    ++at_;  // the '='
    while (space(byte())) ++at_;
    if (const char quote = byte(); quote == '"' || quote == '\'') {
      for (++at_; at_ < s_.size(); ++at_) {
        if (byte() == quote) {
          ++at_;
          return a;
        }
        a.value += lower(byte());
      }
      return std::nullopt;
    }
    for (; at_ < s_.size() && !space(byte()) && byte() != '>'; ++at_) a.value += lower(byte());
    return at_ < s_.size() ? std::optional<Attribute>(a) : std::nullopt;
  }

  // The encoding named by "charset=" in a Content-Type's value.
  static std::optional<Encoding> charsetInContent(std::string_view content) {
    for (std::size_t at = 0;;) {
      const std::size_t found = content.find("charset", at);
      if (found == std::string_view::npos) return std::nullopt;
      at = found + 7;
      while (at < content.size() && space(content[at])) ++at;
      if (at >= content.size() || content[at] != '=') continue;
      for (++at; at < content.size() && space(content[at]);) ++at;
      if (at >= content.size()) return std::nullopt;
      if (content[at] == '"' || content[at] == '\'') {
        const std::size_t end = content.find(content[at], at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return encodingNamed(content.substr(at + 1, end - at - 1));
      }
      std::size_t end = at;
      while (end < content.size() && !space(content[end]) && content[end] != ';') ++end;
      return encodingNamed(content.substr(at, end - at));
    }
  }

  QByteArrayView s_;
  qsizetype at_ = 0;
};

QString fromWindows1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* to = out.data();
  for (const char b : bytes) *to++ = QChar(windows1252(static_cast<unsigned char>(b)));
  return out;
}

}  // namespace

char16_t windows1252(unsigned char byte) {
  if (byte < 0x80 || byte > 0x9F) return byte;
  const char16_t c = kWindows1252[byte - 0x80];
  return c ? c : byte;
}

QString htmlFromBytes(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
  if (bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
  if (bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
  const std::optional<Encoding> encoding = Prescan(bytes).encoding();
  if (!encoding || encoding->kind == Kind::Utf8) return QString::fromUtf8(bytes);
  if (encoding->kind == Kind::Windows1252) return fromWindows1252(bytes);
  return QStringDecoder(encoding->name.c_str()).decode(bytes);
}

}  // namespace platform

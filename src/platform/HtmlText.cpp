#include "platform/HtmlText.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/HtmlEncoding.h"
#include "platform/Pasting.h"

namespace platform {

namespace {

// The elements a browser lays out as blocks of their own: their starts and
// ends end a line that holds text. (Not html and body: they hold the text
// as a whole.)
constexpr std::string_view kBlocks[] = {
    "address", "article", "aside", "blockquote", "caption",    "center",    "dd",      "details", "dialog",  "dir",
    "div",     "dl",      "dt",    "fieldset",   "figcaption", "figure",    "footer",  "form",    "h1",      "h2",
    "h3",      "h4",      "h5",    "h6",         "header",     "hgroup",    "legend",  "li",      "listing", "main",
    "menu",    "nav",     "ol",    "p",          "pre",        "plaintext", "section", "summary", "table",   "tbody",
    "td",      "tfoot",   "th",    "thead",      "tr",         "ul",        "xmp"};

// The elements whose content no reader sees as text (and the title and the
// template, whose content is read apart: see started).
constexpr std::string_view kHidden[] = {"script", "style"};

// The elements whose text a browser reads to their end tag, markup and all.
constexpr std::string_view kRawText[] = {"iframe",   "noembed", "noframes", "noscript", "script",
                                         "style",    "textarea", "title",   "xmp"};

// The elements the parser puts in of itself where the markup leaves them out
// (a <p> around text outside any element, which no browser shows).
constexpr std::string_view kImplied[] = {"html", "head", "body", "p"};

template <std::size_t N>
bool among(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}
template <std::size_t N>
bool among(const std::string_view (&names)[N], const xmlChar* name) {
  return among(names, reinterpret_cast<const char*>(name));
}

bool named(const xmlChar* name, const char* what) {
  return std::strcmp(reinterpret_cast<const char*>(name), what) == 0;
}

// Blanks HTML collapses (a no-break space is none of them).
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A form feed is white space to HTML, but the parser takes it, written or
// given by a reference, for a character it may not read, and drops it. So
// each reaches the parser as a character of the reader's own, a
// noncharacter (which no text interchanges: one written in the markup is
// read as a form feed too), and is read back as a form feed.
constexpr char16_t kFormFeedStandIn = 0xFDEF;
constexpr std::string_view kFormFeed = "\xEF\xB7\xAF";  // its UTF-8

// Where the numeric reference whose number starts at `from` (after "&#")
// ends, after its ';' if it has one, when it gives a form feed; 0 when it
// gives another character or is none.
qsizetype formFeedReferenceEnd(QStringView markup, qsizetype from) {
  const bool hex = from < markup.size() && (markup[from] == u'x' || markup[from] == u'X');
  const int base = hex ? 16 : 10;
  qsizetype at = from + hex;
  const qsizetype digits = at;
  char32_t value = 0;
  for (; at < markup.size(); ++at) {
    const char16_t c = markup[at].unicode();
    const int digit = c >= u'0' && c <= u'9'               ? c - u'0'
                      : hex && c >= u'a' && c <= u'f'      ? c - u'a' + 10
                      : hex && c >= u'A' && c <= u'F'      ? c - u'A' + 10
                                                           : -1;
    if (digit < 0) break;
    value = std::min<char32_t>(value * base + digit, 0x110000);
  }
  if (at == digits || value != u'\f') return 0;
  return at < markup.size() && markup[at] == u';' ? at + 1 : at;
}

// The markup with each form feed, written or a numeric reference, as the
// stand-in.
QString formFeedsStoodIn(QStringView markup) {
  QString out;
  out.reserve(markup.size());
  for (qsizetype i = 0; i < markup.size(); ++i) {
    const qsizetype referenceEnd =
        markup[i] == u'&' && i + 1 < markup.size() && markup[i + 1] == u'#' ? formFeedReferenceEnd(markup, i + 2) : 0;
    if (referenceEnd > 0) {
      out += QChar(kFormFeedStandIn);
      i = referenceEnd - 1;
    } else {
      out += markup[i] == u'\f' ? QChar(kFormFeedStandIn) : markup[i];
    }
  }
  return out;
}
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// How an element's text keeps its white space (its style's white-space,
// which the elements within inherit): collapsed, its line breaks kept
// (pre-line), or its line breaks and blanks kept (pre, pre-wrap, as in a
// <pre>).
enum class Space { Collapse, Lines, Keep, Inherit };

std::string trimmedLower(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return out;
}

// The white-space one declaration of a style gives (`important` when it is
// marked so), none where it is of another property or gives no value.
std::optional<Space> declaredSpace(std::string_view declaration, bool& important) {
  const std::size_t colon = declaration.find(':');
  if (colon == std::string_view::npos || trimmedLower(declaration.substr(0, colon)) != "white-space")
    return std::nullopt;
  std::string value = trimmedLower(declaration.substr(colon + 1));
  important = false;
  if (const std::size_t bang = value.find('!'); bang != std::string::npos) {
    if (trimmedLower(std::string_view(value).substr(bang + 1)) != "important") return std::nullopt;
    important = true;
    value = trimmedLower(std::string_view(value).substr(0, bang));
  }
  if (value == "normal" || value == "nowrap" || value == "initial") return Space::Collapse;
  if (value == "pre" || value == "pre-wrap" || value == "break-spaces") return Space::Keep;
  if (value == "pre-line") return Space::Lines;
  if (value == "inherit" || value == "unset") return Space::Inherit;
  return std::nullopt;
}

// The white-space an element's style attribute gives, none where it gives
// none: its last declaration, or its last marked important. (Comments are
// left out; a ';' within quotes or brackets ends no declaration.)
std::optional<Space> styledSpace(const xmlChar** attributes) {
  const char* style = nullptr;
  for (; attributes && attributes[0]; attributes += 2)
    if (named(attributes[0], "style")) {
      style = reinterpret_cast<const char*>(attributes[1]);
      break;
    }
  if (style == nullptr) return std::nullopt;
  std::optional<Space> space;
  bool spaceImportant = false;
  std::string declaration;
  char quote = 0;
  int brackets = 0;
  for (const char* c = style;; ++c) {
    if (*c == 0 || (*c == ';' && quote == 0 && brackets == 0)) {
      bool important = false;
      if (const std::optional<Space> declared = declaredSpace(declaration, important);
          declared && (important || !spaceImportant)) {
        space = declared;
        spaceImportant = important;
      }
      declaration.clear();
      if (*c == 0) return space;
      continue;
    }
    if (quote == 0 && c[0] == '/' && c[1] == '*') {
      const char* end = std::strstr(c + 2, "*/");
      if (end == nullptr) {
        c += std::strlen(c) - 1;
        continue;
      }
      c = end + 1;
      declaration += ' ';
      continue;
    }
    if (quote != 0 && *c == '\\' && c[1] != 0) {
      declaration += *c++;
    } else if (quote != 0) {
      if (*c == quote) quote = 0;
    } else if (*c == '"' || *c == '\'') {
      quote = *c;
    } else if (*c == '(' || *c == '[' || *c == '{') {
      ++brackets;
    } else if ((*c == ')' || *c == ']' || *c == '}') && brackets > 0) {
      --brackets;
    }
    declaration += *c;
  }
}

// The text as it is read: lines, and what is due before the next text.
class Lines {
 public:
  // A block starts or ends: text that follows goes on a new line.
  void blockEdge() {
    if (blockHasContent_) ++breaks_;
    blockHasContent_ = false;
    space_ = false;
  }
  // A <br>: a line break here, even at the start or where another follows.
  void lineBreak() {
    flushBreaks();
    out_ += '\n';
    blockHasContent_ = true;
    lineHasText_ = false;
    space_ = false;
  }
  // A line of its own with nothing on it (a horizontal rule).
  void emptyLine() {
    blockEdge();
    blockHasContent_ = true;
    blockEdge();
  }
  // A run of blanks: one blank between words on a line.
  void blanks() { space_ = lineHasText_ && breaks_ == 0; }
  void text(const char* s, qsizetype n) {
    flushBreaks();
    if (space_) out_ += ' ';
    space_ = false;
    out_.append(s, n);
    blockHasContent_ = lineHasText_ = true;
  }
  // What was read, with no line break after the last line.
  QString result() const { return QString::fromUtf8(out_); }

 private:
  void flushBreaks() {
    if (breaks_ == 0) return;
    out_.append(breaks_, '\n');
    breaks_ = 0;
    lineHasText_ = false;
  }
  QByteArray out_;
  int breaks_ = 0;  // line breaks due before the next text
  bool blockHasContent_ = false;
  bool lineHasText_ = false;
  bool space_ = false;  // a blank due before the next text on this line
};

// libxml2's HTML parser costs time with the square of the markup in two
// places: it looks through the elements open at an end tag that closes none
// of them (or at a <body>), and through a start tag's attributes read so far
// at each attribute. So when twice this many elements are open, the parser
// is left only the latest this many of them and the first two (html and
// body, which an end tag closes with all within), the others held open
// here...
constexpr int kMostOpenElements = 256;
// ... and when a start tag has had about this many attributes (see read),
// the parse is left and a new one begins with the same start tag, its name
// and the attributes not yet read, the elements open held open here.
constexpr int kMostAttributes = 256;
// A third place: it keeps every name it reads (of an element, an attribute,
// an entity) in a dictionary whose table stops growing at a few thousand,
// so that a name is looked up in time that grows with the names read. So
// when it holds this many, the parser is given a new dictionary.
constexpr int kMostNames = 4096;
// An end tag that the parser finds closing nothing but names an element
// held open closes, as it would in one parse, the elements the parser has
// open within html and body and the elements held open down to that one.
// (One parse would leave some of them open where a table or a division lies
// between; here they close, never hiding more than one parse would.)

class Reader {
 public:
  explicit Reader(QByteArray utf8) : data_(std::move(utf8)) {
    std::memset(&sax_, 0, sizeof sax_);
    sax_.startElement = &Reader::started;
    sax_.endElement = &Reader::ended;
    sax_.characters = &Reader::characters;
    sax_.ignorableWhitespace = &Reader::characters;
    sax_.cdataBlock = &Reader::characters;
    // Markup that shows nothing: a '<' given as text before it is text.
    sax_.comment = [](void* ctx, const xmlChar*) {
      if (Reader* r = reported(ctx)) r->lessThanIsText();
    };
    sax_.processingInstruction = [](void* ctx, const xmlChar*, const xmlChar*) {
      if (Reader* r = reported(ctx)) r->lessThanIsText();
    };
    sax_.internalSubset = [](void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
      if (Reader* r = reported(ctx)) r->lessThanIsText();
    };
    // The parser tells of an end tag that closes nothing as an error, which
    // goes to serror only in a handler marked as of SAX2.
    sax_.initialized = XML_SAX2_MAGIC;
    sax_.serror = &Reader::error;
  }

  QString text(HtmlReading* most) {
    // Entities from outside are refused while the markup is read.
    const xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&Reader::refuse);
    while (from_ < data_.size()) parse();
    lessThanIsText();
    xmlSetExternalEntityLoader(loader);
    if (most) *most = most_;
    return lines_.result();
  }

 private:
  // Parses the data from from_, prefix_ read before it; leaves in from_ and
  // prefix_ where the next parse begins (from_ at the data's end once it is
  // all read).
  void parse() {
    htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
    if (ctxt == nullptr) {
      from_ = data_.size();
      return;
    }
    std::memcpy(ctxt->sax, &sax_, sizeof sax_);
    ctxt->_private = this;
    // (The <html>, <head> and <body> the parse before dropped, whose end
    // tags this one is to drop too.)
    ctxt->depth = dropped_;
    knowNames(ctxt->dict);
    htmlCtxtUseOptions(ctxt, HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC |
                                 HTML_PARSE_RECOVER);
    // The parser reads the data as it goes, so a parse left early has copied
    // little of it.
    parser_ = ctxt;
    unreadPrefix_ = prefix_;
    unread_ = QByteArrayView(data_).sliced(from_);
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateIO(&Reader::read, nullptr, this, XML_CHAR_ENCODING_UTF8);
    xmlParserInputPtr input = buffer ? xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_UTF8) : nullptr;
    if (input == nullptr) {
      if (buffer) xmlFreeParserInputBuffer(buffer);
      htmlFreeParserCtxt(ctxt);
      from_ = data_.size();
      return;
    }
    inputPush(ctxt, input);
    start_ = from_ - prefix_.size();
    nextFrom_ = data_.size();
    nextPrefix_.clear();
    left_ = cut_ = dropping_ = false;
    attributesAtEvent_ = 0;
    htmlParseDocument(ctxt);
    most_.attributes = std::max(most_.attributes, ctxt->maxatts / 2);
    countNames(ctxt->dict);
    if (!left_) leftAtCut(nullptr);
    htmlFreeParserCtxt(ctxt);
    for (xmlDictPtr dict : oldDictionaries_) xmlDictFree(dict);
    oldDictionaries_.clear();
    namesRead_.clear();
    from_ = nextFrom_;
    prefix_ = nextPrefix_;
  }

  // The parser names an element it puts in itself by a name of its own, an
  // element read from the markup by the name its dictionary holds.
  void knowNames(xmlDictPtr dict) {
    for (std::string_view name : kImplied)
      namesRead_.insert(xmlDictLookup(dict, reinterpret_cast<const xmlChar*>(name.data()), int(name.size())));
  }
  bool implied(const xmlChar* name) const { return among(kImplied, name) && !namesRead_.contains(name); }

  // The elements open in the parser from `first` on, `count` of them, are
  // held open here (a <p> it put in itself too: an end tag </p> closes it
  // with all within).
  void hold(htmlParserCtxtPtr parser, int first, int count) {
    for (int i = first; i < first + count; ++i) {
      const auto* name = reinterpret_cast<const char*>(parser->nameTab[i]);
      heldAt_[name].push_back(held_.size());
      held_.push_back({name, implied(parser->nameTab[i]), spaceOf(i)});
    }
  }

  // The elements held open from the latest down to the one at `at` close.
  void closeHeld(std::size_t at) {
    while (held_.size() > at) {
      const Held held = std::move(held_.back());
      held_.pop_back();
      heldAt_[held.name].pop_back();
      end(reinterpret_cast<const xmlChar*>(held.name.c_str()), held.implied);
    }
  }

  // The running parse is left, the first `held` of the elements open in it
  // held open here; the next begins at the data's byte `next`, with the
  // prefix read before it.
  void leave(htmlParserCtxtPtr parser, int held, qsizetype next, const QByteArray& prefix) {
    if (parser) {
      hold(parser, 0, std::min(held, parser->nameNr));
      dropped_ = parser->depth;
      xmlStopParser(parser);
    }
    nextFrom_ = next;
    nextPrefix_ = prefix;
    left_ = true;
  }

  // After the data was cut (see read), the parser's next report leaves the
  // parse at the cut: the start of the tag cut, which the next parse begins
  // again with the attributes not yet read; or, where the parser drops that
  // tag (a second <body>, say), anything, the next parse reading the rest of
  // its attributes as those of an element that changes nothing.
  // (The elements open at the cut are held open. The next parse begins
  // within a body, as the tag stood: a script or a style sheet at the start
  // of markup would go in a head of the parser's own, which the end tag
  // </head> in it would close.)
  bool leftAtCut(htmlParserCtxtPtr parser, const xmlChar* started = nullptr) {
    if (!cut_) return false;
    // (After a tag dropped, the tag started is the one cut unless it begins
    // past the cut.)
    const bool cutStarted = started && !(dropping_ && startsAfterCut(parser, started));
    const QByteArray tag = cutStarted ? reinterpret_cast<const char*>(started) : "span";
    leave(parser, openAtCut_, cutAt_, "<body><" + tag + ' ');
    return true;
  }

  bool startsAfterCut(htmlParserCtxtPtr parser, const xmlChar* name) const {
    const qsizetype end = std::min<qsizetype>(at(parser), data_.size());
    if (end <= cutAt_) return false;
    const QByteArray read = data_.sliced(cutAt_, end - cutAt_).toLower();
    return read.contains(QByteArray("<") + reinterpret_cast<const char*>(name));
  }

  static Reader& of(void* ctx) { return *static_cast<Reader*>(static_cast<htmlParserCtxtPtr>(ctx)->_private); }

  // The reader of a report of the parser (`started`: of the start of that
  // element), none where the parse is left.
  static Reader* reported(void* ctx, const xmlChar* started = nullptr) {
    Reader& r = of(ctx);
    auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
    if (r.left_ || r.leftAtCut(parser, started)) return nullptr;
    r.dropping_ = false;
    r.attributesAtEvent_ = parser->maxatts;
    r.here_ = r.spaceAt(parser->nameNr);
    return &r;
  }

  // The white space of the element in the parser's list at `slot`, of the
  // one it stands within and of the text within the latest open (the
  // elements held open lie within the parser's first two).
  Space spaceOf(int slot) const {
    return slot >= 0 && std::size_t(slot) < spaces_.size() ? spaces_[slot] : Space::Collapse;
  }
  Space spaceAround(int slot) const {
    if ((slot == 0 || slot == 2) && !held_.empty()) return held_.back().space;
    return spaceOf(slot - 1);
  }
  Space spaceAt(int open) const { return open > 2 || held_.empty() ? spaceOf(open - 1) : held_.back().space; }

  // Where the content of a template that starts at `from` ends, as a
  // browser reads it: after the end tag that closes the template (the
  // templates within it closed by theirs), or at the data's end. No tag
  // lies in a comment or in the text of a script, a title and the like,
  // and after a <plaintext> all is text.
  qsizetype afterTemplate(qsizetype from) const {
    const QByteArrayView data(data_);
    int open = 1;
    for (qsizetype at = from; (at = data.indexOf('<', at)) >= 0;) {
      if (data.sliced(at).startsWith("<!--")) {
        at = afterComment(at + 4);
        continue;
      }
      const bool endTag = byteAt(at + 1) == '/';
      const qsizetype nameAt = at + 1 + endTag;
      if (!letter(byteAt(nameAt))) {
        // "<!", "<?" and "</" not before a name begin a comment to the first
        // '>'; a '<' before anything else is text.
        const char next = byteAt(at + 1);
        const qsizetype greater = next == '!' || next == '?' || endTag ? data.indexOf('>', at) : at;
        if (greater < 0) return data.size();
        at = greater + 1;
        continue;
      }
      qsizetype nameEnd = nameAt;
      while (nameEnd < data.size() && !blank(data[nameEnd]) && data[nameEnd] != '/' && data[nameEnd] != '>')
        ++nameEnd;
      const std::string name = trimmedLower(std::string_view(data.data() + nameAt, nameEnd - nameAt));
      at = afterTag(nameEnd);
      if (name == "template" && (endTag ? --open : ++open) == 0) return at;
      if (endTag) continue;
      if (name == "plaintext") return data.size();
      if (among(kRawText, name)) at = afterEndTag(at, name);
    }
    return data.size();
  }

  // After the comment whose text starts at `from`: after its "-->" (or its
  // "--!>", or a '>' or "->" at once), or at the data's end.
  qsizetype afterComment(qsizetype from) const {
    const QByteArrayView data(data_);
    if (byteAt(from) == '>') return from + 1;
    if (byteAt(from) == '-' && byteAt(from + 1) == '>') return from + 2;
    for (qsizetype at = from; (at = data.indexOf("--", at)) >= 0; ++at) {
      if (byteAt(at + 2) == '>') return at + 3;
      if (byteAt(at + 2) == '!' && byteAt(at + 3) == '>') return at + 4;
    }
    return data.size();
  }

  // After the '>' of a tag whose attributes start at `from` (a '>' within
  // an attribute's quotes is the value's), or at the data's end.
  qsizetype afterTag(qsizetype from) const {
    const QByteArrayView data(data_);
    const auto skipBlanks = [&](qsizetype& at) {
      while (at < data.size() && blank(data[at])) ++at;
    };
    for (qsizetype at = from; at < data.size();) {
      if (data[at] == '>') return at + 1;
      if (blank(data[at]) || data[at] == '/') {
        ++at;
        continue;
      }
      // An attribute: its name (whose first character may be '='), then
      // perhaps a value.
      for (++at; at < data.size() && !blank(data[at]) && data[at] != '/' && data[at] != '>' && data[at] != '=';) ++at;
      skipBlanks(at);
      if (at >= data.size() || data[at] != '=') continue;
      ++at;
      skipBlanks(at);
      if (at < data.size() && (data[at] == '"' || data[at] == '\'')) {
        const qsizetype quote = data.indexOf(data[at], at + 1);
        if (quote < 0) return data.size();
        at = quote + 1;
      } else {
        while (at < data.size() && !blank(data[at]) && data[at] != '>') ++at;
      }
    }
    return data.size();
  }

  // After the end tag of the element `name` (in lower case) whose text
  // starts at `from` (a title's, a script's ...), or at the data's end.
  qsizetype afterEndTag(qsizetype from, const std::string& name) const {
    const QByteArrayView data(data_);
    const qsizetype length = qsizetype(name.size());
    for (qsizetype at = from; (at = data.indexOf("</", at)) >= 0; at += 2) {
      const char next = byteAt(at + 2 + length);
      if (data.size() - at - 2 >= length &&
          data.sliced(at + 2, length).compare(QByteArrayView(name.data(), length), Qt::CaseInsensitive) == 0 &&
          (blank(next) || next == '/' || next == '>'))
        return afterTag(at + 2 + length);
    }
    return data.size();
  }

  // Where the parser stands, as a byte of the data (before from_: of the
  // prefix), and the byte there.
  qsizetype at(void* ctx) const { return start_ + xmlByteConsumed(static_cast<htmlParserCtxtPtr>(ctx)); }
  char byteAt(qsizetype at) const {
    if (at < from_) return at < start_ ? 0 : prefix_.at(at - start_);
    return at < data_.size() ? data_.at(at) : 0;
  }

  static void started(void* ctx, const xmlChar* name, const xmlChar** attributes) {
    auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
    of(ctx).most_.openElements = std::max(of(ctx).most_.openElements, parser->nameNr);
    Reader* reader = reported(ctx, name);
    if (reader == nullptr) return;
    Reader& r = *reader;
    // A title's text is, to a browser, text to its end tag, markup and all,
    // and it shows none of it; a template's content is read to its own end
    // tag, whatever it leaves open or closes, and shows nothing either: the
    // parse is left, the elements open within which the title or the
    // template stands held open, and the next begins after the end tag.
    if (named(name, "title") || named(name, "template")) {
      const qsizetype content = std::max(r.at(ctx), r.from_);
      const qsizetype after = named(name, "title") ? r.afterEndTag(content, "title") : r.afterTemplate(content);
      r.leave(parser, parser->nameNr - 1, after, "<body>");
      return;
    }
    // (The element started is the parser's last open.)
    const int slot = parser->nameNr - 1;
    Space space = named(name, "pre") ? Space::Keep : Space::Inherit;
    if (const std::optional<Space> styled = styledSpace(attributes)) space = *styled;
    if (slot >= 0) {
      if (r.spaces_.size() <= std::size_t(slot)) r.spaces_.resize(slot + 1);
      r.spaces_[slot] = space == Space::Inherit ? r.spaceAround(slot) : space;
    }
    r.preStart_ = false;
    if (r.implied(parser->name)) return;
    if (named(name, "br"))
      r.lines_.lineBreak();
    else if (named(name, "hr"))
      r.lines_.emptyLine();
    else if (among(kBlocks, name))
      r.lines_.blockEdge();
    if (among(kHidden, name)) ++r.hidden_;
    r.preStart_ = named(name, "pre");
    if (parser->nameNr >= 2 * kMostOpenElements) {
      const int held = parser->nameNr - kMostOpenElements - 2;
      r.hold(parser, 2, held);
      std::move(parser->nameTab + 2 + held, parser->nameTab + parser->nameNr, parser->nameTab + 2);
      std::move(r.spaces_.begin() + 2 + held, r.spaces_.begin() + parser->nameNr, r.spaces_.begin() + 2);
      parser->nameNr -= held;
    }
  }

  static void ended(void* ctx, const xmlChar* name) {
    Reader* reader = reported(ctx);
    if (reader == nullptr) return;
    Reader& r = *reader;
    auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
    // (The element the parser closes is still its last open.) The elements
    // held open lie within its first two (html and body, or head).
    if (parser->nameNr <= 2) r.closeHeld(0);
    r.end(name, r.implied(parser->name));
  }

  void end(const xmlChar* name, bool implied) {
    preStart_ = false;
    if (implied) return;
    if (among(kBlocks, name)) lines_.blockEdge();
    if (among(kHidden, name) && hidden_ > 0) --hidden_;
  }

  static void error(void* ctx, xmlErrorPtr e) {
    Reader& r = of(ctx);
    if (r.left_ || r.cut_ || e->str1 == nullptr) return;
    // "misplaced <body> tag": the parser drops the start tag it reads.
    const auto* name = reinterpret_cast<const xmlChar*>(e->str1);
    if (e->code == XML_HTML_STRUCURE_ERROR && (named(name, "html") || named(name, "head") || named(name, "body")))
      r.dropping_ = true;
    // "Unexpected end tag": an end tag that closes no element the parser
    // has open (not "script embeds close tag", told of the one it reads).
    auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
    if (e->code != XML_ERR_TAG_NAME_MISMATCH || e->str2 != nullptr || xmlStrEqual(name, parser->name)) return;
    const auto held = r.heldAt_.find(e->str1);
    if (held == r.heldAt_.end() || held->second.empty()) return;
    const std::size_t at = held->second.back();
    while (parser->nameNr > 2) {
      const xmlChar* open = parser->nameTab[--parser->nameNr];
      r.end(open, r.implied(open));
    }
    parser->name = parser->nameNr > 0 ? parser->nameTab[parser->nameNr - 1] : nullptr;
    r.closeHeld(at);
  }

  static void characters(void* ctx, const xmlChar* chars, int length) {
    Reader* reader = reported(ctx);
    if (reader == nullptr) return;
    Reader& r = *reader;
    const char* s = reinterpret_cast<const char*>(chars);
    const char* end = s + length;
    // A declaration other than a comment or a DOCTYPE (a word processor's
    // <![if !supportLists]>, a <![CDATA[...]]>) is, as in a browser, a
    // comment to its first '>'; the parser gives it as text, its '<' alone
    // while it stands at it, then the rest. Which a '<' before "<!" is, the
    // parser's of a declaration or an entity's, shows next: the rest, or
    // the markup at the "<!" (a comment, a DOCTYPE or another '<').
    const qsizetype at = r.at(ctx);
    if (r.lessThan_ >= 0 && *s == '!') {
      r.declarationEnd_ = r.firstGreater(r.lessThan_);
      r.lessThan_ = -1;
    }
    r.lessThanIsText();
    if (length == 1 && *s == '<' && r.byteAt(at) == '<' && r.byteAt(at + 1) == '!') {
      r.lessThan_ = at;
      return;
    }
    // (Text read from the data ends where the parser stands, or a byte
    // before it in a long text, which the parser gives in parts; its '>'
    // may have ended a tag.)
    if (r.declarationEnd_ >= 0 && at - length <= r.declarationEnd_) {
      s = std::find(s, end, '>');
      if (s == end) return;
      ++s;
    }
    r.declarationEnd_ = -1;
    // A numeric reference from 128 to 159 stands, as in a browser, for the
    // character that byte is in Windows-1252 (a word processor's quotes and
    // dashes), where the parser gives the control character of that number:
    // a character given alone whose last byte is not the data's before the
    // parser.
    const auto byte = [&](int i) { return static_cast<unsigned char>(s[i]); };
    if (end - s == 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F && r.byteAt(at - 1) != s[1]) {
      const QByteArray character = QString(QChar(windows1252(byte(1)))).toUtf8();
      r.text(character.constData(), character.constData() + character.size());
      return;
    }
    r.text(s, end);
  }

  void lessThanIsText() {
    if (lessThan_ < 0) return;
    lessThan_ = -1;
    const char lessThan = '<';
    text(&lessThan, &lessThan + 1);
  }

  // The first '>' in the data after `from` (the data's size where none).
  // The last found is kept, so that the data is looked through about once
  // however many declarations look.
  qsizetype firstGreater(qsizetype from) {
    const auto first = [&](qsizetype to) { return std::find(data_.begin() + from, data_.begin() + to, '>') - data_.begin(); };
    if (from < lookedFrom_) {
      const qsizetype before = first(lookedFrom_);
      return before < lookedFrom_ ? before : greater_;
    }
    if (from > greater_) greater_ = first(data_.size());
    lookedFrom_ = from;
    return greater_;
  }

  void text(const char* s, const char* end) {
    if (hidden_ > 0) return;
    // A line feed right after <pre> is the markup's, not the text's.
    if (preStart_ && s < end && *s == '\n') ++s;
    preStart_ = false;
    // Of the controls, the tab and the line feed alone reach the text: a CR
    // (one a reference gives: those of the markup were made line feeds) is
    // a blank as a space is, a form feed a blank where blanks collapse and
    // nothing where they are kept, any other (C0, DEL, C1) nothing, as a
    // paste of plain text has it (keptWhenPasted).
    shown_.clear();
    for (; s < end; ++s) {
      const auto c = static_cast<unsigned char>(*s);
      if (c == '\r') {
        shown_ += ' ';
      } else if (c == '\f' || (c == 0xEF && std::string_view(s, end).starts_with(kFormFeed))) {
        if (here_ != Space::Keep) shown_ += '\f';
        if (c != '\f') s += kFormFeed.size() - 1;
      } else if (c == 0xC2 && end - s > 1) {
        // (A character from U+0080 to U+00BF: its second byte is its number.)
        if (keptWhenPasted(static_cast<unsigned char>(s[1]))) shown_ += char(c);
        else ++s;
      } else if (c >= 0x80 || keptWhenPasted(c)) {
        shown_ += char(c);
      }
    }
    s = shown_.data();
    end = s + shown_.size();
    if (here_ == Space::Keep) {
      while (s < end) {
        const char* lineEnd = std::find(s, end, '\n');
        if (lineEnd > s) lines_.text(s, lineEnd - s);
        if (lineEnd < end) lines_.lineBreak();
        s = lineEnd < end ? lineEnd + 1 : end;
      }
      return;
    }
    // (Blanks collapse; with pre-line, not the line feeds among them.)
    const char* lineEnd = here_ == Space::Lines ? std::find(s, end, '\n') : end;
    while (s < end) {
      const char* word = std::find_if_not(s, lineEnd, blank);
      if (word > s) lines_.blanks();
      const char* wordEnd = std::find_if(word, lineEnd, blank);
      if (wordEnd > word) lines_.text(word, wordEnd - word);
      s = wordEnd;
      if (s == lineEnd && lineEnd < end) {
        lines_.lineBreak();
        lineEnd = std::find(++s, end, '\n');
      }
    }
  }

  // Gives the parser the prefix, then the data. Within a start tag whose
  // attributes have outgrown the most (the parser's list of them grew since
  // its last report), the data ends where the parser asks for more before
  // an attribute: it reads to the end of what it has and reports the tag.
  // (It asks before an attribute with at least a few bytes left and a blank
  // or a quote behind; within a name, a value or an entity, with a byte or
  // two left, or behind the '&' or the name of an entity.)
  static int read(void* context, char* buffer, int length) {
    Reader& r = *static_cast<Reader*>(context);
    // (The names read stay in the dictionaries given before.)
    r.countNames(r.parser_->dict);
    if (xmlDictSize(r.parser_->dict) >= kMostNames) {
      if (xmlDictPtr dict = xmlDictCreate()) {
        r.oldDictionaries_.push_back(r.parser_->dict);
        r.parser_->dict = dict;
        r.knowNames(dict);
      }
    }
    if (r.unreadPrefix_.isEmpty() && r.parser_->maxatts > 2 * kMostAttributes &&
        r.parser_->maxatts > r.attributesAtEvent_ && r.parser_->input->end - r.parser_->input->cur >= 4) {
      const qsizetype at = r.at(r.parser_);
      const char behind = r.byteAt(at - 1);
      if (blank(behind) || behind == '"' || behind == '\'') {
        r.cut_ = true;
        r.cutAt_ = at;
        r.openAtCut_ = r.parser_->nameNr;
        return 0;
      }
    }
    QByteArrayView& from = r.unreadPrefix_.isEmpty() ? r.unread_ : r.unreadPrefix_;
    const qsizetype n = std::min<qsizetype>(length, from.size());
    std::memcpy(buffer, from.data(), n);
    from = from.sliced(n);
    return int(n);
  }

  void countNames(xmlDictPtr dict) { most_.names = std::max(most_.names, int(xmlDictSize(dict))); }

  static xmlParserInputPtr refuse(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

  const QByteArray data_;
  htmlSAXHandler sax_;
  Lines lines_;
  HtmlReading most_;
  // The running parse: from where in the data, after what prefix.
  qsizetype from_ = 0;
  QByteArray prefix_;
  qsizetype start_ = 0;  // from_ less the prefix's length
  htmlParserCtxtPtr parser_ = nullptr;
  QByteArrayView unreadPrefix_, unread_;  // what the parser has still to read
  int attributesAtEvent_ = 0;             // the room for attributes at the parser's last event
  bool cut_ = false;                      // the data was ended within a start tag, at cutAt_
  qsizetype cutAt_ = 0;
  int openAtCut_ = 0;
  bool dropping_ = false;  // the parser drops the start tag it reads
  int dropped_ = 0;        // start tags <html>, <head>, <body> dropped, their end tags not yet
  // Where the running parse was left, and where the next begins.
  bool left_ = false;
  qsizetype nextFrom_ = 0;
  QByteArray nextPrefix_;
  std::vector<xmlDictPtr> oldDictionaries_;      // the running parse's, before the one it has
  std::unordered_set<const xmlChar*> namesRead_;  // kImplied, as its dictionaries hold them
  // Elements held open, the latest last: left out of the parser's list, or
  // open where a parse was left; and where each name stands among them.
  struct Held {
    std::string name;
    bool implied;
    Space space;
  };
  std::vector<Held> held_;
  std::unordered_map<std::string, std::vector<std::size_t>> heldAt_;
  int hidden_ = 0;  // hidden elements open
  std::vector<Space> spaces_;  // of the elements in the parser's list, in its order
  Space here_ = Space::Collapse;  // of the text the parser reads
  bool preStart_ = false;
  std::string shown_;  // the text given to text(), less what shows nothing
  qsizetype lessThan_ = -1;  // where a '<' given as text before "!" stands, not yet told text or not
  qsizetype declarationEnd_ = -1;  // the '>' of a declaration given as text that text is read within
  qsizetype lookedFrom_ = 0, greater_ = -1;  // the first '>' from lookedFrom_ on
};

}  // namespace

QString htmlText(const QString& html, HtmlReading* most) {
  // The parser takes a NUL byte for the end of the data: a NUL character
  // shows nothing, so it is left out and the text after it is read. A CR
  // LF and a lone CR are each a line feed, as a browser reads them before
  // all else.
  QString markup = formFeedsStoodIn(html);
  markup.remove(QChar(0));
  markup.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return Reader(markup.toUtf8()).text(most);
}

}  // namespace platform

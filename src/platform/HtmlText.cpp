#include "platform/HtmlText.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace platform {

namespace {

// The elements a browser lays out as blocks of their own: their starts and
// ends end a line that holds text. (Not html and body: they hold the text
// as a whole.)
constexpr std::string_view kBlocks[] = {
    "address", "article", "aside",   "blockquote", "caption", "center",  "dd",     "details",
    "dialog",  "dir",     "div",     "dl",         "dt",      "fieldset", "figcaption", "figure",
    "footer",  "form",    "h1",      "h2",         "h3",      "h4",      "h5",     "h6",
    "header",  "hgroup",  "legend",  "li",         "listing", "main",    "menu",   "nav",
    "ol",      "p",       "plaintext", "pre",      "section", "summary", "table",  "tbody",
    "td",      "tfoot",   "th",      "thead",      "tr",      "ul",      "xmp"};

// The elements whose content no reader sees as text.
constexpr std::string_view kHidden[] = {"script", "style", "title"};

template <std::size_t N>
bool among(const std::string_view (&names)[N], const xmlChar* name) {
  return std::find(std::begin(names), std::end(names), reinterpret_cast<const char*>(name)) != std::end(names);
}

bool named(const xmlChar* name, const char* what) { return std::strcmp(reinterpret_cast<const char*>(name), what) == 0; }

// Blanks HTML collapses (a no-break space is none of them).
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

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

// libxml2's HTML parser looks through the elements open at an end tag that
// closes none of them (or at a <body>), so over elements nested without end
// its time grows with the square of the markup. When this many are open it
// is stopped after the start tag that opened the last one, and a new parse
// goes on from there. The elements open then stay open here: an end tag
// that the new parse finds closing nothing ends the latest of them so named.
constexpr int kMostOpenElements = 256;

class Reader {
 public:
  explicit Reader(QByteArray utf8) : data_(std::move(utf8)) {
    std::memset(&sax_, 0, sizeof sax_);
    sax_.startElement = &Reader::started;
    sax_.endElement = &Reader::ended;
    sax_.characters = &Reader::characters;
    sax_.ignorableWhitespace = &Reader::characters;
    sax_.cdataBlock = &Reader::characters;
    // The parser tells of an end tag that closes nothing as an error, which
    // goes to serror only in a handler marked as of SAX2.
    sax_.initialized = XML_SAX2_MAGIC;
    sax_.serror = &Reader::error;
  }

  QString text() {
    // Entities from outside are refused while the markup is read.
    const xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&Reader::refuse);
    qsizetype from = 0;
    while (from < data_.size()) from = parseFrom(from);
    xmlSetExternalEntityLoader(loader);
    return lines_.result();
  }

 private:
  // Parses the data from the given byte; gives back where the next parse
  // begins (the data's end once it is all read).
  qsizetype parseFrom(qsizetype from) {
    htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
    if (ctxt == nullptr) return data_.size();
    std::memcpy(ctxt->sax, &sax_, sizeof sax_);
    ctxt->_private = this;
    htmlCtxtUseOptions(ctxt, HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                 HTML_PARSE_IGNORE_ENC | HTML_PARSE_RECOVER);
    // The parser reads the data as it goes (a parse stopped early has copied
    // little of it).
    unread_ = QByteArrayView(data_).sliced(from);
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateIO(&Reader::read, nullptr, this, XML_CHAR_ENCODING_UTF8);
    xmlParserInputPtr input = buffer ? xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_UTF8) : nullptr;
    if (input == nullptr) {
      if (buffer) xmlFreeParserInputBuffer(buffer);
      htmlFreeParserCtxt(ctxt);
      return data_.size();
    }
    inputPush(ctxt, input);
    base_ = from;
    next_ = data_.size();
    stopped_ = false;
    // The parser skips blanks before the first markup: between words they
    // are one.
    if (from > 0 && blank(data_.at(from))) lines_.blanks();
    htmlParseDocument(ctxt);
    htmlFreeParserCtxt(ctxt);
    return next_;
  }

  static Reader& of(void* ctx) { return *static_cast<Reader*>(static_cast<htmlParserCtxtPtr>(ctx)->_private); }

  static void started(void* ctx, const xmlChar* name, const xmlChar**) {
    Reader& r = of(ctx);
    if (r.stopped_) return;
    auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
    const qsizetype at = r.base_ + xmlByteConsumed(parser);
    const char c = at < r.data_.size() ? r.data_.at(at) : 0;
    // A start tag read stands at its '>' (or "/>"); the parser puts a <p>
    // of its own around text outside any element, which no browser shows.
    const bool implied = c != '>' && c != '/';
    r.preStart_ = r.declaration_ = false;
    if (named(name, "p") && implied)
      r.impliedParagraph_ = true;
    else if (named(name, "br"))
      r.lines_.lineBreak();
    else if (named(name, "hr"))
      r.lines_.emptyLine();
    else if (among(kBlocks, name))
      r.lines_.blockEdge();
    if (among(kHidden, name)) ++r.hidden_;
    if (named(name, "pre")) {
      ++r.preformatted_;
      r.preStart_ = true;
    }
    if (parser->nameNr >= kMostOpenElements && !implied && !named(name, "script") && !named(name, "style")) {
      for (int i = 0; i < parser->nameNr; ++i) ++r.heldOpen_[reinterpret_cast<const char*>(parser->nameTab[i])];
      if (r.impliedParagraph_) --r.heldOpen_["p"];
      r.impliedParagraph_ = false;
      r.next_ = at + (c == '/' ? 2 : 1);
      r.stopped_ = true;
      xmlStopParser(parser);
    }
  }

  static void ended(void* ctx, const xmlChar* name) {
    Reader& r = of(ctx);
    if (!r.stopped_) r.end(name);
  }

  void end(const xmlChar* name) {
    preStart_ = declaration_ = false;
    if (named(name, "p") && impliedParagraph_)
      impliedParagraph_ = false;
    else if (among(kBlocks, name))
      lines_.blockEdge();
    if (among(kHidden, name) && hidden_ > 0) --hidden_;
    if (named(name, "pre") && preformatted_ > 0) --preformatted_;
  }

  static void error(void* ctx, xmlErrorPtr e) {
    Reader& r = of(ctx);
    // "Unexpected end tag": an end tag that closes no element the parse
    // opened.
    if (r.stopped_ || e->code != XML_ERR_TAG_NAME_MISMATCH || e->str1 == nullptr || e->str2 != nullptr) return;
    const auto held = r.heldOpen_.find(e->str1);
    if (held == r.heldOpen_.end() || held->second == 0) return;
    --held->second;
    r.end(reinterpret_cast<const xmlChar*>(e->str1));
  }

  static void characters(void* ctx, const xmlChar* chars, int length) {
    Reader& r = of(ctx);
    if (r.stopped_) return;
    const char* s = reinterpret_cast<const char*>(chars);
    const char* end = s + length;
    // A declaration other than a comment or a DOCTYPE (a word processor's
    // <![if !supportLists]>, a <![CDATA[...]]>) is, as in a browser, a
    // comment to its first '>'; the parser gives it as text, its '<' alone.
    if (length == 1 && *s == '<') {
      const qsizetype at = r.base_ + xmlByteConsumed(static_cast<htmlParserCtxtPtr>(ctx));
      if (at + 1 < r.data_.size() && r.data_.at(at) == '<' && r.data_.at(at + 1) == '!') {
        r.declaration_ = true;
        return;
      }
    }
    if (r.declaration_) {
      s = std::find(s, end, '>');
      if (s == end) return;
      r.declaration_ = false;
      ++s;
    }
    if (r.hidden_ > 0) return;
    if (r.preformatted_ > 0) {
      // A line feed right after <pre> is the markup's, not the text's.
      if (r.preStart_ && s < end && *s == '\n') ++s;
      r.preStart_ = false;
      while (s < end) {
        const char* lineEnd = std::find(s, end, '\n');
        if (lineEnd > s) r.lines_.text(s, lineEnd - s);
        if (lineEnd < end) r.lines_.lineBreak();
        s = lineEnd < end ? lineEnd + 1 : end;
      }
      return;
    }
    r.preStart_ = false;
    while (s < end) {
      const char* word = std::find_if_not(s, end, blank);
      if (word > s) r.lines_.blanks();
      const char* wordEnd = std::find_if(word, end, blank);
      if (wordEnd > word) r.lines_.text(word, wordEnd - word);
      s = wordEnd;
    }
  }

  static int read(void* context, char* buffer, int length) {
    QByteArrayView& unread = static_cast<Reader*>(context)->unread_;
    const qsizetype n = std::min<qsizetype>(length, unread.size());
    std::memcpy(buffer, unread.data(), n);
    unread = unread.sliced(n);
    return int(n);
  }

  static xmlParserInputPtr refuse(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

  const QByteArray data_;
  htmlSAXHandler sax_;
  Lines lines_;
  qsizetype base_ = 0;  // the data's byte at which the running parse began
  qsizetype next_ = 0;  // where the next parse begins
  QByteArrayView unread_;  // what the running parse has still to read
  bool stopped_ = false;
  // Elements open when a parse was stopped, by name.
  std::map<std::string, int, std::less<>> heldOpen_;
  int hidden_ = 0;  // hidden elements open
  int preformatted_ = 0;
  bool preStart_ = false;
  bool impliedParagraph_ = false;
  bool declaration_ = false;  // within a declaration given as text
};

}  // namespace

QString htmlText(const QString& html) {
  // The parser takes a NUL byte for the end of the data: a NUL character
  // shows nothing, so it is left out and the text after it is read.
  QString markup = html;
  markup.remove(QChar(0));
  return Reader(markup.toUtf8()).text();
}

}  // namespace platform

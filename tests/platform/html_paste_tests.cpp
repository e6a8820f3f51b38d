// A paste of HTML alone into a text area brings the HTML's text: the words,
// a line break at the end of each block that more text follows, no line
// break after the last one, in the area's own line breaks; it opens no file
// the markup names, and markup nested a megabyte deep arrives whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringEncoder>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Controls.h"
#include "platform/HtmlText.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

namespace {
// Pastes the HTML, alone on the clipboard as bytes (as another program
// puts it there), with Ctrl+V at the end of the area's text.
void pasteHtml(TextArea& area, const QByteArray& html) {
  auto* data = new QMimeData;
  data->setData("text/html", html);
  QGuiApplication::clipboard()->setMimeData(data);
  area.moveCursor(QTextCursor::End);
  QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
}

// Tells whether anyone opens a FIFO for reading while it lives: a thread
// keeps trying to open it for writing without waiting, which succeeds only
// while a reader has it open, and then closes it again, so that a reader
// waiting in open() goes on, reads an empty file and no test hangs.
class FifoWatch {
 public:
  explicit FifoWatch(const QString& path) : path_(QFile::encodeName(path)) {
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
    if (!made_) return;
    thread_ = std::thread([this] {
      while (!stop_) {
        if (const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
          opened_ = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~FifoWatch() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool made() const { return made_; }
  bool opened() const { return opened_; }

 private:
  const QByteArray path_;
  bool made_ = false;
  std::atomic<bool> stop_ = false, opened_ = false;
  std::thread thread_;
};

// The words w0, w1, ...
QStringList words(int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << QStringLiteral("w%1").arg(i);
  return out;
}

// 300 elements nested, a word after each start tag, then each end tag and
// a word after it; without an element, the words alone.
QString deep(const QString& element, const QString& blank) {
  QStringList starts, ends;
  for (int i = 0; i < 300; ++i) {
    starts << QStringLiteral("a%1").arg(i);
    ends << QStringLiteral("b%1").arg(i);
  }
  if (element.isEmpty()) return (starts + ends).join(blank);
  return "<" + element + ">" + starts.join(blank + "<" + element + ">") + blank + "</" + element + ">" +
         ends.join(blank + "</" + element + ">");
}

// 300 times a word in a paragraph in a <span> that is never closed, and a
// word after the paragraph; without markup, the words as the area holds them.
QString paragraphsInSpans(bool markup) {
  QStringList out;
  for (int i = 0; i < 300; ++i) out << QString(markup ? "<span><p>w%1</p>x%1" : "w%1\nx%1").arg(i);
  return out.join(markup ? " " : "\n");
}

// Attributes whose values hold blanks, quotes and '>', an entity, a
// character of two bytes.
QString attributes(int count) {
  QStringList out;
  for (int i = 0; i < count; ++i)
    out << (i % 2 ? QStringLiteral("a%1=\"if (x > %1) say('&amp;\u00E9')\"") : QStringLiteral("b%1='%1'")).arg(i);
  return out.join(' ');
}

// Markup a megabyte long of numbered words, each in an element that is
// never closed; the words as the area should hold them.
struct Nested {
  QString html, text;
};
Nested nested(const QString& element, const QString& between) {
  Nested out;
  for (int i = 0; out.html.size() < (1 << 20); ++i) {
    const QString word = QStringLiteral("w%1").arg(i);
    out.html += QStringLiteral("<%1>%2 ").arg(element, word);
    out.text += (i ? between : QString()) + word;
  }
  return out;
}
}  // namespace

class HtmlPasteTests : public QObject {
  Q_OBJECT
 private slots:
  void pastedHtmlBringsItsText_data() {
    QTest::addColumn<QByteArray>("html");  // as the clipboard holds it
    QTest::addColumn<QString>("text");     // "\n" for the area's own line break
    const auto row = [](const char* name, const QString& html, const QString& text) {
      QTest::newRow(name) << html.toUtf8() << text;
    };
    row("paragraphs", "<p>one</p><p>two</p>", "one\ntwo");
    row("line breaks", "one<br>two<br><br>three", "one\ntwo\n\nthree");
    row("lists", "<ul><li>one</li><li>two<ol><li>inner</li></ol></li></ul>after", "one\ntwo\ninner\nafter");
    row("table", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", "a\nb\nc\nd");
    row("blocks in a block", "<div>one<div>two</div>three</div>", "one\ntwo\nthree");
    row("entities", "x&nbsp;&amp;&lt;y&gt; caf&eacute; &#x263A;&#233;",
        QString::fromUtf8("x\u00A0&<y> caf\u00E9 \u263A\u00E9"));
    // The numbers 128 to 159 stand for the characters of Windows-1252, as
    // older word processors write them; a control character shows nothing.
    row("references of Windows-1252",
        "It&#146;s &#147;q&#148; &#150; &#151; &#128;&#x92;&#X9c;&#129; <b>\u0092</b>",
        QString::fromUtf8("It\u2019s \u201Cq\u201D \u2013 \u2014 \u20AC\u2019\u0153"));
    // No control character but the tab and the line feed reaches the area,
    // however the markup gives it: as a reference (those 128 to 159 that
    // Windows-1252 leaves controls), as a character of UTF-8 or UTF-16, as
    // a byte of Windows-1252; where blanks are kept too.
    row("references of controls",
        "a&#127;b &#129;&#141;&#143;&#144;&#157;c &#x85;&#X8D;&#x9d;d <pre>&#127;e&#x81;f\t&#13;g</pre>",
        QString::fromUtf8("ab c \u2026d\nef\t g"));
    QTest::newRow("controls in UTF-8")
        << QByteArray("<p>a\x01" "b\x0B\x1F\x7F\xC2\x80\xC2\x85" "c\xC2\x9F</p><pre>d\x7F\x0C\x08" "e\xC2\x9D\tf</pre>")
        << QString("abc\nde\tf");
    QTest::newRow("controls in UTF-16")
        << QByteArray(QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)
                          .encode(QStringLiteral("<p>a\u007Fb\u0085c\u0092d</p>")))
        << QString("abcd");
    QTest::newRow("controls of Windows-1252")
        << QByteArray("<meta charset=windows-1252><p>a\x81" "b\x8D" "c\x8F\x90" "d\x9D" "e\x7F\x92</p>"
                      "<pre>\x81" "f\x9D</pre>")
        << QString::fromUtf8("abcde\u2019\nf");
    // A '<' written as an entity right before a comment or a declaration
    // is text.
    // A declaration ends at its first '>', though an end tag holds it.
    row("declaration ending in an end tag", "<table><tr><td>a<!</p>b c>d", "ab c>d");
    row("less-than before a declaration", "a&lt;<!-- c -->!b &#60;<![if x]>c>d", "a<!b <c>d");
    row("white space", "  lead   spaces\n\n and\ttabs  ", "lead spaces and tabs");
    // A form feed, written or by reference, is white space: a blank where
    // blanks collapse, nothing where they are kept (as the other controls).
    // A reference to another number is no form feed.
    row("form feeds", "a\fb c&#12;d e&#x0C;f g&#0012h &#xc;\f i \f&#12; j&#120;&#124;k",
        "a b c d e f g h i jx|k");
    row("form feeds where line breaks are kept",
        "<div style=\"white-space: pre-line\">a\f\nb &#12; c</div><pre>d\f&#12;e \ff</pre>"
        "<p style='white-space: pre-wrap'>g&#12;\fh</p>",
        "a\nb c\nde f\ngh");
    // Text before any tag, longer than the parser gives at once.
    row("2,000 words before a tag", words(2000).join(' ') + "<p>end", words(2000).join(' ') + "\nend");
    row("preformatted", "<pre>\n  x  y\n\tz</pre>after", "  x  y\n\tz\nafter");
    // A CR, alone or before a line feed, is a line break wherever line
    // breaks are kept (right after <pre>, the markup's).
    row("preformatted, CRs", "<pre>\r\n a\rb\r\n\r c</pre>d", " a\nb\n\n c\nd");
    for (const char* space : {"pre", "pre-wrap", "break-spaces"})
      QTest::addRow("white-space: %s, CRs", space)
          << QStringLiteral("<div style=\"white-space: %1\">a\r b\r\n\r\tc</div>d").arg(space).toUtf8()
          << QString("a\n b\n\n\tc\nd");
    row("white-space: pre-line, CRs", "<div style=\"white-space: pre-line\">a \r b\r\n\r c</div>d", "a\nb\n\nc\nd");
    // A style's white-space keeps line breaks and blanks as <pre> does
    // (pre, pre-wrap), or the line breaks alone (pre-line); the elements
    // within inherit it, unless their own style says otherwise.
    row("white-space: pre", "<div style=\"color: red; white-space: pre\">  x  y\n\t<b>z</b></div>after",
        "  x  y\n\tz\nafter");
    row("white-space: pre-wrap and pre-line",
        "<span style='white-space:PRE-WRAP'>a  b\nc</span>  d <p style=\"font-size: 10pt; white-space: pre-line\">"
        "  e   f  \n  g</p>",
        "a  b\nc d\ne f\ng");
    row("white-space: normal within <pre>",
        "<pre>a  <span style=\"white-space: normal /* pre */; x: y\">b   c\nd</span>  e</pre>", "a  b c d  e");
    row("script and style",
        "a<script>if (a < b) document.write('</p>')</script><style>p { color: red }</style>b", "ab");
    // A title is text to its end tag, markup and all, and shows nothing; a
    // template's content shows nothing either.
    row("title holding a table, a division and a cell",
        "<p>alpha</p><title>A <table> B <div><td> C</TITLE ><p>beta gamma</p>", "alpha\nbeta gamma");
    row("title never ended", "<p>alpha</p><title>A </p><p>B", "alpha");
    row("template", "<p>alpha</p><template><p>A</p><table><tr><td>B</td></tr></table></template><p>beta</p>",
        "alpha\nbeta");
    // ... whatever its content leaves open or closes: the text after its
    // end shows. (Its own templates end at theirs; a comment or a script
    // in it holds no end tag.)
    row("template holding an open <div>", "<p>alpha</p><template><div>A</template><p>beta</p>", "alpha\nbeta");
    row("template holding an open <td>", "<p>alpha</p><template><td>A</template>beta", "alpha\nbeta");
    row("template holding an open <table>", "<p>alpha</p><template><table><tr><td>A</template>beta",
        "alpha\nbeta");
    row("template holding a </div>", "<div>alpha <template></div>A</template> beta</div>gamma",
        "alpha beta\ngamma");
    row("templates in a template",
        "alpha<template><template><div>A</template>B<script>\"</template>\"</script><!-- </template> -->"
        "<p title=\"1 > 0 </template>\">C</TEMPLATE >beta",
        "alphabeta");
    row("word processor",
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head><meta http-equiv=Content-Type "
        "content=\"text/html; charset=utf-8\"><title>Doc</title><style><!-- p.MsoNormal {margin:0in;} --></style>"
        "</head><body lang=EN-US><!--StartFragment--><p class=MsoNormal>Hello <b>world</b><o:p></o:p></p>\r\n"
        "<p class=MsoListParagraph style='mso-list:l0 level1 lfo1'><![if !supportLists]><span>1.<span "
        "style='font:7.0pt \"Times New Roman\"'>&nbsp;&nbsp;&nbsp; </span></span><![endif]>Item one<o:p></o:p>"
        "</p><!--EndFragment--></body></html>",
        QString::fromUtf8("Hello world\n1.\u00A0\u00A0\u00A0 Item one"));
    // Bytes decoded as a browser decodes them: a page that names UTF-16 or
    // UTF-32 (which the <meta> itself, in ASCII, cannot be) as UTF-8, one
    // that names Latin-1 as Windows-1252.
    row("UTF-8 under a <meta> of UTF-16", "<meta charset=\"utf-16\"><p>caf\u00E9 It\u2019s</p>",
        QString::fromUtf8("caf\u00E9 It\u2019s"));
    row("UTF-8 under a <meta> of UTF-32",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-32\"><p>caf\u00E9</p>",
        QString::fromUtf8("caf\u00E9"));
    QTest::newRow("Windows-1252 under a <meta> of ISO-8859-1")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
                      "<p>It\x92s caf\xE9 \x93q\x94</p>")
        << QString::fromUtf8("It\u2019s caf\u00E9 \u201Cq\u201D");
    QTest::newRow("Windows-1252 under a <meta> of latin1")
        << QByteArray("<head><META charset=latin1></head><p>\x80 \x96") << QString::fromUtf8("\u20AC \u2013");
    // Deeper than the parser is let go without starting afresh, a word
    // after each start and end tag.
    row("300 blocks deep", deep("div", ""), deep("", "\n"));
    row("300 elements deep", deep("b", " "), deep("", " "));
    row("preformatted, 300 elements deep", "<pre>" + QString("<b>\n  x").repeated(300) + "</pre>",
        QString("\n  x").repeated(300));
    row("white-space: pre, 600 elements deep",
        "<div style=\"white-space: pre\">" + QString("<b>\n  x").repeated(600) + "</div>  y",
        QString("\n  x").repeated(600) + "\ny");
    // Paragraphs each deeper than the last: the words before and after a
    // paragraph's end stay apart however deep it lies.
    row("paragraphs 300 elements deep", paragraphsInSpans(true), paragraphsInSpans(false));
    // A paragraph's end 600 elements deep closes a list within it (which
    // ends a line) though the paragraph was the parser's own.
    row("paragraph ending 600 elements deep", "d" + QString("<b>").repeated(600) + "<ul>c</p>p", "d\nc\np");
    // ... a title there is text to its end tag; and a head's end closes
    // them all: the text after shows.
    row("title 600 elements deep", "a" + QString("<i>").repeated(600) + "<title>t<i></p></title>b", "ab");
    row("head closed 600 elements deep", "<title>t</title>" + QString("<i>").repeated(600) + "</head>b", "b");
    // A start tag of more attributes than the parser is let read in one
    // parse: the tag still holds its text, or hides it.
    row("1,000 attributes", "x<p " + attributes(1000) + ">words</p>after", "x\nwords\nafter");
    row("1,000 attributes of a script",
        "x<script " + attributes(1000) + ">if (a < b) document.write('</p>')</script>y", "xy");
    row("1,000 attributes of a script after a second body",
        "<body>x<body><script " + attributes(1000) + ">if (a < b) say(1)</script>y", "xy");
    row("1,000 attributes, then a title and </html> after a second body",
        "<body>x<body><p " + attributes(1000) + ">y<title>t</html>u", "x\ny");
    row("1,000 attributes of a script that holds </head>",
        "x<script " + attributes(1000) + "></head>if (a < b) say(1)</script>y", "xy");
  }
  void pastedHtmlBringsItsText() {
    QFETCH(QByteArray, html);
    QFETCH(QString, text);
    testsupport::TestEnv env;
    TextArea area;
    area.setReadOnly(false);
    area.setText("Before\r");  // written with carriage returns
    pasteHtml(area, html);
    QCOMPARE(area.text(), "Before\r" + QString(text).replace('\n', '\r'));
  }

  // Markup that names a file as a style sheet, an imported one, a DTD, a
  // background and a picture: the file is never opened.
  void pastedHtmlOpensNoFileItNames() {
    testsupport::TestEnv env;
    const QString fifo = env.home() + "/sheet.css";
    FifoWatch watch(fifo);
    QVERIFY(watch.made());
    const QString url = "file://" + fifo;
    TextArea area;
    area.setReadOnly(false);
    pasteHtml(area, QStringLiteral("<!DOCTYPE html SYSTEM \"%1\"><html><head>"
                                   "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">"
                                   "<style>@import url(%1); @import \"%1\";</style></head>"
                                   "<body><p style=\"background-image: url(%1)\">words</p><img src=\"%1\">"
                                   "</body></html>")
                        .arg(url)
                        .toUtf8());
    QCOMPARE(area.text(), QString("words"));
    QVERIFY(!watch.opened());
    // The watch sees a reader.
    QFile reader(fifo);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    // (The reader's open returns as the writer's does, a moment before
    // the watch notes it.)
    QTRY_VERIFY_WITH_TIMEOUT(watch.opened(), testsupport::kWaitBound);
  }

  // A megabyte of elements nested without end arrives word for word (its
  // speed: bench_html_paste).
  void aMegabyteNestedArrivesWhole_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("between");  // the words
    QTest::newRow("<b>") << "b" << " ";
    QTest::newRow("<div>") << "div" << "\n";
  }
  void aMegabyteNestedArrivesWhole() {
    QFETCH(QString, element);
    QFETCH(QString, between);
    testsupport::TestEnv env;
    const Nested markup = nested(element, between);
    TextArea area;
    area.setReadOnly(false);
    pasteHtml(area, markup.html.toUtf8());
    QCOMPARE(area.text(), markup.text);
  }

  // libxml2's parser looks, at an end tag that closes nothing, through the
  // elements open; at each attribute, through the tag's attributes read so
  // far; at each name, through a dictionary of the names it has read, whose
  // table stops growing. Markup of each shape, long enough that the parser
  // left alone would hold tens of times the most the reader lets it hold,
  // is read to its end with the parser's lists kept short (the time:
  // bench_html_paste).
  void readingKeepsTheParsersListsShort_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("end");  // of the text
    QString divs, strays, tag, names;
    for (int i = 0; i < 20000; ++i) {
      divs += QStringLiteral("<div>w%1 ").arg(i);
      strays += QStringLiteral("</p>x%1 ").arg(i);
      tag += QStringLiteral("a%1=1 ").arg(i);
    }
    for (int i = 0; i < 30000; ++i) names += QStringLiteral("<p a%1=1>w%1 </x%1>").arg(i);
    QTest::newRow("20,000 <div>s nested, then 20,000 stray </p>s") << divs + strays << "x19999";
    QTest::newRow("one tag of 20,000 attributes") << "<p " + tag + ">words</p>" << "words";
    QTest::newRow("60,000 names, all new") << names << "w29999";
  }
  void readingKeepsTheParsersListsShort() {
    QFETCH(QString, html);
    QFETCH(QString, end);
    HtmlReading most;
    QVERIFY(htmlText(html, &most).endsWith(end));
    QVERIFY2(most.openElements <= 1000, qPrintable(QString::number(most.openElements)));
    QVERIFY2(most.attributes <= 2000, qPrintable(QString::number(most.attributes)));
    QVERIFY2(most.names <= 10000, qPrintable(QString::number(most.names)));
  }
};

QUORVANE_TEST(HtmlPasteTests)
#include "html_paste_tests.moc"

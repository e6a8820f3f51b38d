// What a paste of HTML alone into a text area costs. For markup of 256 KB
// and 1 MB (or the sizes given, in bytes) of each shape: words in elements
// nested without end (<b>, <div>), a flat page of paragraphs, lists and
// links, nested <div>s and then end tags that close none of them, nested
// <b>s each closed again, one tag of many attributes, paragraphs whose
// attributes, entities and stray end tags are all named anew, words each
// after a title and words each after a template that leaves a division and
// a cell open (whose text and content the reader looks through apart):
//   - the program's reading of the markup's text (htmlText), ms;
//   - the paste (Ctrl+V into a text area shown, the clipboard holding the
//     HTML alone): the longest time the event loop stood still, ms
//     (goal: under 1 s at 1 MB);
//   - the same for a paste of the text read as plain text, what the area
//     takes to show it however it came;
//   - the reading by Qt's rich text import that pastes used before
//     (QTextDocumentFragment::fromHtml), in a child process given at most
//     60 s.
// Then the three shapes the reader bounds the parser's work for, each at a
// size where its bound matters (2 MB of <div>s and stray end tags, 1 MB of
// one tag's attributes, 8 MB of names all new; without the bound each
// reading takes seconds): the reading, ms, and the most the parser held:
// elements open at once, room for attributes in one tag, names in one
// dictionary.
// Run by hand: bench_html_paste [bytes...]
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QProcess>
#include <QTextDocumentFragment>

#include <cstring>

#include "BenchSupport.h"
#include "platform/Controls.h"
#include "platform/HtmlText.h"

namespace {

constexpr int kOldParserSeconds = 60;

struct Shape {
  const char* name;
  std::function<QString(int)> markup;
};

// Pieces made by piece(i), i = 0, 1, ..., up to the length; then, when
// `then` is given, from half the length on pieces made by it.
QString repeated(int length, const std::function<QString(int)>& piece,
                 const std::function<QString(int)>& then = nullptr) {
  QString out;
  out.reserve(length + 200);
  for (int i = 0; out.size() < (then ? length / 2 : length); ++i) out += piece(i);
  for (int i = 0; then && out.size() < length; ++i) out += then(i);
  return out;
}

const Shape kShapes[] = {
    {"nested <b>", [](int n) { return repeated(n, [](int i) { return QStringLiteral("<b>w%1 ").arg(i); }); }},
    {"nested <div>", [](int n) { return repeated(n, [](int i) { return QStringLiteral("<div>w%1 ").arg(i); }); }},
    {"flat page",
     [](int n) {
       return repeated(n, [](int i) {
         return QStringLiteral(
                    "<p>Paragraph %1 with <b>bold</b>, <i>italic</i> and <a href=\"https://example.org/%1\">"
                    "a link</a>.</p><ul><li>one</li><li>two</li></ul><table><tr><td>cell</td>"
                    "<td>cell</td></tr></table>")
             .arg(i);
       });
     }},
    {"nested <div>, stray </p>",
     [](int n) {
       return repeated(
           n, [](int i) { return QStringLiteral("<div>w%1 ").arg(i); },
           [](int i) { return QStringLiteral("</p>x%1 ").arg(i); });
     }},
    {"nested <b>, each closed",
     [](int n) {
       return repeated(
           n, [](int i) { return QStringLiteral("<b>w%1 ").arg(i); },
           [](int i) { return QStringLiteral("</b>x%1 ").arg(i); });
     }},
    {"one tag, many attributes",
     [](int n) { return "<p " + repeated(n, [](int i) { return QStringLiteral("a%1=1 ").arg(i); }) + ">words</p>"; }},
    {"names all new",
     [](int n) { return repeated(n, [](int i) { return QStringLiteral("<p a%1=1>w%1 &e%1; </x%1>").arg(i); }); }},
    {"titles", [](int n) { return repeated(n, [](int i) { return QStringLiteral("<title>t</title>w%1 ").arg(i); }); }},
    {"templates",
     [](int n) {
       return repeated(n, [](int i) { return QStringLiteral("<template><div><td>t</template>w%1 ").arg(i); });
     }},
};

// The shapes whose reading a bound of the reader keeps linear, at a size
// where the bound matters.
const std::pair<const char*, int> kBounded[] = {
    {"nested <div>, stray </p>", 2 << 20}, {"one tag, many attributes", 1 << 20}, {"names all new", 8 << 20}};

// The child's part: Qt's rich text import of one shape, its ms printed.
int oldParser(int shape, int length) {
  const QString markup = kShapes[shape].markup(length);
  const double ms = bench::msOf([&] { QTextDocumentFragment::fromHtml(markup).toRawText(); });
  std::printf("%.1f\n", ms);
  return 0;
}

QString oldParserFigure(int shape, int length) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {"--qt", QString::number(shape), QString::number(length)});
  if (!child.waitForFinished(kOldParserSeconds * 1000)) {
    child.kill();
    child.waitForFinished();
    return QStringLiteral("> %1 s").arg(kOldParserSeconds);
  }
  return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// The longest stall of a paste of the data (the clipboard takes it) into an
// empty text area shown.
double pasteStall(QMimeData* data) {
  platform::TextArea area;
  area.setReadOnly(false);
  area.resize(500, 300);
  area.show();
  QCoreApplication::processEvents();
  QGuiApplication::clipboard()->setMimeData(data);
  return bench::watched([&] {
           QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
           QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
           QCoreApplication::sendEvent(&area, &press);
           QCoreApplication::sendEvent(&area, &release);
         })
      .stall;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc == 4 && QString(argv[1]) == "--qt") return oldParser(QString(argv[2]).toInt(), QString(argv[3]).toInt());
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) lengths.push_back(n);
  if (lengths.empty()) lengths = {1 << 18, 1 << 20};

  {  // The first area shown loads the fonts: once, before the figures.
    platform::TextArea first;
    first.show();
    first.setText("words");
    bench::watched([] {});
  }
  std::printf("HTML alone pasted into a text area, ms\n%-26s %9s %9s %12s %12s %12s\n", "markup", "bytes", "reading",
              "paste stall", "as plain", "Qt's import");
  for (const int length : lengths) {
    for (int shape = 0; shape < int(std::size(kShapes)); ++shape) {
      const QString markup = kShapes[shape].markup(length);
      QString text;
      const double reading = bench::msOf([&] { text = platform::htmlText(markup); });
      auto* html = new QMimeData;
      html->setHtml(markup);
      auto* plain = new QMimeData;
      plain->setText(text);
      std::printf("%-26s %9lld %9.1f %12.1f %12.1f %12s\n", kShapes[shape].name, qint64(markup.toUtf8().size()),
                  reading, pasteStall(html), pasteStall(plain), qPrintable(oldParserFigure(shape, length)));
      std::fflush(stdout);
    }
  }
  std::printf("\nThe parser's work bounded: reading, ms, and the most the parser held\n%-26s %9s %9s %9s %11s %9s\n",
              "markup", "bytes", "reading", "open", "attributes", "names");
  for (const auto& [name, length] : kBounded) {
    const Shape& shape = *std::find_if(std::begin(kShapes), std::end(kShapes),
                                       [&](const Shape& s) { return std::strcmp(s.name, name) == 0; });
    const QString markup = shape.markup(length);
    platform::HtmlReading most;
    const double reading = bench::msOf([&] { platform::htmlText(markup, &most); });
    std::printf("%-26s %9lld %9.1f %9d %11d %9d\n", name, qint64(markup.toUtf8().size()), reading, most.openElements,
                most.attributes, most.names);
    std::fflush(stdout);
  }
  return 0;
}

// The table of contents' list of wrongly answered questions on the screen:
// the statistics of the whole bank pushed and the list painted, then the
// list scrolled to its end a page at a time and painted at each page (median
// of 5 passes), against a bare QTreeWidget of the same size showing the same
// rows on one line each.
// Every question of the bank is answered wrongly (two rows each); run once
// with questions of one line and once with the first question of 51
// paragraphs. Run by hand: bench_wrong_list [ROWS...]
#include <sqlite3.h>

#include <QApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include "BenchSupport.h"
#include "platform/Controls.h"

namespace {

void shown(QWidget* widget) {
  widget->show();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

QString manyParagraphs() {
  QStringList paragraphs;
  for (int i = 1; i <= 51; ++i) paragraphs << QStringLiteral("Paragraph %1 of a long question about the airway.").arg(i);
  return paragraphs.join('\n');
}

// Painted now, then a page further each time until the end: the time of
// the first paint, and of all pages.
struct Times {
  double first = 0;
  double pages = 0;
};
Times paintAndScroll(QAbstractScrollArea* list, const std::function<void()>& fill) {
  Times t;
  t.first = bench::msOf([&] {
    fill();
    list->viewport()->repaint();
  });
  QScrollBar* bar = list->verticalScrollBar();
  std::vector<double> passes;
  for (int pass = 0; pass < 5; ++pass)
    passes.push_back(bench::msOf([&] {
      for (bar->setValue(0); bar->value() < bar->maximum();) {
        bar->setValue(bar->value() + bar->pageStep());
        list->viewport()->repaint();
      }
    }));
  t.pages = bench::median(passes);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::install(platform::realServices());
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) sizes.push_back(n);
  if (sizes.empty()) sizes = {2000, 20000};

  for (const bool longFirst : {false, true}) {
    std::vector<std::pair<int, std::pair<Times, Times>>> results;
    for (int rows : sizes) {
      app::BankContent content = bench::content(rows / 2);
      if (longFirst) content.questions[0].question = manyParagraphs();
      bench::Home home(content);
      sqlite3* db = bench::openBare(home.bankPath());
      sqlite3_exec(db, "UPDATE Questions SET X = 'X'", nullptr, nullptr, nullptr);

      frmContents* toc = bench::contentsOn("All");
      shown(toc);
      platform::ListBox* list = toc->List2;
      const Times program = paintAndScroll(list, [&] { platform::push(toc->cmdGet); });

      QTreeWidget bare;
      bare.setHeaderHidden(true);
      bare.setRootIsDecorated(false);
      bare.setUniformRowHeights(true);
      bare.resize(list->size());
      shown(&bare);
      QStringList texts;
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT Question FROM Questions WHERE X = 'X'", -1, &st, nullptr);
      while (sqlite3_step(st) == SQLITE_ROW)
        texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).replace('\n', ' ');
      sqlite3_finalize(st);
      sqlite3_close(db);
      const Times baseline = paintAndScroll(&bare, [&] {
        for (const QString& text : texts) {
          bare.addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
          bare.addTopLevelItem(new QTreeWidgetItem(QStringList{QString()}));
        }
      });
      results.push_back({rows, {program, baseline}});
      delete toc;
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const char* kind = longFirst ? "the first question of 51 paragraphs" : "questions of one line";
    bench::header(qPrintable(QString("Wrong-answer list filled and painted, %1 (rows)").arg(kind)));
    for (const auto& [rows, times] : results) bench::row(rows, times.first.first, times.second.first);
    bench::header(qPrintable(QString("Wrong-answer list scrolled to its end a page at a time, %1 (rows)").arg(kind)));
    for (const auto& [rows, times] : results) bench::row(rows, times.first.pages, times.second.pages);
  }
  return 0;
}

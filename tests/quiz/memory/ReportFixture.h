#pragma once
// Score reports: the incorrectly answered questions they list, and their
// PDF files read back.
#include <QtTest>

#include "MemoryFixture.h"
#include "printing/PaperPlacement.h"
#include "support/PdfOutput.h"

namespace memorytest {

using testsupport::PdfWord;

// Two incorrectly answered questions of Trauma: the first with the answer
// letter "b" in small letters, the second with a letter that is no choice.
inline void markIncorrect(Memory& m) {
  m.flag("Splint first?", "X", "X");
  m.flag("Splint first?", "Snoop", "A");
  m.flag("Bleeding control?", "X", "x");
  m.flag("Bleeding control?", "Answer", "E");
  m.flag("Suction when?", "X", "X");
}

// A run of 3,000 characters without a blank, of letters nothing else prints.
inline const QString kWideRun = QString("KLMNOPQRST").repeated(300);

// The words of the report's PDF file on the paper, each moved back onto the
// Letter page the report lays out; a word off the sheet fails the test.
inline QList<PdfWord> wordsOnLetter(const QString& path, QPageSize::PageSizeId paper,
                                    QPageLayout::Orientation orientation = QPageLayout::Portrait) {
  const printtest::Placement& placed = printtest::placementOn(paper, orientation);
  QList<PdfWord> words = testsupport::pdfWords(path);
  for (PdfWord& w : words) {
    if (!QRectF(QPointF(0, 0), w.pageSize).contains(w.box)) {
      QTest::qFail(qPrintable(QString("\"%1\" off the sheet of page %2").arg(w.text.left(20)).arg(w.page)), __FILE__,
                   __LINE__);
      return {};
    }
    w.box = QRectF((w.box.topLeft() - QPointF(placed.left, placed.top)) / placed.scale, w.box.size() / placed.scale);
  }
  return words;
}

}  // namespace memorytest

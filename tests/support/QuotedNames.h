#pragma once
// Names as the program quotes them inside other text, in boxes, titles and
// printouts: each line of a name stands in its own directional isolate
// (U+2068 ... U+2069), so that it reads in its own direction and turns
// nothing around it. And names someone may type that hold direction controls
// and line breaks of their own, each with what stands inside the isolates
// when it is quoted.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

namespace testsupport {

inline const QChar kFirstStrongIsolate(0x2068), kPopIsolate(0x2069);
inline const QChar kRightToLeftOverride(0x202E), kPopFormatting(0x202C), kRightToLeftIsolate(0x2067);
inline const QChar kRightToLeftEmbedding(0x202B), kLeftToRightOverride(0x202D);

// The text quoted: what stands inside the isolate, between its marks.
inline QString quoted(const QString& inside) { return kFirstStrongIsolate + inside + kPopIsolate; }

struct MarkedName {
  QByteArray what;
  QString name;       // as typed and stored
  QStringList lines;  // each line as it stands inside its own isolate when quoted
  QString lineBreak;  // what stands between the lines, as typed

  // The name quoted line by line, `before` heading its first line (as
  // "Pat " heads a student's last name).
  QString quoted(const QString& before = {}) const;
  // The name as a one-line field holds it once pasted (pastedIntoAField).
  MarkedName pasted() const;
};

// A plain name, and names whose controls would turn the text after them
// around were they not kept inside: an override at the end or at the start,
// a pop of an isolate the name never opened before an override (left out, or
// it would end the quote), an override ended and begun again, and an isolate
// the name leaves open (closed inside the quote). Then, for each break the
// bidirectional algorithm ends a paragraph at (which ends the quote's own
// isolate with every other control) and for the line separator a box shows
// as one, names of two lines: an override, an embedding or an isolate after
// the break, and an override before it and after it. After a line separator
// the second line's isolate opens again the override the first left open.
QList<MarkedName> markedNames();

// The rows of a test run for each of its kinds and each marked name: the
// columns "kind" and "name" (indices into kinds and markedNames()), a row
// named "<kind>, <name>"; with no kinds, one row per name.
inline void addRowsForEachName(const QStringList& kinds = {}) {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("name");
  const QList<MarkedName> names = markedNames();
  for (int k = 0; k < std::max<int>(kinds.size(), 1); ++k)
    for (int n = 0; n < names.size(); ++n) {
      if (kinds.isEmpty())
        QTest::addRow("%s", names[n].what.constData()) << k << n;
      else
        QTest::addRow("%s, %s", qPrintable(kinds[k]), names[n].what.constData()) << k << n;
    }
}

// The same for a table of kinds, each named by its `what`.
template <class Kind>
void addRowsForEachName(const QList<Kind>& kinds) {
  QStringList named;
  for (const Kind& kind : kinds) named << QString::fromUtf8(kind.what);
  addRowsForEachName(named);
}

// The text as a one-line field holds it once pasted: a line break is a line
// feed there, and other control characters are left out.
QString pastedIntoAField(const QString& text);

// Where a box ends a line: CR, LF (CR LF once), the line and paragraph
// separators and Qt's frame marks.
bool isBoxLineBreak(QChar c);

// Lays the layout's text out as a box's label lays out one of its lines:
// one line, left to right, never wrapped.
QTextLine layOutAsOneLine(QTextLayout& layout);

// Where a box's own words, outside the names it quotes, do not read left to
// right as the box lays its text out: each line a paragraph of its own (a
// box ends a line at CR LF, CR, LF, the line and paragraph separators and
// Qt's frame marks), left to right, every letter and sign outside the
// quotes right of the one before it on its line. Empty when all read as
// written; else the line and the place turned around.
QString turnedAround(const QString& boxText);

}  // namespace testsupport

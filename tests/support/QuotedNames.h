#pragma once
// Names as the program quotes them inside other text, in boxes, titles and
// printouts: each stands in its own directional isolate (U+2068 ... U+2069),
// so that it reads in its own direction and turns nothing around it. And
// names someone may type that hold direction controls of their own, each with
// what stands inside the isolate when it is quoted.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>

namespace testsupport {

inline const QChar kFirstStrongIsolate(0x2068), kPopIsolate(0x2069);
inline const QChar kRightToLeftOverride(0x202E), kPopFormatting(0x202C), kRightToLeftIsolate(0x2067);

// The text quoted: what stands inside the isolate, between its marks.
inline QString quoted(const QString& inside) { return kFirstStrongIsolate + inside + kPopIsolate; }

struct MarkedName {
  const char* what;
  QString name;    // as typed and stored
  QString inside;  // as it stands inside its isolate when quoted
};

// A plain name, and names whose controls would turn the text after them
// around were they not kept inside: an override at the end or at the start,
// a pop of an isolate the name never opened before an override (left out, or
// it would end the quote), an override ended and begun again, and an isolate
// the name leaves open (closed inside the quote).
inline QList<MarkedName> markedNames() {
  const QChar rlo = kRightToLeftOverride, pdf = kPopFormatting, pdi = kPopIsolate, rli = kRightToLeftIsolate;
  return {
      {"plain", "Trauma", "Trauma"},
      {"override at the end", "Trauma" + QString(rlo), "Trauma" + QString(rlo)},
      {"override first", rlo + QString("Trauma"), rlo + QString("Trauma")},
      {"stray isolate pop, then override", pdi + (rlo + QString("Trauma")), rlo + QString("Trauma")},
      {"override, pop, override", rlo + QString("Tra") + pdf + "uma" + rlo, rlo + QString("Tra") + pdf + "uma" + rlo},
      {"isolate left open", "Trauma" + QString(rli) + "x", "Trauma" + QString(rli) + "x" + pdi},
  };
}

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
        QTest::addRow("%s", names[n].what) << k << n;
      else
        QTest::addRow("%s, %s", qPrintable(kinds[k]), names[n].what) << k << n;
    }
}

// The same for a table of kinds, each named by its `what`.
template <class Kind>
void addRowsForEachName(const QList<Kind>& kinds) {
  QStringList named;
  for (const Kind& kind : kinds) named << QString::fromUtf8(kind.what);
  addRowsForEachName(named);
}

}  // namespace testsupport

/*
 * Builds names carrying bidirectional formatting marks and line breaks, each with the lines it
 * should show as, and checks how such text reads. markedNames pairs each typed name with its
 * expected lines and break; pasted() derives the expected name once pastedIntoAField has filtered
 * it; turnedAround lays each line of a box's text out on its own, left to right, and reports where
 * seen characters outside every isolate stop moving right.
 */
#include "support/QuotedNames.h"

#include <QGuiApplication>
#include <QTextLayout>

namespace testsupport {

// Each line is quoted on its own and the lines joined by the break; before goes only inside the
// first line's quote.
QString MarkedName::quoted(const QString& before) const {
  QString out;
  for (qsizetype k = 0; k < lines.size(); ++k)
    out += (k > 0 ? lineBreak : QString()) + testsupport::quoted((k == 0 ? before : QString()) + lines[k]);
  return out;
}

namespace {
// C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f); }
}  // namespace

QString pastedIntoAField(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // CR and CR LF each become one LF; LF, tab and every non-control character stay, other
    // controls are dropped: "a\r\nb" followed by U+001C becomes "a\nb".
    if (text[i] == u'\r') {
      out += u'\n';
      if (text.mid(i, 2) == QLatin1String("\r\n")) ++i;
    } else if (text[i] == u'\n' || text[i] == u'\t' || !isControl(text[i])) {
      out += text[i];
    }
  }
  return out;
}

MarkedName MarkedName::pasted() const {
  MarkedName p = *this;
  p.name = pastedIntoAField(name);
  // A CR or CR LF break pastes as LF; U+2028 and U+2029 are not controls and stay as they are.
  if (lineBreak == QLatin1String("\r") || lineBreak == QLatin1String("\r\n")) {
    p.lineBreak = QStringLiteral("\n");
  } else if (lineBreak.size() == 1 && isControl(lineBreak[0]) && lineBreak != QLatin1String("\n")) {
    // The two lines are one, and what the second held stands in the first's
    // isolate.
    p.lines = QStringList{lines.join(QString())};
    p.lineBreak.clear();
  }
  return p;
}

QList<MarkedName> markedNames() {
  const QChar rlo = kRightToLeftOverride, pdf = kPopFormatting, pdi = kPopIsolate, rli = kRightToLeftIsolate;
  const QChar rle = kRightToLeftEmbedding, lro = kLeftToRightOverride;
  QList<MarkedName> names = {
      {"plain", "Trauma", {"Trauma"}, {}},
      {"override at the end", "Trauma" + QString(rlo), {"Trauma" + QString(rlo)}, {}},
      {"override first", rlo + QString("Trauma"), {rlo + QString("Trauma")}, {}},
      {"stray isolate pop, then override", pdi + (rlo + QString("Trauma")), {rlo + QString("Trauma")}, {}},
      {"override, pop, override", rlo + QString("Tra") + pdf + "uma" + rlo,
       {rlo + QString("Tra") + pdf + "uma" + rlo}, {}},
      {"isolate left open", "Trauma" + QString(rli) + "x", {"Trauma" + QString(rli) + "x" + pdi}, {}},
  };
  struct Break {
    const char* what;
    QString text;
    bool endsParagraph;
  };
  const Break breaks[] = {
      {"LF", "\n", true},
      {"CR", "\r", true},
      {"CR LF", "\r\n", true},
      {"U+2029", QString(QChar(QChar::ParagraphSeparator)), true},
      {"U+001C", QString(QChar(0x1c)), true},
      {"U+001D", QString(QChar(0x1d)), true},
      {"U+001E", QString(QChar(0x1e)), true},
      {"U+0085", QString(QChar(0x85)), true},
      {"U+2028", QString(QChar(QChar::LineSeparator)), false},
  };
  for (const Break& b : breaks) {
    const auto name = [&](const char* what, const QString& typed, const QStringList& lines) {
      names.append({QByteArray(b.what) + ", " + what, typed, lines, b.text});
    };
    // Past a break that ends no paragraph, the second line is expected to reopen the first's
    // override before the typed one: for U+2028 it reads RLO RLO.
    const QString reopened = b.endsParagraph ? QString() : QString(rlo);
    name("then RLO", "Trauma" + b.text + rlo, {"Trauma", QString(rlo)});
    name("then RLE", "Trauma" + b.text + rle, {"Trauma", QString(rle)});
    name("then LRO", "Trauma" + b.text + lro, {"Trauma", QString(lro)});
    // An isolate left open is expected closed with a PDI.
    name("then RLI", "Trauma" + b.text + rli, {"Trauma", QString(rli) + pdi});
    name("RLO before and after", rlo + ("Trauma" + b.text) + rlo, {rlo + QString("Trauma"), reopened + rlo});
  }
  return names;
}

bool isBoxLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator) ||
         c == u'\xfdd0' || c == u'\xfdd1';
}

QTextLine layOutAsOneLine(QTextLayout& layout) {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e7);
  layout.endLayout();
  return line;
}

QString turnedAround(const QString& boxText) {
  const auto isBreak = isBoxLineBreak;
  // Which characters stand outside every quote, and are seen.
  QList<bool> outside(boxText.size(), false);
  int depth = 0;
  for (qsizetype i = 0; i < boxText.size(); ++i) {
    const QChar c = boxText[i];
    // U+2066 to U+2068 open an isolate; a stray pop never drives the depth below zero.
    if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) {
      ++depth;
    } else if (c == kPopIsolate) {
      depth = std::max(depth - 1, 0);
    } else {
      const QChar::Category k = c.category();
      // Breaks, format and control characters and spaces are not seen.
      outside[i] = depth == 0 && !isBreak(c) && k != QChar::Other_Format && k != QChar::Other_Control &&
                   k != QChar::Separator_Space;
    }
  }
  // start may equal the size, so the empty line after a trailing break is visited too.
  for (qsizetype start = 0, end = 0; start <= boxText.size(); start = end + 1) {
    end = start;
    while (end < boxText.size() && !isBreak(boxText[end])) ++end;
    QTextLayout layout(boxText.mid(start, end - start), QGuiApplication::font());
    const QTextLine line = layOutAsOneLine(layout);
    qsizetype before = -1;
    for (qsizetype i = start; i < end; ++i) {
      if (!outside[i]) continue;
      // Positions are counted from the line's start; a seen character drawn at or left of the one
      // before it means the line turned round.
      if (before >= 0 && line.cursorToX(int(before - start)) >= line.cursorToX(int(i - start)))
        return QStringLiteral("turned round at %1 of the line \"%2\"").arg(i - start).arg(layout.text());
      before = i;
    }
    // CR LF is skipped as one break.
    if (end + 1 < boxText.size() && boxText.mid(end, 2) == QLatin1String("\r\n")) ++end;
  }
  return {};
}

}  // namespace testsupport

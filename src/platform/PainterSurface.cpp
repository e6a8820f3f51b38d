#include "platform/PainterSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

#include "platform/Isolated.h"
#include "platform/JobFile.h"

namespace platform {

namespace {
// Stored texts break lines with carriage returns.
QString plainLines(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

const QSizeF kLetter(612, 792);
}  // namespace

QRectF printableArea(const QPageLayout& paper) {
  QPageLayout inPoints = paper;
  inPoints.setUnits(QPageLayout::Point);
  // Edges that meet or cross leave a rectangle of no or negative size, which
  // an intersection would turn round into the strip between them.
  const QRectF inside = inPoints.fullRect().marginsRemoved(inPoints.minimumMargins());
  if (!inside.isValid()) return QRectF();
  const QRectF printable = inside & inPoints.paintRect();
  return printable.isValid() ? printable : QRectF();
}

QRectF letterOnPaper(const QPageLayout& paper) {
  const QRectF printable = printableArea(paper);
  if (printable.isEmpty()) return QRectF();
  // Within half a point: a paper size read back from a printer driver may be
  // rounded.
  const QSizeF off = printable.size() - kLetter;
  const qreal scale = qAbs(off.width()) < 0.5 && qAbs(off.height()) < 0.5
                          ? 1.0
                          : qMin(printable.width() / kLetter.width(), printable.height() / kLetter.height());
  QRectF placed(QPointF(0, 0), kLetter * scale);
  placed.moveCenter(printable.center());
  return placed;
}

PainterSurface::PainterSurface() = default;
PainterSurface::~PainterSurface() = default;

QString PainterSurface::writeJobTo(const QString& chosen) {
  file_ = std::make_unique<JobFile>(chosen);
  return file_->written();
}

bool PainterSurface::begin(QPagedPaintDevice* device) {
  device_ = device;
  if (file_ && file_->written().isEmpty()) return false;
  const QPageLayout chosen = device->pageLayout();
  if (printableArea(chosen).isEmpty()) {
    paperWithoutArea_ = chosen.pageSize().name();
    if (paperWithoutArea_.isEmpty()) paperWithoutArea_ = QStringLiteral("the paper chosen");
    return false;
  }
  if (!painter_.begin(device)) return false;
  scale_ = device->logicalDpiX() / 72.0;
  // The painter's origin is the corner of the paint rectangle; the Letter
  // page is moved and scaled onto its place on the paper. Text is still
  // measured in the device's own metrics, so measured and drawn heights agree.
  QPageLayout paper = device->pageLayout();
  paper.setUnits(QPageLayout::Point);
  const QRectF placed = letterOnPaper(paper);
  painter_.translate((placed.topLeft() - paper.paintRect().topLeft()) * scale_);
  painter_.scale(placed.width() / kLetter.width(), placed.height() / kLetter.height());
  painter_.setFont(font_);
  painter_.setPen(colour_);
  return true;
}

void PainterSurface::setTypeface(const QString& family) {
  font_.setFamily(family);
  painter_.setFont(font_);
}

void PainterSurface::setTextSize(int points) {
  if (points <= 0) return;
  size_ = points;
  font_.setPointSize(points);
  painter_.setFont(font_);
}

void PainterSurface::setTextColor(const QColor& colour) {
  colour_ = colour;
  painter_.setPen(colour);
}

void PainterSurface::setBold(bool bold) {
  font_.setBold(bold);
  painter_.setFont(font_);
}

namespace {
// True when the text offers no place to break a line but between characters
// (no blank, no hyphen ...), its end aside.
bool unbreakable(const QString& text) {
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) return false;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  return breaks.toNextBoundary() >= text.size();
}
}  // namespace

// Wrapped text breaks at blanks, and a word wider than the wrap width is
// broken across lines; a width of 0 keeps one unwrapped line. Qt measures a
// word to its end before it breaks it, at every line of it; a text that is
// one word is therefore broken anywhere, which gives the same lines with
// each measured once.
QTextOption PainterSurface::textOption(const QString& text, int wrapWidth) {
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  if (wrapWidth <= 0)
    option.setWrapMode(QTextOption::NoWrap);
  else
    option.setWrapMode(unbreakable(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The painter lays the text out as drawText does; before painting has begun
// (or when it could not) the font's metrics measure it, as they measure an
// empty text (one line high).
QRectF PainterSurface::layoutBox(const QString& text, int wrapWidth) const {
  const qreal w = wrapWidth > 0 ? wrapWidth * scale_ : 1e6;
  const QRectF room(0, 0, w, 1e6);
  if (painter_.isActive() && !text.isEmpty()) {
    const QString lines = plainLines(text);
    return painter_.boundingRect(room, lines, textOption(lines, wrapWidth));
  }
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
  return QFontMetricsF(font_, device_).boundingRect(room, flags, plainLines(text));
}

void PainterSurface::beforeDrawing() {
  for (; pendingPages_ > 0; --pendingPages_) device_->newPage();
  drawn_ = true;
}

void PainterSurface::drawText(const QString& text, int x, int y, int wrapWidth) {
  if (!painter_.isActive()) return;
  beforeDrawing();
  QFontMetricsF fm(font_, device_);
  const qreal w = wrapWidth > 0 ? wrapWidth * scale_ : 1e6;
  const QRectF box(x * scale_, y * scale_ - fm.ascent(), w, 1e6);
  const QString lines = plainLines(text);
  painter_.drawText(box, lines, textOption(lines, wrapWidth));
}

int PainterSurface::stringHeight(const QString& text, int wrapWidth) const {
  return qCeil(layoutBox(text, wrapWidth).height() / scale_);
}

int PainterSurface::textHeight() const {
  return qCeil(QFontMetricsF(font_, device_).height() / scale_);
}

int PainterSurface::stringWidth(const QString& text) const {
  return qCeil(QFontMetricsF(font_, device_).horizontalAdvance(text) / scale_);
}

void PainterSurface::drawPicture(const QImage& picture, int x, int y, int w, int h) {
  if (!painter_.isActive() || picture.isNull()) return;
  beforeDrawing();
  painter_.drawImage(QRectF(x * scale_, y * scale_, w * scale_, h * scale_), picture);
}

void PainterSurface::nextPage() {
  if (painter_.isActive()) ++pendingPages_;
}

bool PainterSurface::finish() { return end(true); }

void PainterSurface::abandon() { end(false); }

bool PainterSurface::end(bool send) {
  if (!painter_.isActive()) return whole_;
  const bool drop = !send || !drawn_;
  if (drop) discardJob();
  // Ending the painting closes the file; a device that cannot drop its job
  // has written it there all the same.
  const bool ended = painter_.end();
  if (drop) {
    if (file_) file_->discard();
    // A job with nothing drawn on it sends nothing, and nothing failed.
    return whole_ = send;
  }
  whole_ = ended && !deviceFailed() && (!file_ || file_->place());
  if (whole_) return true;
  if (file_) file_->discard();
  dialogs().message(notWritten());
  return false;
}

QString PainterSurface::notWritten() const {
  if (file_) return printoutNotWritten(file_->chosen());
  const QString printer = printerName();
  if (printer.isEmpty()) return QStringLiteral("The printout could not be sent to the printer.");
  return "The printout could not be sent to the printer " + isolated(printer) + '.';
}

std::unique_ptr<PageSurface> PainterSurface::handOver(std::unique_ptr<PainterSurface> surface) {
  if (surface->isActive()) return surface;
  if (surface->file_ && surface->file_->written().isEmpty()) {
    dialogs().message(surface->notWritten());
    return nullptr;
  }
  dialogs().message(surface->paperWithoutArea_.isNull()
                        ? QStringLiteral("The printer could not be opened.")
                        : QStringLiteral("Nothing was printed: the printer reports no printable area on %1.")
                              .arg(surface->paperWithoutArea_));
  return nullptr;
}

// ---- PDF file ----

struct PdfSurface::Writer {
  explicit Writer(const QString& path) : pdf(path) {}
  QPdfWriter pdf;
};

PdfSurface::PdfSurface(const QString& path, const QPageSize& paper, QPageLayout::Orientation orientation,
                       const QMarginsF& unprintable)
    : writer_(std::make_unique<Writer>(writeJobTo(path))) {
  QPdfWriter& pdf = writer_->pdf;
  // Points count from the paper's corner, as on the printer.
  QPageLayout layout(paper, orientation, QMarginsF(), QPageLayout::Point, unprintable);
  layout.setMode(QPageLayout::FullPageMode);
  pdf.setPageLayout(layout);
  pdf.setResolution(300);
  begin(&pdf);
}

PdfSurface::~PdfSurface() { abandon(); }

}  // namespace platform

#pragma once
// A page surface drawn with QPainter on a paged device (printer or PDF file).
// Callers work in points (72 per inch) on a US Letter page; the surface maps
// that page onto the paper the device prints on (see letterOnPaper) and
// measures text with the device's font metrics.
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextOption>

#include <memory>

#include "platform/Services.h"

class QPagedPaintDevice;

namespace platform {

class JobFile;

// Where the Letter page the printouts are laid out on lands on the paper, in
// points from the paper's top-left corner. On every paper, in either
// orientation, the whole Letter page is scaled, its aspect kept, to the
// largest size that fits the printable area (the paper less the edges the
// device reports it cannot print on, its minimum margins), and centred in
// it: every line, picture and footer stays where the printer prints. Letter
// paper with no such edge (a PDF file) takes the page point for point. Empty
// when the paper has no printable area.
QRectF letterOnPaper(const QPageLayout& paper);

// The part of the paper the device prints on, in points from the paper's
// top-left corner: the paper less the edges the device reports it cannot
// print on. Empty when those edges leave nothing: the left and right edges
// together as wide as the paper or wider, or the top and bottom as tall.
QRectF printableArea(const QPageLayout& paper);

class PainterSurface : public PageSurface {
 public:
  ~PainterSurface() override;

  int width() const override { return 612; }
  int height() const override { return 792; }
  void setTypeface(const QString& family) override;
  void setTextSize(int points) override;
  void setTextColor(const QColor& colour) override;
  void setBold(bool bold) override;
  QString typeface() const override { return font_.family(); }
  int textSize() const override { return size_; }
  QColor textColor() const override { return colour_; }
  bool bold() const override { return font_.bold(); }
  void drawText(const QString& text, int x, int y, int wrapWidth = 0) override;
  int stringHeight(const QString& text, int wrapWidth) const override;
  int textHeight() const override;
  int stringWidth(const QString& text) const override;
  void drawPicture(const QImage& picture, int x, int y, int w, int h) override;
  void nextPage() override;
  // The job is whole when the painting ended well, the device reports no
  // error, and a file written holds the whole job (and then stands where it
  // was asked for); otherwise one message says that the printout could not be
  // written, naming the file (or printer), and no part of the job is left in
  // any file.
  bool finish() override;

  // What a print dialog hands a printout: the surface when it has begun
  // painting on its device; otherwise nothing, and one message says why
  // nothing was printed (the paper has no printable area, the file cannot be
  // written, or the device could not be opened). Nothing is printed then, not
  // even a blank sheet.
  static std::unique_ptr<PageSurface> handOver(std::unique_ptr<PainterSurface> surface);

 protected:
  PainterSurface();
  // Starts painting on the device; the derived class calls it once the device
  // is set up. False when the device cannot be painted on, or when its paper
  // has no printable area: then nothing is begun on it.
  bool begin(QPagedPaintDevice* device);
  bool isActive() const { return painter_.isActive(); }
  // Ends the painting without sending anything: the derived class's
  // destructor calls it, so that a surface never finished drops its job.
  void abandon();
  // Called as a job that is not sent ends (nothing was drawn on it, or it
  // was never finished), before the painting ends: the device drops the job.
  virtual void discardJob() {}
  // For a job written to a file (chosen): the file the device is to write
  // instead, the job's own under a temporary name (JobFile), which takes the
  // name chosen once the job ends whole. Called once, before begin(). Empty
  // when nothing can be written there: begin() then begins nothing.
  QString writeJobTo(const QString& chosen);
  // True when the device reports that the job failed once it has ended.
  virtual bool deviceFailed() const { return false; }
  // The printer the job is sent to, for the message of a job not sent.
  virtual QString printerName() const { return {}; }

 private:
  // The box the text occupies in device pixels, its top at the first line's
  // ascent above y.
  QRectF layoutBox(const QString& text, int wrapWidth) const;
  static QTextOption textOption(const QString& text, int wrapWidth);
  // Begins the pages asked for since the last drawing. A page is begun only
  // when something is drawn after it, so a job never ends on a blank sheet.
  void beforeDrawing();
  // Ends the painting, sending the job when asked to and something was drawn
  // on it; otherwise the job is dropped. False when a job sent was not
  // written whole.
  bool end(bool send);
  // The message of a job that was not written whole.
  QString notWritten() const;
  std::unique_ptr<JobFile> file_;  // a job written to a file
  bool whole_ = false;
  int pendingPages_ = 0;
  bool drawn_ = false;
  QString paperWithoutArea_;  // the paper's name when it has no printable area
  qreal scale_ = 1.0;  // device pixels per point of the device's paper
  QPagedPaintDevice* device_ = nullptr;
  mutable QPainter painter_;  // measures text too
  QFont font_{QStringLiteral("Helvetica"), 12};
  int size_ = 12;
  QColor colour_ = Qt::black;
};

// A surface that writes a PDF file (for machines without printers and tests)
// on the given paper, Letter unless told otherwise. A file has no edge it
// cannot print on; given unprintable edges (in points), the file's pages
// report them as a printer does, and the page is placed inside them. With
// nothing drawn on it, edges that leave no printable area, going without
// finish(), or a job the disk could not hold, no file is left (a file that
// was there keeps what it held).
class PdfSurface : public PainterSurface {
 public:
  explicit PdfSurface(const QString& path, const QPageSize& paper = QPageSize(QPageSize::Letter),
                      QPageLayout::Orientation orientation = QPageLayout::Portrait,
                      const QMarginsF& unprintable = QMarginsF());
  ~PdfSurface() override;
  // False when the file could not be opened for writing.
  bool isOpen() const { return isActive(); }

 private:
  struct Writer;
  std::unique_ptr<Writer> writer_;
};

}  // namespace platform

#pragma once
// A read-only text area for a text of any length that grows in pieces (the
// chapter review of a whole bank runs to tens of millions of characters).
// It keeps the text as one string with an index of its paragraphs and lays
// out only the paragraphs on screen, so appending a piece costs its own
// length and showing the first screen costs that screen, whatever the length
// of the rest. Line breaks are carriage returns, line feeds or both; the text
// is given back exactly as it was appended.
//
// The scroll bar moves by paragraphs; the wheel and the keys move by lines
// (also within a paragraph taller than the area).
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/Controls.h"

class QScrollBar;
class QTextLayout;

namespace platform {

class LongTextArea : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit LongTextArea(QWidget* parent = nullptr);
  ~LongTextArea() override;
  void apply(const ControlSettings& s) override;

  QString text() const { return text_; }
  qsizetype size() const { return text_.size(); }
  QString mid(qsizetype from, qsizetype length) const { return text_.mid(from, length); }
  void setText(const QString& text);
  void clear();
  void append(const QString& piece);
  // Appends what write adds to the end of the text, written in place (a
  // long text grows without a copy of each piece).
  void appendBy(const std::function<void(QString&)>& write);
  // Room for a text of this many characters, so a text appended in many
  // pieces is not copied as it grows.
  void reserve(qsizetype characters);
  bool isReadOnly() const { return true; }

  int paragraphCount() const { return int(starts_.size()); }
  QString paragraph(int index) const;
  // The first paragraph on screen, and the line of it at the top.
  int topParagraph() const { return top_; }
  int topLine() const { return topLine_; }
  void scrollToTop();
  // Moves the view by whole lines (negative: up).
  void scrollLines(int lines);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QTextLayout& layoutOf(int index);
  int linesOf(int index) { return paragraph(index).isEmpty() ? 1 : std::max(1, lineCount(index)); }
  int lineCount(int index);
  int textWidth() const;
  void forgetLayouts();
  void updateScrollRange();
  void scrollToParagraph(int index);

  QString text_;
  QList<qsizetype> starts_;  // where each paragraph begins
  QScrollBar* bar_;
  int top_ = 0;
  int topLine_ = 0;
  QHash<int, std::shared_ptr<QTextLayout>> layouts_;  // the paragraphs laid out lately
};

}  // namespace platform

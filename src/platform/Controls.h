#pragma once
// The control kinds every window is built from. Each is a small Qt widget (or
// timer) with the events the windows bind: hooks set by the window builder and
// called through the exception guard. Text colours, alignment and the other
// declared settings come from ControlSettings (WindowBuilder.h).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/WordWrapCost.h"

class QPainter;
class QMenu;
class QMimeData;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QEnterEvent;
class QEvent;
class QFocusEvent;
class QPaintEvent;
class QContextMenuEvent;
class QInputMethodEvent;
class QResizeEvent;
class QStyleOptionViewItem;

namespace platform {

class Movie;
class SpellMarker;

// How a key arrives in a KeyDown or KeyUp handler: the character typed, or
// for special keys the classic control characters (Return "\r", Enter "\x03",
// Tab "\t", Backspace "\b", Escape "\x1b", Delete "\x7f", Left "\x1c",
// Right "\x1d", Up "\x1e", Down "\x1f").
QString keyText(const QKeyEvent* event);

// The system's text size in pixels (a size of 0 means this one).
constexpr int kSystemTextPixels = 12;
int textPixels(int points);
// Sets a control's text size (points as laid out; 0 = the system size). A
// window that scales its controls keeps the new size as the control's own
// and gives the control that size scaled to the window's size.
void setTextSize(QWidget* w, int points);
// Makes the system text size the application's default font size.
void useSystemTextSize();

enum class Align { Default, Left, Center, Right };
enum class TimerMode { Off = 0, Single = 1, Multiple = 2 };

constexpr quint32 kNoColor = 0xFFFFFFFFu;

// Declared settings a control applies when it is built. Only the settings that
// make sense for a kind are read by it.
struct ControlSettings {
  QString caption;
  bool visible = true;
  bool enabled = true;
  int textSize = 0;  // points; 0 = the system size
  bool bold = false;
  bool underline = false;
  Align align = Align::Default;
  quint32 textColor = kNoColor;
  quint32 fillColor = kNoColor;
  quint32 borderColor = kNoColor;
  int borderWidth = 1;
  bool isDefault = false;
  bool isCancel = false;
  bool readOnly = false;
  bool multiline = false;
  bool password = false;
  bool takesTab = false;  // text fields: the Tab key types a tab (Shift+Tab still moves back)
  bool border = true;
  bool styled = false;
  bool transparent = false;
  int maxLength = 0;
  int tabIndex = -1;  // focus order within the container; -1: creation order
  QString backdrop;  // name of an application picture
  QString helpTag;
  int columnCount = 1;
  QStringList headings;
  QList<int> columnWidths;
  bool facingLeft = false;
  TimerMode timerMode = TimerMode::Off;
  int period = 0;
  int maximum = 100;
  int value = 0;
  bool checked = false;
  bool scrollBarVertical = true;
  bool scrollBarHorizontal = false;
  bool dragRows = false;  // list boxes: rows can be dragged out
  bool checkSpelling = false;  // spell-checking text areas: misspelled words marked as typed
  bool lineByLine = false;  // labels: each line of the text on a line of its own (Label::setRows)
};

// Events a control can raise. A key or mouse handler returns true when it
// has handled the event (the control then does nothing further with it).
struct ControlHooks {
  std::function<void()> action;
  std::function<bool(const QString&)> keyDown;
  std::function<bool(const QString&)> keyUp;
  std::function<bool(int, int)> mouseDown;
  std::function<void()> mouseEnter;
  std::function<void()> mouseExit;
  std::function<void()> change;
  std::function<void()> textChange;
  // Text fields and areas: the user changed the text by other means than a
  // key typed into the control (the Edit menu, a contextual menu, a
  // middle-click paste, a drop, an input method's commit, a spelling
  // correction); a key raises KeyDown instead. The program's own changes (a
  // text given, the colours of the text) raise nothing, nor does a
  // composition an input method shows or takes away.
  std::function<void()> edited;
  std::function<void()> doubleClick;
  std::function<void()> gotFocus;
  // The keyboard left the control: for another control of its window, or
  // with the window for a box, a dialog, another window or a menu; not for
  // the control's own contextual menu.
  std::function<void()> lostFocus;
  std::function<void()> open;
  std::function<void(QPainter&)> paint;
  // List boxes: return true when the handler drew the cell itself.
  std::function<bool(QPainter&, int row, int column, const QRect&)> cellBackgroundPaint;
  std::function<bool(QPainter&, int row, int column, const QRect&)> cellTextPaint;
  // Spell-checking text areas: the contextual menu before it is shown.
  std::function<void(QMenu&)> constructContextualMenu;
  // List boxes: something was dropped on the list (its data and the drop
  // action); the list itself does not change.
  std::function<void(const QMimeData*, int action)> dropObject;
};

// Every control kind derives from this next to its Qt class.
class Control {
 public:
  // A control's presses end with their buttons (PressWatch.h).
  Control();
  virtual ~Control() = default;
  ControlHooks hooks;
  virtual void apply(const ControlSettings& s) = 0;
  // The Qt object behind the control.
  virtual QObject* object() = 0;
  QWidget* widget() { return qobject_cast<QWidget*>(object()); }

 protected:
  // Font and visibility settings shared by the widget kinds.
  static void applyCommon(QWidget* w, const ControlSettings& s);
  static void applyTextColor(QWidget* w, quint32 colour);
  // Any colour, white included (whose value is the "no colour" mark above).
  static void applyTextColor(QWidget* w, const QColor& colour);
};

// The composition a field or area shows, if the object is one, is put into
// it as the program's next event (ControlWidget::putCompositionInLater).
void putCompositionInLater(QObject* field);

// Runs fn through the exception guard: a QuitProgram (or a WindowGone) ends
// quietly, any other escaping exception is reported in a message box. A
// handler of a control or a window names it (owner): the boxes it asks
// belong to that window (AskedOver.h). For the GUI thread only, whose guards
// and loops it counts.
void guard(const std::function<void()>& fn);
bool guardBool(const std::function<bool()>& fn);
void guard(const QObject* owner, const std::function<void()>& fn);
bool guardBool(const QObject* owner, const std::function<bool()>& fn);

// Shared event plumbing for the widget kinds (key, mouse, focus, enter).
template <class Base>
class ControlWidget : public Base, public Control {
 public:
  using Base::Base;
  QObject* object() override { return this; }

  // True while a key pressed in the control is being handled.
  bool handlingKey() const { return handlingKey_; }

  // Text fields and areas (the kinds that take typing).
  static constexpr bool kTakesTyping = std::is_same_v<Base, QLineEdit> || std::is_same_v<Base, QTextEdit>;

  // An input method composes its text in the field that has the keyboard,
  // and the composition belongs to the text it is typed into. When the
  // program replaces that text, or makes the field read-only, hides or
  // disables it, the composition ends with its text put nowhere: the field
  // no longer shows it, and the input method drops it (else it would commit
  // it later into whatever the field then shows, or as the field loses the
  // keyboard). A composition the field does not show (an input method may
  // keep a dead key it was told to forget) is dropped too. This is the one
  // step that ends it: an area given a text (the same text too, or none)
  // runs it before the text is replaced, a one-line field given a text as
  // Qt tells of it, by whatever pointer the text comes (TextField), and a
  // field made read-only (by whatever means), hidden or disabled, alone or
  // with what holds it, runs it as it is told of the change; a window that
  // shows another row in a field whose text stays the same runs it too.
  void endComposition();
  // The composition the field shows is put into it as the program's next
  // event, and ends here: for a window losing the keyboard (WindowLeft.h).
  void putCompositionInLater();

 protected:
  // True while a composition is being ended: the field's text stays as it
  // is, so that is no one's edit.
  bool endingComposition() const { return endingComposition_; }
  // True while an input method's event that commits and replaces nothing is
  // handled: it shows a composition, or takes one away (as ibus does when a
  // click puts the caret in the field), and changes no character but a
  // selection a composition starts over.
  bool onlyComposing() const { return onlyComposing_; }
  // Runs one of the hooks that follow the control's text, its keys and its
  // keyboard focus (edit, text change, key, focus; which: the member of
  // hooks it is) through the exception guard, unless that same hook of this
  // control runs already: a check that shows a box is not entered again
  // while its box is up, whatever reaches the control meanwhile (an input
  // method putting its composition into the field as the box takes the
  // keyboard, the same key once more). Every other hook, of this control
  // and of every other one, runs meanwhile as ever: the field's LostFocus
  // as the box of its KeyDown takes the keyboard from it. False when the
  // hook did not run.
  bool runTextHookBool(const void* which, const std::function<bool()>& run);
  void runTextHook(const std::function<void()>& hook) {
    runTextHookBool(&hook, [&] {
      hook();
      return false;
    });
  }
  // A key hook (KeyDown, KeyUp) for the key; true when it handled the key.
  bool runKeyHook(const std::function<bool(const QString&)>& hook, const QKeyEvent* e) {
    return runTextHookBool(&hook, [&] { return hook(keyText(e)); });
  }
  // The key is the Tab key and the control types it, as any other key,
  // rather than moving the keyboard on (none does unless declared so).
  virtual bool typesTab(const QKeyEvent&) const { return false; }
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool handlingKey_ = false;
  QList<const void*> runningHooks_;  // the text hooks running now (runTextHookBool)
  bool composing_ = false;  // the field shows an input method's composition
  QString composition_;  // what it shows of it
  QString putLater_;  // a composition to put in (putCompositionInLater)
  bool endingComposition_ = false;
  bool onlyComposing_ = false;
};

// Push button: Action on click, and push() from code.
class PushButton : public ControlWidget<QPushButton> {
  Q_OBJECT
 public:
  explicit PushButton(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  bool isCancel() const { return cancel_; }

 private:
  bool cancel_ = false;
};

// Runs the button's Action handler synchronously and to its end, also when
// the button is hidden or disabled (as the program's own code presses buttons).
void push(PushButton* button);
// How many buttons have been pressed so far (clicked or pushed); tells whether
// a key handler pressed one.
quint64 buttonPresses();

// One-line text field. TextChange when the text changes (also from code);
// Edited when the user changes it other than by a key. Tab moves the
// keyboard on, unless the field is declared to take it: then, while the
// field is editable, Tab is a key typed there (KeyDown first), which types
// a tab character; Shift+Tab moves back as from any field. Whatever pastes or
// drops text into it brings the text less its control characters (Pasting).
// A text the program gives it, the text it shows already or none, ends an
// input method's composition there (endComposition), whatever pointer the
// program holds the field by (this class, a QLineEdit, the QComboBox whose
// field it is): the field learns of it from Qt, not from a method of its
// own that a call through a base pointer would pass by.
class TextField : public ControlWidget<QLineEdit> {
  Q_OBJECT
 public:
  explicit TextField(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;

 protected:
  bool typesTab(const QKeyEvent& e) const override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private Q_SLOTS:
  // Qt tells the input method to forget what it composes here: the field
  // is being given a text.
  void textGiven();

 private:
  bool userEdit_ = false;  // the change Qt tells of next is the user's
  bool takesTab_ = false;
};

// Label: static text, also used as a value holder.
class Label : public ControlWidget<QLabel> {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void setTextColor(const QColor& c);
  QColor textColor() const;
  // The text as the program set it: carriage returns stay carriage returns
  // here and show as line breaks.
  void setText(const QString& text);
  QString text() const { return text_; }
  // A label declared line by line shows each row on a line of its own,
  // never wrapped, a row's own line breaks as blanks; a row wider than its
  // room (the box, up to the first other control that stands on that line)
  // is cut with an ellipsis. The text is the rows, each ended by a carriage
  // return.
  void setRows(const QStringList& rows);
  // A text that begins with a name someone typed (a chapter's): the name
  // stays on the text's first line, cut with an ellipsis where that line
  // would not fit the box, so what follows it on the line stays beside it.
  // The name reads in its own writing direction and turns nothing else: the
  // label is laid out left to right whatever the name's script. The text is
  // the whole name followed by the rest.
  void setNamedText(const QString& name, const QString& rest);
  // The text as a printout quotes it: the name a named text begins with
  // stands in its own directional isolate, followed by the rest; any other
  // text as it was set.
  QString quotedText() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // A text too long for the box is drawn narrower (down to 70 in 100 of its
  // width), never smaller or cut off; the size stays as declared.
  void fitText();
  // Line by line: what the rows show in the room they have now.
  QString rowsShown() const;
  void showRows();
  // The text with its carriage returns as the line breaks QLabel shows.
  static QString shownLines(const QString& text);
  // Each row on its line, laid out left to right.
  void paintRows();
  // A named text: the name as long as its line holds it.
  void showNamed();
  QString text_;
  bool fitting_ = false;
  bool lineByLine_ = false;
  QStringList rows_;
  bool named_ = false;
  QString name_;
  QString rest_;
};

// Framed container with an optional caption,
// drawn as a frame line and its title only: the window's picture shows
// through unshaded, so the labels laid on it keep the contrast the skin gives.
class GroupBox : public ControlWidget<QGroupBox> {
  Q_OBJECT
 public:
  explicit GroupBox(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Drawing surface with an optional backdrop picture drawn from its top-left
// corner at the picture's own size; also a container (overlay panel).
class Canvas : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void setBackdrop(const QPixmap& picture);  // a null picture shows none
  QPixmap backdrop() const { return backdrop_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap backdrop_;
};

// Option button. Buttons in one container form an exclusive group, but all of
// them may be off. Selecting one (click or setValue(true)) clears the others
// and runs its Action; clearing one runs nothing.
class OptionButton : public ControlWidget<QRadioButton> {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void setValue(bool on);
  bool value() const { return isChecked(); }

 protected:
  // A click selects; it never clears the chosen option.
  void nextCheckState() override;
};

// Check box: Action whenever its value changes (also from code).
class CheckBox : public ControlWidget<QCheckBox> {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void setValue(bool on) { setChecked(on); }
  bool value() const { return isChecked(); }
};

// List of rows with one or more columns. Change when the selected row changes
// (also from code), DoubleClick, and optional cell painting.
class ListBox : public ControlWidget<QTreeWidget> {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void addRow(const QStringList& cells);
  void addRow(const QString& text) { addRow(QStringList{text}); }
  void insertRow(int row, const QStringList& cells);
  void removeRow(int row);
  void deleteAllRows();
  int listCount() const { return topLevelItemCount(); }
  int listIndex() const;  // -1 when no row is selected
  void setListIndex(int row);
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  QString list(int row) const { return cell(row, 0); }
  void setHeadings(const QStringList& headings);
  void setColumnWidths(const QList<int>& widths);
  // Runs fn without raising Change (for the program's own refills).
  void quietly(const std::function<void()>& fn);
  // The row the double-click being handled was on, given once: -1 when it
  // was on an empty part of the list (whatever row an earlier click chose).
  int takeDoubleClickedRow() { return std::exchange(doubleClicked_, -1); }

 protected:
  void drawRow(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  bool quiet_ = false;
  int doubleClicked_ = -1;
};

// Popup menu: a drop-down of fixed rows. Change when the chosen row changes
// (also from code, unless done quietly).
class PopupMenu : public ControlWidget<QComboBox> {
  Q_OBJECT
 public:
  explicit PopupMenu(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void addRow(const QString& text) { addItem(text); }
  void deleteAllRows() { clear(); }
  int listIndex() const { return currentIndex(); }
  void setListIndex(int row) { setCurrentIndex(row); }
  QString text() const { return currentText(); }
  QString list(int row) const { return itemText(row); }
  int listCount() const { return count(); }
  void quietly(const std::function<void()>& fn);
  // Shows the row again without running Change, also for the choice still
  // being told (a refused choice goes back to the row shown before it).
  void putBack(int row);

 private:
  bool quiet_ = false;
  int justChanged_ = -2;  // the row a change just ran for, until events go on
  bool putBack_ = false;  // a choice was put back, until events go on
};

// Editable combo box. Its field is a TextField: it takes a paste or a drop
// as any one does, and a text given to the combo box, or a row chosen (one
// of the same text too), ends an input method's composition there as a
// field given a text does. The row chosen already, set again while the
// field shows its text, gives the field nothing (Qt changes nothing then),
// and leaves a composition be.
class ComboBox : public ControlWidget<QComboBox> {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void addRow(const QString& text) { addItem(text); }
  void deleteAllRows() { clear(); }
  int listIndex() const { return currentIndex(); }
  void setListIndex(int row) { setCurrentIndex(row); }
  QString text() const { return currentText(); }
  void setText(const QString& t) { field_->setText(t); }
  TextField* field() const { return field_; }
  void quietly(const std::function<void()>& fn);

 private:
  TextField* field_ = nullptr;
  bool quiet_ = false;
};

// A small triangle that reacts to a click (MouseDown).
class PopupArrow : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit PopupArrow(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  bool facingLeft() const { return left_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool left_ = false;
};

// Multi-line text area (plain text unless declared styled). It gives back
// exactly the text it was given while that text is on show, whatever its
// length, line breaks or blanks; typed and pasted text keeps every character
// (no-break spaces too), its line breaks written as the given text wrote
// them ("\r", "\r\n" or "\n"), or as lineBreak() when it had none. Tab
// types nothing: it moves the keyboard on to the next control. A paste
// or a drop brings plain text, shown as typed text is; a copy takes plain
// text. Edited follows each change of the text that the user makes other
// than by a key: a change the undo history keeps (a text given from code is
// kept by none) while no key is handled. The text's looks (the spelling
// colours) change no text and raise nothing.
class TextArea : public ControlWidget<QTextEdit> {
  Q_OBJECT
 public:
  // Lines break between words, and a run wider than the area between its
  // characters, while the text's runs with no place to break a line cost
  // no more than this together (WordWrapCost: three runs of 10,000
  // characters, or one of 17,320); beyond it they break anywhere (see
  // fitWrapToText).
  static constexpr qint64 kWordWrapCostLimit = 300'000'000;
  explicit TextArea(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  QString text() const;
  virtual void setText(const QString& t);
  QString selText() const;
  // The colour of the whole text, typed text included: the area's palette,
  // no format of the text, so it is no edit and lays nothing out again.
  virtual void setTextColor(const QColor& c);
  // The line break of typed text when the given text has none ("\n" unless set).
  QString lineBreak() const { return defaultBreak_; }
  void setLineBreak(const QString& lineBreak) { defaultBreak_ = lineBreak; }
  // The contextual menu for a click at pos (the area's coordinates), as it
  // is shown: the toolkit's entries, then the window's own.
  virtual std::unique_ptr<QMenu> contextMenu(const QPoint& pos);
  // Inserts the text at the caret, replacing the selection, as a paste
  // does: less its control characters (Pasting), in one step of undo.
  void pasteText(const QString& text);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void addWindowEntries(QMenu& menu);
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  // The document's characters written as this area writes its line breaks,
  // or with the line break given.
  QString written(QString raw) const;
  static QString written(QStringView raw, const QString& lineBreak);
  // Lines broken at word boundaries, or anywhere while laying them out
  // between words would cost too much; told of each change of the text.
  void fitWrapToText(int from, int removed, int added);
  WordWrapCost wrapCost_;
  QString given_;      // the text as given
  QString shownRaw_;   // the document's characters right after it was given
  QString break_;      // the line break of the given text ("" when it had none)
  QString defaultBreak_ = QStringLiteral("\n");
  QMetaObject::Connection wordsAfterChange_;  // lines break between words once the change is laid out
  bool edited_ = false;  // the change being made is the user's, made without a key
  bool moving_ = false;  // a move of the mouse is being handled
  mutable bool dragged_ = false;  // and its handling dragged the selection out
};

// The spell-checking text area: styled, read-only by default, no border. Its
// key handler relays keys to KeyDown after its own handling; its contextual
// menu offers spelling suggestions and "Learn" for a misspelled word, and
// nothing else but what the window adds. With spell checking on it marks
// misspelled words as they are typed (SpellMarker).
class SpellTextArea : public TextArea {
  Q_OBJECT
 public:
  explicit SpellTextArea(QWidget* parent = nullptr);
  ~SpellTextArea() override;
  void apply(const ControlSettings& s) override;
  // Colours misspelled words red and the rest of the text in the area's
  // text colour, or in the colour given, which becomes the area's text
  // colour. The colours follow the text as it is typed or learnt, until the
  // area is given a text or a text colour. They are shown, never written
  // into the text: no undo step, and one layout of each paragraph.
  void hiliteErrors();
  void hiliteErrors(const QColor& rest);
  // The text given and coloured at once, as setText then hiliteErrors, with
  // the text laid out once.
  void setTextHilited(const QString& t);
  void setText(const QString& t) override;
  void setTextColor(const QColor& c) override;
  // Marking of misspelled words as they are typed (off unless declared).
  void setCheckSpelling(bool on);
  bool checksSpelling() const;
  // The misspelled word's suggestions (or a note that there are none) and
  // "Learn", then the window's entries.
  std::unique_ptr<QMenu> contextMenu(const QPoint& pos) override;
  // Replaces the text between the cursor's ends by the word as a user's edit,
  // written like the text around it: the window's Edited handler runs as for
  // any change the user makes without a key. A suggestion picked from the
  // menu leaves the caret right after the word.
  void replaceAsTyped(QTextCursor cursor, const QString& word);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  SpellMarker* marker_;
};

// Filled, framed rectangle (a colour swatch).
class Rectangle : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit Rectangle(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor& c) { fill_ = c; update(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor fill_ = Qt::white;
  QColor border_ = Qt::black;
  int borderWidth_ = 1;
};

// A straight line from corner to corner of its bounds (horizontal or vertical
// when one side is no thicker than the line), its colour the border colour
// and its thickness the border width.
class Line : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor colour_ = Qt::black;
  int thickness_ = 1;
};

// Horizontal bar showing a value between 0 and a maximum. Unlike Qt's bar it
// keeps its value when the maximum drops below it (and shows it full).
class ProgressBar : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  int value() const { return value_; }
  void setValue(int v) { value_ = v; update(); }
  int maximum() const { return maximum_; }
  void setMaximum(int m) { maximum_ = m; update(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int value_ = 0;
  int maximum_ = 100;
};

// Picture well: shows a picture scaled into its bounds.
class ImageWell : public ControlWidget<QLabel> {
  Q_OBJECT
 public:
  explicit ImageWell(QWidget* parent = nullptr);
  void apply(const ControlSettings& s) override;
  void setImage(const QPixmap& p);
  QPixmap image() const { return image_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPixmap image_;
};

// Canvas with a picture, drawn over an option button (the choice markers).
class PictureCanvas : public Canvas {
  Q_OBJECT
 public:
  using Canvas::Canvas;
};

// Movie player: plays a movie or sound file through the platform's media.
class MoviePlayer : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit MoviePlayer(QWidget* parent = nullptr);
  ~MoviePlayer() override;
  void apply(const ControlSettings& s) override;
  // Gives the player its movie (nothing clears it); starts it when autoPlay.
  void setMovie(std::unique_ptr<Movie> movie);
  Movie* movie() const { return movie_.get(); }
  void play();
  void stop();
  // Shows or hides the controller bar along the player's bottom edge: play
  // and pause, a step back and forward by one frame, and the volume.
  void setController(bool shown);
  QWidget* controller() const { return bar_; }
  bool speaker = true;
  bool hasStep = true;
  bool autoPlay = true;
  // Takes the size of its movie's picture once the movie reports it.
  bool resizesToMovie = false;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void layoutParts();
  void showPlaying();
  std::unique_ptr<Movie> movie_;
  QWidget* video_ = nullptr;
  QWidget* bar_ = nullptr;
};

// Timer: off, single shot or repeating; Action on each firing.
class Timer : public QTimer, public Control {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  void apply(const ControlSettings& s) override;
  QObject* object() override { return this; }
  TimerMode mode() const { return mode_; }
  // Off stops; Single and Multiple (re)start with the current period.
  void setMode(TimerMode m);
  void setPeriod(int ms) { setInterval(ms); }
  int period() const { return interval(); }

 private:
  TimerMode mode_ = TimerMode::Off;
};

}  // namespace platform

#include "platform/Controls.h"
#include "platform/HeldWindows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <limits>
#include <type_traits>

#include "platform/AskedOver.h"
#include "platform/DeviceModule.h"
#include "platform/HtmlEncoding.h"
#include "platform/HtmlText.h"
#include "platform/OneLineRows.h"
#include "platform/Pasting.h"
#include "platform/PressWatch.h"
#include "platform/Services.h"
#include "platform/SpellMarker.h"
#include "platform/Window.h"
#include "platform/WindowLeft.h"

namespace platform {

QString keyText(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Enter: return QStringLiteral("\x03");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Left: return QStringLiteral("\x1c");
    case Qt::Key_Right: return QStringLiteral("\x1d");
    case Qt::Key_Up: return QStringLiteral("\x1e");
    case Qt::Key_Down: return QStringLiteral("\x1f");
    default: return e->text();
  }
}

// ---- exception guard ----

void guard(const std::function<void()>& fn) { guard(nullptr, fn); }

bool guardBool(const std::function<bool()>& fn) { return guardBool(nullptr, fn); }

void guard(const QObject* owner, const std::function<void()>& fn) {
  guardBool(owner, [&] {
    fn();
    return false;
  });
}

// A handler whose window went while a box of it was up stops quietly
// (WindowGone), as one that quits does. The error is said once the guard is
// left, so that its box counts only the guards around this one.
bool guardBool(const QObject* owner, const std::function<bool()>& fn) {
  // A window closed and waiting to be deleted runs nothing of its own.
  if (isHeld(owner)) return true;
  QString error;
  {
    const GuardEntered entered(owner);
    try {
      return fn();
    } catch (const QuitProgram&) {
      return true;
    } catch (const WindowGone&) {
      return true;
    } catch (const std::exception& e) {
      error = QStringLiteral("An unexpected error occurred: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
      error = QStringLiteral("An unexpected error occurred.");
    }
  }
  dialogs().message(error);
  return false;
}

// ---- text sizes ----

// The windows were laid out for a screen of 72 dots per inch, where a point
// is a pixel; sizes are therefore applied as pixels so text fits its box on
// any screen.
int textPixels(int points) { return points > 0 ? points : kSystemTextPixels; }

// A control of an elastic window takes the size scaled to the window's size
// at once: set and then scaled, its text would be laid out twice, and again
// at every setting of the size it has.
void setTextSize(QWidget* w, int points) {
  const int pixels = textPixels(points);
  if (auto* window = dynamic_cast<ElasticWindow*>(w->window()); window && window->takeTextSize(w, pixels)) return;
  QFont f = w->font();
  f.setPixelSize(pixels);
  w->setFont(f);
}

void useSystemTextSize() {
  QFont f = QApplication::font();
  f.setPixelSize(kSystemTextPixels);
  QApplication::setFont(f);
}

// ---- shared settings ----

Control::Control() { watchPresses(); }

static Qt::Alignment qtAlign(Align a, Qt::Alignment vertical = Qt::AlignVCenter) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter | vertical;
    case Align::Right: return Qt::AlignRight | vertical;
    default: return Qt::AlignLeft | vertical;
  }
}

void Control::applyCommon(QWidget* w, const ControlSettings& s) {
  QFont f = w->font();
  if (s.textSize > 0) f.setPixelSize(textPixels(s.textSize));
  f.setBold(s.bold);
  f.setUnderline(s.underline);
  // A font like the one inherited is left inherited: setting it would only
  // tell the control (and a combo box its list) that its font changed.
  if (f != w->font()) w->setFont(f);
  w->setEnabled(s.enabled);
  if (!s.helpTag.isEmpty()) w->setToolTip(s.helpTag);
  applyTextColor(w, s.textColor);
  if (!s.visible) w->setVisible(false);
}

void Control::applyTextColor(QWidget* w, quint32 colour) {
  if (colour == kNoColor) return;
  applyTextColor(w, QColor::fromRgb(colour));
}

void Control::applyTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

// ---- event plumbing ----

// The field shows a composition through the toolkit's own handling of the
// input method's events; an event with nothing in it takes it away, as the
// input method's own cancel does (and raises no Edited), read-only or not.
// The toolkit leaves it on show until the input method answers, and not
// every one does: a one-line field given a text, the same or another, only
// asks the input method to reset, and a field turning read-only, hidden or
// disabled keeps it. The input method is told to forget it where it
// composes: in the field that has the keyboard, or in the combo box that
// has it for its field.
template <class Base>
void ControlWidget<Base>::endComposition() {
  if constexpr (kTakesTyping) {
    putLater_.clear();
    if (std::exchange(composing_, false)) {
      const QScopedValueRollback ending(endingComposition_, true);
      QInputMethodEvent ended;
      Base::inputMethodEvent(&ended);
    }
    QObject* keyboard = QGuiApplication::focusObject();
    const auto* combo = qobject_cast<QComboBox*>(keyboard);
    if (keyboard == this || (combo && combo->lineEdit() == static_cast<QWidget*>(this)))
      inputMethod().forget();
  }
}

namespace {
// The event that puts a composition in later.
QEvent::Type putInLaterEvent() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}
}  // namespace

// A key pressed in the control is handled (and changes its text) with the
// control knowing it: the key raises KeyDown, so its change raises no Edited.
// A field that takes no typing now (read-only, hidden or disabled, or under
// a box up over its window) takes nothing from an input method either: the
// toolkit's own fields would put a commit in (the toolkit commits a
// composition as the field turns read-only or loses the keyboard, and an
// input method answering late hands it over under a box), or take the
// selection out as a composition starts, though no key can type there; the
// composition ends there instead.
template <class Base>
bool ControlWidget<Base>::event(QEvent* e) {
  if constexpr (kTakesTyping) {
    if (e->type() == putInLaterEvent()) {
      if (!putLater_.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(std::exchange(putLater_, QString()));
        QCoreApplication::sendEvent(this, &commit);
      }
      return true;
    }
    switch (e->type()) {
      case QEvent::InputMethod:
        if (this->isReadOnly() || !this->isEnabled() || !this->isVisible() || blockedByABox(this)) {
          endComposition();
          e->ignore();
          return true;
        } else {
          const auto* composed = static_cast<QInputMethodEvent*>(e);
          const QScopedValueRollback composing(
              onlyComposing_, composed->commitString().isEmpty() && composed->replacementLength() == 0);
          const bool handled = Base::event(e);
          composition_ = composed->preeditString();
          composing_ = !composition_.isEmpty();
          if (composing_) watchWindowsLeft();
          return handled;
        }
      case QEvent::Hide:
        endComposition();
        break;
      case QEvent::EnabledChange:
        if (!this->isEnabled()) endComposition();
        break;
      case QEvent::ReadOnlyChange:
        if (this->isReadOnly()) endComposition();
        break;
      default:
        break;
    }
  }
  if (e->type() == QEvent::Hide && !this->isWindow()) keyboardLeaves(this);
  if (e->type() != QEvent::KeyPress) return Base::event(e);
  const QScopedValueRollback typing(handlingKey_, true);
  // Qt spends the Tab key on moving the keyboard on before the control
  // sees it; a control that types it is given it as any other key.
  if (auto* key = static_cast<QKeyEvent*>(e); typesTab(*key)) {
    keyPressEvent(key);
    return true;
  }
  return Base::event(e);
}

// What the field is to take later is given up as its composition would
// have been in the meantime: with a text given, the field made read-only,
// hidden or disabled, or a box taking the keyboard.
template <class Base>
void ControlWidget<Base>::putCompositionInLater() {
  if constexpr (kTakesTyping) {
    if (!composing_) return;
    const QString composition = composition_;
    endComposition();
    putLater_ = composition;
    QCoreApplication::postEvent(this, new QEvent(putInLaterEvent()));
  }
}

void putCompositionInLater(QObject* field) {
  if (auto* line = dynamic_cast<ControlWidget<QLineEdit>*>(field))
    line->putCompositionInLater();
  else if (auto* area = dynamic_cast<ControlWidget<QTextEdit>*>(field))
    area->putCompositionInLater();
}

template <class Base>
bool ControlWidget<Base>::runTextHookBool(const void* which, const std::function<bool()>& run) {
  if (runningHooks_.contains(which)) return false;
  runningHooks_.append(which);
  const auto ended = qScopeGuard([&] { runningHooks_.removeOne(which); });
  return guardBool(this, run);
}

// A key handler that pressed a button with Return, Enter or Escape has
// answered the key: it goes no further, so the window's default or cancel
// button is not pressed a second time.
template <class Base>
void ControlWidget<Base>::keyPressEvent(QKeyEvent* e) {
  const quint64 pressed = buttonPresses();
  if (hooks.keyDown && runKeyHook(hooks.keyDown, e)) return;
  if constexpr (std::is_same_v<Base, QLineEdit>) {
    if (pastedByKey(*this, e)) return;
    if (typesTab(*e)) {
      this->insert(QStringLiteral("\t"));
      return;
    }
  }
  Base::keyPressEvent(e);
  const bool answering =
      e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
  if (answering && buttonPresses() != pressed) e->accept();
}
template <class Base>
void ControlWidget<Base>::keyReleaseEvent(QKeyEvent* e) {
  if (hooks.keyUp && runKeyHook(hooks.keyUp, e)) return;
  Base::keyReleaseEvent(e);
}
template <class Base>
void ControlWidget<Base>::mousePressEvent(QMouseEvent* e) {
  if (hooks.mouseDown) {
    QPoint p = e->position().toPoint();
    if (guardBool(this, [&] { return hooks.mouseDown(p.x(), p.y()); })) return;
  }
  Base::mousePressEvent(e);
}
template <class Base>
void ControlWidget<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
  Base::mouseDoubleClickEvent(e);
  if (hooks.doubleClick) guard(this, hooks.doubleClick);
}
template <class Base>
void ControlWidget<Base>::enterEvent(QEnterEvent* e) {
  Base::enterEvent(e);
  if (hooks.mouseEnter) guard(this, hooks.mouseEnter);
}
template <class Base>
void ControlWidget<Base>::leaveEvent(QEvent* e) {
  Base::leaveEvent(e);
  if (hooks.mouseExit) guard(this, hooks.mouseExit);
}
template <class Base>
void ControlWidget<Base>::focusInEvent(QFocusEvent* e) {
  Base::focusInEvent(e);
  if (hooks.gotFocus) runTextHook(hooks.gotFocus);
}
// A control loses the keyboard however it goes: to another control of its
// window, or with its window to a box, a dialog, another window or a menu.
// Only the control's own contextual menu takes nothing from it: what is
// picked there acts on the control.
template <class Base>
void ControlWidget<Base>::focusOutEvent(QFocusEvent* e) {
  Base::focusOutEvent(e);
  if (!hooks.lostFocus) return;
  if (e->reason() == Qt::PopupFocusReason)
    for (QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
      if (w == this) return;
  runTextHook(hooks.lostFocus);
}

template class ControlWidget<QPushButton>;
template class ControlWidget<QLineEdit>;
template class ControlWidget<QLabel>;
template class ControlWidget<QGroupBox>;
template class ControlWidget<QWidget>;
template class ControlWidget<QRadioButton>;
template class ControlWidget<QCheckBox>;
template class ControlWidget<QTreeWidget>;
template class ControlWidget<QComboBox>;
template class ControlWidget<QTextEdit>;

// ---- push button ----

namespace {
quint64 presses = 0;
}

quint64 buttonPresses() { return presses; }

PushButton::PushButton(QWidget* parent) : ControlWidget(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    ++presses;
    if (hooks.action) guard(this, hooks.action);
  });
}

void PushButton::apply(const ControlSettings& s) {
  setText(s.caption);
  setDefault(s.isDefault);
  cancel_ = s.isCancel;  // the window presses it on Escape
  applyCommon(this, s);
}

void push(PushButton* button) {
  if (!button) return;
  ++presses;
  if (button->hooks.action) guard(button, button->hooks.action);
}

// ---- text field ----

// A field holds any length of text unless its declaration limits it (the
// toolkit's own limit would cut long texts silently).
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

TextField::TextField(QWidget* parent) : ControlWidget(parent) {
  setMaxLength(kNoLengthLimit);
  // The field tells the user's own changes (a key, an input method's
  // commit, paste, cut, delete, undo, a drop) from a text given to it: Qt
  // tells of the user's change as an edit before it tells of the change of
  // the text. A change it tells of alone is the program's (a text given,
  // the field emptied, a combo box's row), and ends a composition there.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!handlingKey() && hooks.edited) runTextHook(hooks.edited);
    userEdit_ = true;
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!std::exchange(userEdit_, false)) endComposition();
    if (hooks.textChange) runTextHook(hooks.textChange);
  });
  // A text given that is the text the field shows changes nothing, and
  // nothing public tells of it. Qt's own line control, a part of the field,
  // tells the input method to forget as it is given any text, before the
  // text is replaced, through a signal the field takes by its name; should
  // Qt no longer have it, the field says so once, and the tests of a field
  // given the text it shows fail.
  for (QObject* part : children())
    if (part->metaObject()->indexOfSignal("resetInputContext()") >= 0 &&
        connect(part, SIGNAL(resetInputContext()), this, SLOT(textGiven())))
      return;
  static bool said = false;
  if (!std::exchange(said, true))
    qWarning("A text field cannot tell when it is given the text it shows: a composition may stay drawn there.");
}

void TextField::textGiven() { endComposition(); }

// Tab alone: with Shift it moves back, with Ctrl or Alt Qt leaves it to the field.
bool TextField::typesTab(const QKeyEvent& e) const {
  return takesTab_ && !isReadOnly() && e.key() == Qt::Key_Tab &&
         !(e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void TextField::mouseReleaseEvent(QMouseEvent* e) {
  if (!pastedByMiddleClick(*this, e)) QLineEdit::mouseReleaseEvent(e);
}

// A drop is the toolkit's (where it lands, what it selects, a move within
// the field), of the dropped text less what a paste leaves out.
void TextField::dropEvent(QDropEvent* e) {
  if (!e->mimeData()->hasText()) return QLineEdit::dropEvent(e);
  QMimeData kept;
  kept.setText(pastedLineText(e->mimeData()->text()));
  QDropEvent keptDrop(e->position(), e->possibleActions(), &kept, e->buttons(), e->modifiers(), e->type());
  keptDrop.setDropAction(e->dropAction());
  QLineEdit::dropEvent(&keptDrop);
  e->setDropAction(keptDrop.dropAction());
  e->setAccepted(keptDrop.isAccepted());
}

void TextField::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  pasteThroughRule(*menu, *this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

void TextField::apply(const ControlSettings& s) {
  setText(s.caption);
  setReadOnly(s.readOnly);
  setFrame(s.border);
  if (s.password) setEchoMode(QLineEdit::Password);
  takesTab_ = s.takesTab;
  setMaxLength(s.maxLength > 0 ? s.maxLength : kNoLengthLimit);
  if (s.align != Align::Default) setAlignment(qtAlign(s.align));
  if (s.fillColor != kNoColor) {
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor::fromRgb(s.fillColor));
    setPalette(p);
  }
  applyCommon(this, s);
}

// ---- label ----

Label::Label(QWidget* parent) : ControlWidget(parent) {
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
}

void Label::apply(const ControlSettings& s) {
  // The font and layout first, so that the caption is fitted once, in its own font.
  applyCommon(this, s);
  lineByLine_ = s.lineByLine;
  setWordWrap(s.multiline && !lineByLine_);
  setAlignment(qtAlign(s.align, s.multiline ? Qt::AlignTop : Qt::AlignVCenter));
  setText(s.caption);
}

QString Label::shownLines(const QString& text) {
  QString shown = text;
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

void Label::setText(const QString& text) {
  text_ = text;
  named_ = false;
  name_.clear();
  rest_.clear();
  const QString shown = shownLines(text);
  if (lineByLine_) {
    rows_ = shown.split('\n');
    showRows();
    return;
  }
  QLabel::setText(shown);
  fitText();
}

void Label::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (lineByLine_) showRows();
  if (named_) showNamed();
  fitText();
}

void Label::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    if (lineByLine_) showRows();
    if (named_) showNamed();
    fitText();
  }
}

// The controls around a label line by line may have moved since its rows
// were cut (the window's resizing moves them one after another).
void Label::paintEvent(QPaintEvent* e) {
  if (!lineByLine_) return QLabel::paintEvent(e);
  showRows();
  paintRows();
}

void Label::fitText() {
  const QRect box = contentsRect();
  // Rows are cut, never narrowed.
  if (lineByLine_ || fitting_ || box.isEmpty() || QLabel::text().isEmpty()) return;
  fitting_ = true;
  const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
  auto fits = [&](const QFont& f, const QString& text) {
    const QRect need =
        QFontMetrics(f).boundingRect(QRect(0, 0, wordWrap() ? box.width() : 100000, 100000), flags, text);
    return need.width() <= box.width() && need.height() <= box.height();
  };
  QFont f = font();
  f.setStretch(QFont::AnyStretch);
  // A text many times longer than the box holds fits at no width: when a
  // part of it that long overflows at the narrowest, the whole text is not
  // laid out once per width tried to tell so.
  QFont narrowest = f;
  narrowest.setStretch(70);
  const QFontMetrics narrow(narrowest);
  const qsizetype holds = qsizetype(box.width() / std::max(1, narrow.averageCharWidth()) + 1) *
                          (box.height() / std::max(1, narrow.lineSpacing()) + 1);
  const QString part = QLabel::text().left(4 * holds);
  if (part.size() < QLabel::text().size() && !fits(narrowest, part))
    f = narrowest;
  else
    for (int stretch = 95; !fits(f, QLabel::text()) && stretch >= 70; stretch -= 5) f.setStretch(stretch);
  if (f.stretch() != font().stretch()) setFont(f);
  fitting_ = false;
}

void Label::setTextColor(const QColor& c) { applyTextColor(this, c); }
QColor Label::textColor() const { return palette().color(QPalette::WindowText); }

// ---- group box ----

GroupBox::GroupBox(QWidget* parent) : ControlWidget(parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionGroupBox o;
  initStyleOption(&o);
  const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, this);
  // An etched line, light beside dark, shows on light and dark pictures alike.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(255, 255, 255, 90));
  p.drawRoundedRect(QRectF(frame).adjusted(1.5, 1.5, -0.5, -0.5), 2, 2);
  p.setPen(QColor(0, 0, 0, 90));
  p.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -1.5, -1.5), 2, 2);
  if (!title().isEmpty()) {
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, this);
    style()->drawItemText(&p, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
  }
}

void GroupBox::apply(const ControlSettings& s) {
  setTitle(s.caption);
  applyCommon(this, s);
}

// ---- canvas ----

Canvas::Canvas(QWidget* parent) : ControlWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Canvas::apply(const ControlSettings& s) { applyCommon(this, s); }

void Canvas::setBackdrop(const QPixmap& picture) {
  backdrop_ = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (!backdrop_.isNull()) g.drawPixmap(0, 0, backdrop_);
  if (hooks.paint) guard([&] { hooks.paint(g); });
}

// ---- the mark of option buttons and check boxes ----

// The style draws the dot of a chosen option and the tick of a check box in
// the Text colour, on the Base colour that fills the circle or the box. A
// declared text colour is the caption's alone (WindowText): the mark keeps
// the application's Text, so a caption made light to read on a dark
// backdrop leaves the mark dark on its white circle or box.
static void keepMarkColour(QWidget* w) {
  QPalette p = w->palette();
  const QPalette application = QApplication::palette(w);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setBrush(group, QPalette::Text, application.brush(group, QPalette::Text));
  w->setPalette(p);
}

// ---- option button ----

OptionButton::OptionButton(QWidget* parent) : ControlWidget(parent) {
  setAutoExclusive(false);
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    if (QWidget* p = parentWidget())
      for (auto* other : p->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != this && other->isChecked()) {
          QSignalBlocker b(other);
          other->setChecked(false);
        }
    if (hooks.action) guard(this, hooks.action);
  });
}

void OptionButton::apply(const ControlSettings& s) {
  setText(s.caption);
  applyCommon(this, s);
  keepMarkColour(this);
  if (s.checked) setChecked(true);
}

void OptionButton::nextCheckState() {
  if (!isChecked()) setChecked(true);
}

void OptionButton::setValue(bool on) {
  if (on) {
    if (isChecked()) {
      if (hooks.action) guard(this, hooks.action);
    } else {
      setChecked(true);
    }
  } else {
    QSignalBlocker b(this);
    setChecked(false);
  }
}

// ---- check box ----

CheckBox::CheckBox(QWidget* parent) : ControlWidget(parent) {
  connect(this, &QCheckBox::toggled, this, [this] {
    if (hooks.action) guard(this, hooks.action);
  });
}

void CheckBox::apply(const ControlSettings& s) {
  setText(s.caption);
  applyCommon(this, s);
  keepMarkColour(this);
  if (s.checked) setChecked(true);
}

// ---- list box ----

ListBox::ListBox(QWidget* parent) : ControlWidget(parent) {
  setRootIsDecorated(false);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every row one line high: measured once, on the first row.
  setItemDelegate(new OneLineRows(this));
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!quiet_ && hooks.change) guard(this, hooks.change);
  });
  // Told only for a double-click on a row.
  connect(this, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { doubleClicked_ = indexOfTopLevelItem(item); });
}

void ListBox::apply(const ControlSettings& s) {
  setColumnCount(std::max(1, s.columnCount));
  if (!s.headings.isEmpty()) setHeadings(s.headings);
  if (!s.columnWidths.isEmpty()) setColumnWidths(s.columnWidths);
  setVerticalScrollBarPolicy(s.scrollBarVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(s.scrollBarHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (s.dragRows) setDragDropMode(QAbstractItemView::DragOnly);
  applyCommon(this, s);
}

void ListBox::addRow(const QStringList& cells) { insertRow(listCount(), cells); }

void ListBox::insertRow(int row, const QStringList& cells) {
  auto* item = new QTreeWidgetItem(cells);
  insertTopLevelItem(row, item);
}

void ListBox::removeRow(int row) {
  if (row < 0 || row >= listCount()) return;
  delete takeTopLevelItem(row);
}

void ListBox::deleteAllRows() { clear(); }

int ListBox::listIndex() const {
  auto items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListBox::setListIndex(int row) {
  if (row < 0 || row >= listCount()) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(topLevelItem(row));
  topLevelItem(row)->setSelected(true);
}

QString ListBox::cell(int row, int column) const {
  auto* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text) {
  if (auto* item = topLevelItem(row)) item->setText(column, text);
}

void ListBox::setHeadings(const QStringList& headings) {
  setColumnCount(std::max(columnCount(), int(headings.size())));
  setHeaderLabels(headings);
  setHeaderHidden(false);
}

void ListBox::setColumnWidths(const QList<int>& widths) {
  for (int i = 0; i < widths.size(); ++i) setColumnWidth(i, widths[i]);
}

void ListBox::quietly(const std::function<void()>& fn) {
  bool was = quiet_;
  quiet_ = true;
  fn();
  quiet_ = was;
}

void ListBox::drawRow(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
  if (!hooks.cellBackgroundPaint && !hooks.cellTextPaint) {
    QTreeWidget::drawRow(p, o, i);
    return;
  }
  const int row = i.row();
  bool drawnAll = true;
  for (int c = 0; c < columnCount(); ++c) {
    QRect r(header()->sectionViewportPosition(c), o.rect.y(), header()->sectionSize(c), o.rect.height());
    p->save();
    p->setClipRect(r);
    bool bg = hooks.cellBackgroundPaint && guardBool([&] { return hooks.cellBackgroundPaint(*p, row, c, r); });
    bool tx = hooks.cellTextPaint && guardBool([&] { return hooks.cellTextPaint(*p, row, c, r); });
    // A text handler that leaves the drawing to the list chooses its colour.
    const QColor textColour =
        hooks.cellTextPaint ? p->pen().color() : palette().color(QPalette::Text);
    p->restore();
    if (!(bg && tx)) drawnAll = false;
    if (bg && !tx) {
      p->save();
      p->setPen(textColour);
      // One line: as much of the text as the cell is wide.
      const QRect text = r.adjusted(2, 0, -2, 0);
      p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, oneLine(cell(row, c), text.width()));
      p->restore();
    }
  }
  if (!drawnAll && !hooks.cellBackgroundPaint) QTreeWidget::drawRow(p, o, i);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  doubleClicked_ = -1;
  QTreeWidget::mouseDoubleClickEvent(e);
  if (hooks.doubleClick) guard(this, hooks.doubleClick);
}

// A drop goes to the list's DropObject handler; the rows change only as the
// handler changes them. The drag is over for the list as after a drop of its
// own: its marker of where the drop would go is gone, and it no longer
// scrolls towards the mouse.
void ListBox::dropEvent(QDropEvent* e) {
  if (!hooks.dropObject) {
    QTreeWidget::dropEvent(e);
    return;
  }
  guard(this, [&] { hooks.dropObject(e->mimeData(), int(e->dropAction())); });
  e->acceptProposedAction();
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
}

// ---- popup menu and combo box ----

PopupMenu::PopupMenu(QWidget* parent) : ControlWidget(parent) {
  setEditable(false);
  // Change runs when the chosen row changes, and also when the user picks
  // the row that is already chosen; a pick that changed the row runs it once.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (quiet_) return;
    justChanged_ = row;
    QTimer::singleShot(0, this, [this] { justChanged_ = -2; });
    if (hooks.change) guard(this, hooks.change);
  });
  connect(this, &QComboBox::activated, this, [this](int row) {
    if (row == justChanged_ || putBack_) return;
    if (!quiet_ && hooks.change) guard(this, hooks.change);
  });
}

void PopupMenu::putBack(int row) {
  quietly([&] { setCurrentIndex(row); });
  putBack_ = true;
  QTimer::singleShot(0, this, [this] { putBack_ = false; });
}

void PopupMenu::apply(const ControlSettings& s) {
  if (!s.caption.isEmpty()) {
    quietly([&] {
      for (const QString& row : QString(s.caption).replace('\r', '\n').split('\n')) addItem(row);
      setCurrentIndex(0);
    });
  }
  applyCommon(this, s);
}

void PopupMenu::quietly(const std::function<void()>& fn) {
  bool was = quiet_;
  quiet_ = true;
  fn();
  quiet_ = was;
}

ComboBox::ComboBox(QWidget* parent) : ControlWidget(parent) {
  setEditable(true);
  // Its field is a text field as every other one: whatever pastes or drops
  // text into it (a key, the contextual menu, a middle-click, a drop) brings
  // the text less its control characters.
  setLineEdit(field_ = new TextField(this));
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // A row chosen (or none left) gives the field the row's text, also where
  // the field shows it already, which Qt then leaves as it is.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    field_->endComposition();
    if (!quiet_ && hooks.change) guard(this, hooks.change);
  });
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (!quiet_ && hooks.textChange) runTextHook(hooks.textChange);
  });
}

void ComboBox::apply(const ControlSettings& s) {
  if (!s.caption.isEmpty())
    quietly([&] {
      for (const QString& row : QString(s.caption).replace('\r', '\n').split('\n')) addItem(row);
    });
  applyCommon(this, s);
}

void ComboBox::quietly(const std::function<void()>& fn) {
  bool was = quiet_;
  quiet_ = true;
  fn();
  quiet_ = was;
}

// ---- popup arrow ----

PopupArrow::PopupArrow(QWidget* parent) : ControlWidget(parent) {}

void PopupArrow::apply(const ControlSettings& s) {
  left_ = s.facingLeft;
  applyCommon(this, s);
}

void PopupArrow::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  const qreal w = width(), h = height();
  if (left_) {
    path.moveTo(w, 0);
    path.lineTo(0, h / 2);
    path.lineTo(w, h);
  } else {
    path.moveTo(0, 0);
    path.lineTo(w, h / 2);
    path.lineTo(0, h);
  }
  path.closeSubpath();
  g.fillPath(path, isEnabled() ? palette().color(QPalette::WindowText) : Qt::gray);
}

// ---- text areas ----

TextArea::TextArea(QWidget* parent) : ControlWidget(parent), wrapCost_(document()) {
  setAcceptRichText(false);
  // Tab moves the keyboard on to the next control, Shift+Tab back, as from
  // every field of a window: no text area takes a tab typed.
  setTabChangesFocus(true);
  connect(this, &QTextEdit::textChanged, this, [this] {
    if (hooks.textChange) runTextHook(hooks.textChange);
  });
  // A text given from code replaces the document with its undo history off;
  // whatever else changes the characters (the toolkit's paste, cut, delete,
  // undo and drop, or an edit the user asked for) is kept in the history.
  // The change is the user's unless a key is under way or the program ends
  // a composition (the spelling colours are laid out without telling of a
  // change); Edited runs once the document is done with it. An input
  // method's composition shown or taken away is told as a change of its
  // paragraph, as many characters put as taken: no character changed.
  connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    edited_ = document()->isUndoRedoEnabled() && !handlingKey() && !endingComposition() &&
              !(onlyComposing() && removed == added);
  });
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (std::exchange(edited_, false) && hooks.edited) runTextHook(hooks.edited);
  });
  // Told before the changed text is laid out, so that it is laid out once
  // in the wrapping it needs.
  connect(document(), &QTextDocument::contentsChange, this, &TextArea::fitWrapToText);
}

void TextArea::apply(const ControlSettings& s) {
  setAcceptRichText(s.styled);
  setText(s.caption);
  setReadOnly(s.readOnly);
  if (!s.border) setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(s.scrollBarVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(s.scrollBarHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (s.align != Align::Default) setAlignment(qtAlign(s.align, {}));
  applyCommon(this, s);
}

namespace {
// The first line break the text writes; empty when it has none.
QString firstBreak(const QString& t) {
  const qsizetype cr = t.indexOf('\r'), lf = t.indexOf('\n');
  if (cr < 0 && lf < 0) return QString();
  if (cr < 0 || (lf >= 0 && lf < cr)) return QStringLiteral("\n");
  return t.mid(cr, 2) == QLatin1String("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\r");
}
}  // namespace

void TextArea::setText(const QString& t) {
  endComposition();
  QString plain = t;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  // The scroll bar is shown while the text is replaced when it is shown now
  // or the new text is longer than the area could show twice over: the text
  // is then laid out once, at the width beside the bar, instead of first at
  // the whole width and again once the bar appears.
  const QFontMetrics metrics(font());
  const qint64 shownAtOnce = qint64(viewport()->width() / std::max(1, metrics.averageCharWidth()) + 1) *
                             (viewport()->height() / std::max(1, metrics.lineSpacing()) + 1);
  const bool keepBar = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                       (verticalScrollBar()->isVisibleTo(this) || plain.size() > 2 * shownAtOnce);
  if (keepBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setPlainText(plain);
  if (keepBar) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  given_ = t;
  break_ = firstBreak(t);
  shownRaw_ = document()->toRawText();
}

QString TextArea::text() const {
  QString raw = document()->toRawText();
  if (raw == shownRaw_) return given_;
  return written(std::move(raw));
}

QString TextArea::selText() const { return written(textCursor().selectedText()); }

// The document keeps paragraph and line separators (and frame marks) where
// the text had line breaks; every other character is given back as it is.
QString TextArea::written(QString raw) const {
  return written(raw, break_.isEmpty() ? defaultBreak_ : break_);
}

QString TextArea::written(QStringView raw, const QString& lineBreak) {
  QString out;
  out.reserve(raw.size());
  for (const QChar c : raw) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xfdd0:  // beginning of a frame
      case 0xfdd1:  // end of a frame
        out += lineBreak;
        break;
      default:
        out += c;
    }
  }
  return out;
}

void TextArea::setTextColor(const QColor& c) { applyTextColor(this, c); }

// Qt's document has one way of breaking lines for all its paragraphs, and
// between words it breaks a line inside a run with no place to break it only
// after measuring the run to its end, at every line of it: the cost grows
// with the square of the run (in an area 311 wide, about 15 ms more than
// breaking anywhere for a run of 10,000 characters, 60 ms for 20,000,
// 400 ms for 50,000, twice that on a busy machine), and a run of 200,000
// characters takes seconds. Breaking anywhere lays each line out once, and
// a run wider than the area is broken between characters either way, but
// so are ordinary words. So an area breaks lines between words while its
// runs cost no more than kWordWrapCostLimit together (WordWrapCost), some
// 40 to 100 ms in an area 311 wide (the terminology library's definition,
// the narrowest that shows a stored text), and anywhere beyond it: a text
// with a few links or paths keeps its words whole, and a text of any length
// lays out in the time its words take and at most that more
// (bench_text_area_runs). The margin leaves room for a larger text size,
// which puts fewer characters in a line.
//
// A change of the way lines break lays the whole text out again, and the
// changed paragraphs are laid out after this is told. Breaking anywhere
// starts at once, so that a costly text is never laid out between words;
// breaking between words again waits until the change is laid out
// (anywhere, at little cost), so that a paragraph that takes the key is not
// laid out twice between words.
void TextArea::fitWrapToText(int from, int removed, int added) {
  disconnect(wordsAfterChange_);
  wrapCost_.changed(from, removed, added);
  if (wrapCost_.total() > kWordWrapCostLimit)
    setWordWrapMode(QTextOption::WrapAnywhere);
  else if (wordWrapMode() == QTextOption::WrapAnywhere)
    wordsAfterChange_ = connect(
        document(), &QTextDocument::contentsChanged, this,
        [this] { setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); }, Qt::SingleShotConnection);
}

// The bank holds plain text, and an area shows its text in one typeface,
// size and colour: a paste or a drop brings the characters of what it
// holds, never the formats of a web page or a word processor (nor those of
// the text it comes from, which the text shown next would take on). The
// data's plain text is taken whole but for its control characters (Pasting);
// data that holds HTML alone gives the HTML's text, its bytes decoded as a
// browser decodes a page. Either is inserted as typed text is, in one step
// of undo; inserted in one edit block, tens of thousands of lines are laid
// out once, not line by line.
bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() || source->hasHtml();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  pasteText(source->hasText() ? source->text()
                              : htmlText(htmlFromBytes(source->data(QStringLiteral("text/html")))));
}

void TextArea::pasteText(const QString& pasted) {
  const QString text = pastedText(pasted);
  if (text.isEmpty()) return;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

// A copy or a drag takes the characters selected, no-break spaces too, each
// line break a line feed.
QMimeData* TextArea::createMimeDataFromSelection() const {
  if (moving_) dragged_ = true;
  auto* data = new QMimeData;
  data->setText(written(textCursor().selectedText(), QStringLiteral("\n")));
  return data;
}

// A drag of the selection begins as the mouse moves with the button down:
// Qt's text control runs the drag, its loop and all, inside the handling of
// that move. When that move lay outside the area, Qt's text edit then starts
// scrolling the area towards the mouse, with moves of its own made as if the
// button were still down; the button's release went to the drag, so the
// area never stops them, and each starts a new drag, which takes the next
// click wherever it falls. So once a drag begun here is over, so is the
// press that began it: the area is told the button went up (as no button,
// so that the selection and the caret stay where the drag left them). It is
// told here, after Qt's text edit is done with the move: the watch of
// presses (PressWatch.h) tells it once events run, which may still be inside
// the drag's loop, before the area starts scrolling.
void TextArea::mouseMoveEvent(QMouseEvent* e) {
  dragged_ = false;
  {
    const QScopedValueRollback moving(moving_, true);
    ControlWidget::mouseMoveEvent(e);
  }
  if (!std::exchange(dragged_, false)) return;
  QMouseEvent over(QEvent::MouseButtonRelease, e->position(), e->scenePosition(), e->globalPosition(), Qt::NoButton,
                   Qt::NoButton, e->modifiers());
  ControlWidget::mouseReleaseEvent(&over);
}

std::unique_ptr<QMenu> TextArea::contextMenu(const QPoint& pos) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu(pos));
  addWindowEntries(*menu);
  return menu;
}

namespace {
// An entry's name without its mnemonic and shortcut ("Cu&t\tCtrl+X" is "cut").
QString entryName(const QAction* a) {
  QString t = a->text();
  t.truncate(t.indexOf('\t') < 0 ? t.size() : t.indexOf('\t'));
  return t.remove('&').trimmed().toLower();
}
}  // namespace

// The window's entries follow the toolkit's; a toolkit entry that a window
// entry repeats (Cut, Copy, Paste) is left out, so each is listed once.
void TextArea::addWindowEntries(QMenu& menu) {
  if (!hooks.constructContextualMenu) return;
  const QList<QAction*> toolkit = menu.actions();
  guard(this, [&] { hooks.constructContextualMenu(menu); });
  QSet<QString> added;
  for (QAction* a : menu.actions())
    if (!toolkit.contains(a) && !a->isSeparator()) added.insert(entryName(a));
  for (QAction* a : toolkit)
    if (!a->isSeparator() && added.contains(entryName(a))) menu.removeAction(a);
}

void TextArea::contextMenuEvent(QContextMenuEvent* e) {
  std::unique_ptr<QMenu> menu = contextMenu(e->pos());
  execMenu(*menu, e->globalPos(), this);
}

SpellTextArea::SpellTextArea(QWidget* parent) : TextArea(parent), marker_(new SpellMarker(this)) {}

// The marker goes while the area is whole: the focus-out that the area's
// going sends later would find a widget that is no text area any more.
SpellTextArea::~SpellTextArea() { delete marker_; }

void SpellTextArea::apply(const ControlSettings& s) {
  ControlSettings t = s;
  t.styled = true;
  TextArea::apply(t);
  setFrameShape(s.border ? QFrame::StyledPanel : QFrame::NoFrame);
  setCheckSpelling(s.checkSpelling);
}

void SpellTextArea::setCheckSpelling(bool on) { marker_->setOn(on); }
bool SpellTextArea::checksSpelling() const { return marker_->isOn(); }

void SpellTextArea::keyPressEvent(QKeyEvent* e) {
  // The area's own key handling first, then the relay to KeyDown.
  marker_->typing([&] { QTextEdit::keyPressEvent(e); });
  if (hooks.keyDown) runKeyHook(hooks.keyDown, e);
}

void SpellTextArea::inputMethodEvent(QInputMethodEvent* e) {
  marker_->typing([&] { QTextEdit::inputMethodEvent(e); });
}

// The correction takes the format of the text around the word: of the
// character before it, or after it when the word opens its line; a word alone
// in its line keeps its own format, shown in the area's text colour. So a
// corrected word is written like its neighbours.
void SpellTextArea::replaceAsTyped(QTextCursor cursor, const QString& word) {
  const QTextBlock block = cursor.block();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  QTextCursor around(document());
  QTextCharFormat format;
  if (start > block.position()) {
    around.setPosition(start);  // the format of the character before
    format = around.charFormat();
  } else if (end < block.position() + block.length() - 1) {
    around.setPosition(end + 1);
    format = around.charFormat();
  } else {
    format = cursor.charFormat();
    format.clearForeground();
  }
  cursor.insertText(word, format);
}

void SpellTextArea::hiliteErrors() { hiliteErrors(palette().color(QPalette::Text)); }

// Called again as the text is typed, it finds the colours in place and
// changes nothing.
void SpellTextArea::hiliteErrors(const QColor& rest) {
  if (palette().color(QPalette::Text) != rest) applyTextColor(this, rest);
  marker_->colour(rest);
}

void SpellTextArea::setTextHilited(const QString& t) {
  marker_->colourReplacedText(palette().color(QPalette::Text));
  TextArea::setText(t);
}

// A new text or text colour shows the text in the area's colour alone.
void SpellTextArea::setText(const QString& t) {
  marker_->uncolour(true);
  TextArea::setText(t);
}

void SpellTextArea::setTextColor(const QColor& c) {
  marker_->uncolour();
  TextArea::setTextColor(c);
}

std::unique_ptr<QMenu> SpellTextArea::contextMenu(const QPoint& pos) {
  auto menu = std::make_unique<QMenu>(this);
  const QTextCursor at = cursorForPosition(pos);
  const QTextBlock block = at.block();
  if (const auto w = misspelledWordAt(block.text(), at.positionInBlock())) {
    QTextCursor c(document());
    c.setPosition(block.position() + int(w->start));
    c.setPosition(block.position() + int(w->start + w->length), QTextCursor::KeepAnchor);
    const QString word = c.selectedText();
    const QStringList suggestions = spelling().suggest(word);
    for (const QString& s : suggestions) {
      connect(menu->addAction(s), &QAction::triggered, this, [this, c, s] {
        if (isReadOnly()) return;
        const int start = c.selectionStart();
        replaceAsTyped(c, s);
        // The caret goes on right after the corrected word.
        QTextCursor caret(document());
        caret.setPosition(start + int(s.size()));
        setTextCursor(caret);
      });
    }
    if (suggestions.isEmpty()) menu->addAction(QStringLiteral("No Suggestions"))->setEnabled(false);
    connect(menu->addAction(QStringLiteral("Learn")), &QAction::triggered, this, [this, word] {
      learnWord(word);
      hiliteErrors();
    });
    menu->addSeparator();
  }
  addWindowEntries(*menu);
  if (!menu->isEmpty() && menu->actions().constLast()->isSeparator())
    menu->removeAction(menu->actions().constLast());
  return menu;
}

// A word with nothing to offer and a window that adds nothing show no menu.
void SpellTextArea::contextMenuEvent(QContextMenuEvent* e) {
  std::unique_ptr<QMenu> menu = contextMenu(e->pos());
  if (!menu->isEmpty()) execMenu(*menu, e->globalPos(), this);
}

// ---- rectangle and line ----

Rectangle::Rectangle(QWidget* parent) : ControlWidget(parent) {}

void Rectangle::apply(const ControlSettings& s) {
  if (s.fillColor != kNoColor) fill_ = QColor::fromRgb(s.fillColor);
  if (s.borderColor != kNoColor) border_ = QColor::fromRgb(s.borderColor);
  borderWidth_ = s.borderWidth;
  applyCommon(this, s);
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), fill_);
  if (borderWidth_ > 0) {
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    g.setPen(pen);
    const int h = borderWidth_ / 2;
    g.drawRect(rect().adjusted(h, h, -h - (borderWidth_ % 2), -h - (borderWidth_ % 2)));
  }
  if (hooks.paint) guard([&] { hooks.paint(g); });
}

Line::Line(QWidget* parent) : ControlWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::apply(const ControlSettings& s) {
  if (s.borderColor != kNoColor) colour_ = QColor::fromRgb(s.borderColor);
  thickness_ = std::max(1, s.borderWidth);
  applyCommon(this, s);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setPen(QPen(colour_, thickness_, Qt::SolidLine, Qt::FlatCap));
  const int thin = std::max(2, thickness_);
  // A thick line covers 0 to its thickness; a one-pixel line lies on the edge.
  const qreal middle = thickness_ > 1 ? thickness_ / 2.0 : 0;
  if (height() <= thin)
    g.drawLine(QPointF(0, middle), QPointF(width(), middle));
  else if (width() <= thin)
    g.drawLine(QPointF(middle, 0), QPointF(middle, height()));
  else
    g.drawLine(0, 0, width(), height());
}

// ---- progress bar ----

ProgressBar::ProgressBar(QWidget* parent) : ControlWidget(parent) {}

void ProgressBar::apply(const ControlSettings& s) {
  maximum_ = s.maximum;
  value_ = s.value;
  applyCommon(this, s);
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), palette().color(QPalette::Base));
  g.setPen(palette().color(QPalette::Mid));
  g.drawRect(rect().adjusted(0, 0, -1, -1));
  if (maximum_ > 0 && value_ > 0) {
    double frac = std::min(1.0, double(value_) / maximum_);
    QRect bar = rect().adjusted(1, 1, -1, -1);
    bar.setWidth(int(bar.width() * frac));
    g.fillRect(bar, palette().color(QPalette::Highlight));
  }
}

// ---- image well ----

ImageWell::ImageWell(QWidget* parent) : ControlWidget(parent) { setAlignment(Qt::AlignCenter); }

void ImageWell::apply(const ControlSettings& s) { applyCommon(this, s); }

void ImageWell::setImage(const QPixmap& p) {
  image_ = p;
  setPixmap(p.isNull() ? QPixmap() : p.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImageWell::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (!image_.isNull()) setPixmap(image_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- movie player ----

MoviePlayer::MoviePlayer(QWidget* parent) : ControlWidget(parent) {}
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::apply(const ControlSettings& s) { applyCommon(this, s); }

void MoviePlayer::setMovie(std::unique_ptr<Movie> movie) {
  if (movie_) movie_->stop();
  movie_ = std::move(movie);
  if (movie_) {
    // The picture goes to a child filling the player; the movie shows it once
    // the file turns out to have video. A sound needs no picture, so none is
    // made for it (making the first one loads the media back end).
    static const QStringList kSounds = {"aif", "aiff", "aifc", "wav", "mp3", "m4a", "ogg", "flac"};
    const bool sound = kSounds.contains(QFileInfo(movie_->path()).suffix(), Qt::CaseInsensitive);
    if (sound) {
      if (video_) video_->hide();
    } else {
      if (!video_ && devices()) {
        video_ = devices()->makeVideoOutput(this);
        layoutParts();
      }
      movie_->setVideoOutput(video_);
    }
    if (resizesToMovie) {
      QPointer<MoviePlayer> self(this);
      Movie* current = movie_.get();
      movie_->whenSizeKnown([self, current](QSize size) {
        if (!self || self->movie_.get() != current) return;
        const int bar = self->bar_ && !self->bar_->isHidden() ? self->bar_->sizeHint().height() : 0;
        self->resize(size + QSize(0, bar));
      });
    }
  } else if (video_) {
    video_->hide();
  }
  if (movie_ && autoPlay) movie_->play();
  showPlaying();
}

void MoviePlayer::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutParts();
}

void MoviePlayer::play() {
  if (movie_) movie_->play();
  showPlaying();
}

void MoviePlayer::stop() {
  if (movie_) movie_->stop();
  showPlaying();
}

void MoviePlayer::setController(bool shown) {
  if (shown && !bar_) {
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("controller"));
    bar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    const auto button = [&](const char* name, QStyle::StandardPixmap icon, const char* tip,
                            std::function<void()> fn) {
      auto* b = new QToolButton(bar_);
      b->setObjectName(QLatin1String(name));
      b->setIcon(style()->standardIcon(icon));
      b->setToolTip(QLatin1String(tip));
      b->setAutoRaise(true);
      connect(b, &QToolButton::clicked, this, [this, fn] {
        if (!movie_) return;
        fn();
        showPlaying();
      });
      row->addWidget(b);
    };
    button("playPause", QStyle::SP_MediaPlay, "Play or pause", [this] {
      if (movie_->isPlaying())
        movie_->pause();
      else
        movie_->play();
    });
    button("stepBack", QStyle::SP_MediaSeekBackward, "One frame back", [this] { movie_->step(-1); });
    button("stepForward", QStyle::SP_MediaSeekForward, "One frame on", [this] { movie_->step(1); });
    row->addStretch(1);
    auto* speakerIcon = new QLabel(bar_);
    speakerIcon->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16));
    row->addWidget(speakerIcon);
    auto* volume = new QSlider(Qt::Horizontal, bar_);
    volume->setObjectName(QStringLiteral("volume"));
    volume->setRange(0, 100);
    volume->setValue(100);
    volume->setMaximumWidth(90);
    volume->setToolTip(QStringLiteral("Volume"));
    connect(volume, &QSlider::valueChanged, this, [this](int v) {
      if (movie_) movie_->setVolume(v);
    });
    row->addWidget(volume);
  }
  if (bar_) bar_->setVisible(shown);
  layoutParts();
  showPlaying();
}

// The picture fills the player above the controller bar.
void MoviePlayer::layoutParts() {
  QRect picture = rect();
  if (bar_ && !bar_->isHidden()) {
    const int h = bar_->sizeHint().height();
    bar_->setGeometry(0, height() - h, width(), h);
    picture.setBottom(height() - h - 1);
  }
  if (video_) video_->setGeometry(picture);
}

// The play button shows what a press does: pause while playing, else play.
void MoviePlayer::showPlaying() {
  if (!bar_) return;
  if (auto* b = bar_->findChild<QToolButton*>(QStringLiteral("playPause")))
    b->setIcon(style()->standardIcon(movie_ && movie_->isPlaying() ? QStyle::SP_MediaPause
                                                                  : QStyle::SP_MediaPlay));
  if (auto* v = bar_->findChild<QSlider*>(QStringLiteral("volume")))
    if (movie_) {
      const QSignalBlocker quiet(v);
      v->setValue(movie_->volume());
    }
}

// ---- timer ----

Timer::Timer(QObject* parent) : QTimer(parent) {
  connect(this, &QTimer::timeout, this, [this] {
    if (mode_ == TimerMode::Single) mode_ = TimerMode::Off;
    if (hooks.action) guard(this, hooks.action);
  });
}

void Timer::apply(const ControlSettings& s) {
  setInterval(s.period);
  setMode(s.timerMode);
}

void Timer::setMode(TimerMode m) {
  mode_ = m;
  if (m == TimerMode::Off) {
    stop();
    return;
  }
  setSingleShot(m == TimerMode::Single);
  start();
}

}  // namespace platform

// The shared behaviour of the books of entries (the terminology library and
// the narrative review window): opening, choosing, showing, the key releases,
// Lock/Unlock, New, Update, Delete, Paste and Read.
#include "terms/EntryBook.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <type_traits>

#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace terms {

namespace {
// Keeps a text area to one line: Return and Enter insert no line break.
class SingleLine : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void sortTitles(QStringList& titles) {
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  std::stable_sort(titles.begin(), titles.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

void fillList(platform::ListBox* list, const QStringList& rows) {
  list->quietly([&] {
    for (const QString& row : rows) list->addRow(row);
  });
}

void removeRowQuietly(platform::ListBox* list, int row) {
  list->quietly([&] {
    list->removeRow(row);
    list->setListIndex(-1);
  });
}

void showInFront(QWidget* window) { platform::bringToFront(window); }

qint64 countRows(app::Connection& db, const QString& table) {
  // The table is the window's own name, never typed text.
  return db.count("SELECT COUNT(*) FROM " + table);
}

void showCount(platform::TextField* field, qint64 count) {
  field->setText(count < 0 ? QString() : QString::number(count));
}

qint64 addToCount(platform::TextField* field, int change) {
  if (field->text().isEmpty()) return -1;
  const qint64 n = qint64(quiz::int32Value(field->text())) + change;
  const qint64 shown =
      std::clamp<qint64>(n, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  field->setText(QString::number(shown));
  return shown;
}

template <class Base>
EntryBook<Base>::EntryBook(const QString& name, EntryTable table) : table_(std::move(table)) {
  this->setObjectName(name);
}

template <class Base>
void EntryBook<Base>::paintWhite() {
  QPalette p = this->content()->palette();
  p.setColor(QPalette::Window, Qt::white);
  this->content()->setPalette(p);
  this->content()->setAutoFillBackground(true);
}

template <class Base>
void EntryBook<Base>::Event_Open() {
  if constexpr (std::is_base_of_v<platform::ElasticWindow, Base>) this->ResizeMode = 0;
  OpenQuestionDatabase(QV2D);
  setAreasEditable(true);
  txtTerm->setLineWrapMode(QTextEdit::NoWrap);
  txtTerm->installEventFilter(new SingleLine(txtTerm));

  rs = QV2D->select(table_.selectAll);
  if (!rs.isValid()) {
    // Nothing is listed, shown or counted in place of what could not be read.
    UpDateDisplay();
    showCount(txtCount, -1);
    sayNotDone("The " + table_.nouns + " could not be read from the database.", QV2D.get());
    return;
  }
  QStringList titles;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) titles << rs.field(table_.titleColumn);
  if (table_.sorted) sortTitles(titles);
  fillList(List1, titles);
  rs.moveFirst();
  UpDateDisplay();
  showCount(txtCount, rs.recordCount());
}

template <class Base>
void EntryBook<Base>::showRows(app::RecordSet rows, bool fromList) {
  rs = std::move(rows);
  shownFromList_ = fromList;
  UpDateDisplay();
}

template <class Base>
void EntryBook<Base>::UpDateDisplay() {
  const QString title = rs.field(table_.titleColumn);
  const QString text = rs.field(table_.textColumn);
  // Shown with their misspelled words red, each laid out once.
  txtTerm->setTextHilited(title);
  txtDef->setTextHilited(text);
  lblTerm->setText(title);
  lblDef->setText(text);
}

// The connection is kept for the window's life: a choice reuses it.
template <class Base>
void EntryBook<Base>::List1_Change() {
  cmdDelete->setEnabled(true);
  const int row = List1->listIndex();
  txtK->setText(row < 0 ? QString() : List1->list(row));
  showRows(findTitle(txtK->text()), true);
  if (!rs.isValid())
    sayNotDone(entryName(txtK->text()) + " could not be read from the database.", QV2D.get());
}

// Every key released in the text area offers Update with New and Delete
// off, whether it changed the text or not (an arrow, a letter rubbed out);
// a key released in the title area offers nothing.
template <class Base>
bool EntryBook<Base>::txtDef_KeyUp(const QString&) {
  txtDef_Edited();
  setButtons(false, true, false);
  markSpelling(txtDef);
  return false;
}

template <class Base>
bool EntryBook<Base>::txtTerm_KeyUp(const QString&) {
  txtTerm_Edited();
  markSpelling(txtTerm);
  return false;
}

// A change made without a key (a paste, a drop, a spelling correction, the
// Paste button) shows in the large labels as a key does, and a change of
// the text offers Update, so that it can be stored (after an Update, say,
// which turns Update off); New and Delete stay as they were.
template <class Base>
void EntryBook<Base>::txtDef_Edited() {
  lblDef->setText(txtDef->text());
  cmdSave->setEnabled(true);
}

template <class Base>
void EntryBook<Base>::txtTerm_Edited() {
  lblTerm->setText(txtTerm->text());
}

template <class Base>
bool EntryBook<Base>::GroupBox1_KeyDown(const QString&) {
  return false;
}

template <class Base>
void EntryBook<Base>::cmdUnlock_Action() {
  const bool unlock = cmdUnlock->text().compare("Unlock", Qt::CaseInsensitive) == 0;
  setAreasEditable(unlock);
  cmdUnlock->setText(unlock ? "Lock" : "Unlock");
  setButtons(unlock, unlock, unlock);
}

template <class Base>
void EntryBook<Base>::cmdNew_Action() {
  addToCount(txtCount, +1);
  setButtons(false, true, false);
  txtTerm->setFocus();
  txtTerm->setText(QString());
  txtDef->setText(QString());
  lblTerm->setText(QString());
  lblDef->setText(QString());
  txtLook->setText("New");
}

template <class Base>
void EntryBook<Base>::cmdSave_Action() {
  const QString title = table_.trim(txtTerm->text());
  const QString failure = entryName(title) + " was not saved.";
  if (txtLook->text().compare("New", Qt::CaseInsensitive) == 0) {
    if (!insertEntry(title, table_.trim(txtDef->text()))) {
      sayNotDone(failure, QV2D.get());
      return;
    }
    // Listed as stored, so that choosing the row finds it again, at the end
    // (the list is not sorted again), and chosen: the new entry is the one on
    // show, and the next Update changes it.
    const QString stored = rs.field(table_.titleColumn);
    fillList(List1, {stored});
    List1->quietly([&] { List1->setListIndex(List1->listCount() - 1); });
    txtK->setText(stored);
    txtLook->setText("txtLook");
    showRows(rs, true);
  } else if (rs.eof()) {
    // Nothing on show: no row to write into. New is offered for adding it.
    cmdNew->setEnabled(true);
    platform::dialogs().message(failure + (List1->listCount() > 0
                                               ? " Choose it in the list, or press New to add it."
                                               : " Press New to add it."));
    return;
  } else {
    // A text the user did not change keeps its stored text byte for byte.
    rs.edit();
    rs.setField(table_.titleColumn,
                quiz::textToStore(txtTerm->text(), rs.field(table_.titleColumn), table_.trim));
    rs.setField(table_.textColumn,
                quiz::textToStore(txtDef->text(), rs.field(table_.textColumn), table_.trim));
    if (!rs.update()) {
      sayNotDone(failure, QV2D.get());
      return;
    }
  }
  setButtons(true, false, true);
}

template <class Base>
bool EntryBook<Base>::insertEntry(const QString& title, const QString& text) {
  app::RecordSet added;
  // One transaction: no other program inserts between the insert and the
  // read of the row it made, the last one.
  const bool stored = QV2D->transaction([&] {
    if (!QV2D->insert(table_.table, {{table_.titleColumn, title}, {table_.textColumn, text}}))
      return false;
    added = QV2D->select("SELECT * FROM " + table_.table + " WHERE rowid = (SELECT MAX(rowid) FROM " +
                         table_.table + ")");
    return !added.eof();
  });
  if (stored) rs = added;
  return stored;
}

// The title area names the entry, which need not be the list's choice. The
// question comes first; the entry is looked up once the user said Yes.
template <class Base>
void EntryBook<Base>::cmdDelete_Action() {
  const QString title = txtTerm->text();
  const QString failure = entryName(title) + " could not be deleted.";
  if (!mayDelete(title)) return;
  if (!platform::dialogs().askYesNo("Do you really want to delete definition " + platform::isolated(title) + "? ")) return;
  // The entry on show while the title area still names it; else the first
  // entry with the title the area names.
  const bool onShow = !rs.eof() && rs.field(table_.titleColumn).toUpper() == title.toUpper();
  app::RecordSet found = onShow ? rs : findTitle(title);
  if (!found.isValid()) {
    sayNotDone(failure, QV2D.get());
    return;
  }
  if (found.eof()) {
    cmdDelete->setEnabled(false);
    platform::dialogs().message(failure + " No " + table_.noun + " has that title.");
    return;
  }
  qint64 left = -1;
  const bool deleted = QV2D->transaction([&] {
    if (!found.deleteRecord()) return false;
    left = countRows(*QV2D, table_.table);
    return left >= 0;
  });
  if (!deleted) {
    sayNotDone(failure, QV2D.get());
    return;
  }
  unlist(title, onShow && shownFromList_);
  showRows(app::RecordSet(), false);
  showCount(txtCount, left);
  cmdDelete->setEnabled(false);
}

template <class Base>
void EntryBook<Base>::unlist(const QString& title, bool chosenRow) {
  // The title area may differ from the listed title by what stands at its
  // ends (typed, or stored so by an earlier program).
  const QString key = table_.trim(title).toUpper();
  auto shows = [&](int row) { return table_.trim(List1->list(row)).toUpper() == key; };
  int row = List1->listIndex();
  if (row < 0 || !(chosenRow || shows(row))) {
    row = -1;
    for (int i = 0; i < List1->listCount() && row < 0; ++i)
      if (shows(i)) row = i;
  }
  if (row >= 0) removeRowQuietly(List1, row);
}

template <class Base>
bool EntryBook<Base>::mayDelete(const QString&) {
  return true;
}

template <class Base>
QString EntryBook<Base>::entryName(const QString& title) const {
  return title.isEmpty() ? "The " + table_.noun : "The " + table_.noun + " " + platform::isolated(title);
}

template <class Base>
void EntryBook<Base>::PushButton1_Action() {
  if (!txtDef->isReadOnly()) txtDef->pasteText(platform::clipboard().text());
}

template <class Base>
void EntryBook<Base>::cmdRead_Action() {
  platform::speech().say(" ", true);
  platform::speech().say(txtTerm->text() + " !", false);
  platform::speech().say(txtDef->text() + " .", false);
}

template <class Base>
void EntryBook<Base>::setAreasEditable(bool editable) {
  txtTerm->setReadOnly(!editable);
  txtDef->setReadOnly(!editable);
}

template <class Base>
void EntryBook<Base>::setButtons(bool newOn, bool updateOn, bool deleteOn) {
  cmdNew->setEnabled(newOn);
  cmdSave->setEnabled(updateOn);
  cmdDelete->setEnabled(deleteOn);
}

// The areas show their misspelled words red from a key on, and keep them so
// as the text changes (a key that finds them so costs nothing more).
template <class Base>
void EntryBook<Base>::markSpelling(platform::SpellTextArea* area) {
  area->hiliteErrors();
}

template <class Base>
app::RecordSet EntryBook<Base>::findTitle(const QString& title) {
  // The table and column are the window's own names, never typed text.
  return QV2D->select("SELECT * FROM " + table_.table + " WHERE UPPER(" + table_.titleColumn +
                          ") = UPPER(?)",
                      {title});
}

template class EntryBook<platform::Window>;
template class EntryBook<platform::ElasticWindow>;

}  // namespace terms

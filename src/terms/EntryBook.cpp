// The shared behaviour of the books of entries (the terminology library and
// the narrative review window): opening, choosing, showing, the key releases,
// Lock/Unlock, New, Update, Delete, Paste and Read.
#include "terms/EntryBook.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <type_traits>

#include "platform/Services.h"
#include "quiz/session/Numbers.h"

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

int countRows(app::Connection& db, const QString& table) {
  return db.select("SELECT COUNT(*) AS N FROM " + table).field("N").toInt();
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
  QStringList titles;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) titles << rs.field(table_.titleColumn);
  if (table_.sorted) sortTitles(titles);
  fillList(List1, titles);
  rs.moveFirst();
  UpDateDisplay();
  txtCount->setText(QString::number(rs.recordCount()));
}

template <class Base>
void EntryBook<Base>::UpDateDisplay() {
  const QString title = rs.field(table_.titleColumn);
  const QString text = rs.field(table_.textColumn);
  txtTerm->setText(title);
  txtDef->setText(text);
  lblTerm->setText(title);
  lblDef->setText(text);
  markSpelling(txtTerm);
  markSpelling(txtDef);
}

// The connection is kept for the window's life: a choice reuses it.
template <class Base>
void EntryBook<Base>::List1_Change() {
  cmdDelete->setEnabled(true);
  const int row = List1->listIndex();
  txtK->setText(row < 0 ? QString() : List1->list(row));
  rs = findTitle(txtK->text());
  UpDateDisplay();
}

template <class Base>
bool EntryBook<Base>::txtDef_KeyUp(const QString&) {
  lblDef->setText(txtDef->text());
  setButtons(false, true, false);
  markSpelling(txtDef);
  return false;
}

template <class Base>
bool EntryBook<Base>::txtTerm_KeyUp(const QString&) {
  lblTerm->setText(txtTerm->text());
  markSpelling(txtTerm);
  return false;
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
  txtCount->setText(QString::number(qint64(quiz::int32Value(txtCount->text())) + 1));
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
  const QString title = txtTerm->text().trimmed();
  const QString text = txtDef->text().trimmed();
  const QString failure = "The " + table_.noun + " " + title + " was not saved.";
  if (txtLook->text().compare("New", Qt::CaseInsensitive) == 0) {
    if (!QV2D->insert(table_.table, {{table_.titleColumn, title}, {table_.textColumn, text}})) {
      platform::dialogs().message(failure);
      return;
    }
    // Listed as typed, at the end: the list is not sorted again.
    fillList(List1, {txtTerm->text()});
  } else if (!rs.eof()) {
    rs.edit();
    rs.setField(table_.titleColumn, title);
    rs.setField(table_.textColumn, text);
    if (!rs.update()) {
      platform::dialogs().message(failure);
      return;
    }
  }
  setButtons(true, false, true);
}

template <class Base>
void EntryBook<Base>::cmdDelete_Action() {
  // Nothing on show (a failed lookup or search, an empty table, a deleted
  // entry still in the areas): there is nothing to delete.
  if (rs.eof()) {
    cmdDelete->setEnabled(false);
    return;
  }
  const QString title = txtTerm->text();
  if (!platform::dialogs().askYesNo("Do you really want to delete definition " + title + "? ")) return;
  // The title area's text names the row, which need not be the list's choice.
  app::RecordSet found = findTitle(title);
  if (!found.eof()) {
    if (!found.deleteRecord()) {
      platform::dialogs().message("The " + table_.noun + " " + title + " could not be deleted.");
      return;
    }
    if (List1->listIndex() >= 0) removeRowQuietly(List1, List1->listIndex());
    rs = app::RecordSet();
    txtCount->setText(QString::number(countRows(*QV2D, table_.table)));
  }
  cmdDelete->setEnabled(false);
}

template <class Base>
void EntryBook<Base>::PushButton1_Action() {
  if (!txtDef->isReadOnly()) txtDef->insertPlainText(platform::clipboard().text());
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

// The areas check their spelling as the text changes: misspelled words red.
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

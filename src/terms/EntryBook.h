#pragma once
// EntryBook: the one design of the terminology library (frmTerms, table Terms:
// a term and its definition) and the narrative review window (frmReview, table
// Recall: a chapter title and its review text).
//
// An entry is one row of a table with a title column and a text column. The
// window lists the titles, counts them, shows the chosen entry twice (in two
// editable spell-checking areas, txtTerm and txtDef, and in two large labels,
// lblTerm and lblDef, that follow every key released in the areas and every
// change the user makes there without a key), reads it
// aloud, pastes into the text, and adds, changes and deletes entries:
//   - choosing a list row looks its title up (txtK) and shows the first row
//     with that title; it enables Delete;
//   - every key released in the text area enables Update (New and Delete
//     off), whether it changed the text or not; a change made there without
//     a key (a paste, a drop, a spelling correction) enables Update too; a
//     click, and an input method's answer to it, changes nothing;
//   - the Lock/Unlock toggle's only record is its own caption: "Unlock" makes
//     both areas editable and enables New, Update and Delete, "Lock" undoes it;
//   - Update changes the entry on show, unless New was pressed: New raises the
//     shown count at once and puts "New" into the hidden mode word txtLook, so
//     that the next Update inserts the entry, lists its title as stored (so
//     that choosing the row finds it) at the end and chooses that list row;
//     the new entry is then the one on show and txtLook is back in edit
//     mode, so a later Update changes it;
//   - Delete acts on the entry the title area names: it first asks a Yes/No
//     question naming it, then deletes the entry on show while the area still
//     names it, else the first row with the title the area names (when no row
//     has that title it says so and deletes nothing); it removes that
//     entry's list row (the chosen row when the entry came from it or it shows
//     the title, else the first row showing the title), counts the rows afresh
//     and clears the areas.
// Titles are looked up without regard to case (UPPER(column) = UPPER(?)), every
// value bound; of several rows with one title the first in table order is
// shown.
// Update changes no row while nothing is on show (an empty table, a title that
// finds no row, a failed search or read, right after a Delete) and says so.
// Removing a list row never runs the list's Change handler.
//
// Every read and write is checked: a failed select or count says once what
// could not be read and shows nothing in its place (no rows, no count, empty
// areas); a failed write says what was not done and changes neither the list
// nor the count. Titles of any length travel through the hidden fields.
//
// Using it: the window derives from EntryBook<platform::ElasticWindow> (it
// resizes proportionally) or EntryBook<platform::Window>, and SingleInstance;
// it passes its EntryTable to the constructor, declares every control in its
// own table in its own creation order (EntryControls<W> gives the shared
// controls bound to the shared handlers: the window adds bounds, container
// and looks), and writes its own cmdExit_Action and its own controls.
//
//   class frmReview : public terms::EntryBook<platform::Window>,
//                     public platform::SingleInstance<frmReview> {
//     Q_OBJECT
//    public:
//     frmReview();   // : EntryBook("frmReview", {"Recall", "Chapter", "Time",
//                    //    "select * from Recall", false, "review"})
//     void cmdExit_Action();
//    protected:
//     void Layout() override;          // title, size, frame; paintWhite()
//     void CreateControls() override;  // using E = terms::EntryControls<frmReview>;
//   };                                 // E::list().at(29, 35, 282, 329), ...
//
// A window that declares a handler of the same name as a shared one (and binds
// it in its table) replaces the shared one; it may call it as EntryBook::name.
#include <QCollator>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>

#include "data/Database.h"
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/WindowBuilder.h"

namespace terms {

// The table a book keeps its entries in.
struct EntryTable {
  QString table;        // "Terms"
  QString titleColumn;  // "Terms": the title, shown in the list
  QString textColumn;   // "Def": the text
  QString selectAll;    // every row in table order, e.g. "select * from Recall"
  bool sorted = false;  // the list shows the titles sorted (else table order)
  QString noun;         // what an entry is called in messages: "term"
  QString nouns;        // and more than one: "terms"
  // How a typed title and text lose what stands at their ends before they are
  // stored: the blanks, unless the window says otherwise.
  QString (*trim)(const QString&) = quiz::trimBlanks;
};

// A hidden or typed text field holds a text of any length (a line edit keeps
// 32,767 characters unless told otherwise).
constexpr int kAnyLength = std::numeric_limits<int>::max();

// Titles in the lists' ascending order: letter case and accents aside first,
// numbers by value ("Lead 2" before "Lead 10").
void sortTitles(QStringList& titles);
// Fills the list with the rows, without running its Change handler.
void fillList(platform::ListBox* list, const QStringList& rows);
// Removes the row without running the list's Change handler and leaves no row
// selected (the list box would otherwise select the next row).
void removeRowQuietly(platform::ListBox* list, int row);
// Makes the window visible and brings it to the front.
void showInFront(QWidget* window);
// The number of rows of the table, counted by the database; -1 when the count
// failed.
qint64 countRows(app::Connection& db, const QString& table);
// Shows a count; an unknown one (below 0) shows as an empty field.
void showCount(platform::TextField* field, qint64 count);
// Adds the change to the number the count field begins with (0 when it
// begins with none) and shows the sum; an empty field, a count that could not
// be read, stays empty. Returns the count shown (-1 when unknown).
qint64 addToCount(platform::TextField* field, int change);
// Says what was not done or read, as every window does.
using app::sayNotDone;

template <class Base>
class EntryBook : public Base {
 public:
  // ===== properties =====================================================
  app::RecordSet rs;  // the rows found last; its current row is the one on show
  std::shared_ptr<app::Connection> QV2D;

  // ===== shared controls ================================================
  platform::ListBox* List1 = nullptr;
  platform::SpellTextArea* txtDef = nullptr;
  platform::SpellTextArea* txtTerm = nullptr;
  platform::TextField* txtK = nullptr;
  platform::Canvas* Canvas1 = nullptr;
  platform::Label* lblTerm = nullptr;
  platform::Label* lblDef = nullptr;
  platform::GroupBox* GroupBox1 = nullptr;
  platform::PushButton* cmdUnlock = nullptr;
  platform::PushButton* cmdNew = nullptr;
  platform::PushButton* cmdSave = nullptr;
  platform::PushButton* cmdDelete = nullptr;
  platform::PushButton* PushButton1 = nullptr;
  platform::PushButton* cmdRead = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::TextField* txtLook = nullptr;
  platform::TextField* txtCount = nullptr;
  platform::Label* StaticText1 = nullptr;

  // ===== shared handlers ================================================
  void List1_Change();
  bool txtDef_KeyUp(const QString& key);
  bool txtTerm_KeyUp(const QString& key);
  void txtDef_Edited();
  void txtTerm_Edited();
  bool GroupBox1_KeyDown(const QString& key);
  void cmdUnlock_Action();
  void cmdNew_Action();
  void cmdSave_Action();
  void cmdDelete_Action();
  void PushButton1_Action();
  void cmdRead_Action();

  // Opening: the connection, the list (sorted when the table says so), the
  // table's first row on show, the count.
  void Event_Open() override;
  // Shows the current row of rs (empty texts when there is none).
  void UpDateDisplay();
  // Show: visible and in front; an open window keeps everything it shows.
  void Show() { showInFront(this); }

  const EntryTable& entryTable() const { return table_; }

 protected:
  EntryBook(const QString& name, EntryTable table);
  // A white content area (the windows' declared background).
  void paintWhite();
  // "The term Pulse": an entry named in messages, its title in its own
  // directional isolate.
  QString entryName(const QString& title) const;
  // Puts the rows into rs and shows the first; fromList when they are the
  // chosen list row's.
  void showRows(app::RecordSet rows, bool fromList);
  // Whether Delete may delete the entry with this title (asked before the
  // question); a window that keeps some entries says why not and returns
  // false.
  virtual bool mayDelete(const QString& title);

 private:
  void setAreasEditable(bool editable);
  void setButtons(bool newOn, bool updateOn, bool deleteOn);
  void markSpelling(platform::SpellTextArea* area);
  // The rows whose title equals the text, case aside.
  app::RecordSet findTitle(const QString& title);
  // Update in New mode: inserts the entry on show and makes it the current
  // row; false (nothing stored) when a write or read failed.
  bool insertEntry(const QString& title, const QString& text);
  // Removes the list row of a deleted entry: the chosen row when it brought
  // the entry on show or shows the title, else the first that shows it.
  void unlist(const QString& title, bool chosenRow);
  // True while the entry on show came from the chosen list row (a choice or
  // an insert), not from the opening or a search.
  bool shownFromList_ = false;
  EntryTable table_;
};

// The shared controls for a window's control table, bound to the shared
// handlers. The window adds bounds, container and looks:
//   E::list().at(351, 135, 282, 334),
//   E::unlockButton().in("GroupBox1").at(677, 483, 61, 20),
template <class W>
struct EntryControls {
  using D = platform::Decl<W>;

  // The list of titles: one column, single selection.
  static D list() { return D::template of<platform::ListBox>("List1", &W::List1).change(&W::List1_Change); }
  // The text area and the title area: spell-checking, editable.
  static D textArea() {
    return D::template of<platform::SpellTextArea>("txtDef", &W::txtDef).editable()
        .keyUp(&W::txtDef_KeyUp).edited(&W::txtDef_Edited);
  }
  static D titleArea() {
    return D::template of<platform::SpellTextArea>("txtTerm", &W::txtTerm).editable()
        .noVerticalScrollBar().keyUp(&W::txtTerm_KeyUp).edited(&W::txtTerm_Edited);
  }
  // Hidden working fields: the chosen title and the mode word.
  static D chosenTitle() {
    return D::template of<platform::TextField>("txtK", &W::txtK).at(6, 0, 291, 25).text("txtK").hidden()
        .maxLength(kAnyLength);
  }
  static D modeWord() {
    return D::template of<platform::TextField>("txtLook", &W::txtLook).at(301, 0, 61, 22).text("txtLook")
        .hidden();
  }
  // The decoration under the large labels.
  static D decoration() {
    return D::template of<platform::Canvas>("Canvas1", &W::Canvas1).backdrop("lighthouseTerms2");
  }
  // The large copies of the title and the text.
  static D titleLabel() {
    return D::template of<platform::Label>("lblTerm", &W::lblTerm).text("Untitled").multiline().centred();
  }
  static D textLabel() {
    return D::template of<platform::Label>("lblDef", &W::lblDef).multiline().align(platform::Align::Left);
  }
  // The frame of the editing buttons, and the buttons.
  static D buttonGroup() {
    return D::template of<platform::GroupBox>("GroupBox1", &W::GroupBox1).keyDown(&W::GroupBox1_KeyDown);
  }
  static D unlockButton() { return button("cmdUnlock", &W::cmdUnlock, "Unlock", &W::cmdUnlock_Action); }
  static D newButton() { return button("cmdNew", &W::cmdNew, "New", &W::cmdNew_Action).disabled(); }
  static D updateButton() { return button("cmdSave", &W::cmdSave, "Update", &W::cmdSave_Action).disabled(); }
  static D deleteButton() {
    return button("cmdDelete", &W::cmdDelete, "Delete", &W::cmdDelete_Action).disabled();
  }
  static D pasteButton() { return button("PushButton1", &W::PushButton1, "Paste", &W::PushButton1_Action); }
  static D readButton() { return button("cmdRead", &W::cmdRead, "Read", &W::cmdRead_Action); }
  // Exit runs the window's own cmdExit_Action.
  static D exitButton() { return button("cmdExit", &W::cmdExit, "Exit", &W::cmdExit_Action); }
  // The count and its caption.
  static D count() {
    return D::template of<platform::TextField>("txtCount", &W::txtCount).readOnly().right();
  }
  static D countCaption() {
    return D::template of<platform::Label>("StaticText1", &W::StaticText1).text("Count")
        .align(platform::Align::Left);
  }

 private:
  static D button(const QString& name, platform::PushButton* W::*member, const QString& caption,
                  void (W::*action)()) {
    return D::template of<platform::PushButton>(name, member).text(caption).action(action);
  }
};

extern template class EntryBook<platform::Window>;
extern template class EntryBook<platform::ElasticWindow>;

}  // namespace terms

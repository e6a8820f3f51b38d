/*
 * Builds the quiz window's single menu bar from the QUIZ_MENUBAR2 list, turning each entry into a
 * menu, item or separator in list order. It then wires the field-editing items to
 * editFocusedField; MenuBar2() builds the bar once and hands every caller that same bar.
 */
#include "quiz/layout/MenuBar2.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "quiz/layout/MenuBar2Items.h"

namespace {

enum class Kind { Menu, Item, Separator };

struct Entry {
  Kind kind;
  const char* name;
  const char* text;
  const char* shortcut;
};

constexpr Entry kEntries[] = {
#define QUIZ_MENU_ENTRY(kind, name, text, shortcut) {Kind::kind, #name, text, shortcut},
    QUIZ_MENUBAR2(QUIZ_MENU_ENTRY)
#undef QUIZ_MENU_ENTRY
};

// The editing commands the window does not handle itself: they act on the
// focused text field wherever the bar is shown.
constexpr const char* kFieldEditing[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste",
                                         "EditClear"};

platform::MenuBar* build() {
  auto* bar = new platform::MenuBar(QStringLiteral("MenuBar2"));
  QMenu* menu = nullptr;
  // Items and separators go into the most recent Menu entry above them, so the list must start
  // with a Menu.
  for (const Entry& e : kEntries) {
    const QString name = QString::fromLatin1(e.name);
    const QString text = QString::fromUtf8(e.text);
    switch (e.kind) {
      case Kind::Menu: menu = bar->addMenu(name, text); break;
      // An empty shortcut string gives an empty QKeySequence, so the item gets no key.
      case Kind::Item: bar->addItem(menu, name, text, QKeySequence(QString::fromLatin1(e.shortcut))); break;
      case Kind::Separator: bar->addSeparator(menu, name); break;
    }
  }
  // Each lambda keeps its own copy of the command name, so it still holds after the loop ends.
  for (const char* name : kFieldEditing)
    QObject::connect(bar->item(QString::fromLatin1(name)), &QAction::triggered, bar,
                     [n = QString::fromLatin1(name)] { editFocusedField(n); });
  return bar;
}

}  // namespace

platform::MenuBar* MenuBar2() {
  // A function-local static is built on the first call only, and C++ makes that first build
  // thread-safe.
  static platform::MenuBar* const bar = build();
  return bar;
}

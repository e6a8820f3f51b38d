/*
 * Builds the program's one menu bar. The constructor adds the File, Options and Help menus in that
 * order, each through addItems, which hands every item's name, caption and shortcut to the base
 * class's addItem. Items are later found by name through item(), as FileQuit is here.
 */
#include "contents/MenuBar1.h"

#include <QAction>
#include <QMenu>

MenuBar1* MenuBar1::instance() {
  // Made on the first call only; every later call returns the same pointer.
  static MenuBar1* bar = new MenuBar1;
  return bar;
}

MenuBar1::MenuBar1() : platform::MenuBar("MenuBar1") {
  Untitled0();
  Untitled1();
  Untitled2();
}

void MenuBar1::addItems(QMenu* menu, std::initializer_list<Item> items) {
  for (const Item& i : items) {
    // An empty shortcut string gives an empty QKeySequence, so such items get no key.
    addItem(menu, i.name, QString::fromUtf8(i.caption), QKeySequence(QString::fromUtf8(i.shortcut)));
  }
}

void MenuBar1::Untitled0() {
  QMenu* m = addMenu("FileMenu", "&File");
  addItems(m, {{"FileQuit", "&Quit", "Ctrl+Q"}, {"FileEnd", "End", ""}});
  // QuitRole lets Qt move this item to the platform's own quit place, such as the application menu
  // on macOS.
  item("FileQuit")->setMenuRole(QAction::QuitRole);
}

void MenuBar1::Untitled1() {
  QMenu* m = addMenu("OptionsMenu", "Options");
  addItems(m, {{"mnuMax", "Maximize Window", ""},
               {"mnuNormal", "Normal Window Size", ""},
               {"UntitledSeparator1", "-", ""},
               {"Options_Upgrade", "Replace Datebase With New Copy", ""}});
}

void MenuBar1::Untitled2() {
  QMenu* m = addMenu("mnuHelp", "Help");
  addItems(m, {{"AccessC", "Access Vantrel Website", ""},
               {"Help_User_Guide", "Download Vantrel User Guide", ""},
               {"HelpAccessInstructionVideos", "Access Instruction Videos", ""},
               {"UntitledSeparator", "-", ""},
               {"HelpAboutMorrowline", "About Quorvane 1.0", ""}});
}

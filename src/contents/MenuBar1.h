#pragma once
// The application menu bar: File, Options and Help. One instance serves the
// whole program: start-up installs it as the application's menu bar and the
// table of contents shows it as its own; the table of contents binds the
// commands (frmContents::AddMenuHandlers).
#include "platform/MenuBar.h"

class MenuBar1 : public platform::MenuBar {
  Q_OBJECT
 public:
  // The shared bar, built on the first reference.
  static MenuBar1* instance();

 private:
  MenuBar1();
  void Untitled0();  // File
  void Untitled1();  // Options
  void Untitled2();  // Help
  // Appends the items of one menu: name, caption, shortcut; "-" is a separator.
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  void addItems(QMenu* menu, std::initializer_list<Item> items);
};

/*
 * Builds menus and items, each under a name, and routes a chosen item to a window that handles it.
 * addMenu, addItem and addSeparator record each entry by name in lookup tables and in a list kept
 * in order of creation; menus without a parent are kept for the menu bar. attachTo puts those top
 * menus on a window's bar. A triggered item goes to dispatch, which picks the active window when
 * it handles the item, else searches Window::openWindows() from its end for a visible window that
 * does, then for any window that does.
 */
#include "platform/MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/Window.h"

namespace platform {

MenuBar::MenuBar(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

QMenu* MenuBar::addMenu(const QString& name, const QString& title, QMenu* parent) {
  auto* m = new QMenu(title);
  m->setObjectName(name);
  // The menu's own action gets the name too, so items_ finds a submenu under it.
  m->menuAction()->setObjectName(name);
  if (parent)
    parent->addMenu(m);
  else
    top_.append(m);
  menus_.insert(name, m);
  items_.insert(name, m->menuAction());
  names_.append(name);
  return m;
}

QAction* MenuBar::addItem(QMenu* menu, const QString& name, const QString& text,
                          const QKeySequence& shortcut) {
  // An item whose text is "-" is a separator line; a separator keeps no text,
  // or some styles show it as a heading reading "-".
  if (text == QLatin1String("-")) return addSeparator(menu, name);
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  menu->addAction(a);
  items_.insert(name, a);
  names_.append(name);
  // The name, not a window, is captured, so the handling window is chosen only when the item is
  // triggered.
  connect(a, &QAction::triggered, this, [this, name] { dispatch(name); });
  return a;
}

void MenuBar::addSeparator(QMenu* menu) { menu->addSeparator(); }

QAction* MenuBar::addSeparator(QMenu* menu, const QString& name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(name);
  items_.insert(name, a);
  names_.append(name);
  return a;
}

void MenuBar::attachTo(QMainWindow* window) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName(objectName());
  for (QMenu* m : top_) bar->addMenu(m);
  window->setMenuBar(bar);
  // Shortcuts of shared actions must work in every window showing them.
  for (QAction* a : items_)
    if (!a->shortcut().isEmpty()) window->addAction(a);
}

bool MenuBar::dispatch(const QString& itemName) {
  Window* target = nullptr;
  if (auto* active = qobject_cast<Window*>(QApplication::activeWindow());
      active && active->hasMenuHandler(itemName))
    target = active;
  if (!target) {
    const auto windows = Window::openWindows();
    for (auto it = windows.rbegin(); it != windows.rend() && !target; ++it)
      if ((*it)->hasMenuHandler(itemName) && (*it)->isVisible()) target = *it;
    // Only reached when no visible window handles the item; a hidden one is then taken.
    for (auto it = windows.rbegin(); it != windows.rend() && !target; ++it)
      if ((*it)->hasMenuHandler(itemName)) target = *it;
  }
  // False when no window handles the item at all.
  return target ? target->runMenuHandler(itemName) : false;
}

}  // namespace platform

#pragma once
// A menu bar shared by every window of one kind: one set of menus and actions
// (so checkmarks and enabled states persist across windows), shown in each
// such window's own QMenuBar. Choosing an item runs the menu handler that the
// active window registered under the item's name (or, when the active window
// has none, the newest open window that has one).
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QMainWindow;

namespace platform {

class MenuBar : public QObject {
  Q_OBJECT
 public:
  explicit MenuBar(const QString& name, QObject* parent = nullptr);

  // A menu at the top level (parent null) or inside another menu.
  QMenu* addMenu(const QString& name, const QString& title, QMenu* parent = nullptr);
  // The text "-" makes a named separator.
  QAction* addItem(QMenu* menu, const QString& name, const QString& text,
                   const QKeySequence& shortcut = {});
  void addSeparator(QMenu* menu);
  // A separator with a name, found, hidden and shown by it like any item.
  QAction* addSeparator(QMenu* menu, const QString& name);

  // A menu item or menu (its menuAction) by name; nullptr when unknown.
  QAction* item(const QString& name) const { return items_.value(name); }
  QMenu* menu(const QString& name) const { return menus_.value(name); }
  // Names of every menu and item, in the order they were added.
  const QStringList& names() const { return names_; }

  // Gives the window a menu bar showing these menus.
  void attachTo(QMainWindow* window);

  // Runs the item's command in the window that handles it; returns the
  // handler's result (false when nobody handles it).
  bool dispatch(const QString& itemName);

 private:
  QList<QMenu*> top_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
  QStringList names_;
};

}  // namespace platform

#pragma once
// The spell-checking kit as the quiz window uses it: a program-wide list of
// text areas to work on, the highlighting of their misspelled words, and the
// modal "Spell Check" dialog that walks them word by word. The words are
// checked by the platform's spelling service (Hunspell with the learned-word
// file); the kit empties the list once it has finished with it.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>
#include <functional>

#include "platform/Controls.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace spellkit {

// The areas the next operation works on, in order.
QList<QPointer<platform::SpellTextArea>>& fieldsToCheck();

// Colours the listed areas' misspelled words red and the rest of their text
// black, then empties the list. Without a dictionary it does nothing and
// leaves the list as it is.
void hiliteErrors();

// Runs the "Spell Check" dialog over the listed areas and empties the list
// when it closes. Without a dictionary it says "The spelling database could
// not be found." instead.
void checkSpelling();

// Walks the misspelled words of a list of areas: the word found, its
// suggestions, and the answers Skip, Ignore (every occurrence), Replace and
// Learn. A correction changes the text on screen as typing would, and the
// window reacts to it as to a typed key.
class SpellWalk {
 public:
  explicit SpellWalk(QList<QPointer<platform::SpellTextArea>> areas);
  // False once every area has been walked.
  bool atWord() const { return area_ < areas_.size(); }
  QString word() const { return word_; }
  // The line of text around the word.
  QString context() const;
  QStringList suggestions() const;
  void skip();
  void ignore();
  void replace(const QString& with);
  void learn();

 private:
  // Finds the next misspelled word from the current position on.
  void advance();
  QList<QPointer<platform::SpellTextArea>> areas_;
  QSet<QString> ignored_;
  int area_ = 0;
  int start_ = 0;  // of the word in its area's text
  QString word_;
};

class SpellCheckDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SpellCheckDialog(QList<QPointer<platform::SpellTextArea>> areas);
  SpellWalk& walk() { return walk_; }
  QLabel* wordFound = nullptr;
  QLabel* context = nullptr;
  QListWidget* suggestions = nullptr;
  QLineEdit* replaceWith = nullptr;
  QPushButton *cmdCancel = nullptr, *cmdSkip = nullptr, *cmdIgnore = nullptr,
              *cmdReplace = nullptr, *cmdLearn = nullptr;
  // Shows the word the walk stands on, or closes when none is left.
  void showWord();

 private:
  SpellWalk walk_;
};

// How the dialog is run: modally by default. Tests put in a runner that
// presses its buttons instead.
using DialogRunner = std::function<void(SpellCheckDialog&)>;
void setDialogRunner(DialogRunner runner);

}  // namespace spellkit

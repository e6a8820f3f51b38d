/*
 * Reads and writes the text of controls of several kinds by trying each known kind in turn, and
 * ends an input method's composition in the program's own fields. changedText works out what an
 * edited field writes back. It reads the shown text through controlText, trims it with trimBlanks,
 * and compares it with the stored text.
 */
#include "platform/ControlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/Controls.h"

namespace quiz {

// Fields, areas and combo boxes take their text through their own setText,
// which ends an input method's composition there first.
void setControlText(QObject* control, const QString& text) {
  // The program's own kinds are tried before the toolkit classes they build on, so that their
  // setText, which ends a composition, is the one used. A control of no listed kind is left
  // unchanged.
  if (auto* area = dynamic_cast<platform::TextArea*>(control))
    area->setText(text);
  else if (auto* field = qobject_cast<platform::TextField*>(control))
    field->setText(text);
  else if (auto* combo = qobject_cast<platform::ComboBox*>(control))
    combo->setText(text);
  else if (auto* line = qobject_cast<QLineEdit*>(control))
    line->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
  else if (auto* popup = qobject_cast<QComboBox*>(control))
    popup->setEditText(text);
}

void endComposition(QObject* control) {
  if (auto* area = dynamic_cast<platform::TextArea*>(control))
    area->endComposition();
  else if (auto* field = qobject_cast<platform::TextField*>(control))
    field->endComposition();
  else if (auto* combo = qobject_cast<platform::ComboBox*>(control))
    combo->field()->endComposition();
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0, end = text.size();
  while (first < end && text.at(first) == u' ') ++first;
  while (end > first && text.at(end - 1) == u' ') --end;
  // "  a b  " gives "a b"; a text of spaces alone gives an empty string.
  return text.sliced(first, end - first);
}

QString textToStore(const QString& shown, const QString& stored,
                    QString (*trim)(const QString&)) {
  return shown == stored ? stored : trim(shown);
}

std::optional<QString> changedText(const QObject* control, const QString& stored) {
  const QString shown = controlText(control);
  QString given = stored;
  // A field with maxLength 5 given "abcdefg" shows "abcde", which still counts as unchanged.
  if (auto* field = qobject_cast<const QLineEdit*>(control)) given.truncate(field->maxLength());
  const QString typed = trimBlanks(shown);
  // With stored "abc" and shown "abc  ", typed is "abc" and nothing is written.
  if (shown == given || typed == stored) return std::nullopt;
  return typed;
}

QString controlText(const QObject* control) {
  if (auto* area = dynamic_cast<const platform::TextArea*>(control)) return area->text();
  if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  // Any other kind reads as an empty string.
  return QString();
}

}  // namespace quiz

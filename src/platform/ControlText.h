#pragma once
// The text of a control of any text-holding kind (text field, label, text
// area), so that tables of column and control names can fill a window.
#include <QString>
#include <optional>

class QObject;

namespace quiz {
// Texts compared as the quiz compares them: whole text, ignoring case.
inline bool sameText(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}
void setControlText(QObject* control, const QString& text);
// Ends an input method's composition in a text field or area, its text put
// nowhere (as giving the field a text does): for a field that stays as it
// is while it is made to show another row.
void endComposition(QObject* control);
// A typed text as it is stored: without the blanks (spaces) at its ends. Line
// breaks, tabs and no-break spaces at the ends are part of the text and stay.
QString trimBlanks(const QString& text);
// What a field that shows a stored text is written back as: the stored text
// itself, byte for byte, while the field still shows it unchanged; else the
// field's text trimmed (by default of the blanks at its ends).
QString textToStore(const QString& shown, const QString& stored,
                    QString (*trim)(const QString&) = trimBlanks);
// What a control that was given a stored text has to write back: nothing
// while it still shows the text as it was given (a text field keeps only as
// many characters as it takes) or what changed is only blanks at its ends;
// else its text without the blanks at its ends.
std::optional<QString> changedText(const QObject* control, const QString& stored);
QString controlText(const QObject* control);
}  // namespace quiz

#pragma once
// The text of a control of any text-holding kind (text field, label, text
// area), so that tables of column and control names can fill a window.
#include <QString>

class QObject;

namespace quiz {
// Texts compared as the quiz compares them: whole text, ignoring case.
inline bool sameText(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}
void setControlText(QObject* control, const QString& text);
QString controlText(const QObject* control);
}  // namespace quiz

#pragma once
// The quiz window's menu bar: one bar for every quiz window of the run, so
// what one window sets on an item (checked, enabled, shown) stays on it.
#include <QString>

#include "platform/MenuBar.h"

// The shared bar, built on first use.
platform::MenuBar* MenuBar2();

// Carries out a standard editing command (EditUndo, EditCut, EditCopy,
// EditPaste, EditClear, EditSelectAll) on the text field that has the focus;
// false when no text field has it or the command does not apply.
bool editFocusedField(const QString& itemName);

#pragma once
// Opening and closing the quiz window in the layout tests.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "quiz/layout/frmMain.h"

namespace quizlayout {

// The open quiz window, made active so that shortcuts and focus work.
inline frmMain* openQuizWindow() {
  frmMain* w = frmMain::instance();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w)) qWarning("quiz window did not become active");
  return w;
}

// Closes the window from the program and lets Qt delete it.
inline void closeWindow(platform::Window* w) {
  if (!w) return;
  w->closeWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void closeQuizWindow() { closeWindow(frmMain::existing()); }

}  // namespace quizlayout

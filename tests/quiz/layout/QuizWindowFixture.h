#pragma once
// Opening and closing the quiz window in the layout tests.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "support/TestEnv.h"
#include "support/Waits.h"

namespace quizlayout {

// The quiz window opens on a question bank: each test runs in its own
// environment, launched on a chapter whose first question has a picture and
// a video (so "P" and "V" stay shown as laid out) and which holds both levels.
inline std::unique_ptr<testsupport::TestEnv> bank;
inline void openOnBank() {
  bank = std::make_unique<testsupport::TestEnv>();
  app::BankContent content;
  content.chapters = {"Layout"};
  app::BankQuestion first;
  first.chapter = "Layout";
  first.question = "First?";
  first.answer = "A";
  first.picture = "first.png";
  first.video = "first.mp4";
  app::BankQuestion second = first;
  second.question = "Second?";
  second.level = "2";
  content.questions = {first, second};
  bank->makeBank(content);
  frmContents::instance()->txtK->setText("Layout");
}

// The open quiz window, made active so that shortcuts and focus work.
inline frmMain* openQuizWindow() {
  frmMain* w = frmMain::instance();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w, testsupport::kWaitBound)) qWarning("quiz window did not become active");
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

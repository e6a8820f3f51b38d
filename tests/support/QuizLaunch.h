#pragma once
// The quiz window opened on a chapter key as the table of contents' "Load
// Chapter" opens it: the key and the chapter in the table of contents, the
// normal window size, then the quiz window made and shown.
#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"

namespace testsupport {

inline frmMain* openQuizOn(const QString& key) {
  frmContents* toc = frmContents::instance();
  toc->txtK->setText(key);
  toc->txtChapter->setText(key);
  toc->txtDetect->setText("Normal");
  frmMain* w = frmMain::instance();
  w->show();
  return w;
}

}  // namespace testsupport

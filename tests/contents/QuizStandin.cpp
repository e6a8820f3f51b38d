// Stand-in for the quiz window while the project has none of its own (the
// guard drops it once the real one exists): it holds the hand-over fields and
// hidden buttons the table of contents uses and records what happens to it.
#if !__has_include("quiz/layout/frmMain.cpp") && !__has_include("quiz/layout/frmMain_controls7.cpp")
#include "QuizStandin.h"

#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"

QStringList& quizLog() {
  static QStringList log;
  return log;
}

frmMain::frmMain() = default;
frmMain::~frmMain() { quizLog() << "closed"; }

void frmMain::Layout() { setObjectName("frmMain"); }

void frmMain::CreateControls() {
  for (const char* name : {"txtK", "txtSkin", "txtX", "txtRemember"}) {
    auto* f = new platform::TextField(content());
    f->setObjectName(name);
    registerControl(name, f);
  }
  for (const char* name : {"cmdElephant", "cmdUnanswered", "cmdResume2", "cmdResume3", "cmdReport",
                           "cmdReport2", "cmdFindFast"}) {
    auto* b = new platform::PushButton(content());
    b->setObjectName(name);
    b->hooks.action = [name] {
      quizLog() << QString("press %1 %2").arg(name, frmContents::instance()->txtK->text());
    };
    registerControl(name, b);
  }
  // What the quiz window's opening takes from the table of contents.
  control<platform::TextField>("txtK")->setText(frmContents::instance()->txtK->text());
  quizLog() << "open " + frmContents::instance()->txtK->text();
}

void frmMain::AddMenuHandlers() {}
#endif

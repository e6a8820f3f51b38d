#pragma once
// The quiz window's menu bar as one list, in bar order:
//   X(Menu, name, text, shortcut)       a menu on the bar
//   X(Item, name, text, shortcut)       a command of the menu above it
//   X(Separator, name, text, shortcut)  a named separator of that menu
// MenuBar2() builds the bar from it and frmMain declares one item getter per
// entry from it. Only macros here: frmMain.h includes this inside its class.
// Ctrl+A belongs to Select All alone, so "Create Random Test - Entire Test
// Bank" carries no shortcut (two actions on one key would both go dead).
#define QUIZ_MENUBAR2(X)                                                                        \
  X(Menu, FileMenu, "&File", "")                                                                \
  X(Item, FileExit, "Exit", "")                                                                 \
  X(Menu, EditMenu, "&Edit", "")                                                                \
  X(Item, EditUndo, "&Undo", "Ctrl+Z")                                                          \
  X(Separator, UntitledMenu1, "-", "")                                                          \
  X(Item, EditCut, "Cu&t", "Ctrl+X")                                                            \
  X(Item, EditCopy, "&Copy", "Ctrl+C")                                                          \
  X(Item, EditPaste, "&Paste", "Ctrl+V")                                                        \
  X(Item, EditClear, "&Delete", "")                                                             \
  X(Separator, UntitledMenu0, "-", "")                                                          \
  X(Item, EditSelectAll, "Select &All", "Ctrl+A")                                               \
  X(Separator, UntitledSeparator10, "-", "")                                                    \
  X(Item, SpellCheck, "Spell Check", "Ctrl+K")                                                  \
  X(Separator, UntitledSeparator11, "-", "")                                                    \
  X(Item, RenumberDatabase, "Renumber Database", "")                                            \
  X(Item, RenumberQuestions, "Renumber Question Numbers", "")                                   \
  X(Menu, mnuOptions, "Options", "")                                                            \
  X(Item, mnuUserAnswerButton, "Use Answer Button", "")                                         \
  X(Item, mnuBipassAnswerButton, "Bypass Answer Button", "")                                    \
  X(Item, OptionsTurboAnswer, "Turbo-Answer", "")                                               \
  X(Item, OptionsDontTell, "Don't Tell Me How I'm Doing", "")                                   \
  X(Item, OptionShowCorrect, "Show Only Correct Answers", "")                                   \
  X(Separator, bar3, "-", "")                                                                   \
  X(Item, OptionsReviewMode, "Review Chapter", "")                                              \
  X(Separator, UntitledSeparator3, "-", "")                                                     \
  X(Item, ChangeType, "Change Type Face", "")                                                   \
  X(Separator, UntitledSeparator12, "-", "")                                                    \
  X(Item, OptionsStartStopwatch, "Start Stopwatch", "")                                         \
  X(Item, OptionsStopStopwatch, "Stop Stopwatch", "")                                           \
  X(Item, OptionsResetStopwatch, "Reset Stopwatch", "")                                         \
  X(Menu, mnuQuestions, "Questions", "")                                                        \
  X(Item, QuestionsLockQuestions, "Lock Questions", "Ctrl+L")                                   \
  X(Item, QuestionsUnlockQuestions, "Unlock Questions", "Ctrl+U")                               \
  X(Separator, UntitledSeparator, "-", "")                                                      \
  X(Item, QuestionsDisplayLevel1QuestionsOnly, "Display Level 1 Questions Only", "")            \
  X(Item, QuestionsDisplayLevel2QuestionsOnly, "Display Level 2 Questions Only", "")            \
  X(Item, QuestionsResetToDisplayBothLevels, "Reset To Display Both Levels", "")                \
  X(Separator, UntitledSeparator0, "-", "")                                                     \
  X(Item, QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter,                              \
    "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I")                          \
  X(Item, QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase,                        \
    "Display All Incorrectly Answered Questions", "")                                           \
  X(Separator, UntitledSeparator1, "-", "")                                                     \
  X(Item, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter,                     \
    "Clear Memory Of All Incorrectly Answered Questions - This Chapter", "")                    \
  X(Item, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase,                    \
    "Clear Memory Of All Incorrectly  Answered Questions", "")                                  \
  X(Separator, UntitledSeparator2, "-", "")                                                     \
  X(Item, QuestionsDrillQuestionsSavedInElephantModeCurrentChapter,                             \
    "Drill Questions Saved In Elephant Mode - Current Chapter", "")                             \
  X(Item, QuestionsAllElephant, "Drill All Questions Saved In Elephant Mode", "Ctrl+E")         \
  X(Separator, UntitledSeparator4, "-", "")                                                     \
  X(Item, ClearElephantChapter, "Clear Elephant Memory - This Chapter", "")                     \
  X(Item, ClearAllElephantMemory, "Clear All Elephant Memory", "")                              \
  X(Separator, UntitledSeparator5, "-", "")                                                     \
  X(Item, RandomFromCurrent, "Create Random Test - Current Chapter", "Ctrl+R")                  \
  X(Item, RandomMultiple, "Create Random Test - Multiple Chapters", "Ctrl+M")                   \
  X(Item, RandomAll, "Create Random Test - Entire Test Bank", "")                               \
  X(Separator, UntitledSeparator6, "-", "")                                                     \
  X(Item, QuestionsOrderQuestions, "Order Questions", "")                                       \
  X(Item, QuestionsRamdomizeQuestions, "Ramdomize Questions", "")                               \
  X(Separator, UntitledSeparator9, "-", "")                                                     \
  X(Item, ClearMarkers, "Clear Question Markers", "")                                           \
  X(Menu, mnuHelp, "Help", "")                                                                  \
  X(Item, HelpVantrelWebsite, "Access Vantrel Website", "")                                     \
  X(Item, HelpDownloadVantrelUserGuide, "Download Vantrel User Guide", "")                      \
  X(Item, Help_Videos, "Access Instruction Videos", "")                                         \
  X(Separator, UntitledSeparator7, "-", "")                                                     \
  X(Item, HelpAboutTollan102, "About Quorvane 1.0", "")

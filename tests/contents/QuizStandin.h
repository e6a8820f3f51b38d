#pragma once
#include <QStringList>
// What happened to the quiz window: "open <key>", "press <button> <key>", "closed".
QStringList& quizLog();

#pragma once

namespace app {
// The program's start: services, pictures, menu bar and the splash window,
// on an application object already made.
void startProgram();
// The program's run: application object, start, event loop.
int runProgram(int argc, char** argv);
}  // namespace app

#pragma once

namespace app {
// The program's run: application object, menu bar, splash window, event loop.
int runProgram(int argc, char** argv);
}  // namespace app

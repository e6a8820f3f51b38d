#pragma once
#include <functional>

namespace app {
// The program's run: application object, services, pictures, menu bar, the
// splash window and the event loop. started runs once the splash window is
// there, before the event loop (the start-up benchmark presses "Launch
// Program" from it).
int runProgram(int argc, char** argv, const std::function<void()>& started = {});
}  // namespace app

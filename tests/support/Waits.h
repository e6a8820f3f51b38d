#pragma once
// How long a test waits for something the program does before it gives up:
// one bound for every wait, far longer than any step takes even on a machine
// loaded many times over, so that only a step that never comes fails a test.
// A QTRY_ macro that runs out fails at once (OneBound.h).
namespace testsupport {

inline constexpr int kWaitBound = 60000;  // milliseconds

// Waits until every step the program's windows put off until their
// handlers have returned has run: each one-shot timer of theirs has fired
// (the choice cleared after Next, First once more after a search, the
// question an empty chapter asks) and the events left posted are handled.
// False when one is still to come after the bound.
[[nodiscard]] bool deferredStepsRun();

}  // namespace testsupport

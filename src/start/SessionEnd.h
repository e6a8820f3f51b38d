#pragma once
// The desktop session's end, as the session manager asks the program to
// make its data safe first (QGuiApplication::commitDataRequest).
class QGuiApplication;

namespace app {

// What the program may do at the session's end: talk to the user only when
// the session manager allows it, and then cancel the session's end.
class EndingSession {
 public:
  virtual ~EndingSession() = default;
  virtual bool allowsInteraction() = 0;
  virtual void cancel() = 0;
  virtual void release() = 0;
};

// While the quiz window holds an edit not yet stored and the session manager
// lets the program talk to the user, the quiz window comes to the front with
// the typing, says once to store it first, and the session's end is
// cancelled. With nothing pending the session ends.
void holdSessionEnd(EndingSession& session);

// Has the application's session-manager requests pass through holdSessionEnd.
void watchSessionEnd(QGuiApplication& application);

}  // namespace app

/*
 * Adapts QSessionManager to EndingSession so that holdSessionEnd, which watchSessionEnd runs on
 * every commit-data request, can cancel the desktop session's end while the quiz window holds an
 * edit not yet stored.
 */
#include "start/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "quiz/layout/frmMain.h"

namespace app {

namespace {

class QtEndingSession : public EndingSession {
 public:
  explicit QtEndingSession(QSessionManager& manager) : manager_(manager) {}
  bool allowsInteraction() override { return manager_.allowsInteraction(); }
  void cancel() override { manager_.cancel(); }
  void release() override { manager_.release(); }

 private:
  QSessionManager& manager_;
};

}  // namespace

void holdSessionEnd(EndingSession& session) {
  frmMain* quiz = frmMain::existing();
  // With no quiz window, no pending edit or no interaction allowed, neither cancel nor release is
  // called.
  if (!quiz || !quiz->editPending() || !session.allowsInteraction()) return;
  if (frmMain::heldByPendingEdit()) session.cancel();
  // Release follows whether or not the end was cancelled.
  session.release();
}

void watchSessionEnd(QGuiApplication& application) {
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [](QSessionManager& manager) {
                     QtEndingSession session(manager);
                     holdSessionEnd(session);
                   });
}

}  // namespace app

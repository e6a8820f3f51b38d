#pragma once
// The name chosen for Print to File, looked at as Print is pressed (or
// Return in the dialog) before the print dialog's own check of it, which
// opens it to write: it would wait there on a pipe until another program
// opened it, and ask whether to overwrite a device.
//
// A name that leads, links followed, to a pipe, a socket or a device, or
// round in a loop of links, is never opened: one box says that the printout
// could not be written to it, and the dialog stays for another name or
// Cancel. Any other name goes on to the dialog's check (a folder, a file
// that cannot be made or written, and the question before an older file is
// replaced), which looks at the file the name leads to: a link to a file
// not yet made stays a link, and the file is made only where it leads.
#include <QMetaObject>
#include <QString>

class QPrintDialog;

namespace platform {

class PrintDialogFileCheck {
 public:
  // Set up on the dialog before it runs.
  explicit PrintDialogFileCheck(QPrintDialog& dialog);
  ~PrintDialogFileCheck();
  PrintDialogFileCheck(const PrintDialogFileCheck&) = delete;
  PrintDialogFileCheck& operator=(const PrintDialogFileCheck&) = delete;
  // Once the dialog is accepted: the name chosen for Print to File, as the
  // printer is to take it (a relative one under the home folder, as the
  // dialog takes it), links kept; empty when the job goes to a printer.
  const QString& chosen() const { return chosen_; }

 private:
  void check();
  QPrintDialog& dialog_;
  QString chosen_;
  QMetaObject::Connection pressed_;
};

}  // namespace platform

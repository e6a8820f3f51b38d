#pragma once
// The name chosen for Print to File, checked as Print is pressed (or Return
// in the dialog). The program runs the whole check of the name itself, and
// the dialog's own check of the fields then goes on without its part about
// the file: the toolkit never opens the name (its check would open it to
// write, and so wait there on a pipe until another program opened it, and
// ask whether to overwrite a device).
//
// The name is followed through its links by the program, and the file it
// leads to is opened only in ways that never wait and never open a pipe, a
// socket or a device for reading or writing:
// - a pipe, a socket or a device, or a name that leads round in a loop of
//   links: one box says that the printout could not be written to the name
//   chosen;
// - a folder: the dialog's own box, "... is a directory";
// - a file that cannot be written, or one that cannot be made where the
//   name leads (its folder missing or not writable, no file free): the
//   dialog's own box, "File ... is not writable";
// - an older file: the dialog's own question whether to overwrite it, No
//   unless the user says Yes; once answered, the name is looked at again,
//   and where it no longer leads to the file asked about, it is checked
//   afresh as it stands.
// The dialog's boxes ask with its words, translated as it translates them,
// over the dialog and under its title, and name the file the name leads
// to. After any refusal the dialog stays for another name or Cancel. A
// file made to try the name is removed again, only while the name still
// names that very file: a link to a file not yet made stays a link, and the
// file is made only where it leads. A printer chosen keeps the dialog's own
// check.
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
  // What one look at the name found.
  enum class Found {
    takesThePrintout,
    refused,  // and the user told so
    changed,  // the name led elsewhere by the time the look ended
  };
  void check();
  bool takesThePrintout(const QString& chosen);
  Found look(const QString& chosen);
  Found lookAtNewFile(const QString& destination);
  // The dialog's own box of the text, over it: Yes, or No for any other
  // answer and when the dialog ends under the box.
  bool ask(const QString& text, bool question);
  void finishWithoutFileCheck();

  QPrintDialog& dialog_;
  QString chosen_;
  QMetaObject::Connection pressed_;
};

}  // namespace platform

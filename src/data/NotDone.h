#pragma once
// One click, one box. A command that may fail in several places (a window
// it opens, the rows it reads, what it writes) opens a NotDoneBox for its
// whole run: what could not be done or read is gathered, each text once, and
// said together in one message box when the box closes, with the sentence
// that another program keeps the bank locked added once at the end. Boxes
// opened inside an open one add to it. Without a box open, each failure is
// said at once. A command's own message (a question set found empty, the
// last question reached) is said where the command gives it, in one box with
// what the command could not do before it.
#include <QString>
#include <QStringList>

namespace app {

class Connection;

class NotDoneBox {
 public:
  NotDoneBox();
  // Says what was gathered (nothing when nothing failed, or when the
  // command ends by an exception: the program quits or the error is said).
  ~NotDoneBox();
  NotDoneBox(const NotDoneBox&) = delete;
  NotDoneBox& operator=(const NotDoneBox&) = delete;

 private:
  int exceptions_;
};

// Says what was not done or read (a whole sentence), adding that another
// program keeps the bank locked when the connection's last failure was that.
void sayNotDone(const QString& what, const Connection* connection);

// Says the command's own message at once, after what the command gathered as
// not done so far (with the sentence that another program keeps the bank
// locked), all in one box; the message still comes before whatever the
// command does next (a window shown or closed). Without a message it says
// what was gathered, if anything. What fails after it is gathered anew.
void sayNow(const QString& message = QString());

}  // namespace app

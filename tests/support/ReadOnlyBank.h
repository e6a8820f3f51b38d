#pragma once
// A question bank that the file system lets the program read but not write,
// as a write-protected stick, a share mounted read-only or a file without
// write permission leaves it, and that can be made writable again while the
// windows keep it open.
//
// File modes do not bind root. Run as root, the calling thread (the one that
// runs the windows and their statements) takes the file system identity of
// the user nobody, who is given the bank and its folder, until destruction;
// the test's folders down to the bank's are opened for that user to pass
// through. Run as anyone else, the modes bind as they are.
#include <QString>
#include <utility>

#include <sys/types.h>

namespace testsupport {

class ReadOnlyBank {
 public:
  // Takes the write permission away from the bank file and its folder;
  // within is the test's own folder that holds them.
  ReadOnlyBank(const QString& bankPath, const QString& within);
  // Gives the write permission back and the thread its own identity.
  ~ReadOnlyBank();
  ReadOnlyBank(const ReadOnlyBank&) = delete;
  ReadOnlyBank& operator=(const ReadOnlyBank&) = delete;

  // True when the bank really is read-only to this thread now: it can be
  // opened for reading and not for writing.
  bool ok() const { return ok_; }
  // Gives the write permission back to the bank file and its folder; true
  // when this thread can now open the file for writing.
  bool makeWritable();

  // What becomes of the bank's path while a connection keeps the bank open:
  // the file renamed away; renamed away and replaced by a copy of it that
  // this thread can write (the same bank, so that a write meant for the file
  // read would find its row there); or deleted. The file read stays
  // read-only, and stays readable at aside() (a link kept there when
  // deleted); the folder can be written from then on.
  enum class Gone { RenamedAway, Replaced, Deleted };
  static constexpr std::pair<const char*, Gone> kGone[] = {
      {"renamed away", Gone::RenamedAway}, {"replaced", Gone::Replaced}, {"deleted", Gone::Deleted}};
  bool takeAway(Gone how);
  QString aside() const { return bank_ + QStringLiteral(".aside"); }

 private:
  bool setModes(bool writable);
  QString bank_, folder_;
  bool switched_ = false;
  uid_t oldUid_ = 0;
  gid_t oldGid_ = 0;
  bool ok_ = false;
};

}  // namespace testsupport

#pragma once
// The file a printout is written to (Print to File, a PDF). The device
// writes the job under a temporary name, and the job takes the name chosen
// only once it is whole: a job cut short, or one the disk could not hold,
// leaves no part of itself in any file, and a file that was there keeps
// what it held. The name chosen may be a symbolic link: the link stays,
// and the file it leads to receives the job. A pipe or a socket takes no
// job, and the program never waits on one.
//
// The temporary file (a job file, JobFileNames.h) lies beside the file the
// job goes to, and is renamed over it once whole. Where none can be made
// there (a folder the user may not write to, a device with no file free),
// or where the job goes to something that cannot be replaced (a device), it
// lies in the system's temporary folder, and the whole job is written into
// the file in place (WriteInPlace.h), as it is where the rename cannot
// replace the file (another file mounted on it): only into the file found
// at the name when the job began, and one job at a time. Job files that
// printouts to the same name left behind (the program was ended under them)
// go at the next printout to it, and a file that a job written into it left
// unfinished is put back as it was before anything else (unless it was
// written anew since: then it keeps what it holds).
#include <QString>
#include <optional>

#include "platform/FileIdentity.h"

namespace platform {

class JobFile {
 public:
  explicit JobFile(const QString& chosen);
  ~JobFile();  // a job not placed leaves nothing
  JobFile(const JobFile&) = delete;
  JobFile& operator=(const JobFile&) = delete;

  // The name the user chose.
  const QString& chosen() const { return chosen_; }
  // The file the device is to write; empty when the job can go nowhere (no
  // temporary file can be made, or the file chosen cannot be written).
  const QString& written() const { return written_; }
  // Once the device has closed the file written: true when it holds a whole
  // PDF and that now stands at the name chosen; otherwise false, and a file
  // there keeps what it held.
  bool place();
  // Removes the file written (a job dropped).
  void discard();

 private:
  QString chosen_;
  QString target_;   // where the chosen name leads, links followed
  std::optional<FileIdentity> checked_;  // the file found there, if any
  QString written_;
  bool copied_ = false;  // written into place rather than renamed over it
  int lock_ = -1;        // the file written, held locked while it is the job's
};

// Where a name leads: the file its chain of symbolic links ends on (the
// name itself when it is no link), whether or not a file stands there;
// empty for links that lead round in a loop.
QString followLinks(const QString& name);

// The message of a printout that could not be written whole to the file
// chosen, which it names.
QString printoutNotWritten(const QString& chosen);

// True when the file holds a whole PDF: its header, and a trailer at its end
// whose cross-reference table stands where the trailer says, every object
// listed there at the place given. A job cut short anywhere (a write that
// failed, the disk full) fails one of these.
bool isWholePdf(const QString& path);

}  // namespace platform

#pragma once
// The files a printout to a file is written in before it takes its name
// (JobFile): ".", the name of the file the job goes to, ".", eight random
// letters and digits, and ".part". The name given is cut short where the
// whole would pass the longest name the folder's file system takes. A job
// file can be read and written by the user alone, and the program holds it
// locked while its job goes on: one left by a job that never ended (the
// program was ended under it) is known from one still written.
#include <QString>

namespace platform {

// A new job file in the folder for the file named name: its path, and in
// lock a descriptor of it that keeps it locked until it is closed. Empty
// when none can be made there.
QString newJobFile(const QString& folder, const QString& name, int& lock);

// Removes from the folder the job files for that name that jobs left there:
// regular files of the user's, named as a job file for it is, that no job
// holds locked. Nothing else is touched.
void removeLeftoverJobFiles(const QString& folder, const QString& name);

}  // namespace platform

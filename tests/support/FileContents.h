#pragma once
// A file's bytes read and written whole, and a folder's entries, for tests
// that check what a file or a folder holds.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
QByteArray contentOf(const QString& path);

// The file made anew with the bytes; true when they were all written.
bool writeFile(const QString& path, const QByteArray& bytes);

// Every entry of the folder, hidden ones too, by name.
QStringList entries(const QString& folder);

}  // namespace testsupport

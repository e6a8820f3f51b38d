#pragma once
// The skill-sheet pictures shipped in Pictures/: one practice checklist per
// skill the viewer lists (title, numbered steps with the points each is
// worth, the total), written for this program.
#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

// The sheets' file names, in the viewer's order.
QStringList skillSheetNames();
// The sheet drawn for the file name; a null image for an unknown name.
QImage skillSheet(const QString& fileName);

}  // namespace artgen

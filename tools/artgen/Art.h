#pragma once
// The build-time art generator: the application pictures, the sample question
// pictures and the start-up chime, all drawn or synthesised here.
#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

// The application picture of the given name (as in the pictures table); a
// null image when the name has no look.
QImage applicationPicture(const QString& name);

// The sample question pictures: their file names and their drawings.
QStringList questionPictureNames();
QImage questionPicture(const QString& fileName);

// Writes a short chime as a 16-bit mono 22050 Hz AIFF file.
bool writeChime(const QString& path);

}  // namespace artgen

#pragma once
// Printouts written to a real PDF file: every print dialog from now on is
// confirmed with a PDF surface on one file, which the test then reads back.
#include <QString>

namespace testsupport {

// Installs a printing service whose dialog always yields a PDF surface
// writing to path (the other services stay as they are).
void printToPdf(const QString& path);

// The number of pages in the PDF file at path; -1 when it cannot be read.
int pdfPageCount(const QString& path);

// The text of the PDF file (poppler's pdftotext, laid out); empty when the
// file cannot be read.
QString pdfText(const QString& path);

}  // namespace testsupport

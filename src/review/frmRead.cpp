/*
 * Opens the reader at 640 by 480, titled with the contents window's chapter key when that window
 * exists.
 */
#include "review/frmRead.h"

#include "contents/frmContents.h"

frmRead::frmRead() { setObjectName("frmRead"); }

void frmRead::Event_Open() {
  setContentSize(640, 480);
  if (frmContents* toc = frmContents::existing()) setWindowTitle("Review of Chapter  - " + toc->txtK->text());
}

#include "review/frmReview.h"

#include "contents/frmContents.h"

frmReview::frmReview() : StandInWindow("frmReview", "Vantrel Chapter Review") {}

void frmReview::Event_Close() {
  if (frmContents* toc = frmContents::existing()) toc->show();
}

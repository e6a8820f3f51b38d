// Stand-in for the table of contents (see frmContents.h); replaced by the
// real window when it is merged.
#include "contents/frmContents.h"

frmContents::frmContents() { setObjectName("frmContents"); }

void frmContents::Layout() {
  setWindowTitle("Table Of Contents");
  setContentSize(800, 600);
}

void frmContents::CreateControls() {
  using D = platform::Decl<frmContents>;
  static const D kControls[] = {
      D::of("txtSkin", &frmContents::txtSkin).at(10, 10, 100, 22).hidden(),
      D::of("txtChapter", &frmContents::txtChapter).at(10, 40, 100, 22),
      D::of("txtLastScore", &frmContents::txtLastScore).at(10, 70, 100, 22),
      D::of("txtK", &frmContents::txtK).at(10, 100, 100, 22).hidden(),
      D::of("txtQuestion", &frmContents::txtQuestion).at(10, 130, 100, 22).hidden(),
      D::of("txtDetect", &frmContents::txtDetect).at(10, 160, 100, 22).hidden(),
  };
  platform::buildControls(*this, kControls);
}

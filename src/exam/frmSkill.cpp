// The skill sheets viewer's behaviour: the list of titles, showing the
// chosen sheet, printing it and closing.
#include <QPainter>

#include "contents/frmContents.h"
#include "exam/frmSkill.h"
#include "platform/Services.h"

void frmSkill::Event_Open() {
  setBackdrop(frmContents::instance()->backdrop());
  List1->quietly([this] {
    for (const Sheet& s : sheets()) List1->addRow(QString::fromUtf8(s.title));
  });
}

QImage frmSkill::sheetPicture() const {
  const QString pictures = platform::child(platform::files().applicationFolder(), "Pictures");
  const QString path = platform::fileInFolder(pictures, txtImage->text());
  return path.isEmpty() ? QImage() : QImage(path);
}

void frmSkill::List1_Change() {
  const int row = List1->listIndex();
  const QString title = row < 0 ? QString() : List1->list(row);
  for (const Sheet& s : sheets()) {
    if (title.compare(QString::fromUtf8(s.title), Qt::CaseInsensitive) == 0) {
      txtImage->setText(QString::fromUtf8(s.file));
      break;
    }
  }
  txtTitle->setText(title);
  if (txtTitle->text().isEmpty()) {
    cmdPrint->setEnabled(false);
    return;
  }
  cmdPrint->setEnabled(true);

  // A sheet that cannot be read leaves the canvas showing what it showed.
  const QImage source = sheetPicture();
  if (source.isNull()) return;
  QImage shown(Canvas4->size(), QImage::Format_ARGB32_Premultiplied);
  shown.fill(Qt::white);
  {
    QPainter g(&shown);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(kShown, source, source.rect());
  }
  Canvas4->setBackdrop(QPixmap::fromImage(shown));
}

// One page: the sheet as read from its file now (not the canvas's copy),
// the fixed source part of it drawn into the fixed place on the page. A
// sheet that cannot be read prints nothing, so no print dialog is shown.
void frmSkill::cmdPrint_Action() {
  const QImage source = sheetPicture();
  if (source.isNull()) return;
  std::unique_ptr<platform::PageSurface> page = platform::printing().openPrinterDialog();
  if (!page) return;
  QImage part(kPrintSource.size(), QImage::Format_ARGB32_Premultiplied);
  part.fill(Qt::transparent);
  {
    QPainter g(&part);
    g.drawImage(0, 0, source);  // what lies beyond the part is cut off
  }
  page->drawPicture(part, kPrinted.x(), kPrinted.y(), kPrinted.width(), kPrinted.height());
  page->finish();
}

void frmSkill::PushButton1_Action() { closeWindow(); }

// The skill sheets viewer's behaviour: the list of titles, showing the
// chosen sheet, printing it and closing.
#include <QPainter>

#include "contents/frmContents.h"
#include "exam/frmSkill.h"
#include "platform/RegularFiles.h"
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
  return platform::readPicture(path);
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

  // A sheet that cannot be read cannot be printed: Print stays off and the
  // canvas says why, in place of the sheet before it.
  const QImage source = sheetPicture();
  cmdPrint->setEnabled(!source.isNull());
  QImage shown(Canvas4->size(), QImage::Format_ARGB32_Premultiplied);
  shown.fill(Qt::white);
  {
    QPainter g(&shown);
    if (source.isNull()) {
      g.drawText(kShown.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, unreadable());
    } else {
      g.setRenderHint(QPainter::SmoothPixmapTransform);
      g.drawImage(kShown, source, source.rect());
    }
  }
  Canvas4->setBackdrop(QPixmap::fromImage(shown));
}

QString frmSkill::unreadable() const {
  return QStringLiteral("The picture of this skill sheet (%1) could not be read from the Pictures "
                        "folder, so it cannot be shown or printed.")
      .arg(txtImage->text());
}

// One page: the sheet as read from its file now (not the canvas's copy),
// as large as the page's margins allow, its aspect kept, centred. A sheet
// that cannot be read (removed since it was shown) is not printed, and the
// message says why before any print dialog.
void frmSkill::cmdPrint_Action() {
  const QImage source = sheetPicture();
  if (source.isNull()) {
    cmdPrint->setEnabled(false);
    platform::dialogs().message(unreadable());
    return;
  }
  std::unique_ptr<platform::PageSurface> page = platform::printing().openPrinterDialog();
  if (!page) return;
  const QRect area = QRect(0, 0, page->width(), page->height())
                         .marginsRemoved(QMargins(kPrintMargin, kPrintMargin, kPrintMargin, kPrintMargin));
  QRect printed(QPoint(0, 0), source.size().scaled(area.size(), Qt::KeepAspectRatio));
  printed.moveCenter(area.center());
  page->drawPicture(source, printed.x(), printed.y(), printed.width(), printed.height());
  page->finish();
}

void frmSkill::PushButton1_Action() { closeWindow(); }

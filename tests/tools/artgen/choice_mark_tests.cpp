// The mark of a chosen option button or a ticked check box, in every window
// that has them and on every skin such a window has: seen on the screen, it
// stands out from the circle or box it is drawn in, and the caption beside
// it keeps the colour it is declared in.
#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

#include "SkinBank.h"
#include "contents/Skins.h"
#include "contents/frmContents.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "support/Legibility.h"
#include "support/Screen.h"
#include "support/TestMain.h"

namespace {

// The windows that have option buttons or check boxes, opened as the user
// opens them.
enum class Shown { Contents, Quiz, PrintingCentre };

platform::Window* open(Shown which) {
  frmContents* toc = frmContents::instance();
  toc->show();
  if (which == Shown::Contents) return toc;
  toc->txtK->setText("Airway");
  toc->txtChapter->setText("Airway");
  platform::push(toc->cmdLoadChapter);
  if (which == Shown::Quiz) return frmMain::existing();
  frmBuild* centre = frmBuild::instance();
  centre->show();
  return centre;
}

// The window's option buttons and check boxes that are shown.
QList<QAbstractButton*> choices(platform::Window* w) {
  QList<QAbstractButton*> out;
  for (QObject* o : w->controlsInOrder()) {
    QAbstractButton* b = qobject_cast<platform::OptionButton*>(o);
    if (!b) b = qobject_cast<platform::CheckBox*>(o);
    if (b && b->isVisibleTo(w)) out << b;
  }
  return out;
}

// Where the style puts the circle or box (the indicator), or the caption.
QRect part(QAbstractButton* b, bool indicator) {
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  const bool option = qobject_cast<platform::OptionButton*>(b);
  const QStyle::SubElement e = indicator ? (option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator)
                                         : (option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents);
  return b->style()->subElementRect(e, &o, b);
}

// The mark: the pixels that differ between the control ticked and not, each
// with its contrast against what it covers. Its colour is where it is drawn
// solid, which a quarter of its pixels reach (the rest is its smoothed edge).
double markContrast(const QImage& off, const QImage& on, const QRect& caption, QString* trouble) {
  QList<double> ratios;
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x)
      if (on.pixel(x, y) != off.pixel(x, y)) {
        if (caption.contains(x, y)) *trouble = QStringLiteral("its caption changes with the tick");
        ratios << testsupport::contrastRatio(on.pixelColor(x, y), off.pixelColor(x, y));
      }
  if (ratios.isEmpty()) return 1.0;
  std::sort(ratios.begin(), ratios.end());
  return ratios.at(ratios.size() * 3 / 4);
}

// The pixels of the caption drawn in its colour (the insides of its letters,
// within a smoothing's shade of it).
int captionPixels(const QImage& shot, const QRect& caption, const QColor& colour) {
  int n = 0;
  const QRect inside = caption & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      n += std::max({qAbs(c.red() - colour.red()), qAbs(c.green() - colour.green()),
                     qAbs(c.blue() - colour.blue())}) <= 24;
    }
  return n;
}

}  // namespace

Q_DECLARE_METATYPE(Shown)

class ChoiceMarkTest : public QObject {
  Q_OBJECT
 private slots:
  // caption: the colour the window declares its captions in (none: the
  // window's options and boxes have no caption).
  void markStandsOutAndCaptionKeepsItsColour_data() {
    QTest::addColumn<Shown>("window");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("caption");
    for (const contents::Skin& s : contents::skins()) {
      QTest::newRow(qPrintable("table of contents, " + s.name)) << Shown::Contents << s.name << QColor();
      QTest::newRow(qPrintable("quiz window, " + s.name)) << Shown::Quiz << s.name << QColor();
    }
    // The printing centre has a backdrop of its own, whatever the skin.
    QTest::newRow("printing centre") << Shown::PrintingCentre << QString("Vantrel 1") << QColor(Qt::white);
  }
  // Each control is cleared quietly, seen, ticked by a click on its circle
  // or box, and seen again.
  void markStandsOutAndCaptionKeepsItsColour() {
    QFETCH(Shown, window);
    QFETCH(QString, skin);
    QFETCH(QColor, caption);
    artgentest::SkinBank bank(skin);
    platform::Window* w = open(window);
    QVERIFY(w);
    const QList<QAbstractButton*> controls = choices(w);
    QVERIFY(!controls.isEmpty());
    QStringList faults;
    for (QAbstractButton* b : controls) {
      {
        QSignalBlocker quiet(b);
        b->setChecked(false);
      }
      const QImage off = testsupport::shownOnScreen(b);
      QTest::mouseClick(b, Qt::LeftButton, {}, part(b, true).center());
      QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
      const QImage on = testsupport::shownOnScreen(b);
      const QRect captionBox = b->text().isEmpty() ? QRect() : part(b, false);
      QString trouble;
      const double ratio = markContrast(off, on, captionBox, &trouble);
      if (ratio < 3.0) trouble += QStringLiteral(" the mark stands out by %1:1").arg(ratio, 0, 'f', 2);
      if (!captionBox.isNull() && captionPixels(on, captionBox, caption) < 10)
        trouble += QStringLiteral(" its caption is not drawn in %1").arg(caption.name());
      if (!trouble.isEmpty()) faults << b->objectName() + ":" + trouble;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

QUORVANE_TEST(ChoiceMarkTest)
#include "choice_mark_tests.moc"

// The real message boxes: a text of any length leaves the box, its buttons
// included, within the screen, and still shows how the text begins and ends,
// in whole characters.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include "platform/Isolated.h"
#include "platform/RealServiceParts.h"
#include "support/QuotedNames.h"
#include "support/TestMain.h"

namespace {
// The text a real question box shows for text; the box is answered No.
QString shownByAQuestionBox(const QString& text) {
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    box->done(QMessageBox::No);
  });
  if (platform::makeQtDialogs()->askYesNo(text)) QTest::qFail("the box was answered Yes", __FILE__, __LINE__);
  return shown;
}
}  // namespace

class DialogsTests : public QObject {
  Q_OBJECT
 private slots:
  // A text of many characters, or of many short lines, shows its beginning
  // and its end; the box stays within the screen.
  void aLongTextKeepsTheBoxOnScreen_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    QString title = "Long";
    while (title.size() <= 40000) title += " and longer";
    const QString ask = "Do you really want to delete definition ";
    QTest::newRow("long message") << false << ask + title + "? " << ask + "Long and longer"
                                  << " and longer? ";
    QTest::newRow("long question") << true << ask + title + "? " << ask + "Long and longer"
                                   << " and longer? ";
    QStringList lines;
    for (int i = 1; i <= 600; ++i) lines << QString::number(i);
    QTest::newRow("600 short lines") << false << lines.join('\r') << "1\n2\n3\n" << "\n599\n600";
    const QString tenAndTen = lines.first(10).join('\n') + "\n\u2026\n" + lines.last(10).join('\n');
    QTest::newRow("600 short lines, the first and last ten shown")
        << false << lines.join(QChar(QChar::LineSeparator)) << tenAndTen << tenAndTen;
    lines = lines.mid(0, 400);
    QTest::newRow("title of 400 lines") << true << ask + lines.join("\r\n") + "? "
                                        << ask + "1\n2\n" << "\n399\n400? ";
  }
  void aLongTextKeepsTheBoxOnScreen() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    QString shown;
    QSize size;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      size = box->sizeHint();
      box->done(QMessageBox::No);
    });
    auto dialogs = platform::makeQtDialogs();
    if (question)
      QVERIFY(!dialogs->askYesNo(text));
    else
      dialogs->message(text);
    QVERIFY2(size.height() < QGuiApplication::primaryScreen()->availableGeometry().height(),
             qPrintable(QString::number(size.height())));
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    QVERIFY(shown.startsWith(begins));
    QVERIFY(shown.endsWith(ends));
  }

  // A text cut to fit keeps whole characters on both sides of the mark: a
  // letter keeps its accents, an emoji its skin tone, a family its members
  // and a flag both its letters, and no half of a surrogate pair is shown.
  void aCutKeepsWholeCharacters_data() {
    QTest::addColumn<QString>("character");
    QTest::newRow("emoji beyond the basic plane") << QString::fromUtf8("\U0001F600");
    QTest::newRow("letter and accent") << QString::fromUtf8("e\u0301");
    QTest::newRow("letter and two accents") << QString::fromUtf8("a\u0323\u0302");
    QTest::newRow("family joined by ZWJ")
        << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    QTest::newRow("flag") << QString::fromUtf8("\U0001F1EB\U0001F1F7");
    QTest::newRow("skin tone") << QString::fromUtf8("\U0001F44D\U0001F3FD");
  }
  void aCutKeepsWholeCharacters() {
    QFETCH(QString, character);
    // Long enough to be cut for its length.
    const QString text = "Do you really want to delete definition x" + character.repeated(1500) + "? ";
    const QString shown = shownByAQuestionBox(text);
    const QString mark = QStringLiteral(" \u2026 ");
    QCOMPARE(shown.count(mark), 1);
    const QString head = shown.left(shown.indexOf(mark));
    const QString tail = shown.mid(shown.indexOf(mark) + mark.size());
    QVERIFY(text.startsWith(head) && text.endsWith(tail));
    QVERIFY2(head.size() > 41 && tail.size() > 2, qPrintable(shown));
    for (qsizetype i = 0; i < shown.size(); ++i) {
      const bool paired = shown.at(i).isHighSurrogate()
                              ? i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()
                              : !shown.at(i).isLowSurrogate() || (i > 0 && shown.at(i - 1).isHighSurrogate());
      QVERIFY2(paired, qPrintable(QString("lone surrogate at %1").arg(i)));
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (const qsizetype cut : {head.size(), text.size() - tail.size()}) {
      graphemes.setPosition(cut);
      QVERIFY2(graphemes.isAtBoundary(), qPrintable(QString("cut at %1 of %2").arg(cut).arg(text.size())));
    }
  }

  // A long name quoted in its own isolate, holding an override, cut with the
  // middle of a long text: the override ends with the part of the name the
  // box keeps, before the mark, or, kept after the mark, with the name's
  // isolate; one that a line before the cut leaves open ends with that line.
  // The mark and the text after the name still read left to right.
  void aCutNameTurnsNothingAfterIt_data() {
    const QChar isolate(0x2068), pop(0x2069), override(0x202E);
    QTest::addColumn<QString>("text");
    QTest::newRow("override at the name's start, kept before the mark")
        << QString("The chapter ") + isolate + override + QString("Trauma ").repeated(150) + pop +
               " could not be deleted." + QString(" Nothing was changed.").repeated(40) +
               " This process cannot be undone.";
    QTest::newRow("override near the name's end, kept after the mark")
        << QString("Do you really want to delete chapter ") + isolate + QString("Trauma ").repeated(300) + override +
               "END" + pop + "? This process cannot be undone.";
    QTest::newRow("override left open on a line before the cut")
        << QString("Chapter ") + override + "Trauma\r" + QString("Trauma ").repeated(300) +
               "? This process cannot be undone.";
  }
  void aCutNameTurnsNothingAfterIt() {
    QFETCH(QString, text);
    QString shown;
    QFont font;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) font = label->font();
      box->done(QMessageBox::Ok);
    });
    platform::makeQtDialogs()->message(text);
    const qsizetype mark = shown.indexOf(QStringLiteral(" \u2026 "));
    QVERIFY2(mark > 0, qPrintable(shown));
    // As the box's label lays each paragraph (line) out, left to right: each
    // letter of the mark's neighbours and of the last word stands right of
    // the one before it (the direction marks between them take no room).
    const qsizetype last = shown.lastIndexOf("undone");
    for (const qsizetype from : {mark + 1, last}) {
      const qsizetype start = shown.lastIndexOf('\n', from) + 1;
      const qsizetype end = shown.indexOf('\n', from);
      QTextLayout layout(shown.mid(start, end < 0 ? -1 : end - start), font);
      const QTextLine line = testsupport::layOutAsOneLine(layout);
      QList<qsizetype> letters;
      for (qsizetype i = from; letters.size() < 6; ++i)
        if (shown[i].category() != QChar::Other_Format) letters << i;
      for (qsizetype k = 0; k + 1 < letters.size(); ++k)
        QVERIFY2(line.cursorToX(int(letters[k] - start)) < line.cursorToX(int(letters[k + 1] - start)),
                 qPrintable(QString("turned round at %1: %2").arg(letters[k]).arg(shown.mid(letters[k], 10))));
    }
  }

  // A name of several lines quoted in a real box, with controls on either
  // side of its breaks (Qt's frame marks among them, which the box shows as
  // line breaks too): the box shows each line as a paragraph of its own,
  // and the box's own words still read left to right, the question after
  // the name above all.
  void aNameOfSeveralLinesTurnsNothingAfterIt_data() {
    QTest::addColumn<QString>("name");
    for (const testsupport::MarkedName& marked : testsupport::markedNames())
      QTest::newRow(marked.what.constData()) << marked.name;
    const QChar rlo = testsupport::kRightToLeftOverride;
    for (const char16_t mark : {u'\xfdd0', u'\xfdd1'}) {
      QTest::addRow("U+%X, then RLO", unsigned(mark)) << QString("Trauma") + QChar(mark) + rlo;
      QTest::addRow("U+%X, RLO before and after", unsigned(mark)) << rlo + (QString("Trauma") + QChar(mark)) + rlo;
    }
  }
  void aNameOfSeveralLinesTurnsNothingAfterIt() {
    QFETCH(QString, name);
    const QString text = "Do you really want to delete chapter " + platform::isolated(name) +
                         "? This process will remove not only the chapter, but all the questions associated with "
                         "this chapter.  This process cannot be undone.";
    const QString shown = shownByAQuestionBox(text);
    QVERIFY(shown.endsWith("This process cannot be undone."));
    const QString turned = testsupport::turnedAround(shown);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
  }
};

QUORVANE_TEST(DialogsTests)
#include "dialogs_tests.moc"

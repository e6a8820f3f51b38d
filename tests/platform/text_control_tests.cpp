// The text controls give back exactly what they were given and what was
// typed, at any length; a text area's contextual menu lists each entry once.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "platform/Controls.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using namespace platform;

namespace {
// A long text with carriage-return breaks and no-break spaces.
QString longText(int length) {
  QString t;
  while (t.size() < length) t += QString("Line\u00A0%1 of a long text.\r").arg(t.size());
  return t.left(length);
}
QString entryName(const QAction* a) {
  QString t = a->text();
  t.truncate(t.indexOf('\t') < 0 ? t.size() : t.indexOf('\t'));
  return t.remove('&').trimmed().toLower();
}
}  // namespace

class TextControlTests : public QObject {
  Q_OBJECT
 private slots:
  void textAreaGivesBackWhatItHolds_data() {
    QTest::addColumn<QString>("given");
    // What a typed Return becomes; none for a text only given back unedited.
    QTest::addColumn<QString>("typedBreak");
    QTest::newRow("carriage returns") << QString("One\rTwo\r\rThree") << QString("\r");
    QTest::newRow("CR LF") << QString("One\r\nTwo") << QString("\r\n");
    QTest::newRow("line feeds") << QString("One\nTwo\n") << QString("\n");
    QTest::newRow("no break") << QString("One") << QString("\n");
    QTest::newRow("no-break spaces") << QString("\u00A0One\u00A0two\u00A0") << QString("\n");
    QTest::newRow("empty") << QString() << QString("\n");
    QTest::newRow("48,000 characters") << longText(48000) << QString("\r");
    // Carriage returns, CR LF pairs and line feeds mixed in one text.
    QTest::newRow("mixed, line feed first") << QString("One\nTwo\rThree\r\nFour\r\rFive\n") << QString();
    QTest::newRow("mixed, carriage return first") << QString("One\rTwo\r\nThree\nFour\n\r") << QString();
    QTest::newRow("mixed, CR LF first") << QString("One\r\nTwo\rThree\n\r\nFour") << QString();
  }
  void textAreaGivesBackWhatItHolds() {
    QFETCH(QString, given);
    QFETCH(QString, typedBreak);
    testsupport::TestEnv env;
    for (TextArea* area : {new TextArea, static_cast<TextArea*>(new SpellTextArea)}) {
      std::unique_ptr<TextArea> owner(area);
      area->setReadOnly(false);
      area->setText(given);
      QCOMPARE(area->text(), given);
      area->setTextColor(Qt::red);  // formatting changes no character
      area->moveCursor(QTextCursor::End);
      QTest::keyClick(area, Qt::Key_Up, Qt::ShiftModifier);  // nor does a selection
      QCOMPARE(area->text(), given);
      if (typedBreak.isNull()) continue;
      area->moveCursor(QTextCursor::End);
      QTest::keyClick(area, Qt::Key_Return);
      area->insertPlainText("z\u00A0z");
      QCOMPARE(area->text(), given + typedBreak + "z\u00A0z");
      area->selectAll();
      QCOMPARE(area->selText(), area->text());
    }
  }

  // Typed line breaks of an area that was given none follow its setting.
  void textAreaWritesTypedBreaksAsSet() {
    testsupport::TestEnv env;
    TextArea area;
    area.setLineBreak("\r");
    area.setText("One");
    area.moveCursor(QTextCursor::End);
    QTest::keyClick(&area, Qt::Key_Return);
    QTest::keyClicks(&area, "Two");
    QCOMPARE(area.text(), QString("One\rTwo"));
  }

  // A field keeps any length and every character, unless it is declared short.
  void textFieldHoldsAnyLength() {
    testsupport::TestEnv env;
    TextField field;
    const QString text = longText(48000);
    field.setText(text);
    QCOMPARE(field.text(), text);
    field.apply(ControlSettings{});
    field.setText(text);
    QCOMPARE(field.text(), text);
    ControlSettings oneLetter;
    oneLetter.maxLength = 1;
    field.apply(oneLetter);
    field.setText("AB");
    QCOMPARE(field.text(), QString("A"));
  }

  // The window's Copy, Paste and Cut replace the toolkit's own entries;
  // the toolkit's other entries stay, and nothing is listed twice. (The
  // spell-checking area lists its spelling entries alone: spell_marker_tests.)
  void contextMenuListsEachEntryOnce() {
    testsupport::TestEnv env;
    QAction copy("&Copy"), paste("&Paste"), cut("Cu&t");
    {
      auto owner = std::make_unique<TextArea>();
      TextArea* area = owner.get();
      area->setText("Some text");
      area->selectAll();
      std::unique_ptr<QMenu> plain = area->contextMenu(QPoint(2, 2));
      area->hooks.constructContextualMenu = [&](QMenu& m) {
        m.addAction(&copy);
        m.addAction(&paste);
        m.addAction(&cut);
      };
      std::unique_ptr<QMenu> menu = area->contextMenu(QPoint(2, 2));
      QStringList names;
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) names << entryName(a);
      QCOMPARE(names.removeDuplicates(), 0);
      QVERIFY(names.contains("select all"));
      QCOMPARE(menu->actions().mid(menu->actions().size() - 3),
               (QList<QAction*>{&copy, &paste, &cut}));
      QVERIFY(plain->actions().size() > 3);
    }
  }
};

QUORVANE_TEST(TextControlTests)
#include "text_control_tests.moc"

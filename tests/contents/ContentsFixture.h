#pragma once
// A temporary home with a fresh question bank, scripted dialogs, a recording
// browser and application, and named test pictures; the table of contents is
// opened on it.
#include <QAction>
#include <QColor>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "app/BankBuilder.h"
#include "app/Database.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "platform/WindowBuilder.h"
#include "support/TestMain.h"

namespace contentstest {

// Answers Yes/No questions from a script; records every message and question.
class ScriptedDialogs : public platform::Dialogs {
 public:
  std::deque<bool> answers;
  QStringList shown;       // messages and questions, in order
  QStringList unexpected;  // questions with no scripted answer
  void message(const QString& text) override { shown << text; }
  bool askYesNo(const QString& text) override {
    shown << text;
    if (answers.empty()) {
      unexpected << text;
      return false;
    }
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  QString openFile(const QString& t, const QString&) override { unexpected << t; return {}; }
  std::optional<QColor> pickColor(const QColor&, const QString& p) override {
    unexpected << p;
    return std::nullopt;
  }
  QStringList fontFamilies() override { return {}; }
};

class RecordingBrowser : public platform::Browser {
 public:
  QStringList opened;
  void open(const QString& address) override { opened << address; }
};

class RecordingApplication : public platform::Application {
 public:
  int quits = 0;
  int status = -1;
  void quit(int s) override {
    ++quits;
    status = s;
  }
  bool quitRequested() const override { return quits > 0; }
};

class HomeFiles : public platform::Files {
 public:
  QString home;
  QString documents() override { return home + "/Documents"; }
  QString applicationFolder() override { return home; }
  QString resources() override { return {}; }
};

// The test pictures: a small picture of one colour per name, except names
// listed as missing.
inline QStringList& missingPictures() {
  static QStringList missing;
  return missing;
}
inline QColor pictureColour(const QString& name) {
  return QColor::fromHsv(int(qHash(name) % 360), 200, 200);
}

struct Fixture {
  QTemporaryDir dir;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
  std::shared_ptr<RecordingApplication> app = std::make_shared<RecordingApplication>();
  std::shared_ptr<HomeFiles> files = std::make_shared<HomeFiles>();
  std::shared_ptr<app::Connection> db;

  // Builds the bank and installs the services.
  explicit Fixture(const app::BankContent& content) {
    files->home = dir.path();
    platform::Services s;
    s.dialogs = dialogs;
    s.browser = browser;
    s.application = app;
    s.files = files;
    platform::install(s);
    missingPictures().clear();
    // A fresh start: the shared bar's window-size items as built.
    MenuBar1::instance()->item("mnuMax")->setEnabled(true);
    MenuBar1::instance()->item("mnuNormal")->setEnabled(true);
    platform::setPictureLookup([](const QString& name) {
      if (missingPictures().contains(name)) return QPixmap();
      QPixmap p(40, 20);
      p.fill(pictureColour(name));
      return p;
    });
    QString error;
    QVERIFY2(app::createBank(app::questionDatabasePath(), content, {}, &error), qPrintable(error));
    db = app::Connection::open(app::questionDatabasePath());
    QVERIFY(db);
  }
  ~Fixture() {
    for (auto* w : platform::Window::openWindows()) delete w;
  }
  // The last-test columns of the settings row.
  void settings(const QString& column, const QString& value) {
    QVERIFY(db->execute("UPDATE Settings1 SET \"" + column + "\" = ?", {value}));
  }
  // Sets a flag column of the questions whose text is given.
  void flag(const QString& question, const QString& column, const QString& value) {
    QVERIFY(db->execute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?",
                        {value, question}));
  }
  int count(const QString& sql, const app::Params& p = {}) {
    return db->select(sql, p).recordCount();
  }
  QStringList column(const QString& sql, const QString& name, const app::Params& p = {}) {
    QStringList out;
    auto r = db->select(sql, p);
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(name);
    return out;
  }
  frmContents* open() { return frmContents::instance(); }
};

inline QStringList rows(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}

// Chapters and questions in table order.
inline app::BankContent bank(const QList<QPair<QString, int>>& chapters) {
  app::BankContent c;
  for (const auto& [name, n] : chapters) {
    c.chapters << name;
    for (int i = 1; i <= n; ++i)
      c.questions << app::BankQuestion{name, QString("%1 q%2").arg(name).arg(i), "a", "b", "c", "d", "B"};
  }
  return c;
}

}  // namespace contentstest

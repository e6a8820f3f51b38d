#pragma once
// Builds a new question database file: every table, the settings row, the
// first Recall row and the Mark rows, and optionally a bank of chapters,
// questions and terms. The program itself never creates the file; the bank
// builder tool and the tests do, through this code.
#include <QList>
#include <QString>
#include <QStringList>

namespace app {

struct BankQuestion {
  QString chapter;
  QString question;
  QString a, b, c, d;
  QString answer;  // "A" to "D"
  QString level = "1";  // FF: "1" or "2"
  QString notes;        // Memo
  QString teach;
  QString picture;  // plain file name in Pictures/
  QString video;    // plain file name in Video/
};

struct BankTerm {
  QString term;
  QString definition;
};

struct BankContent {
  QStringList chapters;  // in table order
  QList<BankQuestion> questions;  // in table order; QNUM and Call are numbered
  QList<BankTerm> terms;
};

struct BankOptions {
  QString firstName;  // Settings1.First
  QString userName;   // Settings1.User
  int markRows = 10000;  // raised to the number of questions when fewer
};

// Creates the file (and its folder). Fails, changing nothing, when the file
// already exists. Returns false with the reason in error.
bool createBank(const QString& path, const BankContent& content, const BankOptions& options,
                QString* error = nullptr);

// The starter bank, read from the plain-text sources in folder (data/starter).
BankContent loadStarterContent(const QString& folder, QString* error = nullptr);
// Where the starter sources were at build time.
QString defaultStarterFolder();

}  // namespace app

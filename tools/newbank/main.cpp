// quorvane-newbank: builds a new question database file.
//   quorvane-newbank [--starter] [--first NAME] [--user NAME] [--marks N] [PATH]
// Without PATH the file is Documents/"Vantrel Data"/"QV2D.qdb", and an
// existing one is kept. With PATH an existing file is an error.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "data/BankBuilder.h"
#include "data/Database.h"

namespace {

// Prints the synopsis to stderr and returns 2, which each caller returns straight from main as the
// exit status.
int usage() {
  std::fprintf(stderr,
               "usage: quorvane-newbank [--starter] [--first NAME] [--user NAME] [--marks N] "
               "[PATH]\n");
  return 2;
}

void say(FILE* to, const QString& text) { std::fprintf(to, "%s\n", qPrintable(text)); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // Drops the program name so the loop sees only the user's arguments.
  QStringList args = application.arguments().mid(1);
  bool starter = false;
  app::BankOptions options;
  QString path;
  // Arguments are taken from the front, so options and PATH may come in any order; an unknown "--"
  // word or a second PATH ends with usage.
  while (!args.isEmpty()) {
    const QString a = args.takeFirst();
    if (a == QLatin1String("--starter")) {
      starter = true;
    } else if (a == QLatin1String("--first") || a == QLatin1String("--user") ||
               a == QLatin1String("--marks")) {
      // A value option given last, with nothing after it, is a usage error.
      if (args.isEmpty()) return usage();
      const QString value = args.takeFirst();
      if (a == QLatin1String("--first")) {
        options.firstName = value;
      } else if (a == QLatin1String("--user")) {
        options.userName = value;
      } else {
        bool ok = false;
        options.markRows = value.toInt(&ok);
        // Rejects text that is not a whole number and negatives, such as "3x" or "-1"; "0" is
        // accepted.
        if (!ok || options.markRows < 0) return usage();
      }
    } else if (a.startsWith(QLatin1String("--")) || !path.isEmpty()) {
      return usage();
    } else {
      path = a;
    }
  }

  const bool givenPath = !path.isEmpty();
  if (!givenPath) {
    path = app::questionDatabasePath(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // An existing default file counts as success: nothing is written and the exit status is 0.
    if (QFileInfo::exists(path)) {
      say(stdout, QStringLiteral("Kept the existing question database %1").arg(path));
      return 0;
    }
  }

  // Without --starter the content stays empty, so the summary reports 0 chapters, questions and
  // terms.
  app::BankContent content;
  if (starter) {
    QString error;
    content = app::loadStarterContent(app::defaultStarterFolder(), &error);
    // Failure is detected by a non-empty error text, not by the returned content.
    if (!error.isEmpty()) {
      say(stderr, error);
      return 1;
    }
  }
  QString error;
  if (!app::createBank(path, content, options, &error)) {
    say(stderr, error);
    return 1;
  }
  say(stdout, QStringLiteral("Created %1 with %2 chapters, %3 questions and %4 terms")
                  .arg(path)
                  .arg(content.chapters.size())
                  .arg(content.questions.size())
                  .arg(content.terms.size()));
  return 0;
}

#pragma once
// Reads the shape of a one-table select so that a record set can remember
// each row's rowid and keep the rows in table order.
#include <QString>

namespace app {

struct SelectRewrite {
  // The table named after FROM (unquoted); empty when the statement reads no
  // single plain table (a join, a subquery, a compound select).
  QString table;
  // The statement to run: the rowid is added as the first column "__rowid"
  // and "ORDER BY rowid" is added (before any LIMIT) when the statement has
  // no ORDER BY. Equal to the original when withRowid is false.
  QString sql;
  // False for statements whose rows are not table rows (DISTINCT, GROUP BY,
  // aggregates, compound selects): they run as written and cannot be edited.
  bool withRowid = false;
};

SelectRewrite rewriteSelect(const QString& sql);

// An identifier in double quotes, for table and column names.
QString quoteIdentifier(const QString& name);

}  // namespace app

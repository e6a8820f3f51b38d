/*
 * Decides whether a SELECT reads its rows straight from one table and, if it does, rewrites it to
 * return each row's rowid as the first column and to keep the rows in rowid order. topLevelWords
 * scans the statement once, skipping quoted text, comments and everything inside parentheses, and
 * marks the words directly followed by "(" as calls. rewriteSelect then classifies the words after
 * SELECT and reads the name right after FROM. All word offsets point into the trimmed statement,
 * so the later insertion (ORDER BY) is made before the earlier one (the rowid column), which keeps
 * the earlier offset valid.
 */
#include "data/SelectRewrite.h"

#include <QSet>
#include <vector>

namespace app {

namespace {

// A word of the statement outside quotes, comments and parentheses.
struct Word {
  // The word in capitals, for keyword comparison; begin and end (exclusive) are offsets into the
  // scanned string.
  QString upper;
  qsizetype begin;
  qsizetype end;
};

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// Skips a quoted name or text starting at i; returns the index after it.
qsizetype skipQuoted(const QString& s, qsizetype i) {
  // "[" closes with "]", any other quote with itself; a doubled closing character is an escape
  // except for "]", so 'it''s' is skipped as one text.
  const QChar open = s[i];
  const QChar close = open == '[' ? QChar(']') : open;
  for (++i; i < s.size(); ++i) {
    if (s[i] != close) continue;
    if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
      ++i;  // doubled quote inside
      continue;
    }
    return i + 1;
  }
  // An unterminated quote swallows the rest of the statement.
  return s.size();
}

// Top-level words, plus whether a top-level "(" follows a word.
std::vector<Word> topLevelWords(const QString& s, QSet<qsizetype>* callWords) {
  std::vector<Word> words;
  int depth = 0;
  qsizetype i = 0;
  while (i < s.size()) {
    const QChar c = s[i];
    if (c == '\'' || c == '"' || c == '[' || c == '`') {
      i = skipQuoted(s, i);
    } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      // An unterminated block comment runs to the end.
      const qsizetype e = s.indexOf(QLatin1String("*/"), i + 2);
      i = e < 0 ? s.size() : e + 2;
    } else if (c == '(') {
      if (depth == 0 && !words.empty()) {
        // Walks back over spaces, so "COUNT (*)" marks COUNT as a call just as "COUNT(*)" does;
        // the stored index is the word's position in the vector.
        qsizetype j = i;
        while (j > 0 && s[j - 1].isSpace()) --j;
        if (j == words.back().end) callWords->insert(qsizetype(words.size() - 1));
      }
      ++depth;
      ++i;
    } else if (c == ')') {
      // A stray ")" never drives the depth below zero.
      if (depth > 0) --depth;
      ++i;
    } else if (isWordChar(c)) {
      const qsizetype b = i;
      while (i < s.size() && isWordChar(s[i])) ++i;
      // Words inside parentheses are dropped, so a subquery's FROM or GROUP never counts.
      if (depth == 0) words.push_back({s.mid(b, i - b).toUpper(), b, i});
    } else {
      ++i;
    }
  }
  return words;
}

qsizetype skipSpaces(const QString& s, qsizetype i) {
  while (i < s.size() && s[i].isSpace()) ++i;
  return i;
}

}  // namespace

QString quoteIdentifier(const QString& name) {
  QString q = name;
  // Embedded quotes are doubled: a"b becomes "a""b".
  q.replace('"', QLatin1String("\"\""));
  return '"' + q + '"';
}

SelectRewrite rewriteSelect(const QString& original) {
  SelectRewrite r;
  QString s = original.trimmed();
  while (s.endsWith(';')) s = s.left(s.size() - 1).trimmed();
  r.sql = s;

  QSet<qsizetype> calls;
  const std::vector<Word> words = topLevelWords(s, &calls);
  if (words.empty() || words[0].upper != QLatin1String("SELECT")) return r;

  static const QSet<QString> aggregates{"COUNT", "SUM", "TOTAL", "AVG", "MIN", "MAX",
                                        "GROUP_CONCAT"};
  static const QSet<QString> joins{"JOIN", "NATURAL", "LEFT", "RIGHT", "INNER", "CROSS",
                                   "FULL", "OUTER"};
  qsizetype from = -1, limit = -1;
  bool ordered = false, plain = true;
  // Only the first FROM counts; DISTINCT and aggregate calls count only before it (in the column
  // list), and an aggregate name counts only when called, so a column named count stays plain.
  for (qsizetype w = 1; w < qsizetype(words.size()); ++w) {
    const QString& u = words[w].upper;
    if (from < 0 && u == QLatin1String("FROM")) {
      from = w;
    } else if (from < 0 && (u == QLatin1String("DISTINCT") ||
                            (aggregates.contains(u) && calls.contains(w)))) {
      plain = false;
    } else if (u == QLatin1String("GROUP") || u == QLatin1String("UNION") ||
               u == QLatin1String("INTERSECT") || u == QLatin1String("EXCEPT") ||
               u == QLatin1String("WINDOW") || joins.contains(u)) {
      plain = false;
    } else if (u == QLatin1String("ORDER")) {
      ordered = true;
    } else if (u == QLatin1String("LIMIT") && limit < 0) {
      limit = w;
    }
  }
  if (from < 0) return r;

  // The table: a plain or quoted name right after FROM, not followed by a comma.
  qsizetype i = skipSpaces(s, words[from].end);
  if (i >= s.size()) return r;
  qsizetype end;
  if (s[i] == '"' || s[i] == '[' || s[i] == '`') {
    end = skipQuoted(s, i);
    r.table = s.mid(i + 1, end - i - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
  } else if (isWordChar(s[i])) {
    end = i;
    while (end < s.size() && isWordChar(s[end])) ++end;
    r.table = s.mid(i, end - i);
  } else {
    return r;  // a subquery
  }
  const qsizetype after = skipSpaces(s, end);
  // A comma means several tables and a dot a qualified name such as main.t; both leave the table
  // empty.
  if (after < s.size() && (s[after] == ',' || s[after] == '.')) {
    r.table.clear();
    return r;
  }
  // The table name is kept, but the statement runs as written.
  if (!plain) return r;

  r.withRowid = true;
  QString sql = s;
  if (!ordered) {
    const QLatin1String order("\nORDER BY rowid ");  // safe after a line comment
    if (limit >= 0)
      sql.insert(words[limit].begin, order);
    else
      sql += order;
  }
  // "SELECT a FROM t LIMIT 5" becomes "SELECT rowid AS __rowid, a FROM t \nORDER BY rowid LIMIT
  // 5".
  sql.insert(words[0].end, QLatin1String(" rowid AS __rowid,"));
  r.sql = sql;
  return r;
}

}  // namespace app

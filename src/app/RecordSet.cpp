// The record set: rows read at select time, moved through in memory, and
// written back to their table by rowid.
#include "app/Database.h"

#include <sqlite3.h>

#include "app/SelectRewrite.h"

namespace app {

void RecordSet::moveFirst() {
  beforeFirst_ = false;
  pos_ = rows_.empty() ? -1 : 0;
}

void RecordSet::moveLast() {
  beforeFirst_ = false;
  pos_ = int(rows_.size()) - 1;
}

void RecordSet::moveNext() {
  if (pos_ >= 0) {
    // Moving past the last row sets -1. With 3 rows, position 2 becomes -1. From past the end the
    // cursor stays there.
    pos_ = pos_ + 1 < int(rows_.size()) ? pos_ + 1 : -1;
  } else if (beforeFirst_ && !rows_.empty()) {
    beforeFirst_ = false;
    pos_ = 0;
  }
}

void RecordSet::movePrevious() {
  // Position -1 has two meanings: before the first row when beforeFirst_ is set, and past the end
  // otherwise. Past the end steps back to the last row. Before the first row stays where it is.
  if (pos_ > 0) {
    --pos_;
  } else if (pos_ == 0) {
    pos_ = -1;
    beforeFirst_ = true;
  } else if (!beforeFirst_ && !rows_.empty()) {
    pos_ = int(rows_.size()) - 1;  // from past the end back to the last row
  }
}

bool RecordSet::eof() const { return pos_ < 0; }

// An empty set is both bof and eof.
bool RecordSet::bof() const { return rows_.empty() || beforeFirst_; }

void RecordSet::moveTo(int row) {
  beforeFirst_ = false;
  // Any row out of range puts the cursor past the end.
  pos_ = row >= 0 && row < int(rows_.size()) ? row : -1;
}

int RecordSet::columnIndex(const QString& column) const {
  // Names match regardless of case, so "chapter" finds "Chapter". With duplicate names, the first
  // column wins.
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString RecordSet::field(const QString& column) const {
  if (pos_ < 0) return QString();
  const int i = columnIndex(column);
  return i < 0 ? QString() : rows_[size_t(pos_)][i];
}

void RecordSet::edit() {
  // Changes set since the last update are dropped.
  pending_.clear();
  unknownFields_.clear();
}

void RecordSet::setField(const QString& column, const QString& value) {
  const int i = columnIndex(column);
  // An unknown column is only noted here. update reports it. Setting the same column twice keeps
  // the last value.
  if (i < 0) {
    unknownFields_ << column;
    return;
  }
  for (auto& p : pending_)
    if (p.first == i) {
      p.second = value;
      return;
    }
  pending_.append({i, value});
}

bool RecordSet::update() {
  // The pending changes are taken out first, so they are cleared whatever the outcome. With no
  // current row, or nothing pending, update succeeds without SQL.
  const auto pending = std::exchange(pending_, {});
  const QStringList unknown = std::exchange(unknownFields_, {});
  if (pos_ < 0 || (pending.isEmpty() && unknown.isEmpty())) return true;
  if (!conn_) return false;
  if (!unknown.isEmpty()) {
    conn_->lastError_ = QStringLiteral("The rows read have no column ") + unknown.join(", ");
    return false;
  }
  if (rowids_.empty() || table_.isEmpty()) {
    conn_->lastError_ = QStringLiteral("These rows cannot be changed");
    return false;
  }
  QStringList sets;
  Params values;
  for (const auto& [i, value] : pending) {
    sets << quoteIdentifier(columns_[i]) + QStringLiteral(" = ?");
    values << (value.isNull() ? QString(QLatin1String("")) : value);
  }
  // The rowid is bound to the final placeholder, after the SET values.
  values << rowids_[size_t(pos_)];
  const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(quoteIdentifier(table_), sets.join(QLatin1String(", ")));
  if (!conn_->execute(sql, values)) return false;
  // Zero changed rows means no row with this rowid is left.
  if (sqlite3_changes(conn_->handle()) == 0) {
    conn_->lastError_ = QStringLiteral("The row no longer exists");
    return false;
  }
  // The copy in memory changes only after the database write has succeeded.
  for (const auto& [i, value] : pending) rows_[size_t(pos_)][i] = value;
  return true;
}

bool RecordSet::deleteRecord() {
  if (pos_ < 0) return true;
  if (!conn_) return false;
  if (rowids_.empty() || table_.isEmpty()) {
    conn_->lastError_ = QStringLiteral("These rows cannot be changed");
    return false;
  }
  const QString sql =
      QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_));
  if (!conn_->execute(sql, {rowids_[size_t(pos_)]})) return false;
  // A row another connection already removed is gone either way.
  rows_.erase(rows_.begin() + pos_);
  rowids_.erase(rowids_.begin() + pos_);
  // After the erase, the cursor stands on the following row, or past the end when the last row
  // went.
  if (pos_ >= int(rows_.size())) pos_ = -1;
  pending_.clear();
  unknownFields_.clear();
  return true;
}

}  // namespace app

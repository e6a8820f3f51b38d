// The record set: rows read at select time, moved through in memory, and
// written back to their table by rowid.
#include <sqlite3.h>

#include <QHash>

#include "data/Database.h"
#include "data/RecordSetData.h"
#include "data/SelectRewrite.h"

namespace app {

struct RecordSet::Changes {
  // Fields written since the select, by stored row x columns + column.
  QHash<qint64, QString> fields;
  // The stored rows still in the set, in order; empty while none was deleted.
  std::vector<int> rows;
  // Once set, rows maps each position to its stored row, and storedRow() reads through it.
  bool deleted = false;
};

void RecordSet::moveFirst() {
  beforeFirst_ = false;
  // On an empty set this leaves no current row, so eof() is true.
  pos_ = rowCount_ == 0 ? -1 : 0;
}

void RecordSet::moveLast() {
  beforeFirst_ = false;
  pos_ = rowCount_ - 1;
}

// From the last row it goes past the end, which is not before-first. From before the first row it
// goes to row 0. Past the end it stays there.
void RecordSet::moveNext() {
  if (pos_ >= 0) {
    pos_ = pos_ + 1 < rowCount_ ? pos_ + 1 : -1;
  } else if (beforeFirst_ && rowCount_ > 0) {
    beforeFirst_ = false;
    pos_ = 0;
  }
}

// From row 0 it goes before the first row; from past the end it goes back to the last row; from
// before the first row it stays.
void RecordSet::movePrevious() {
  if (pos_ > 0) {
    --pos_;
  } else if (pos_ == 0) {
    pos_ = -1;
    beforeFirst_ = true;
  } else if (!beforeFirst_ && rowCount_ > 0) {
    pos_ = rowCount_ - 1;  // from past the end back to the last row
  }
}

// Past the end and before the first row both keep pos_ at -1, so eof() is true for both.
bool RecordSet::eof() const { return pos_ < 0; }

bool RecordSet::bof() const { return rowCount_ == 0 || beforeFirst_; }

void RecordSet::moveTo(int row) {
  beforeFirst_ = false;
  // A row out of range leaves the set past the end: eof() is true but bof() is not.
  pos_ = row >= 0 && row < rowCount_ ? row : -1;
}

int RecordSet::columnIndex(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int RecordSet::storedRow(int position) const {
  // Example: with 4 rows, deleting position 1 leaves rows {0,2,3}, so position 1 then reads stored
  // row 2.
  return changes_ && changes_->deleted ? changes_->rows[size_t(position)] : position;
}

qint64 RecordSet::rowid(int position) const {
  return result_->rowids[size_t(storedRow(position))];
}

qint64 RecordSet::currentRowid() const {
  return pos_ < 0 || result_->rowids.empty() || table_.isEmpty() ? -1 : rowid(pos_);
}

// Copy on write: a copy of the record set that changes fields or deletes rows no longer affects
// the other copies.
RecordSet::Changes& RecordSet::changesForWriting() {
  if (!changes_)
    changes_ = std::make_shared<Changes>();
  else if (changes_.use_count() > 1)
    changes_ = std::make_shared<Changes>(*changes_);  // a copy keeps its own
  return *changes_;
}

QString RecordSet::field(const QString& column) const { return fieldAt(columnIndex(column)); }

QString RecordSet::fieldAt(int i) const {
  if (pos_ < 0 || i < 0 || i >= columns_.size()) return QString();
  // Cells are keyed by stored row, not position, so keys stay valid after deletes; with 3 columns,
  // stored row 2 and column 1 give 7.
  const qint64 cell = qint64(storedRow(pos_)) * columns_.size() + i;
  if (changes_ && !changes_->fields.isEmpty()) {
    const auto written = changes_->fields.constFind(cell);
    if (written != changes_->fields.constEnd()) return *written;
  }
  return result_->text(cell);
}

void RecordSet::edit() {
  pending_.clear();
  unknownFields_.clear();
}

// Setting one column twice keeps only the last value; an unknown column is recorded so that
// update() fails.
void RecordSet::setField(const QString& column, const QString& value) {
  const int i = columnIndex(column);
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
  // Pending edits are taken first, so a failed update drops them; a later update() without new
  // setField calls writes nothing.
  const auto pending = std::exchange(pending_, {});
  const QStringList unknown = std::exchange(unknownFields_, {});
  if (pos_ < 0) return false;
  // With nothing set it succeeds without touching the database, even without a connection.
  if (pending.isEmpty() && unknown.isEmpty()) return true;
  if (!conn_) return false;
  if (!unknown.isEmpty()) {
    conn_->lastError_ = QStringLiteral("The rows read have no column ") + unknown.join(", ");
    return false;
  }
  if (result_->rowids.empty() || table_.isEmpty()) {
    conn_->lastError_ = QStringLiteral("These rows cannot be changed");
    return false;
  }
  QStringList sets;
  Params values;
  for (const auto& [i, value] : pending) {
    sets << quoteIdentifier(columns_[i]) + QStringLiteral(" = ?");
    // A null text is written as empty text.
    values << (value.isNull() ? QString(QLatin1String("")) : value);
  }
  values << rowid(pos_);
  const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(quoteIdentifier(table_), sets.join(QLatin1String(", ")));
  if (!conn_->execute(sql, values)) return false;
  // No changed row means no row has that rowid any more.
  if (sqlite3_changes(conn_->handle()) == 0) {
    conn_->lastError_ = QStringLiteral("The row no longer exists");
    return false;
  }
  // The new values are read from memory from now on; a rollback of the
  // transaction they were written in puts the old ones back.
  Changes& changes = changesForWriting();
  const qint64 first = qint64(storedRow(pos_)) * columns_.size();
  // Keeps the values read before this update, earlier in-memory writes included, for the rollback
  // undo.
  QList<QPair<qint64, QString>> before;
  for (const auto& [i, value] : pending) {
    before.append({first + i, field(columns_[i])});
    changes.fields.insert(first + i, value.isNull() ? QString(QLatin1String("")) : value);
  }
  // Outside a transaction the write is already committed, so no undo is kept. The weak pointer
  // lets the undo do nothing once every copy holding these changes is gone.
  if (conn_->transactionDepth_ > 0) {
    std::weak_ptr<Changes> written = changes_;
    conn_->undo_.push_back([written, before] {
      if (auto c = written.lock())
        for (const auto& [cell, value] : before) c->fields.insert(cell, value);
    });
  }
  return true;
}

bool RecordSet::deleteRecord() {
  if (pos_ < 0) return false;
  if (!conn_) return false;
  if (result_->rowids.empty() || table_.isEmpty()) {
    conn_->lastError_ = QStringLiteral("These rows cannot be changed");
    return false;
  }
  const QString sql =
      QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_));
  if (!conn_->execute(sql, {rowid(pos_)})) return false;
  // A row another connection already removed is gone either way.
  Changes& changes = changesForWriting();
  // The first delete builds the identity mapping, one entry per current row.
  if (!changes.deleted) {
    changes.rows.resize(size_t(rowCount_));
    for (int r = 0; r < rowCount_; ++r) changes.rows[size_t(r)] = r;
    changes.deleted = true;
  }
  // The row that followed slides into pos_; deleting the last row leaves the set past the end.
  changes.rows.erase(changes.rows.begin() + pos_);
  --rowCount_;
  if (pos_ >= rowCount_) pos_ = -1;
  pending_.clear();
  unknownFields_.clear();
  return true;
}

}  // namespace app

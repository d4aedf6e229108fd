#pragma once

#include "data/RowValues.h"
#include "data/Schema.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kiv {

class Dataset;

// One row as a calculated-field rule sees it: read any field of the row, set
// the calculated ones.
class RowView {
public:
    RowView(const Dataset& dataset, int row, RowValues& calculated)
        : dataset_(dataset), row_(row), calculated_(calculated)
    {
    }
    QVariant value(const QString& field) const;
    // The value as text with leading and trailing blanks removed.
    QString text(const QString& field) const;
    bool isBlank(const QString& field) const { return text(field).isEmpty(); }
    void set(const QString& field, const QVariant& value);
    // By position, for rules that find their fields once per opening.
    QVariant value(int column) const;
    void set(int column, const QVariant& value);

private:
    const Dataset& dataset_;
    int row_;
    RowValues& calculated_;
};

// What the schema says of a data field: its type, and for text its width
// (0 when unlimited or unknown). Expressions and the fields of in-memory
// tables declared in code have no type.
struct FieldSpec {
    std::optional<schema::Type> type;
    int width = 0;
};

// Calculated fields are pure: functions of the row and of the `sources`
// datasets. They are computed when read and kept per row until the row, or
// one of the sources, changes. They never touch the database.
struct CalculatedFields {
    QStringList names;
    QList<Dataset*> sources = {};
    // Runs before the first row is calculated after an opening or a change
    // of a source: finding columns, building lookups over the sources.
    std::function<void()> prepare = {};
    std::function<void(RowView&)> calculate = {};
};

// Rows held in memory with a current row, in-memory editing (edit, append,
// post, cancel, remove) and calculated fields. Queries and in-memory tables
// build on it.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unchanged, Modified, Inserted };

    explicit Dataset(const QString& name, QObject* parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }
    State state() const { return state_; }
    bool isOpen() const { return state_ != State::Inactive; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& field) const;
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    bool isCalculated(int column) const { return column >= dataFieldCount(); }
    bool isCalculated(const QString& field) const { return isCalculated(fieldIndex(field)); }
    int dataFieldCount() const { return int(specs_.size()); }
    // The column's type in the hospital schema; none for calculated fields,
    // expressions and the fields of in-memory tables.
    std::optional<schema::Type> fieldType(int column) const { return fieldSpec(column).type; }
    // The most characters the column holds; 0 when unlimited or unknown.
    int fieldWidth(const QString& field) const { return fieldSpec(fieldIndex(field)).width; }
    FieldSpec fieldSpec(int column) const;

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    void first() { setCurrentRow(isEmpty() ? -1 : 0); }
    // Moves to the first row whose field equals value; false when none does.
    bool locate(const QString& field, const QVariant& value);

    // Values as the program reads them: converted by the column's type
    // (date-times from the server's text), calculated fields computed.
    QVariant value(const QString& field) const { return value(current_, field); }
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int column) const;
    // A value as text, trimmed; read in place where it is stored as text.
    QString text(const QString& field) const { return text(current_, field); }
    QString text(int row, const QString& field) const;
    // A text value as stored, without copying it: empty for anything else
    // (nulls, numbers, moments, calculated fields). Valid until the row changes.
    QStringView storedText(int row, int column) const;
    RowStatus rowStatus(int row) const { return rows_.at(size_t(row)).status; }

    void setCalculatedFields(CalculatedFields calculated);

    // Edits the current row; on an empty dataset starts a new one.
    void edit();
    void append();
    void setValue(const QString& field, const QVariant& value);
    void post();
    void cancel();
    // Removes the current row (for queries: deleted from the database by the
    // next save).
    void remove();

    // Runs `fill` (appends, edits, posts) and tells the views once, at the
    // end, instead of at every row: a grid over thousands of new rows resets
    // once, not once per row.
    void fillQuietly(const std::function<void()>& fill);

    // Rows a query holds back until a view asks for them (see Query::openPaged).
    virtual bool canFetchMore() const { return false; }
    virtual void fetchMore() {}

signals:
    void reset();
    // Rows first to last are about to come after the last one, and have come.
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();
    // Further rows could not be read; those read stay, and none are asked for
    // again until the next opening.
    void fetchFailed(const QString& error);
    void rowChanged(int row);
    void currentChanged(int row);
    // Calculated values of every row may read differently now.
    void calculatedChanged();

protected:
    struct Row {
        explicit Row(RowValues v) : values(std::move(v)) {}
        RowValues values;
        // As read from the database, while the row has changes not yet saved.
        std::unique_ptr<RowValues> original;
        RowStatus status = RowStatus::Unchanged;
        mutable std::unique_ptr<RowValues> calculated;
    };

    void setFields(const QStringList& dataFields, std::vector<FieldSpec> specs);
    void beginFill();
    // Adds `rows` after the last row, telling the views.
    void appendRows(std::vector<Row>&& rows);
    void endFill();
    void clearRows();
    void closeRows();
    // Whether post keeps the change pending for a later save (queries) or
    // commits it at once (in-memory tables).
    virtual bool keepsPendingChanges() const { return false; }
    // A removed row that had been saved, kept by queries for the next save.
    virtual void keepRemoved(Row&&) {}
    void invalidateCalculated();
    QVariant stored(const Row& row, int column) const;

    // The field's column; throws std::logic_error for a field the dataset lacks.
    int requiredField(const QString& field) const;

    std::vector<Row> rows_;
    State state_ = State::Inactive;

private:
    const RowValues& calculatedOf(int row) const;
    void requireOpen(const char* operation) const;
    void requireCurrentRow(const char* operation) const;

    QStringList fields_;
    QHash<QString, int> index_;
    // Columns of names given as literals, by the address of their characters.
    mutable QHash<const QChar*, int> literalIndex_;
    std::vector<FieldSpec> specs_;
    CalculatedFields calculated_;
    mutable bool prepared_ = false;
    int current_ = -1;
    // The current row as it was when editing began, for cancel.
    std::unique_ptr<RowValues> beforeEdit_;
};

} // namespace kiv

#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace kiv {

class Dataset;
class Dialect;

// One row as the calculated-field rules see it: read any field, set the
// calculated ones.
class RowView {
public:
    RowView(const Dataset& dataset, QList<QVariant>& values) : dataset_(dataset), values_(values) {}
    QVariant value(const QString& field) const;
    // The value as text with leading and trailing blanks removed.
    QString text(const QString& field) const;
    bool isBlank(const QString& field) const { return text(field).isEmpty(); }
    void set(const QString& field, const QVariant& value);
    // By position, for rules that find their fields once per opening.
    QVariant value(int column) const;
    void set(int column, const QVariant& value) { values_[column] = value; }

private:
    const Dataset& dataset_;
    QList<QVariant>& values_;
};

struct CalculatedFields {
    QStringList names;
    // Runs once before the rows of an opening are calculated.
    std::function<void()> prepare;
    std::function<void(RowView&)> calculate;
};

// Rows held in memory with a current row, in-memory editing (edit, append,
// post, cancel) and calculated fields computed whenever a row is read.
// Queries and in-memory tables build on it.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unchanged, Modified, Inserted };

    explicit Dataset(const QString& name, QObject* parent = nullptr);

    QString name() const { return objectName(); }
    State state() const { return state_; }
    bool isOpen() const { return state_ != State::Inactive; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& field) const { return index_.value(field.toUpper(), -1); }
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    bool isCalculated(const QString& field) const;

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    void first() { setCurrentRow(isEmpty() ? -1 : 0); }
    // Moves to the first row whose field equals value; false when none does.
    bool locate(const QString& field, const QVariant& value);

    QVariant value(const QString& field) const { return value(current_, field); }
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int column) const;
    QString text(const QString& field) const;
    // A stored value as the program reads it.
    QVariant read(int column, const QVariant& stored) const;
    RowStatus rowStatus(int row) const { return rows_.at(size_t(row)).status; }

    void setCalculatedFields(CalculatedFields calculated);

    void edit();
    void append();
    void setValue(const QString& field, const QVariant& value);
    void post();
    void cancel();

signals:
    void reset();
    void rowChanged(int row);
    void currentChanged(int row);

protected:
    struct Row {
        QList<QVariant> values;
        QList<QVariant> original; // as last read from or written to the database
        RowStatus status = RowStatus::Unchanged;
    };

    void setFields(const QStringList& dataFields);
    void beginFill();
    void addRow(QList<QVariant> dataValues);
    void endFill();
    void clearRows();
    // Whether post keeps the change pending for a later apply (queries) or
    // commits it at once (in-memory tables).
    virtual bool keepsPendingChanges() const { return false; }
    void calculate(Row& row);
    // Queries keep the values as the server handed them over and convert
    // them when they are read, so columns nobody reads cost nothing.
    void setReader(const Dialect* reader) { reader_ = reader; }

    std::vector<Row> rows_;
    State state_ = State::Inactive;

private:
    void requireCurrentRow(const char* operation) const;

    QStringList fields_;
    QHash<QString, int> index_;
    int dataFieldCount_ = 0;
    CalculatedFields calculated_;
    int current_ = -1;
    const Dialect* reader_ = nullptr;
    QList<QVariant> editBuffer_;
};

} // namespace kiv

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kiv::schema {

// Column types as the hospital's SQL Server declares them.
enum class Type { BigInt, Int, Float, Real, Decimal, Char, VarChar, Text, DateTime, Time, Binary };

struct Column {
    QString name;
    Type type;
    int width = 0;         // Char and VarChar only
    bool identity = false; // server-assigned key
};

struct Table {
    QString name;
    std::vector<Column> columns;

    const Column* column(const QString& name) const;
};

// Builders that keep the table descriptions short and readable.
inline Column identity(Type type = Type::BigInt) { return {QStringLiteral("ID"), type, 0, true}; }
inline Column bigint(const QString& n) { return {n, Type::BigInt}; }
inline Column integer(const QString& n) { return {n, Type::Int}; }
inline Column floating(const QString& n) { return {n, Type::Float}; }
inline Column real(const QString& n) { return {n, Type::Real}; }
inline Column decimal(const QString& n) { return {n, Type::Decimal}; }
inline Column fixedText(const QString& n, int width) { return {n, Type::Char, width}; }
inline Column text(const QString& n, int width) { return {n, Type::VarChar, width}; }
inline Column longText(const QString& n) { return {n, Type::Text}; }
inline Column dateTime(const QString& n) { return {n, Type::DateTime}; }
inline Column time(const QString& n) { return {n, Type::Time}; }
inline Column binary(const QString& n) { return {n, Type::Binary}; }
inline Column flag(const QString& n) { return fixedText(n, 1); }

// The indexes of the demo and test databases, each a list of columns: the
// links to an admission and to a sale or return, by which the program finds
// the rows of one admission, and the admission's dates, by which the list
// searches; the summaries' link carries the posting flag, so the list learns
// the summary states from the index alone. A hospital's own server keeps its
// own indexes.
QList<QStringList> indexes(const Table& table);

// Every table of the hospital database that the program reads or writes, KIV's
// own (KIV_...) among them.
const std::vector<Table>& hospitalTables();
const Table* findTable(const QString& name);
// The clinical summary's signs-and-symptoms flags, in the order of the form.
QStringList signsAndSymptomsColumns();

// Renderings of the one description: the demo and tests create SQLite
// databases, a test server gets the T-SQL script. The program itself never
// creates tables on a configured server.
QStringList sqliteStatements();
QString tsqlScript();

} // namespace kiv::schema

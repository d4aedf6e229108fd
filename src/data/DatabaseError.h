#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace kiv {

// A failed database operation, carrying the database client's own text for
// the error box. Thrown by the data layer; windows catch it and show it.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& clientText)
        : std::runtime_error(clientText.toStdString()), text_(clientText)
    {
    }
    explicit DatabaseError(const QSqlError& error) : DatabaseError(clientText(error)) {}

    const QString& text() const { return text_; }

    // What every database access meets after start-up could not connect.
    static DatabaseError notConnected()
    {
        return DatabaseError(QStringLiteral("There is no connection to the hospital database. Check "
                                            "the server and database in config.txt and start the "
                                            "program again."));
    }

    static QString clientText(const QSqlError& error)
    {
        const QString db = error.databaseText().trimmed();
        const QString driver = error.driverText().trimmed();
        if (db.isEmpty())
            return driver;
        if (driver.isEmpty() || db.contains(driver))
            return db;
        return driver + QLatin1Char('\n') + db;
    }

private:
    QString text_;
};

} // namespace kiv

/*
 * Overloads of googletest's PrintTo: a QString prints in quotes, a list prints as braces of quoted
 * items, and a variant prints as its type name and text.
 */
#pragma once

// Readable failure output for the Qt values tests compare most.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(texts.at(i), os);
    }
    *os << '}';
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    // A null variant prints "null"; any other prints its type name and string form, as in "int 7".
    if (value.isNull())
        *os << "null";
    else
        *os << value.typeName() << ' ' << value.toString().toStdString();
}

/*
 * Implements the recording responder. show() appends each box to shown_ and, for a confirmation,
 * takes the next scripted answer. take() hands the record over and clears it. The destructor fails
 * the test if any boxes or answers remain.
 */
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace kiv::test {

ScriptedMessages::~ScriptedMessages()
{
    EXPECT_TRUE(shown_.isEmpty()) << "boxes nobody expected: "
                                  << shown_.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(answers_.isEmpty()) << "scripted answers left unused";
}

QStringList ScriptedMessages::take()
{
    QStringList out;
    // The swap empties shown_, so the destructor only sees boxes shown after the last take().
    out.swap(shown_);
    return out;
}

bool ScriptedMessages::show(Kind kind, QWidget*, const QString& title, const QString& text)
{
    // The names are indexed by the kind's integer value, so their order must follow the order of
    // Kind's values.
    static const char* const names[] = {"information", "warning", "confirm", "error"};
    QString record = QLatin1String(names[int(kind)]);
    if (!title.isEmpty())
        record += QStringLiteral(" [%1]").arg(title);
    shown_ << record + QStringLiteral(": ") + text;
    // whileShown runs after the box is recorded, so code inside it already sees the box in
    // shown().
    if (whileShown)
        whileShown();
    // Boxes that are not confirmations answer false and use up no scripted answer.
    if (kind != Kind::Confirmation)
        return false;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    return answers_.takeFirst();
}

} // namespace kiv::test

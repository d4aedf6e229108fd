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
    out.swap(shown_);
    return out;
}

void ScriptedMessages::information(QWidget*, const QString& text)
{
    shown_ << QStringLiteral("information: ") + text;
}

void ScriptedMessages::warning(QWidget*, const QString& text)
{
    shown_ << QStringLiteral("warning: ") + text;
}

bool ScriptedMessages::confirm(QWidget*, const QString& text)
{
    shown_ << QStringLiteral("confirm: ") + text;
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    return answers_.takeFirst();
}

void ScriptedMessages::error(QWidget*, const QString& text)
{
    shown_ << QStringLiteral("error: ") + text;
}

} // namespace kiv::test

#pragma once

#include <QString>

class QWidget;

namespace kiv {

// The four kinds of box the program shows. Windows receive one of these and
// never call QMessageBox themselves, so tests can answer every question.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& text) = 0;
    // Yes and No; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // The standard error box with the database client's text.
    virtual void error(QWidget* parent, const QString& text) = 0;
};

// The real boxes.
class BoxMessages final : public Messages {
public:
    void information(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
};

} // namespace kiv

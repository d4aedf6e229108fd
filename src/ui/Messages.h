#pragma once

#include <QString>

class QWidget;

namespace kiv {

// The four kinds of box the program shows. Windows receive one of these and
// never call QMessageBox themselves, so tests can answer every question.
class Messages {
public:
    enum class Kind { Information, Warning, Confirmation, Error };

    virtual ~Messages() = default;

    // Without a title a box carries its kind's standard caption.
    void information(QWidget* parent, const QString& text) { show(Kind::Information, parent, {}, text); }
    void information(QWidget* parent, const QString& title, const QString& text)
    {
        show(Kind::Information, parent, title, text);
    }
    void warning(QWidget* parent, const QString& text) { show(Kind::Warning, parent, {}, text); }
    void warning(QWidget* parent, const QString& title, const QString& text)
    {
        show(Kind::Warning, parent, title, text);
    }
    // Yes and No; true for Yes.
    bool confirm(QWidget* parent, const QString& text) { return show(Kind::Confirmation, parent, {}, text); }
    bool confirm(QWidget* parent, const QString& title, const QString& text)
    {
        return show(Kind::Confirmation, parent, title, text);
    }
    // The standard error box with the database client's text.
    void error(QWidget* parent, const QString& text) { show(Kind::Error, parent, {}, text); }

protected:
    // Shows one box; the answer counts only for a confirmation (true for Yes).
    virtual bool show(Kind kind, QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real boxes, centred on their window.
class BoxMessages final : public Messages {
protected:
    bool show(Kind kind, QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace kiv

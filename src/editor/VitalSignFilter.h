#pragma once

#include <QObject>

class QLineEdit;

namespace kiv {

// Vital signs take digits and one decimal point as they are typed; every
// other character is dropped without a word. Keys that type nothing
// (arrows, Delete, Tab, shortcuts) are left alone.
class VitalSignFilter : public QObject {
    Q_OBJECT
public:
    explicit VitalSignFilter(QObject* parent);

    // Filters what is typed into `field`. The free-text filter watches the
    // field too and must see each key first, so watch here before it.
    void watch(QLineEdit* field);

    // Whether `key` typed into `field` is dropped. A point typed into a
    // blank field is dropped and empties the field.
    static bool DisAllowChars(QLineEdit* field, QChar key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kiv

#pragma once

#include "data/AdmissionId.h"
#include "editor/EditorPage.h"

#include <functional>

class QPushButton;

namespace kiv {

class Clock;
class DatasetGrid;
class EditableQuery;
class Tf_DoctorOrder;
struct Session;

// Page 4 of the editor, "Doctors Order": the course in the ward, one order
// after another, each written to the database from its dialog as it is saved.
class DoctorsOrderPage : public EditorPage {
    Q_OBJECT
public:
    // `session` is the main window's; `clock` dates new orders.
    DoctorsOrderPage(EditorContext& context, const Session& session, const Clock& clock,
                     QWidget* parent = nullptr);

    // Reloads the list and enables adding unless the summary is posted.
    void enter() override;
    QWidget* firstField() const override;
    bool isComplete() override;

    // Reloads the open admission's orders.
    void search(int);
    void AddOrderExecute();
    void editOrderExecute();

    DatasetGrid* grid;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    Tf_DoctorOrder* f_DoctorOrder;

private:
    bool isPhysician();
    void reloadPhysicians();
    // Shows the dialog on the current row until the row is stored (true) or
    // given up. A refused write reopens the dialog with everything typed.
    bool editInDialog(bool physician, const std::function<void(EditableQuery&)>& stamp);
    void showStored(const QVariant& id);

    const Session& session_;
    const Clock& clock_;
};

} // namespace kiv

// The multi-female service window ("Servicios Múltiple"): one sire and one day for every female
// selected in the installations window's animal list. Accepting records the services, then shows
// the services of that day in the data-entry grid for the remarks and the employee.
#pragma once

#include <QDialog>

class QLabel;
namespace controls {
class ComboBox;
class DatePicker;
class ListView;
} // namespace controls

class frmServicios : public QDialog {
    Q_OBJECT
public:
    explicit frmServicios(QWidget* padre = nullptr);

    // The animal list whose selected items the services are for.
    void setListaAnimales(const controls::ListView* lista) { m_lista = lista; }

    controls::ComboBox* cboToro;
    controls::DatePicker* dpFecha;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CargarCboToro();
    void cmdAceptar_Click();

    const controls::ListView* m_lista = nullptr;
};

// The milk sales filter, "Filtro Listado Leche": the interval of invoice dates, a buyer and
// conditions on the ticked bonuses. "Aceptar" checks the choices (a failed check is shown and the
// window stays open), then fills the milk market's work table with the chosen sales, shows the
// listing and closes; "Cancelar" only closes.
#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
namespace controls {
class ComboBox;
class DatePicker;
class ListBox;
} // namespace controls

class frmFiltroLeche : public QDialog {
    Q_OBJECT
public:
    explicit frmFiltroLeche(QWidget* padre = nullptr);

    controls::DatePicker* dpFechaInicio;
    controls::DatePicker* dpFechaFinal;
    controls::ComboBox* cboCliente;
    controls::ListBox* lstBonificaciones;
    QLineEdit* txtMayorQue;
    QLineEdit* txtMenorQue;
    QLineEdit* txtIgualA;

    // Fills the buyers and the bonuses and sets the interval to the year up to `hoy`.
    void IniciarObjetos(const QDate& hoy);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool m_cargada = false;
};

// The filter of the labours listing: a date interval, the installations and the labour types to
// list. "Aceptar" stores the interval as the listing period and leaves the choices for the
// listing engine, which reads them before it unloads the window; "Cancelar" (and the close box)
// tells the engine to stop.
#pragma once

#include <QDate>
#include <QDialog>

class QListWidget;
namespace controls {
class DatePicker;
class ListBox;
} // namespace controls

class frmLaboresFiltro : public QDialog {
    Q_OBJECT
public:
    explicit frmLaboresFiltro(QWidget* padre = nullptr);

    controls::ListBox* lstPotreros;
    controls::ListBox* lstEventos;
    controls::DatePicker* DPInicial;
    controls::DatePicker* DPProyeccion;

    // The ids of the chosen installations and labour types, each between single quotes, joined by
    // a comma and a space, in the order of the lists; empty when none was chosen.
    QString sIdPotreros;
    QString sIdLabores;

    // Fills the dates from the given day (the interval runs a calendar month) and the lists.
    void Form_Load(const QDate& hoy);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool m_cargada = false;
};

// The dialog that asks for one time of day: the hour at which a climate curve is projected.
// It hands the time back through `Aceptar`; cancelling raises `Cancelar`. Either button ends
// with the window unloaded, so each showing starts afresh.
#pragma once

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;

class frmPeriodoHora : public QDialog {
    Q_OBJECT
public:
    explicit frmPeriodoHora(QWidget* parent = nullptr);

    QDateTimeEdit* dtpHora() const { return m_hora; }

signals:
    // The picker's value; its time of day is the chosen time.
    void Aceptar(const QDateTime& hora);
    void Cancelar();

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QDateTimeEdit* m_hora;
};

// The installations-window behaviour of a fattening farm, worked by lots: the list holds the
// lots present, a double click or Enter opens a lot record window, and the right button pops
// up the behaviour's own "Lote" menu. A save with "Grabar" in the lot window it opened last
// reloads the list as it was last loaded.
#pragma once

#include "installations/CPotreroBhvrBase.h"

#include <QPointer>
#include <memory>

class QDialog;
class IMenuInstalaciones;

class CPotreroCebaBhvr : public CPotreroBhvrBase, public std::enable_shared_from_this<CPotreroCebaBhvr> {
public:
    CPotreroCebaBhvr();
    ~CPotreroCebaBhvr() override;

    void AbrirFicha() override;
    void CargarPotrero(bool bIncluidos, int potrero) override;
    void LvwAnimalesMouseUp(int button, int shift, float x, float y) override;
    void AbrirFichaPorID(int id) override;

    // The list of the last load again, through a data-access object of the connection type.
    void CargarLotes(int tipoConexion);
    // A name reported by the behaviour's menu.
    void fPopUp_MenuPopUp(const QString& nombre);

    bool incluidos() const { return m_bIncluidos; }
    int potrero() const { return m_potrero; }

protected:
    QString nombreClase() const override { return QStringLiteral("CPotreroCebaBhvr"); }

private:
    void buscarLote();

    // The behaviour's own context-menu host; none while the program has no host.
    std::unique_ptr<IMenuInstalaciones> fPopUp;
    QPointer<QDialog> fBuscarAnimal;
    // Only the lot window opened last reports its saves.
    int m_ventanaLote = 0;
    bool m_bIncluidos = false;
    int m_potrero = 0;
};

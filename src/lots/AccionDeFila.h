// The user action of a grid row: opened when a row (or its deletion) is about to be written, so
// that the records its checks write and the row itself land together; kept once the grid has
// written the row, undone when the row is refused or the grid could not write it.
#pragma once

#include <QString>
#include <memory>

class AccionUsuario;

class AccionDeFila {
public:
    // `objeto` and `paso` name the confirmation for the central error handler.
    AccionDeFila(QString objeto, int paso);
    ~AccionDeFila();
    AccionDeFila(const AccionDeFila&) = delete;
    AccionDeFila& operator=(const AccionDeFila&) = delete;

    // A new action; one left open by an earlier failure is undone first.
    void abrir();
    // Kept when the row was written, undone otherwise; nothing when none is open.
    void terminar(bool escrita);
    bool abierta() const { return m_accion != nullptr; }

private:
    std::unique_ptr<AccionUsuario> m_accion;
    QString m_objeto;
    int m_paso;
};

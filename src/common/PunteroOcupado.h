// The busy pointer for the length of a scope: set when made, the normal pointer back when left,
// also when the scope is left by a failure.
#pragma once

#include <QCursor>
#include <QGuiApplication>

class PunteroOcupado {
public:
    PunteroOcupado() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PunteroOcupado() { restaurar(); }
    PunteroOcupado(const PunteroOcupado&) = delete;
    PunteroOcupado& operator=(const PunteroOcupado&) = delete;
    // The normal pointer before the scope ends (a message shown at the end of the work).
    void restaurar()
    {
        if (m_activo)
            QGuiApplication::restoreOverrideCursor();
        m_activo = false;
    }

private:
    bool m_activo = true;
};

// A main window started headless in its own program and settings folders, for a farm mode.
#pragma once

#include "FincaPrueba.h"

#include "platform/ribbon/RibbonBar.h"
#include "shell/frmPrincipal.h"

#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

class VentanaPrincipalPrueba : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and starts the main window in the farm mode (1 = lots). The load reads the farm
    // mode from the installation file and the display mode from the registry: the farm mode
    // and the lines of `lineasInstalacion` are written to the file, and a tablet display
    // (`gTipoDispositivo` 2) to the registry.
    void iniciar(int modoFinca = 0);
    QString lineasInstalacion;

    frmPrincipal& ventana() { return *m_ventana; }
    ribbon::RibbonBar& barra() { return *m_ventana->ObtenerRibbonBar(); }
    // The first control of an id anywhere in the ribbon (fails the test when absent).
    ribbon::Control* control(int id);
    // Whether the user can reach and click the control: it and every drop-down above it are
    // visible and enabled, and so are its group and tab.
    bool utilizable(ribbon::Control* c);

    std::unique_ptr<frmPrincipal> m_ventana;
};

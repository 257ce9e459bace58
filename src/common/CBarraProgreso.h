// A progress window of one's own around a long operation: open it, set the value between the
// steps (each setting lets the window repaint), close it at the end.
#pragma once

#include <memory>

class frmBarra;

class CBarraProgreso {
public:
    CBarraProgreso();
    ~CBarraProgreso();
    CBarraProgreso(const CBarraProgreso&) = delete;
    CBarraProgreso& operator=(const CBarraProgreso&) = delete;

    // Shows the window without blocking, over the middle of the main window.
    void AbrirBarraProgreso();
    // Sets the bar (0 to 100, else 380 reaches the caller) and yields to the message loop once.
    void AsignarValorBarraProgreso(int valor);
    // Unloads the window; using the class again loads a fresh one.
    void CerrarBarraProgreso();

    // The window (loaded on demand), for callers and tests that read it.
    frmBarra* ventana();

private:
    std::unique_ptr<frmBarra> m_ventana;
};

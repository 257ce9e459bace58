// A stand-in for the main window in tests: it records the page events it receives, and helpers
// that let the event loop run while a page loads.
#pragma once

#include "common/IDocumentoPrincipal.h"
#include "platform/web/Elemento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <functional>
#include <vector>

class PrincipalPrueba : public IDocumentoPrincipal {
public:
    PrincipalPrueba() { establecerPrincipal(this); }
    ~PrincipalPrueba() override { establecerPrincipal(nullptr); }

    void m_docHTML_onclick(const web::Elemento& origen) override { clics.push_back(origen); }
    void m_docHTML_onkeyup(const web::Elemento& origen, int tecla) override { teclas.push_back(tecla); }
    void m_docHTML_ondatasetcomplete(const QUrl& direccion) override { cargadas.push_back(direccion); }

    std::vector<web::Elemento> clics;
    std::vector<int> teclas;
    std::vector<QUrl> cargadas;
};

// Runs the event loop until the condition holds or the time runs out.
inline bool esperarHasta(const std::function<bool()>& condicion, int ms = 10000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

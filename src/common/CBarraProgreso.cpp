#include "common/CBarraProgreso.h"

#include "common/CentrarVentana.h"
#include "common/frmBarra.h"

CBarraProgreso::CBarraProgreso() : m_ventana(std::make_unique<frmBarra>())
{
}

CBarraProgreso::~CBarraProgreso() = default;

frmBarra* CBarraProgreso::ventana()
{
    if (!m_ventana)
        m_ventana = std::make_unique<frmBarra>();
    return m_ventana.get();
}

void CBarraProgreso::AbrirBarraProgreso()
{
    frmBarra* v = ventana();
    v->show();
    CentrarVentana::centrar(v);
}

void CBarraProgreso::AsignarValorBarraProgreso(int valor)
{
    frmBarra* v = ventana();
    v->setValor(valor);
    if (v->isVisible())
        v->repaint();
    frmBarra::ceder();
}

void CBarraProgreso::CerrarBarraProgreso()
{
    m_ventana.reset();
}

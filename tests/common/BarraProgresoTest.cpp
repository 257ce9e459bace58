// The progress window: its own instance through CBarraProgreso and the shared one.
#include "NumeroError.h"
#include "common/CBarraProgreso.h"
#include "common/frmBarra.h"
#include "platform/core/ErrorEjecucion.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

struct ContadorPintura : QObject {
    int pinturas = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};


} // namespace

TEST(BarraProgreso, AbrirAsignarYCerrar)
{
    QMainWindow principal;
    principal.setObjectName("frmPrincipal");
    principal.setGeometry(100, 100, 1000, 700);
    principal.show();

    CBarraProgreso barra;
    QPointer<frmBarra> ventana = barra.ventana();
    EXPECT_FALSE(ventana->isVisible());  // created with the class, not yet shown
    EXPECT_EQ(ventana->findChild<QLabel*>("lbMensaje")->text(), "Avance del Proceso..");

    barra.AbrirBarraProgreso();
    ASSERT_TRUE(ventana->isVisible());
    EXPECT_FALSE(ventana->isModal());
    EXPECT_LE((ventana->frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 2);

    auto* bar = ventana->findChild<QProgressBar*>("ProgressBar1");
    ContadorPintura contador;
    bar->installEventFilter(&contador);
    for (int valor : {0, 50, 100}) {
        const int antes = contador.pinturas;
        barra.AsignarValorBarraProgreso(valor);
        EXPECT_EQ(bar->value(), valor);
        EXPECT_GT(contador.pinturas, antes) << "la barra se repinta antes del paso siguiente";
    }

    EXPECT_EQ(numeroDe([&] { barra.AsignarValorBarraProgreso(101); }), NumError::ValorPropiedadInvalido);
    EXPECT_EQ(numeroDe([&] { barra.AsignarValorBarraProgreso(-1); }), NumError::ValorPropiedadInvalido);
    EXPECT_EQ(bar->value(), 100);

    barra.CerrarBarraProgreso();
    EXPECT_TRUE(ventana.isNull());
    // Used again after closing: a fresh window.
    barra.AsignarValorBarraProgreso(10);
    EXPECT_EQ(barra.ventana()->valor(), 10);
}

TEST(BarraProgreso, VentanaCompartida)
{
    QPointer<frmBarra> v = frmBarra::compartida();
    EXPECT_EQ(frmBarra::compartida(), v.data());
    v->setMensaje("Buscando la conexión a Internet...");
    v->show();
    v->setValor(100);
    frmBarra::ceder();
    frmBarra::descargarCompartida();
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(frmBarra::compartida()->lbMensaje()->text(), "Avance del Proceso..");
    EXPECT_EQ(frmBarra::compartida()->valor(), 0);
    frmBarra::descargarCompartida();
}

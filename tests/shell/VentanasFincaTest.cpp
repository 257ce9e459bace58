// The main window's commands for the farm record, the farm parameters and the notes: each opens
// its window (the parameters modally), and the record and topic windows are opened once.
#include "VentanaPrincipalPrueba.h"

#include "farm/frmGranja.h"
#include "farm/frmListaTemas.h"
#include "platform/dialogs/Guion.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using dialogs::Guion;

namespace {

class VentanasFincaTest : public VentanaPrincipalPrueba {
protected:
    template <class V>
    int abiertas()
    {
        int n = 0;
        for (QMdiSubWindow* s : ventana().areaMdi()->subWindowList())
            n += qobject_cast<V*>(s->widget()) != nullptr;
        return n;
    }
};

TEST_F(VentanasFincaTest, RegistroParametrosYTemasDesdeSusComandos)
{
    iniciar();
    abrirFincaNueva();
    ventana().CommandBars_Execute(500);
    ventana().CommandBars_Execute(500);
    EXPECT_EQ(abiertas<frmGranja>(), 1);

    ventana().CommandBars_Execute(1446);
    ventana().CommandBars_Execute(1446);
    EXPECT_EQ(abiertas<frmListaTemas>(), 1);

    // The parameters window: modal, closed here by its "Aceptar".
    Guion::encolar("Ventana", QString("cmdOK"));
    ventana().CommandBars_Execute(1447);
    ASSERT_FALSE(Guion::preguntas().empty());
    EXPECT_EQ(Guion::preguntas().back().texto, "frmParametros");
    EXPECT_EQ(Guion::preguntas().back().titulo, "Parámetros generales");
    EXPECT_TRUE(ventana().manejadoresAlcanzados().isEmpty());
    ventana().areaMdi()->closeAllSubWindows();
}

TEST_F(VentanasFincaTest, OpcionesDesdeSuComando)
{
    iniciar();
    abrirFincaNueva();
    // Modal; the rows typed are stored by its "Aceptar".
    Guion::encolar("Ventana", QString("txtFilasListado=40\ncmdOK"));
    ventana().CommandBars_Execute(1448);
    ASSERT_FALSE(Guion::preguntas().empty());
    EXPECT_EQ(Guion::preguntas().back().texto, "frmOpciones");
    EXPECT_EQ(Guion::preguntas().back().titulo, "Opciones");
    EXPECT_TRUE(ventana().manejadoresAlcanzados().isEmpty());
    EXPECT_EQ(conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toString(), "40");
    EXPECT_EQ(ventana().cursor().shape(), Qt::ArrowCursor);
}

} // namespace

// The windows of an open farm: the initial windows side by side over the document area, and
// the last-file command when the place of the files cannot be reached.
#include "ArchivoFincaPrueba.h"

#include "common/paginas/frmInforme.h"
#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using dialogs::Guion;

namespace {

class VentanasInicialesTest : public ArchivoFincaPrueba {
protected:
    QMdiSubWindow* marcoDe(const QString& nombre)
    {
        for (QMdiSubWindow* m : ventana().areaMdi()->subWindowList())
            if (m->widget() && m->widget()->objectName() == nombre && !m->isHidden())
                return m;
        return nullptr;
    }
    void abrirFinca()
    {
        iniciar();
        ventana().resize(1200, 800);
        ventana().show();
        QCoreApplication::processEvents();
        elegirArchivo(fincaConAnimales("Norte.fin", 1));
        ventana().mnuArAbrir_Click();
        ASSERT_TRUE(ConexionFinca::abierta());
    }
};

// The installation window takes the left quarter, the home page (standing for the chart
// reporter) the rest; both at the top, both as high as the area.
TEST_F(VentanasInicialesTest, LaInstalacionALaIzquierdaYElRestoALaDerecha)
{
    abrirFinca();
    QMdiSubWindow* izquierda = marcoDe("frmPotreros");
    ASSERT_NE(izquierda, nullptr);
    ASSERT_NE(ventana().ventanaInicio(), nullptr);
    auto* derecha = qobject_cast<QMdiSubWindow*>(ventana().ventanaInicio()->parentWidget());
    ASSERT_NE(derecha, nullptr);
    EXPECT_FALSE(izquierda->isMaximized());
    EXPECT_FALSE(derecha->isMaximized());
    EXPECT_FALSE(derecha->isHidden());
    const QRect a = izquierda->geometry();
    const QRect b = derecha->geometry();
    EXPECT_EQ(a.topLeft(), QPoint(0, 0));
    EXPECT_EQ(b.top(), 0);
    EXPECT_EQ(a.height(), b.height());
    EXPECT_GE(a.height(), ventana().areaMdi()->viewport()->height() - 2) << "as high as the area";
    EXPECT_LE(a.right(), b.left()) << "side by side, not one over the other";
    const double parte = double(a.width()) / (a.width() + b.width());
    EXPECT_NEAR(parte, 0.25, 0.03);
}

// Error 52 while the last-file command closes the farm: its own message, and the command ends
// without the central handler.
TEST_F(VentanasInicialesTest, ArchivoUltimoConLaUbicacionInaccesible)
{
    abrirFinca();
    Guion::limpiar();
    Guion::alPreguntar([](const dialogs::Pregunta& p) {
        if (p.texto.startsWith("Está seguro de que desea cerrar la finca actual"))
            throw ErrorEjecucion(52, "Nombre o número de archivo incorrecto");
    });
    ventana().mnuArchUltimo_Click();
    Guion::alPreguntar({});
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    const dialogs::Pregunta& aviso = Guion::preguntas()[1];
    EXPECT_EQ(aviso.texto, "No se puedo acceder a su unidad de red o a la ubicación\nespecificada.");
    EXPECT_EQ(aviso.titulo, "Error Accediendo al Archivo");
    EXPECT_EQ(aviso.estilo & 0x70, dialogs::vbExclamation);
    EXPECT_EQ(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong(), 0)
        << "not the central handler's";
}

} // namespace

// The installation settings reach the farm file's program-wide values at start-up.
#include "AjustesPrueba.h"

#include "data/AplicarInstalacion.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/settings/Instalacion.h"

#include <QFile>

namespace {

class AplicarInstalacionTest : public AjustesPrueba {};

TEST_F(AplicarInstalacionTest, ClaveYModoDeLaFinca)
{
    QFile f(carpeta() + "/Hatoris.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Finca]\nClave=clave-de-la-instalacion\nModo=1\n");
    f.close();
    settings::Instalacion::recargar();
    ConexionFinca::aplicarInstalacion(settings::Instalacion::actual());
    EXPECT_EQ(gModoFinca, 1);
    EXPECT_EQ(gClaveBaseDatos, "clave-de-la-instalacion");

    // Farm files are opened (and protected) with that password.
    const QString ruta = crearFinca();
    abrirExistente(ruta);
    ConexionFinca::cerrar();
    gClaveBaseDatos = "otra";
    try {
        ConexionFinca::abrir(ruta);
        ADD_FAILURE() << "abrió con otra clave";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::ClaveNoValida);
    }
    QFile::remove(carpeta() + "/Hatoris.ini");
    sinSecretosEnClaro({"clave-de-la-instalacion"});
}

} // namespace

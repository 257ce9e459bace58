// Every window of the program so far passes the layout check as it opens with a farm open.
#include "FincaPrueba.h"
#include "RevisionDiseno.h"

#include "animals/frmAnimalImagen.h"
#include "animals/frmAnimalLista.h"
#include "animals/frmBuscarAnimal.h"
#include "animals/frmGenetica.h"
#include "animals/frmIdentificaciones.h"
#include "animals/frmRazas.h"
#include "animals/frmSelectRaza.h"
#include "animals/frmVincuFoto.h"
#include "common/frmBarra.h"
#include "common/frmFechas.h"
#include "common/frmPeriodoHora.h"
#include "common/frmSeleccionarEncabezado.h"
#include "common/paginas/frmInforme.h"
#include "common/paginas/frmListado.h"
#include "data/frmAutenticar.h"
#include "data/frmConfirmarPassword.h"
#include "data/frmCrearClave.h"
#include "data/frmEconomiaAutenticar.h"
#include "data/frmEconomiaCrearClave.h"
#include "data/frmLoguinInterno.h"
#include "installations/frmPotreros.h"
#include "shell/frmNavegador.h"
#include "web/frmConexionExterna.h"

#include <QCheckBox>
#include <QFile>
#include <functional>
#include <memory>

namespace {

using DisenoVentanasTest = FincaPrueba;

template <class V>
std::function<std::unique_ptr<QWidget>()> ventana(std::function<void(V&)> cargar = nullptr)
{
    return [cargar] {
        auto v = std::make_unique<V>();
        if (cargar)
            cargar(*v);
        return std::unique_ptr<QWidget>(std::move(v));
    };
}

// Page windows open only in the main window's document area, which gives them their size.
template <class V>
void enAreaDeDocumentos(V& v)
{
    v.resize(800, 500);
}

TEST_F(DisenoVentanasTest, CadaVentanaSinTextosCortadosNiControlesEncimados)
{
    abrirFincaNueva();
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> ventanas[] = {
        {"frmAnimalImagen", ventana<frmAnimalImagen>()},
        {"frmAnimalLista", ventana<frmAnimalLista>()},
        {"frmBuscarAnimal", ventana<frmBuscarAnimal>([](frmBuscarAnimal& v) { v.setAttribute(Qt::WA_DeleteOnClose, false); })},
        {"frmIdentificaciones", ventana<frmIdentificaciones>([](frmIdentificaciones& v) { v.Form_Load(); })},
        {"frmGenetica", ventana<frmGenetica>()},
        {"frmRazas", ventana<frmRazas>()},
        {"frmRazas con una raza nueva",
         ventana<frmRazas>([](frmRazas& v) { v.findChild<QCheckBox*>("chkNuevaRaza")->setChecked(true); })},
        {"frmSelectRaza", ventana<frmSelectRaza>()},
        {"frmVincuFoto", ventana<frmVincuFoto>([](frmVincuFoto& v) { v.Form_Load(); })},
        {"frmBarra", ventana<frmBarra>()},
        {"frmFechas", ventana<frmFechas>()},
        {"frmPeriodoHora", ventana<frmPeriodoHora>()},
        {"frmSeleccionarEncabezado", ventana<frmSeleccionarEncabezado>()},
        {"frmInforme", ventana<frmInforme>(enAreaDeDocumentos<frmInforme>)},
        {"frmListado", ventana<frmListado>(enAreaDeDocumentos<frmListado>)},
        {"frmAutenticar", ventana<frmAutenticar>()},
        {"frmConfirmarPassword", ventana<frmConfirmarPassword>()},
        {"frmCrearClave", ventana<frmCrearClave>()},
        {"frmEconomiaAutenticar", ventana<frmEconomiaAutenticar>()},
        {"frmEconomiaCrearClave", ventana<frmEconomiaCrearClave>()},
        {"frmLoguinInterno", ventana<frmLoguinInterno>()},
        // The installations window reads the portal address from the template of the program folder.
        {"frmPotreros", ventana<frmPotreros>([this](frmPotreros& v) {
             QFile::copy(rutaPlantilla(), carpeta() + "/pFinca.bkp");
             v.Form_Load();
         })},
        {"frmNavegador", ventana<frmNavegador>(enAreaDeDocumentos<frmNavegador>)},
        {"frmTutorial", ventana<frmTutorial>(enAreaDeDocumentos<frmTutorial>)},
        {"frmConexionExterna", ventana<frmConexionExterna>()},
    };
    for (const auto& [nombre, crear] : ventanas) {
        std::unique_ptr<QWidget> v = crear();
        EXPECT_TRUE(disenoCorrecto(v.get())) << nombre;
    }
}

} // namespace

// The fixed chain of commands outside the command table: each id hands its handler a listing
// number or selector, sets the report kind, or passes a kind of animation, a drone analysis, a
// style, a font size or a display mode.
#include "shell/frmPrincipal.h"

#include "common/frmFechas.h"
#include "listings/VariablesListado.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/ribbon/RibbonBar.h"
#include "reports/VariablesInforme.h"
#include "shell/VentanasPrograma.h"

#include <QHash>

namespace {

using SinArgumento = void (frmPrincipal::*)();
using ConIndice = void (frmPrincipal::*)(short&);
using ConEntero = void (frmPrincipal::*)(int&);

enum class Clase { SinArgumento, ConIndice, ConEntero, SoloTipoInforme, PantallaComputador, PantallaTablet, Chat, Calculadora, CalculadoraFechas, Fuente };

struct Eslabon {
    int id;
    const char* manejador;
    Clase clase;
    SinArgumento sinArgumento = nullptr;
    ConIndice conIndice = nullptr;
    ConEntero conEntero = nullptr;
    int argumento = 0;
    short tipoInforme = -1;  // -1: the report kind is left as it is
    short numeroListado = -1;
};

Eslabon S(int id, const char* nombre, SinArgumento m, short tipo = -1)
{
    Eslabon e{id, nombre, Clase::SinArgumento};
    e.sinArgumento = m;
    e.tipoInforme = tipo;
    return e;
}

Eslabon I(int id, const char* nombre, ConIndice m, int indice)
{
    Eslabon e{id, nombre, Clase::ConIndice};
    e.conIndice = m;
    e.argumento = indice;
    return e;
}

Eslabon E(int id, const char* nombre, ConEntero m, int valor)
{
    Eslabon e{id, nombre, Clase::ConEntero};
    e.conEntero = m;
    e.argumento = valor;
    return e;
}

Eslabon conListado(Eslabon e, short numero)
{
    e.numeroListado = numero;
    return e;
}

Eslabon especial(int id, const char* nombre, Clase clase)
{
    return Eslabon{id, nombre, clase};
}

// Sets the report kind and opens nothing.
Eslabon soloTipo(int id, short tipo)
{
    Eslabon e{id, nullptr, Clase::SoloTipoInforme};
    e.tipoInforme = tipo;
    return e;
}

#define SA(id, m) S(id, #m, &frmPrincipal::m)
#define SK(id, k, m) S(id, #m, &frmPrincipal::m, k)
#define IX(id, m, n) I(id, #m, &frmPrincipal::m, n)
#define EN(id, m, n) E(id, #m, &frmPrincipal::m, n)

} // namespace

// The chain's rows; each id stands in one row only.
static const QHash<int, Eslabon>& cadena()
{
    static const QHash<int, Eslabon> tabla = [] {
        std::vector<Eslabon> filas = {
            EN(512, AbrirSeleccionVideodata, 6),
            IX(703, mnuLiAlim_Click, 25), IX(704, mnuLiAlim_Click, 26),
            IX(705, mnuLiTransEntrantes_Click, 39),
            IX(706, mnuLiTransSalientes_Click, 40),
            IX(617, mnuLiAlim_Click, 27),
            IX(808, mnuLiPobla_Click, 1), IX(828, mnuLiPobla_Click, 80), IX(809, mnuLiPobla_Click, 2),
            IX(810, mnuLiPobla_Click, 3), IX(811, mnuLiPobla_Click, 4), IX(812, mnuLiPobla_Click, 5),
            IX(813, mnuLiPobla_Click, 6), IX(814, mnuLiPobla_Click, 7), IX(815, mnuLiPobla_Click, 36),
            IX(816, mnuLiPobla_Click, 52),
            IX(817, mnuLiPyNP_Click, 41),
            IX(829, mnuLiPobla_Click, 81), IX(830, mnuLiPobla_Click, 82),
            SA(818, mnuLiEpdAcc_Click),
            IX(916, mnuLiRep_Click, 8), IX(917, mnuLiRep_Click, 9), IX(918, mnuLiRep_Click, 10),
            IX(919, mnuLiRep_Click, 11), IX(920, mnuLiRep_Click, 12), IX(921, mnuLiRep_Click, 66),
            IX(922, mnuLiRep_Click, 13), IX(923, mnuLiRep_Click, 14),
            IX(925, mnuLiOPUHembSincr_Click, 55),
            IX(926, mnuLiOPUSesiones_Click, 56),
            IX(927, mnuLiOPUFiv_Click, 57),
            IX(928, mnuLiOPUTransferencias_Click, 58),
            IX(929, mnuLiOPUPalpaciones_Click, 59),
            IX(930, mnuLiOPUDenuncio_Click, 60),
            IX(931, mnuLiOPUGeneral_Click, 61),
            IX(1106, mnuLiProd_Click, 18),
            IX(1107, mnuLiProdc_Click, 47), IX(1108, mnuLiProdc_Click, 19), IX(1109, mnuLiProdc_Click, 20),
            IX(1018, mnuLiProdc_Click, 67), IX(1019, mnuLiProdc_Click, 68),
            IX(1206, mnuLiSalu_Click, 21), IX(1207, mnuLiSalu_Click, 22), IX(1208, mnuLiSalu_Click, 23),
            IX(1209, mnuLiSalu_Click, 24),
            IX(1210, mnuLiAbor_Click, 46),
            IX(1318, mnuLiMerLeche_Click, 43),
            IX(1310, mnuLiEcon_Click, 28), IX(1311, mnuLiEcon_Click, 29), IX(1312, mnuLiEcon_Click, 30),
            IX(1328, mnuLiCont_Click, 85), IX(1341, mnuLiCont_Click, 97), IX(1342, mnuLiCont_Click, 98),
            IX(1329, mnuLiCont_Click, 86), IX(1330, mnuLiCont_Click, 87), IX(1331, mnuLiCont_Click, 88),
            IX(1332, mnuLiCont_Click, 89), IX(1333, mnuLiCont_Click, 90),
            SA(1339, mnuDaKardexCostear_Click),
            IX(606, mnuLiKar_Click, 31), IX(607, mnuLiKar_Click, 32), IX(608, mnuLiKar_Click, 33),
            IX(622, mnuLiKar_Click, 91), IX(624, mnuLiKar_Click, 92), IX(621, mnuLiKar_Click, 99),
            IX(614, mnuLiSe_Click, 34), IX(615, mnuLiSe_Click, 35), IX(616, mnuLiSe_Click, 36),
            IX(1301, mnuLiCalendario_Click, 34),
            IX(1303, mnuLiProductividad_Click, 36), IX(1304, mnuLiProductividad_Click, 37),
            conListado(SA(1305, mnuListPersonalizado_Click), 35),
            SA(819, mnuLiMonitorPobla_Click),
            SA(933, mnuLiMonitorReprod_Click),
            SA(934, mnuLiMonitorPalp_Click),
            SA(1110, mnuLiMonitorPeso_Click),
            SA(1211, mnuLiMonitorMastitis_Click),
            SK(821, 2, mnuPoblacionPorProductividad_Click),
            SK(822, 5, mnuPoblacionPorParto_Click),
            SK(823, 5, mnuReGeneticaPob_Click),
            SK(824, 5, mnuReToroPob_Click),
            EN(825, AbrirSeleccionVideodata, 1),
            SK(935, 1, mnuReproduccionPorTiempo_Click),
            soloTipo(943, 6),
            S(936, "mnuReproducciónPorProductividad_Click", &frmPrincipal::mnuReproducciónPorProductividad_Click, 2),
            SK(937, 5, mnuReproduccionPartosRep_Click),
            EN(506, ImagenDron, 0), EN(508, ImagenDron, 1),
            SK(938, 5, mnuReGeneticaRep_Click),
            SK(939, 5, mnuReToroRep_Click),
            SK(1025, 5, mnuReGeneticaProCam_Click),
            SK(1023, 6, mnuProduccionCamadaPartos_Click),
            SK(1026, 5, mnuReToroProCam_Click),
            SK(1024, 2, mnuProduccionDeCarne_Click),
            SK(1114, 5, mnuReGeneticaProCar_Click),
            SK(1113, 5, mnuProduccionCarnePartos_Click),
            SK(1021, 5, mnuProduccionCamadaPorTiempo_Click),
            SK(1115, 5, mnuReToroProCar_Click),
            EN(1116, AbrirSeleccionVideodata, 4),
            SK(1320, 6, mnuReMercadoLeche_Click),
            soloTipo(1321, 6),
            IX(1314, mnuReEcon_Click, 1), IX(1315, mnuReEcon_Click, 2),
            SA(707, mnuSimCapCarga_Click),
            EN(941, AbrirSeleccionVideodata, 2),
            SA(1412, mnuDaCargaDatosAdicionales_Click),
            SA(1455, mnuDaCargarInsumos_Click),
            SA(1456, mnuDaCargarITH_Click),
            SA(1413, mnuCargaElectronica_Click),
            SA(1415, mnuDaSensorFichaAnimal_Click),
            SA(1416, mnuDaSensorMovimientoPotreros_Click),
            SA(1417, mnuDaSensorGrupos_Click),
            SA(1418, mnuDaSensorSalidaAnimales_Click),
            SA(1419, mnuDaSensorServicios_Click),
            SA(1420, mnuDaSensorPalpacion_Click),
            SA(1421, mnuDaSensorPartos_Click),
            SA(1422, mnuDaControlLechero_Click),
            SA(1423, mnuDaSensorAtetes_Click),
            SA(1424, mnuDaSensorDestetes_Click),
            SA(1425, mnuDaSensorPeso_Click),
            SA(1426, mnuDaSensorCondCorporal_Click),
            SA(1427, mnuDaSensorPreventiva_Click),
            SA(1428, mnuDaSensorCurativa_Click),
            SA(1457, mnuDaSensorEntradaMultiple_Click),
            SA(1429, mnuHeFoto_Click),
            SA(1430, AbrirFormularioITH),
            SA(1431, SincronizacionSistemaCentralizado),
            SA(1432, mnuWebTiempoPob_Click),
            SA(1433, mnuWebTiempoRep_Click),
            SA(1434, mnuWebArbolRep_Click),
            SA(1435, mnuWebTiempoProdLeche_Click),
            SA(1436, mnuWebArbolLeche_Click),
            SA(1437, mnuWebTiempoProdCarne_Click),
            SA(1438, mnuWebArbolCarne_Click),
            SA(1439, mnuWebTiempoMercLeche_Click),
            SA(1447, mnuHeParam_Click),
            especial(1451, "SeleccionarPantallaComputador", Clase::PantallaComputador),
            especial(1452, "SeleccionarPantallaTablet", Clase::PantallaTablet),
            especial(531, "MostrarChat", Clase::Chat),
            especial(1444, "AbrirCalculadora", Clase::Calculadora),
            especial(1445, "frmFechas", Clase::CalculadoraFechas),
            IX(1120, mnuLiProdc_Click, 83), IX(1119, mnuLiProdc_Click, 84),
            IX(523, mnuLiAlim_Click, 96), IX(528, mnuLiAlim_Click, 101),
        };
        for (int id = 2890; id <= 2902; ++id)
            filas.push_back(EN(id, SetStyle, id));
        for (int id = 32883; id <= 32886; ++id)
        {
            Eslabon e = especial(id, "AplicarAlturaFuente", Clase::Fuente);
            e.argumento = id - 32883;
            filas.push_back(e);
        }
        QHash<int, Eslabon> porId;
        for (const Eslabon& e : filas)
            porId.insert(e.id, e);
        return porId;
    }();
    return tabla;
}

QByteArray frmPrincipal::manejadorDeCadena(int id)
{
    const auto it = cadena().constFind(id);
    return it == cadena().constEnd() || !it->manejador ? QByteArray() : QByteArray(it->manejador);
}

int frmPrincipal::argumentoDeCadena(int id)
{
    const auto it = cadena().constFind(id);
    return it == cadena().constEnd() ? 0 : it->argumento;
}

bool frmPrincipal::EjecutarCadena(int id, bool marcado)
{
    const auto it = cadena().constFind(id);
    if (it == cadena().constEnd())
        return false;
    const Eslabon& e = it.value();
    if (e.tipoInforme >= 0)
        gTipoInforme = e.tipoInforme;
    switch (e.clase) {
    case Clase::SinArgumento:
        if (e.numeroListado >= 0)
            gNumeroListado = e.numeroListado;
        (this->*e.sinArgumento)();
        break;
    case Clase::ConIndice: {
        short indice = static_cast<short>(e.argumento);
        (this->*e.conIndice)(indice);
        break;
    }
    case Clase::ConEntero: {
        int valor = e.argumento;
        (this->*e.conEntero)(valor);
        break;
    }
    case Clase::SoloTipoInforme:
        break;
    case Clase::PantallaComputador:
        // A click on the box that is already checked changes nothing.
        if (!marcado)
            SeleccionarPantallaComputador();
        break;
    case Clase::PantallaTablet:
        if (!marcado)
            SeleccionarPantallaTablet();
        break;
    case Clase::Chat:
        MostrarChat();
        break;
    case Clase::Calculadora:
        AbrirCalculadora();
        break;
    case Clase::CalculadoraFechas:
        MostrarCalculadoraFechas();
        break;
    case Clase::Fuente: {
        int indice = e.argumento;
        AplicarAlturaFuente(indice);
        break;
    }
    }
    return true;
}

void frmPrincipal::AplicarAlturaFuente(int& indice)
{
    m_ribbon->setFontHeight(m_aAlturaFuente[static_cast<size_t>(indice)]);
}

void frmPrincipal::AbrirCalculadora()
{
    // The desktop's calculator, the first one installed of the usual ones.
    static const char* const kCalculadoras[] = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc",
                                                 "xcalc"};
    for (const char* programa : kCalculadoras)
        if (lanzadorProgramas()(QString::fromLatin1(programa)))
            return;
    dialogs::MsgBox(QStringLiteral("No hay ninguna calculadora instalada en este equipo."), dialogs::vbInformation);
}

void frmPrincipal::MostrarCalculadoraFechas()
{
    // Not modal, one window: a second click brings the open one to the front.
    QWidget* ventana = VentanasPrograma::buscar(this, QStringLiteral("frmFechas"));
    if (!ventana) {
        ventana = new frmFechas(this);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

// The listing catalogue: every number from 1 to 107 resolves to the title, writer and stored
// view of its entry in both farm modes (a number without an entry in a mode has none), and the
// catalogue is built once, for the farm mode of that moment.
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/CatalogoListados.h"

#include <optional>

namespace {

struct Esperada {
    const char* titulo;
    const char* escritor;
    const char* vista;
};
constexpr Esperada kSinEntrada{nullptr, nullptr, nullptr};

struct Caso {
    int numero;
    Esperada animales;
    Esperada lotes;
};

// number: (title, writer, view) by animals, then by lots.
const Caso kCasos[] = {
    {1, {"Inventario Animales Cría", "ListInventario", "vw_ListInventario"}, {"Inventario Lotes Cría", "ListInventarioLote", "vw_ListInventarioLote"}},
    {2, kSinEntrada, {"Engorde Salida de Animales", "SalidaEngordeLote", "vw_ListSalidaEngordeLote"}},
    {3, {"Información Cerdas Adultas", "ListVigenteVacas", "vw_ListVigenteVacas"}, {"Información Cerdas Adultas", "ListVigenteVacas", "vw_ListVigenteVacas"}},
    {4, {"Información Nulíparas", "ListVigenteNovillas", "vw_ListVigenteNovillas"}, {"Información Nulíparas", "ListVigenteNovillas", "vw_ListVigenteNovillas"}},
    {5, {"Información Sementales", "ListVigenteMachos", "vw_ListVigenteMachos"}, {"Información Sementales", "ListVigenteMachos", "vw_ListVigenteMachos"}},
    {6, {"Entradas de Animales a la Cría", "ListEntradas", "vw_ListEntradas"}, {"Entradas a Lotes", "ListEntradasLote", "vw_ListEntradasLote"}},
    {7, {"Salidas de Animales de la Cría", "ListSalidas", "vw_ListSalidas"}, {"Salidas de Lotes", "ListSalidasLote", "vw_ListSalidasLote"}},
    {8, {"Nulíparas Vacías", "ListNovillasVacias", "vw_ListNovillasVacias"}, {"Nulíparas Vacías", "ListNovillasVacias", "vw_ListNovillasVacias"}},
    {9, {"Cerdas Vacías", "ListVacasVacias", "vw_ListVacasVacias"}, {"Cerdas Vacías", "ListVacasVacias", "vw_ListVacasVacias"}},
    {11, {"Servicios en un Período", "ListServicios", "vw_ListServicios"}, {"Servicios en un Período", "ListServicios", "vw_ListServicios"}},
    {12, {"Información para Control Reproductivo", "ListPalpaciones", "vw_ListPalpaciones"}, {"Información para Control Reproductivo", "ListPalpaciones", "vw_ListPalpaciones"}},
    {13, {"Hembras Preñadas", "HembrasPreñadas", "vw_ListHembrasPreñadas"}, {"Hembras Preñadas", "HembrasPreñadas", "vw_ListHembrasPreñadas"}},
    {14, {"Partos en un Período", "PartosOcurridos", "vw_ListPartosOcurridos"}, {"Partos en un Período", "PartosOcurridos", "vw_ListPartosOcurridos"}},
    {15, {"Lactancias Vigentes", "LactanciasVigentes", "vw_ListLactVigentes"}, {"Lactancias Vigentes", "LactanciasVigentes", "vw_ListLactVigentes"}},
    {16, {"Lactancias Terminadas", "LactanciasTerminadas", "vw_ListLactTerminadas"}, {"Lactancias Terminadas", "LactanciasTerminadas", "vw_ListLactTerminadas"}},
    {17, {"Cerdas a Secar", "VacasSecar", "vw_ListVacasSecar"}, {"Cerdas a Secar", "VacasSecar", "vw_ListVacasSecar"}},
    {18, {"Programación Destetes", "Destetes", "vw_ListDestetes"}, {"Programación Destetes", "Destetes", "vw_ListDestetes"}},
    {19, {"Ganancia de Peso", "GananciasPeso", "vw_ListGanPeso"}, {"Ganancia de Peso", "ListGananciasPesoLote", "vw_ListGanPesoLote"}},
    {20, kSinEntrada, {"Pesajes en un Período", "ListPesajesPeriodo", "vw_ListPesajeLote"}},
    {21, kSinEntrada, {"", "ListPreventivaPeriodoLote", "vw_ListPreventivaLote"}},
    {22, {"Medicina Preventiva (Ejecutado)", "PreventivaEjecutado", "vw_ListPreventEjecutado"}, {"Medicina Preventiva Lote (Ejecutado)", "ListPreventivaEjecutadoLote", "vw_ListPreventivaEjecutadoLote"}},
    {23, {"Medicina Curativa", "CasosClinicos", "vw_ListCurativa"}, {"Casos clínicos (Curativa)", "ListCasosClinicosLote", "vw_ListCurativaLote"}},
    {24, {"Mastitis", "Mastitis", "vw_ListPruebaMastitis"}, {"Mastitis", "Mastitis", "vw_ListPruebaMastitis"}},
    {25, {"Labores en Instalaciones", "LaboresPotreros", "vw_ListLaboresPotreros"}, {"Labores en Instalaciones", "LaboresPotreros", "vw_ListLaboresPotreros"}},
    {27, {"Suplementación", "ListSuplementacionLote", "vw_ListSuplementacionLote"}, {"Suplementación", "ListSuplementacionLote", "vw_ListSuplementacionLote"}},
    {28, {"Economía - Ingresos", "Ingresos", "vw_ListIngresos"}, {"Economía - Ingresos", "Ingresos", "vw_ListIngresos"}},
    {29, {"Economía - Egresos", "Egresos", "vw_ListEgresos"}, {"Economía - Egresos", "Egresos", "vw_ListEgresos"}},
    {31, {"Entrada de Elementos", "EntradasKardex", "vw_ListEntradasKardex"}, {"Entrada de Elementos", "EntradasKardex", "vw_ListEntradasKardex"}},
    {32, {"Salida de Elementos", "SalidasKardex", "vw_ListSalidasKardex"}, {"Salida de Elementos", "SalidasKardex", "vw_ListSalidasKardex"}},
    {36, {"Pesos Ajustados", "ListPesosAjustados", "vw_PesosAjustados"}, {"Pesos Ajustados", "ListPesosAjustados", "vw_PesosAjustados"}},
    {37, {"Valor Relativo por Cerda", "ListValorRelativoVaca", "vw_ListValRelativoVacas"}, {"Valor Relativo por Cerda", "ListValorRelativoVaca", "vw_ListValRelativoVacas"}},
    {38, {"Catálogo de Socios", "ListSocios", "vw_ListSocios"}, {"Catálogo de Socios", "ListSocios", "vw_ListSocios"}},
    {39, {"Transferencias Entrantes entre Instalaciones", "ListTransEntrantes", "vw_ListTransfEntradas"}, {"Transferencias Entrantes entre Instalaciones", "ListTransEntrantesLote", "vw_ListTransfEntradasLote"}},
    {40, {"Transferencias Salientes entre Instalaciones", "ListTransSalientes", "vw_ListTransfSalidas"}, {"Transferencias Salientes entre Instalaciones", "ListTransSalientesLote", "vw_ListTransfSalidasLote"}},
    {41, {"Inventario de Animales Presentes y No Presentes", "ListInventarioPyNP", "vw_InventarioPyNP"}, {"Inventario de Animales Presentes y No Presentes", "ListInventarioPyNP", "vw_InventarioPyNP"}},
    {42, {"Listado de Visitas Técnicos", "ListVisitasTec", "vw_ListVisitasTec"}, {"Listado de Visitas Técnicos", "ListVisitasTec", "vw_ListVisitasTec"}},
    {43, {"Listado de EPD's y ACC", "ListEPDACC", "vw_ListEPDACC"}, {"Listado de EPD's y ACC", "ListEPDACC", "vw_ListEPDACC"}},
    {44, {"Listado de Mercado de Leche", "ListMercadoLeche", "vw_MercadoLeche"}, {"Listado de Mercado de Leche", "ListMercadoLeche", "vw_MercadoLeche"}},
    {46, {"Listado de Abortos", "ListAbortos", "vw_AbortosAnimales"}, {"Listado de Abortos", "ListAbortos", "vw_AbortosAnimales"}},
    {47, {"Destetes en un Período", "ListDestetes", "vw_ListDestetesPeriodo"}, {"Destetes en un Período", "ListDestetes", "vw_ListDestetesPeriodo"}},
    {49, {"", "", "vw_MonitorGraficoReproduccion"}, {"", "", "vw_MonitorGraficoReproduccion"}},
    {50, {"", "", "vw_MonitorGraficoProduccion"}, {"", "", "vw_MonitorGraficoProduccion"}},
    {51, {"", "", "vw_MonitorGraficoPoblacion"}, {"", "", "vw_MonitorGraficoPoblacion"}},
    {53, {"", "", "vw_ListMonitorPeso"}, {"", "", "vw_ListMonitorPeso"}},
    {54, {"Información Vigente Cerdas OPU", "ListVigenteVacasOPU", "vw_ListVigenteVacasOPU"}, {"Información Vigente Cerdas OPU", "ListVigenteVacasOPU", "vw_ListVigenteVacasOPU"}},
    {55, {"Información Sincronización Receptoras", "ListSincronizacionOPU", "vw_LiOPUHembSincr"}, {"Información Sincronización Receptoras", "ListSincronizacionOPU", "vw_LiOPUHembSincr"}},
    {56, {"Información Sesión OPU", "ListSesionOPU", "vw_LiOPUSesiones"}, {"Información Sesión OPU", "ListSesionOPU", "vw_LiOPUSesiones"}},
    {57, {"Información FIV", "ListFIV", "vw_LiOPUFiv"}, {"Información FIV", "ListFIV", "vw_LiOPUFiv"}},
    {58, {"Información Transferencia FIV", "ListTransferencia", "vw_LiOPUTransferencia"}, {"Información Transferencia FIV", "ListTransferencia", "vw_LiOPUTransferencia"}},
    {59, {"Información Palpaciones FIV", "ListPalpacionesFiv", "vw_LiOPUPalpaciones"}, {"Información Palpaciones FIV", "ListPalpacionesFiv", "vw_LiOPUPalpaciones"}},
    {60, {"Información Denuncio Transferencia", "ListDenuncioTrans", "vw_LiOPUDenuncio"}, {"Información Denuncio Transferencia", "ListDenuncioTrans", "vw_LiOPUDenuncio"}},
    {61, {"Información Vigente Producción In Vitro", "ListGeneral", "vw_LiOPUGeneral"}, {"Información Vigente Producción In Vitro", "ListGeneral", "vw_LiOPUGeneral"}},
    {66, {"Controles Reproductivos Realizados", "ListPalpado", "vw_ListPalpado"}, {"Controles Reproductivos Realizados", "ListPalpado", "vw_ListPalpado"}},
    {67, {"Información Cerdas en Lactancia", "ListVigenteCerdasLactancia", "vw_ListVigenteCerdasLactancia"}, {"Información Cerdas en Lactancia", "ListVigenteCerdasLactancia", "vw_ListVigenteCerdasLactancia"}},
    {68, {"Información Atetes en el Período", "ListAtetesPeriodo", "vw_ListAtetes"}, {"Información Atetes en el Período", "ListAtetesPeriodo", "vw_ListAtetes"}},
    {77, {"Información Lluvias", "ListLluvias", "vw_ListLluvias"}, {"Información Lluvias", "ListLluvias", "vw_ListLluvias"}},
    {79, {"Inventario por Potrero", "ListInventario", "vw_ListInventarioVisible"}, {"Inventario Lotes Cría", "ListInventarioLote", "vw_ListInventarioLote"}},
    {80, {"Inventario con N° de Registro", "ListInventarioRegistro", "vw_ListInventarioRegistro"}, {"Inventario con N° de Registro", "ListInventarioRegistro", "vw_ListInventarioRegistro"}},
    {81, {"Inventario de Animales con Genealogía", "ListInventarioGenealogia", "vw_InventarioGenealogia"}, {"Inventario de Animales con Genealogía", "ListInventarioGenealogia", "vw_InventarioGenealogia"}},
    {82, {"Inventario de Descendientes", "ListInventarioDescendientes", "vw_InventarioDescendientes"}, {"Inventario de Descendientes", "ListInventarioDescendientes", "vw_InventarioDescendientes"}},
    {83, {"Engorde Salida de Animales", "SalidaEngorde", "vw_ListSalidaEngorde"}, {"Engorde Salida de Animales", "SalidaEngordeLote", "vw_ListSalidaEngordeLote"}},
    {84, {"Engorde Seguimiento Animales", "SeguimientoEngorde", "vw_ListSeguimientoEngorde"}, {"Engorde Seguimiento Animales", "SeguimientoEngorde", "vw_ListSeguimientoEngorde"}},
    {85, {"Depreciación Activo Fijo Biológico (Cerdas y Reproductores)", "ListDepreciacionActFijBio", "vw_ListValDepActFijoBio"}, {"Depreciación Activo Fijo Biológico (Cerdas y Reproductores)", "ListDepreciacionActFijBio", "vw_ListValDepActFijoBio"}},
    {86, {"Salidas Activo Fijo  Biológico (Cerdas y Reproductores)", "ListSalidaActFijBio", "vw_ListSalidaActFijBio"}, {"Salidas Activo Fijo  Biológico (Cerdas y Reproductores)", "ListSalidaActFijBio", "vw_ListSalidaActFijBio"}},
    {87, {"Entradas Activo Fijo Biológico (Nulíparas, entrada cerdas  y/o reproductores)", "ListEntradaActFijBio", "vw_ListEntradaActFijBio"}, {"Entradas Activo Fijo Biológico (Nulíparas, entrada cerdas  y/o reproductores)", "ListEntradaActFijBio", "vw_ListEntradaActFijBio"}},
    {88, {"Capitalización  Activo Biológico en proceso  de crecimiento y/o engorde", "ListCapitalizacionActFijBio", "vw_ListCapActFijBio"}, {"Capitalización  Activo Biológico en proceso  de crecimiento y/o engorde", "ListCapitalizacionActFijBio", "vw_ListCapActFijBio"}},
    {89, {"Salidas Activo Biológico Proceso de crecimiento - engorde", "ListSalidaActFijBioCrecimiento", "vw_ListSalidaActFijBioEngorde"}, {"Salidas Activo Biológico Proceso de crecimiento - engorde", "ListSalidaActFijBioCrecimiento", "vw_ListSalidaActFijBioEngorde"}},
    {90, {"Entradas Activo Biológico entradas de animales a crecimiento y engorde", "ListEntradaActFijBioCrecimiento", "vw_ListEntradaActFijBioEngorde"}, {"Entradas Activo Biológico entradas de animales a crecimiento y engorde", "ListEntradaActFijBioCrecimiento", "vw_ListEntradaActFijBioEngorde"}},
    {96, {"Bromatológico Técnica RGB", "ListBromatologico", "vw_ListBromatologico"}, {"Bromatológico Técnica RGB", "ListBromatologico", "vw_ListBromatologico"}},
    {97, {"Depreciación Activo Fijo Biológico en un Periodo", "ListDepreciacionActFijBioPeriodo", "vw_ListDepreciacionPeriodo"}, {"Depreciación Activo Fijo Biológico en un Periodo", "ListDepreciacionActFijBioPeriodo", "vw_ListDepreciacionPeriodo"}},
    {98, {"Depreciación Activo Fijo Biológico en Ciclo de Vida", "ListDepreciacionActFijBioVida", "vw_ListDepreciacionVida"}, {"Depreciación Activo Fijo Biológico en Ciclo de Vida", "ListDepreciacionActFijBioVida", "vw_ListDepreciacionVida"}},
    {100, {"Datos de Morfometría", "MorfometriaNB", "vw_ListMorfometriaNB"}, {"Datos de Morfometría", "MorfometriaNB", "vw_ListMorfometriaNB"}},
    {101, {"Aforo Técnica RGB", "ListAforo", "vw_ListAforo"}, {"Aforo Técnica RGB", "ListAforo", "vw_ListAforo"}},
    {103, {"", "", "vw_ListInventarioDummy"}, {"", "", "vw_ListInventarioDummy"}},
    {106, kSinEntrada, {"Series gráficas", "ListSerieGrafica", "Personalizado"}},
    {107, {"Lotes en grupos", "ListGruposLote", "vw_ListGruposLote"}, {"Lotes en grupos", "ListGruposLote", "vw_ListGruposLote"}},
};

void comprobar(const basListados::DiccionarioListados& d, int numero, const Esperada& e)
{
    SCOPED_TRACE(numero);
    const auto it = d.find(numero);
    if (!e.vista) {
        EXPECT_EQ(it, d.end());
        return;
    }
    ASSERT_NE(it, d.end());
    EXPECT_EQ(it->second.TituloForm, QString::fromUtf8(e.titulo));
    EXPECT_EQ(it->second.Funcion, QString::fromUtf8(e.escritor));
    EXPECT_EQ(it->second.NombreVista, QString::fromUtf8(e.vista));
}

} // namespace

TEST(CatalogoListados, CadaNumeroDaSuTituloEscritorYVistaEnLosDosModos)
{
    const auto animales = basListados::CatalogoDelModo(0);
    const auto lotes = basListados::CatalogoDelModo(1);
    EXPECT_EQ(animales.size(), 72u);
    EXPECT_EQ(lotes.size(), 76u);
    for (int numero = 1; numero <= 107; ++numero) {
        const Caso* caso = nullptr;
        for (const Caso& c : kCasos)
            if (c.numero == numero)
                caso = &c;
        comprobar(animales, numero, caso ? caso->animales : kSinEntrada);
        comprobar(lotes, numero, caso ? caso->lotes : kSinEntrada);
    }
    // Any mode other than 1 is the farm by animals.
    EXPECT_EQ(basListados::CatalogoDelModo(2).size(), 72u);
}

TEST(CatalogoListados, SeConstruyeUnaVezConElModoDeEseMomento)
{
    // The tests run as a farm by animals; the catalogue built then stays when the mode changes.
    const int modo = gModoFinca;
    gModoFinca = 0;
    basListados::LlenarDiccionarioListados();
    EXPECT_EQ(basListados::DicListados().size(), 72u);
    gModoFinca = 1;
    basListados::LlenarDiccionarioListados();
    EXPECT_EQ(basListados::DicListados().size(), 72u) << "a second call changes nothing, whatever the mode";
    EXPECT_TRUE(basListados::EntradaListado(1).has_value());
    EXPECT_FALSE(basListados::EntradaListado(33).has_value());
    gModoFinca = modo;
}

#include "listings/CatalogoListados.h"

#include "data/ConexionFinca.h"

#include <memory>

namespace basListados {

namespace {

struct Fila {
    int numero;
    CListadoDto entrada;
};

// By number: the view, the writer and the title (titles exact, doubled blanks included).
const Fila kAnimales[] = {
    {1, {"vw_ListInventario", "ListInventario", "Inventario Animales Cría"}},
    {3, {"vw_ListVigenteVacas", "ListVigenteVacas", "Información Cerdas Adultas"}},
    {4, {"vw_ListVigenteNovillas", "ListVigenteNovillas", "Información Nulíparas"}},
    {5, {"vw_ListVigenteMachos", "ListVigenteMachos", "Información Sementales"}},
    {6, {"vw_ListEntradas", "ListEntradas", "Entradas de Animales a la Cría"}},
    {7, {"vw_ListSalidas", "ListSalidas", "Salidas de Animales de la Cría"}},
    {8, {"vw_ListNovillasVacias", "ListNovillasVacias", "Nulíparas Vacías"}},
    {9, {"vw_ListVacasVacias", "ListVacasVacias", "Cerdas Vacías"}},
    {11, {"vw_ListServicios", "ListServicios", "Servicios en un Período"}},
    {12, {"vw_ListPalpaciones", "ListPalpaciones", "Información para Control Reproductivo"}},
    {13, {"vw_ListHembrasPreñadas", "HembrasPreñadas", "Hembras Preñadas"}},
    {14, {"vw_ListPartosOcurridos", "PartosOcurridos", "Partos en un Período"}},
    {15, {"vw_ListLactVigentes", "LactanciasVigentes", "Lactancias Vigentes"}},
    {16, {"vw_ListLactTerminadas", "LactanciasTerminadas", "Lactancias Terminadas"}},
    {17, {"vw_ListVacasSecar", "VacasSecar", "Cerdas a Secar"}},
    {18, {"vw_ListDestetes", "Destetes", "Programación Destetes"}},
    {19, {"vw_ListGanPeso", "GananciasPeso", "Ganancia de Peso"}},
    {22, {"vw_ListPreventEjecutado", "PreventivaEjecutado", "Medicina Preventiva (Ejecutado)"}},
    {23, {"vw_ListCurativa", "CasosClinicos", "Medicina Curativa"}},
    {24, {"vw_ListPruebaMastitis", "Mastitis", "Mastitis"}},
    {25, {"vw_ListLaboresPotreros", "LaboresPotreros", "Labores en Instalaciones"}},
    {27, {"vw_ListSuplementacionLote", "ListSuplementacionLote", "Suplementación"}},
    {28, {"vw_ListIngresos", "Ingresos", "Economía - Ingresos"}},
    {29, {"vw_ListEgresos", "Egresos", "Economía - Egresos"}},
    {31, {"vw_ListEntradasKardex", "EntradasKardex", "Entrada de Elementos"}},
    {32, {"vw_ListSalidasKardex", "SalidasKardex", "Salida de Elementos"}},
    {36, {"vw_PesosAjustados", "ListPesosAjustados", "Pesos Ajustados"}},
    {37, {"vw_ListValRelativoVacas", "ListValorRelativoVaca", "Valor Relativo por Cerda"}},
    {38, {"vw_ListSocios", "ListSocios", "Catálogo de Socios"}},
    {39, {"vw_ListTransfEntradas", "ListTransEntrantes", "Transferencias Entrantes entre Instalaciones"}},
    {40, {"vw_ListTransfSalidas", "ListTransSalientes", "Transferencias Salientes entre Instalaciones"}},
    {41, {"vw_InventarioPyNP", "ListInventarioPyNP", "Inventario de Animales Presentes y No Presentes"}},
    {42, {"vw_ListVisitasTec", "ListVisitasTec", "Listado de Visitas Técnicos"}},
    {43, {"vw_ListEPDACC", "ListEPDACC", "Listado de EPD's y ACC"}},
    {44, {"vw_MercadoLeche", "ListMercadoLeche", "Listado de Mercado de Leche"}},
    {46, {"vw_AbortosAnimales", "ListAbortos", "Listado de Abortos"}},
    {47, {"vw_ListDestetesPeriodo", "ListDestetes", "Destetes en un Período"}},
    {49, {"vw_MonitorGraficoReproduccion", "", ""}},
    {50, {"vw_MonitorGraficoProduccion", "", ""}},
    {51, {"vw_MonitorGraficoPoblacion", "", ""}},
    {53, {"vw_ListMonitorPeso", "", ""}},
    {54, {"vw_ListVigenteVacasOPU", "ListVigenteVacasOPU", "Información Vigente Cerdas OPU"}},
    {55, {"vw_LiOPUHembSincr", "ListSincronizacionOPU", "Información Sincronización Receptoras"}},
    {56, {"vw_LiOPUSesiones", "ListSesionOPU", "Información Sesión OPU"}},
    {57, {"vw_LiOPUFiv", "ListFIV", "Información FIV"}},
    {58, {"vw_LiOPUTransferencia", "ListTransferencia", "Información Transferencia FIV"}},
    {59, {"vw_LiOPUPalpaciones", "ListPalpacionesFiv", "Información Palpaciones FIV"}},
    {60, {"vw_LiOPUDenuncio", "ListDenuncioTrans", "Información Denuncio Transferencia"}},
    {61, {"vw_LiOPUGeneral", "ListGeneral", "Información Vigente Producción In Vitro"}},
    {66, {"vw_ListPalpado", "ListPalpado", "Controles Reproductivos Realizados"}},
    {67, {"vw_ListVigenteCerdasLactancia", "ListVigenteCerdasLactancia", "Información Cerdas en Lactancia"}},
    {68, {"vw_ListAtetes", "ListAtetesPeriodo", "Información Atetes en el Período"}},
    {77, {"vw_ListLluvias", "ListLluvias", "Información Lluvias"}},
    {79, {"vw_ListInventarioVisible", "ListInventario", "Inventario por Potrero"}},
    {80, {"vw_ListInventarioRegistro", "ListInventarioRegistro", "Inventario con N° de Registro"}},
    {81, {"vw_InventarioGenealogia", "ListInventarioGenealogia", "Inventario de Animales con Genealogía"}},
    {82, {"vw_InventarioDescendientes", "ListInventarioDescendientes", "Inventario de Descendientes"}},
    {83, {"vw_ListSalidaEngorde", "SalidaEngorde", "Engorde Salida de Animales"}},
    {84, {"vw_ListSeguimientoEngorde", "SeguimientoEngorde", "Engorde Seguimiento Animales"}},
    {85, {"vw_ListValDepActFijoBio", "ListDepreciacionActFijBio", "Depreciación Activo Fijo Biológico (Cerdas y Reproductores)"}},
    {86, {"vw_ListSalidaActFijBio", "ListSalidaActFijBio", "Salidas Activo Fijo  Biológico (Cerdas y Reproductores)"}},
    {87, {"vw_ListEntradaActFijBio", "ListEntradaActFijBio", "Entradas Activo Fijo Biológico (Nulíparas, entrada cerdas  y/o reproductores)"}},
    {88, {"vw_ListCapActFijBio", "ListCapitalizacionActFijBio", "Capitalización  Activo Biológico en proceso  de crecimiento y/o engorde"}},
    {89, {"vw_ListSalidaActFijBioEngorde", "ListSalidaActFijBioCrecimiento", "Salidas Activo Biológico Proceso de crecimiento - engorde"}},
    {90, {"vw_ListEntradaActFijBioEngorde", "ListEntradaActFijBioCrecimiento", "Entradas Activo Biológico entradas de animales a crecimiento y engorde"}},
    {96, {"vw_ListBromatologico", "ListBromatologico", "Bromatológico Técnica RGB"}},
    {97, {"vw_ListDepreciacionPeriodo", "ListDepreciacionActFijBioPeriodo", "Depreciación Activo Fijo Biológico en un Periodo"}},
    {98, {"vw_ListDepreciacionVida", "ListDepreciacionActFijBioVida", "Depreciación Activo Fijo Biológico en Ciclo de Vida"}},
    {100, {"vw_ListMorfometriaNB", "MorfometriaNB", "Datos de Morfometría"}},
    {101, {"vw_ListAforo", "ListAforo", "Aforo Técnica RGB"}},
    {103, {"vw_ListInventarioDummy", "", ""}},
    {107, {"vw_ListGruposLote", "ListGruposLote", "Lotes en grupos"}},
};

// The farm by lots replaces or adds these.
const Fila kLotes[] = {
    {1, {"vw_ListInventarioLote", "ListInventarioLote", "Inventario Lotes Cría"}},
    {2, {"vw_ListSalidaEngordeLote", "SalidaEngordeLote", "Engorde Salida de Animales"}},
    {6, {"vw_ListEntradasLote", "ListEntradasLote", "Entradas a Lotes"}},
    {7, {"vw_ListSalidasLote", "ListSalidasLote", "Salidas de Lotes"}},
    {19, {"vw_ListGanPesoLote", "ListGananciasPesoLote", "Ganancia de Peso"}},
    {20, {"vw_ListPesajeLote", "ListPesajesPeriodo", "Pesajes en un Período"}},
    {21, {"vw_ListPreventivaLote", "ListPreventivaPeriodoLote", ""}},
    {22, {"vw_ListPreventivaEjecutadoLote", "ListPreventivaEjecutadoLote", "Medicina Preventiva Lote (Ejecutado)"}},
    {23, {"vw_ListCurativaLote", "ListCasosClinicosLote", "Casos clínicos (Curativa)"}},
    {39, {"vw_ListTransfEntradasLote", "ListTransEntrantesLote", "Transferencias Entrantes entre Instalaciones"}},
    {40, {"vw_ListTransfSalidasLote", "ListTransSalientesLote", "Transferencias Salientes entre Instalaciones"}},
    {79, {"vw_ListInventarioLote", "ListInventarioLote", "Inventario Lotes Cría"}},
    {83, {"vw_ListSalidaEngordeLote", "SalidaEngordeLote", "Engorde Salida de Animales"}},
    {106, {"Personalizado", "ListSerieGrafica", "Series gráficas"}},
};

std::unique_ptr<DiccionarioListados>& catalogo()
{
    static std::unique_ptr<DiccionarioListados> c;
    return c;
}

} // namespace

DiccionarioListados CatalogoDelModo(int modoFinca)
{
    DiccionarioListados d;
    for (const Fila& f : kAnimales)
        d[f.numero] = f.entrada;
    if (modoFinca == 1)
        for (const Fila& f : kLotes)
            d[f.numero] = f.entrada;
    return d;
}

void LlenarDiccionarioListados()
{
    if (!catalogo())
        catalogo() = std::make_unique<DiccionarioListados>(CatalogoDelModo(gModoFinca));
}

const DiccionarioListados& DicListados()
{
    static const DiccionarioListados vacio;
    return catalogo() ? *catalogo() : vacio;
}

std::optional<CListadoDto> EntradaListado(int numero)
{
    LlenarDiccionarioListados();
    const auto it = catalogo()->find(numero);
    if (it == catalogo()->end())
        return std::nullopt;
    return it->second;
}

} // namespace basListados

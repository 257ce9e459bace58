#include "listings/RegistroListados.h"

#include "listings/EscritoresListado.h"
#include "listings/rebano/ListadosSalud.h"

namespace rebano {

void registrarSaludCrecimiento()
{
    const std::pair<const char*, EscritoresListado::Escritor> escritores[] = {
        {"PreventivaEjecutado", PreventivaEjecutado},
        {"ListPreventivaEjecutadoLote", ListPreventivaEjecutadoLote},
        {"ListPreventivaPeriodoLote", ListPreventivaPeriodoLote},
        {"CasosClinicos", CasosClinicos},
        {"ListCasosClinicosLote", ListCasosClinicosLote},
        {"Mastitis", Mastitis},
        {"GananciasPeso", GananciasPeso},
        {"ListGananciasPesoLote", ListGananciasPesoLote},
        {"ListSuplementacionLote", ListSuplementacionLote},
        {"ListPesosAjustados", ListPesosAjustados},
        {"ListValorRelativoVaca", ListValorRelativoVaca},
        {"LaboresPotreros", LaboresPotreros},
    };
    for (const auto& [nombre, escritor] : escritores)
        EscritoresListado::registrar(QString::fromLatin1(nombre), escritor);
}

} // namespace rebano

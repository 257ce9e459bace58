#include "listings/basReportes.h"

#include "data/Trampa.h"
#include "listings/FiltrosGuardados.h"
#include "listings/TablaFiltro.h"

namespace basReportes {

namespace {

const QString Objeto = QStringLiteral("basReportes");

struct Estado {
    bool cargar = false;
    bool guardar = false;
    int32_t idFiltro = -1;
};

Estado& estado()
{
    static Estado e;
    return e;
}

} // namespace

void ConfigurarFiltro(bool cargar, bool guardar, int32_t idFiltro)
{
    estado() = {cargar, guardar, idFiltro};
    if (estado().cargar) {
        FiltrosGuardados::IniciarFiltro(estado().idFiltro);
    } else {
        Trampa t(QStringLiteral("IniciarFiltro"), Objeto);
        t.paso(1, [] { TablaFiltro::Vaciar(); });
    }
    estado().cargar = false;
}

void GuardarFiltro()
{
    Trampa t(QStringLiteral("GuardarFiltro"), Objeto);
    if (estado().guardar)
        t.paso(1, [] { FiltrosGuardados::InsertarFiltros(estado().idFiltro); });
    estado().guardar = false;
}

void LimpiarFiltro()
{
    Trampa t(QStringLiteral("LimpiarFiltro"), Objeto);
    t.paso(1, [] { TablaFiltro::Vaciar(); });
}

} // namespace basReportes

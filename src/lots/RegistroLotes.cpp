#include "lots/RegistroLotes.h"

#include "data/RegistroFabricas.h"
#include "lots/CGridAlimentacionNormal.h"
#include "lots/CGridAlimento.h"
#include "lots/CGridAlimentoCosto.h"
#include "lots/CGridCurativa.h"
#include "lots/CGridCurativaLote.h"
#include "lots/CGridDestinos.h"
#include "lots/CGridEntradaLote.h"
#include "lots/CGridLocalizacion.h"
#include "lots/CGridPesajesLote.h"
#include "lots/CGridPesoNormal.h"
#include "lots/CGridPrecioVentaLechon.h"
#include "lots/CGridPreventiva.h"
#include "lots/CGridPreventivaLote.h"
#include "lots/CGridSalidaLote.h"
#include "lots/CGrupoAnimal.h"
#include "lots/CGrupoLote.h"

namespace lotes {

namespace {

// Grid first, then context: the controllers lay their grid out when they receive the context.
template <typename T>
void grilla(const char* clase)
{
    basFactories::registrarGrilla(QString::fromLatin1(clase), [](QWidget* g, QWidget* ventana) {
        auto controlador = std::make_shared<T>();
        controlador->setGrid(g);
        controlador->setContext(ventana);
        return std::shared_ptr<IGrid>(controlador);
    });
}

template <typename T>
void grupo(const char* clase)
{
    basFactories::registrarGrupo(QString::fromLatin1(clase), [] { return std::shared_ptr<IGrupo>(std::make_shared<T>()); });
}

} // namespace

void registrarFabricas()
{
    grilla<CGridDestinos>("CGridDestinos");
    grilla<CGridLocalizacion>("CGridLocalizacion");
    grilla<CGridEntradaLote>("CGridEntradaLote");
    grilla<CGridSalidaLote>("CGridSalidaLote");
    grilla<CGridPreventiva>("CGridPreventiva");
    grilla<CGridPreventivaLote>("CGridPreventivaLote");
    grilla<CGridCurativa>("CGridCurativa");
    grilla<CGridCurativaLote>("CGridCurativaLote");
    grilla<CGridPesajesLote>("CGridPesajesLote");
    grilla<CGridAlimento>("CGridAlimento");
    grilla<CGridPesoNormal>("CGridPesoNormal");
    grilla<CGridAlimentacionNormal>("CGridAlimentacionNormal");
    grilla<CGridAlimentoCosto>("CGridAlimentoCosto");
    grilla<CGridPrecioVentaLechon>("CGridPrecioVentaLechon");
    grupo<CGrupoAnimal>("CGrupoAnimal");
    grupo<CGrupoLote>("CGrupoLote");
}

} // namespace lotes

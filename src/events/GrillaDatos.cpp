#include "events/GrillaDatos.h"

#include "platform/db/Recordset.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>

namespace GrillaDatos {

namespace {
Abridor& abridor()
{
    static Abridor a;
    return a;
}
} // namespace

void registrarAbridor(Abridor a)
{
    abridor() = std::move(a);
}

grid::DataGrid* abrir(const QString& comando)
{
    return abridor() ? abridor()(comando) : nullptr;
}

void mostrar(const QString& comando, const std::function<std::shared_ptr<db::Recordset>()>& filas,
             const std::function<void(grid::DataGrid&)>& disponer)
{
    grid::DataGrid* grilla = abrir(comando);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!grilla)
        return;
    grilla->setDataSource(filas());
    grilla->Refresh();
    disponer(*grilla);
}

} // namespace GrillaDatos

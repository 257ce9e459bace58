#include "events/ListasGrilla.h"

#include "common/basCombos.h"
#include "events/DiaEvento.h"
#include "platform/grid/ValueItems.h"

#include <QStringList>

namespace ListasGrilla {

QString marcas(const std::vector<int32_t>& ids, db::Parametros& valores)
{
    if (ids.empty())
        return QStringLiteral("NULL");
    QStringList m;
    for (int32_t id : ids) {
        m << QStringLiteral("?");
        valores.push_back(id);
    }
    return m.join(", ");
}

void Animales(grid::DataGrid& grilla, int columna)
{
    basFunciones::CargarComboGrilla(grilla, columna, "Animales", "IDAnimal", "Nombre", 1500,
                                    "Presente <> 0 AND coalesce(EsPajilla, 0) = 0", "Nombre", QString(), 0,
                                    grid::dbgComboBox);
}

void Hembras(grid::DataGrid& grilla, int columna)
{
    basFunciones::CargarComboGrilla(grilla, columna, "Animales", "IDAnimal", "Nombre", 1500,
                                    "Sexo <> 0 AND Fechadesalida IS NULL", "Nombre", QString(), 0, grid::dbgComboBox);
}

void Toros(grid::DataGrid& grilla, int columna, const QDate& dia)
{
    basFunciones::CargarComboGrilla(grilla, columna, "Animales", "IDAnimal", "Nombre", 1500,
                                    "(Sexo = 0 AND Rep <> 0 AND Presente <> 0 AND Nacimiento < ?) OR EsPajilla <> 0",
                                    "Nombre", "(Calor no servido)", 0, grid::dbgComboBox, {DiaEvento::hasta(dia)});
}

void Lista(grid::DataGrid& grilla, int columna, const QString& tabla, const QString& clave, const QString& texto)
{
    basFunciones::CargarComboGrilla(grilla, columna, tabla, clave, texto, 1500, "1 = 1", texto, QString(), 0,
                                    grid::dbgComboBox);
}

} // namespace ListasGrilla

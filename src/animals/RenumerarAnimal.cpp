#include "animals/RenumerarAnimal.h"

#include "data/ConexionesAbiertas.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QStringList>

namespace RenumerarAnimal {

namespace {

// The column names by which a row names an animal: its own, a parent, a piglet, a sire of a
// service, the sow of a foster move, a recipient dam.
const QStringList ColumnasAnimal = {"IDAnimal",        "IDPadre",        "IDMadre", "IDCria", "IDCria2",
                                    "IDToro",          "IDAnimalEntrega", "IDAnimalRecibe", "MadreReceptora"};
// The error log keeps the number that a failure concerned when it happened.
const QStringList TablasSinMover = {"RegistroErrores"};

} // namespace

void Mover(int32_t viejo, int32_t nuevo)
{
    if (viejo == nuevo)
        return;
    db::Conexion& c = *ConexionesAbiertas::dao().conexion();
    if (!c.valorEscalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {nuevo}).sinValor())
        throw ErrorEjecucion(NumError::ValorDuplicado,
                             QStringLiteral("El número %1 pertenece a otro animal.").arg(nuevo));
    const QDateTime ahora = Fecha::ahora();
    const db::Resultado tablas = c.consultar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    for (const auto& filaTabla : tablas.filas) {
        const QString tabla = filaTabla[0].toString();
        if (TablasSinMover.contains(tabla, Qt::CaseInsensitive))
            continue;
        QStringList columnas;
        bool conSello = false;
        for (const auto& fila : c.consultar(QStringLiteral("PRAGMA table_info(") + db::citarIdentificador(tabla) + ')').filas) {
            const QString columna = fila[1].toString();
            if (ColumnasAnimal.contains(columna, Qt::CaseInsensitive))
                columnas << columna;
            conSello = conSello || columna.compare(QLatin1String("Modificado"), Qt::CaseInsensitive) == 0;
        }
        for (const QString& columna : columnas) {
            const QString col = db::citarIdentificador(columna);
            QString sql = QStringLiteral("UPDATE ") + db::citarIdentificador(tabla) + QStringLiteral(" SET ") + col + QStringLiteral(" = ?");
            db::Parametros valores{nuevo};
            if (conSello) {
                sql += QStringLiteral(", Modificado = ?");
                valores.push_back(ahora);
            }
            valores.push_back(viejo);
            c.ejecutar(sql + QStringLiteral(" WHERE ") + col + QStringLiteral(" = ?"), valores);
        }
    }
}

} // namespace RenumerarAnimal

#include "listings/personalizado/TablasTrabajo.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

namespace tablas {

QString cita(const QString& nombre)
{
    return db::citarIdentificador(nombre);
}

QString condicionVacia(const QString& c)
{
    // Only a text that sorts before "!" can be all blanks: most cells are decided without trim.
    return c + " IS NULL OR " + c + " = '' OR (" + c + " < '!' AND trim(" + c + ") = '')";
}

void eliminar(db::BaseDatosDAO& base, const QString& tabla)
{
    try {
        base.Execute("DROP TABLE " + cita(tabla));
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::TablaNoExiste)
            throw;
    }
}

std::vector<Columna> columnasDe(db::BaseDatosDAO& base, const QString& consulta)
{
    // No row is read: the kinds come from the declared types of the columns.
    auto rs = base.OpenRecordset("SELECT * FROM (" + consulta + ") WHERE 0");
    std::vector<Columna> columnas;
    columnas.reserve(rs->FieldsCount());
    for (int i = 0; i < rs->FieldsCount(); ++i) {
        db::Campo c = rs->Fields(i);
        columnas.push_back({c.Name(), c.Type()});
    }
    return columnas;
}

std::vector<Columna> columnasDeTabla(db::BaseDatosDAO& base, const QString& tabla)
{
    return columnasDe(base, "SELECT * FROM " + cita(tabla));
}

} // namespace tablas

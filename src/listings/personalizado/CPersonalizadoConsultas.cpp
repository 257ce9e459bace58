// The aggregate query of one cell of a user-defined report: count, sum, mean, largest, smallest,
// median or number of distinct values of one column of `Personalizado` (optionally of one
// category), over the cells that hold a value other than the missing-value mark "-". The values
// are read as numbers in the query itself, so a text that is no number makes the query fail when
// it is opened; the median is worked out at once and handed back as a one-row query.
#include "listings/personalizado/CPersonalizado.h"

#include "data/Trampa.h"
#include "listings/personalizado/FuncionCdbl.h"
#include "listings/personalizado/Mediana.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

ConsultaCalculo consulta(const QString& procedimiento, int operacion, const QString& columna,
                         const QString& columnaCategoria, const QString& categoria, bool porCategoria,
                         const std::function<void(const std::function<void(db::BaseDatosDAO&)>&)>& conBase)
{
    const QString c = tablas::cita(columna);
    QString condicion = c + " <> '-'";
    std::vector<Variant> valores;
    if (porCategoria) {
        condicion += " AND " + tablas::cita(columnaCategoria) + " = ?";
        valores.push_back(categoria);
    }
    const QString desde = " FROM " + tablas::Personalizado + " WHERE " + condicion;
    switch (operacion) {
    case 1:
        return {"SELECT count(" + c + ") AS C" + desde, valores};
    case 2:
        return {"SELECT sum(cdbl(" + c + ")) AS C" + desde, valores};
    case 3:
        return {"SELECT avg(cdbl(" + c + ")) AS C" + desde, valores};
    case 4:
        return {"SELECT max(cdbl(" + c + ")) AS C" + desde, valores};
    case 5:
        return {"SELECT min(cdbl(" + c + ")) AS C" + desde, valores};
    case 7:
        return {"SELECT count(Campo) AS C FROM (SELECT DISTINCT " + c + " AS Campo FROM " + tablas::Personalizado
                    + " AS a WHERE " + condicion + ")",
                valores};
    case 6: {
        double mediana = 0;
        Trampa t(procedimiento, ObjetoPersonalizado);
        if (!t.paso(1, [&] {
                conBase([&](db::BaseDatosDAO& b) {
                    const auto r = b.conexion()->consultar(
                        "SELECT cdbl(" + c + ") AS C" + desde + " ORDER BY cdbl(" + c + ")", valores);
                    std::vector<double> numeros;
                    numeros.reserve(r.filas.size());
                    for (const auto& f : r.filas)
                        numeros.push_back(f[0].toDouble());
                    mediana = Mediana::deOrdenados(numeros);
                });
            }))
            return {};
        return {QStringLiteral("SELECT ? AS C"), {mediana}};
    }
    default:
        return {};
    }
}

} // namespace

ConsultaCalculo CPersonalizado::ObtenerConsultaCalculo(int operacion, const QString& columna)
{
    conBase([](db::BaseDatosDAO& b) { FuncionCdbl::registrar(*b.conexion()); });
    return consulta(QStringLiteral("ObtenerConsultaCalculo"), operacion, columna, QString(), QString(), false,
                    [this](const auto& f) { conBase(f); });
}

ConsultaCalculo CPersonalizado::ObtenerConsultaCalculoCategoria(int operacion, const QString& columna,
                                                                const QString& columnaCategoria,
                                                                const QString& categoria)
{
    conBase([](db::BaseDatosDAO& b) { FuncionCdbl::registrar(*b.conexion()); });
    return consulta(QStringLiteral("ObtenerConsultaCalculoCategoria"), operacion, columna, columnaCategoria,
                    categoria, true, [this](const auto& f) { conBase(f); });
}

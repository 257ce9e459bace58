#include "events/CriasCamada.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/XArrayDB.h"

namespace CriasCamada {

namespace {

const QString Objeto = QStringLiteral("frmDetalleCamada");

// Empties the work table, making it first when the farm file has none.
void vaciarTablaTmp(db::ConexionADO& ado)
{
    try {
        ado.Execute("DELETE FROM tmpIdAnimal");
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::AdoTablaNoEncontrada)
            throw;
        ado.Execute("CREATE TABLE tmpIdAnimal (IdAnimal INTEGER)");
        ado.Execute("DELETE FROM tmpIdAnimal");
    }
}

// The picker's rows of the piglets on the farm that a condition (on `Animales` as `a`) selects.
std::shared_ptr<db::Recordset> abrir(const QString& procedimiento, const QString& sql,
                                     const db::Parametros& valores = {})
{
    std::shared_ptr<db::Recordset> filas;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] { filas = ConexionesAbiertas::ado().abrirRecordset(sql, valores); });
    return filas;
}

const char* const ColumnasPeso = "SELECT a.Nombre, CASE WHEN a.Sexo <> 0 THEN -1 ELSE 0 END AS Sexo, 0.0 AS Peso, "
                                 "0 AS Seleccionar, a.IDAnimal FROM Animales a ";

} // namespace

bool CrearTablaTmpAnimal(int32_t idCamada)
{
    Trampa t("CrearTablaTmpAnimal", Objeto);
    auto& ado = ConexionesAbiertas::ado();
    if (!t.paso(1, [&] { vaciarTablaTmp(ado); }))
        return false;
    if (!t.paso(2, [&] {
            ado.Execute("INSERT INTO tmpIdAnimal (IdAnimal) SELECT IDCria FROM CamadaCria WHERE IDCamada = ?",
                        {idCamada});
        }))
        return false;
    std::shared_ptr<db::Recordset> atetes;
    if (!t.paso(3, [&] {
            atetes =
                ado.abrirRecordset("SELECT IDAtete, IDCamadaEntrega, IDCamadaRecibe FROM Atetes "
                                   "WHERE IDCamadaEntrega = ?1 OR IDCamadaRecibe = ?1 ORDER BY FechaAtete, IDAtete",
                                   {idCamada});
        }))
        return false;
    for (; !atetes->Eof(); atetes->MoveNext()) {
        const Variant atete = atetes->valor(0);
        // A fostering within the litter itself counts as received.
        const bool recibe = atetes->valor(2).toLong() == idCamada;
        if (!t.paso(4, [&] {
                if (recibe)
                    ado.Execute("INSERT INTO tmpIdAnimal (IdAnimal) SELECT IDCria FROM AteteCria WHERE IDAtete = ?",
                                {atete});
                else
                    ado.Execute(
                        "DELETE FROM tmpIdAnimal WHERE IdAnimal IN (SELECT IDCria FROM AteteCria WHERE IDAtete = ?)",
                        {atete});
            }))
            return false;
    }
    return true;
}

std::shared_ptr<db::Recordset> ParaAtetar(int32_t idCamada)
{
    if (!CrearTablaTmpAnimal(idCamada))
        return nullptr;
    return abrir("CargarGridAtetes", QString::fromLatin1(ColumnasPeso)
                                         + "WHERE a.Presente <> 0 AND a.IDAnimal IN (SELECT IdAnimal FROM tmpIdAnimal) "
                                           "ORDER BY a.Nombre");
}

std::shared_ptr<db::Recordset> ParaDestetar(int32_t idCamada)
{
    if (!CrearTablaTmpAnimal(idCamada))
        return nullptr;
    return abrir("CargarGridDestetes",
                 QString::fromLatin1(ColumnasPeso)
                     + "WHERE a.Presente <> 0 AND a.IDAnimal IN (SELECT IdAnimal FROM tmpIdAnimal) "
                       "AND a.FechaDestete IS NULL ORDER BY a.Nombre");
}

std::shared_ptr<db::Recordset> ParaMuerte(int32_t idCamada)
{
    return abrir("CargarGridMuertes",
                 "SELECT a.Nombre, CASE WHEN a.Sexo <> 0 THEN -1 ELSE 0 END AS Sexo, '' AS actaDefuncion, "
                 "'' AS observaciones, 0 AS Seleccionar, a.IDAnimal FROM Animales a JOIN CamadaCria cc ON cc.IDCria = "
                 "a.IDAnimal "
                 "WHERE cc.IDCamada = ? AND a.Presente <> 0 ORDER BY a.Nombre",
                 {idCamada});
}

bool EstaMarcada(const Variant& celda)
{
    if (celda.tipo() == Variant::Tipo::Boolean)
        return celda.toBool();
    return celda.esNumero() && celda.toDouble() == -1;
}

int ObtenerCriasSeleccionadas(const grid::XArrayDB& crias, int columna)
{
    int cuenta = 0;
    for (int fila = crias.LowerBound(1); fila <= crias.UpperBound(1); ++fila)
        if (EstaMarcada(crias.Value(fila, columna)))
            ++cuenta;
    return cuenta;
}

} // namespace CriasCamada

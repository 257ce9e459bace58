#include "data/basDatosFinca.h"

#include "data/ConexionFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/ModoIdentificacion.h"
#include "data/Trampa.h"
#include "platform/controls/IListaItems.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/fs/AppPaths.h"
#include "platform/settings/Instalacion.h"

QString gUrlPortalMultifinca;
std::shared_ptr<db::ConexionADO> gConexionPlantilla;

namespace basDatos {

namespace {

const QString Modulo = QStringLiteral("basDatos");

QDateTime fechaCero()
{
    return Fecha::crear(1899, 12, 30);
}

} // namespace

QDateTime FechaUltimoParto(int idAnimal, const QDateTime& fecha)
{
    QDateTime resultado = fechaCero();
    Trampa t(QStringLiteral("FechaUltimoParto"), Modulo);
    t.paso(0, [&] {
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL "
                           "AND date(Fecha) <= date(?) ORDER BY Fecha DESC"),
            {idAnimal, Fecha::crear(fecha.date())});
        if (!rs->Eof())
            resultado = rs->valor(0).toDate();
        rs->Close();
    });
    return resultado;
}

QString TotalAnimales()
{
    QString total;
    Trampa t(QStringLiteral("TotalAnimales"), Modulo);
    t.paso(0, [&] {
        const QDateTime hoy = Fecha::hoy();
        // Days are compared, not times: an entry and an exit on the same day leave the animal out.
        const auto rs = ConexionesAbiertas::ado().abrirRecordset(
            QStringLiteral(
                "SELECT count(*) AS AnimalesEnFinca FROM Animales AS a "
                "WHERE a.IDAnimal NOT IN (SELECT IDAnimal FROM Animales WHERE EsPajilla <> 0 AND IDAnimal IS NOT NULL) "
                "AND EXISTS (SELECT 1 FROM EntradaAnimales AS e WHERE e.IDAnimal = a.IDAnimal AND date(e.Fecha) <= date(?)) "
                "AND (NOT EXISTS (SELECT 1 FROM SalidaAnimales AS s WHERE s.IDAnimal = a.IDAnimal AND date(s.Fecha) <= date(?)) "
                "OR (SELECT max(date(e.Fecha)) FROM EntradaAnimales AS e WHERE e.IDAnimal = a.IDAnimal AND date(e.Fecha) <= date(?)) "
                "> (SELECT max(date(s.Fecha)) FROM SalidaAnimales AS s WHERE s.IDAnimal = a.IDAnimal AND date(s.Fecha) <= date(?)))"),
            {hoy, hoy, hoy, hoy});
        total = rs->valor(QStringLiteral("AnimalesEnFinca")).toString();
        rs->Close();
    });
    return total;
}

void CargarURLMultifinca()
{
    Trampa t(QStringLiteral("CargarURLMultifinca"), Modulo);
    bool abiertaAqui = false;
    if (!t.paso(0, [&] {
            if (!gConexionPlantilla || !gConexionPlantilla->abierta()) {
                gConexionPlantilla = std::make_shared<db::ConexionADO>(
                    db::Conexion::abrir(fs::AppPaths::plantillaFinca(), gClaveBaseDatos));
                abiertaAqui = true;
            }
        }))
        return;
    t.paso(0, [&] {
        const auto rs = gConexionPlantilla->abrirRecordset(
            QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {QStringLiteral("URLMultifinca")});
        const bool hay = !rs->Eof();
        const Variant valor = hay ? rs->valor(0) : Variant();
        rs->Close();
        if (!hay) {
            QString base = settings::Instalacion::actual().direccionServicio(QStringLiteral("PortalMultifinca"));
            while (base.endsWith(QLatin1Char('/')))
                base.chop(1);
            gUrlPortalMultifinca = base + QStringLiteral("/multifinca/carga");
            return;
        }
        // A row without a value is a failure; the address keeps what it held.
        if (valor.esNull())
            throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
        gUrlPortalMultifinca = valor.toString();
    });
    if (abiertaAqui && gConexionPlantilla)
        gConexionPlantilla->Close();
}

void CargarComboPorColumnas(const QString& tabla, int posId, int posTexto, const QString& orden, const QString& condicion,
                            controls::IListaItems& combo)
{
    Trampa t(QStringLiteral("CargarComboPorColumnas"), Modulo);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            QString sql = QStringLiteral("SELECT * FROM ") + db::citarIdentificador(tabla);
            if (!condicion.trimmed().isEmpty())
                sql += QStringLiteral(" WHERE ") + condicion;
            if (!orden.trimmed().isEmpty())
                sql += QStringLiteral(" ORDER BY ") + orden;
            rs = ConexionesAbiertas::ado().abrirRecordset(sql);
        }))
        return;
    t.paso(4, [&] {
        while (!rs->Eof()) {
            combo.AddItem(rs->valor(posTexto).toString());
            combo.setItemData(combo.NewIndex(), rs->valor(posId).toInt32());
            rs->MoveNext();
        }
        rs->Close();
    });
}

std::shared_ptr<db::Recordset> AbrirAnimalesPorNombre()
{
    return ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre"));
}

void AgregarAnimalesPorNombre(controls::IListaItems& combo, db::Recordset& rs)
{
    while (!rs.Eof()) {
        const QString nombre = rs.valor(1).toString();
        const Variant presente = rs.valor(2);
        const bool ausente = !presente.sinValor() && presente.toDouble() == 0;
        combo.AddItem(ausente ? QStringLiteral("[") + nombre + QStringLiteral("  NP]") : nombre);
        combo.setItemData(combo.NewIndex(), rs.valor(0).toInt32());
        rs.MoveNext();
    }
    rs.Close();
}

void LeeIdentificaciones(controls::IListaItems& combo, bool agregarNuevo)
{
    Trampa t(QStringLiteral("LeeIdentificaciones"), Modulo);
    if (!t.paso(1, [&] {
            combo.Clear();
            if (agregarNuevo) {
                combo.AddItem(QStringLiteral("                 (Nuevo)"));
                combo.setItemData(combo.NewIndex(), 0);
            }
        }))
        return;
    std::shared_ptr<db::Recordset> rs;
    if (gTipoIdentificacion == 2) {
        if (!t.paso(2, [&] { rs = AbrirAnimalesPorNombre(); }))
            return;
        t.paso(3, [&] { AgregarAnimalesPorNombre(combo, *rs); });
        return;
    }
    t.paso(5, [&] {
        rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales ORDER BY IDAnimal"));
        while (!rs->Eof()) {
            combo.AddItem(rs->valor(0).toString());
            combo.setItemData(combo.NewIndex(), rs->valor(0).toInt32());
            rs->MoveNext();
        }
        rs->Close();
    });
}

} // namespace basDatos

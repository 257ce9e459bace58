#include "listings/FuentesCriterios.h"

#include "listings/ConexionListados.h"
#include "platform/db/Conexion.h"

namespace FuentesCriterios {

namespace {

QStringList columna(const QString& sql, const db::Parametros& p = {}, int indice = 0)
{
    QStringList r;
    for (const auto& f : ConexionListados::finca().consultar(sql, p).filas)
        r << f[static_cast<size_t>(indice)].toString();
    return r;
}

} // namespace

QStringList ValoresAsistente(const QString& item)
{
    if (item == QStringLiteral("Identificación Pradera")) {
        QStringList r;
        for (const auto& f : ConexionListados::finca()
                                 .consultar(QStringLiteral(
                                     "SELECT IDNombreCompuesto, Nombre FROM Potreros WHERE Activo <> 0 ORDER BY IDPotrero"))
                                 .filas)
            r << (f[0].toString().isEmpty() ? f[1].toString() : f[0].toString());
        return r;
    }
    if (item == QLatin1String("DispositivoITH"))
        return columna(QStringLiteral("SELECT Imei FROM TolvaneDispositivo WHERE TipoDispositivo = 6"));
    if (item == QLatin1String("PlanAlimentacion"))
        return columna(QStringLiteral("SELECT Nombre FROM PlanAlimentacion ORDER BY Nombre"));
    if (item == QLatin1String("Lote"))
        return columna(QStringLiteral("SELECT Nombre FROM Lote ORDER BY Nombre"));
    if (item == QStringLiteral("Categoría"))
        return columna(QStringLiteral("SELECT Nombre FROM Categorias WHERE Sexo = 0 AND IDCategoria < 10 ORDER BY IDCategoria"));
    if (item == QLatin1String("Raza"))
        return columna(QStringLiteral("SELECT Nombre FROM Razas"));
    if (item == QLatin1String("Tecnico"))
        return columna(QStringLiteral("SELECT Nombre FROM ListaEmpleados"));
    if (item == QLatin1String("Color"))
        return columna(QStringLiteral("SELECT DISTINCT Color FROM Lote ORDER BY Color"));
    if (item == QLatin1String("Familia"))
        return columna(QStringLiteral(
            "SELECT DISTINCT Familia AS Descripcion FROM Lote WHERE Familia IS NOT NULL AND Familia <> ''"));
    if (item == QLatin1String("Lactante/Seca"))
        return {QStringLiteral("Lactante"), QStringLiteral("Seca")};
    if (item == QLatin1String("Origenes") || item == QLatin1String("Destinos"))
        return columna(QStringLiteral("SELECT Nombre FROM Proveedores"));
    if (item == QLatin1String("MotivoEntrada"))
        return columna(QStringLiteral("SELECT Nombre FROM ListaMotivoEntradaLote"));
    if (item == QLatin1String("MotivoSalida"))
        return columna(QStringLiteral("SELECT NombreMotivo FROM ListaMotivosSalida"));
    return {};
}

bool OrdenDeConsulta(const QString& item)
{
    return item == QStringLiteral("Categoría") || item == QLatin1String("Color");
}

QStringList ValoresInforme(const QString& item, const QDateTime& inicio, const QDateTime& fin)
{
    if (item == QLatin1String("Grupo"))
        return columna(QStringLiteral("SELECT Descripcion FROM ListaGrupo"));
    if (item == QStringLiteral("Identificación"))
        return columna(QStringLiteral(
                           "SELECT a.Nombre FROM Animales a WHERE a.IDAnimal IN (SELECT DISTINCT v.IDAnimal FROM "
                           "vw_InformePorTiempo v WHERE v.FechaEntrada <= ? AND (v.FechaSalida > ? OR v.FechaSalida IS "
                           "NULL OR v.FechaSalida = ''))"),
                       {fin, inicio});
    if (item == QLatin1String("Sexo"))
        return {QStringLiteral("Machos"), QStringLiteral("Hembras")};
    if (item == QLatin1String("Toro Padre"))
        return columna(QStringLiteral("SELECT Nombre FROM Animales WHERE Sexo = 0"));
    if (item == QLatin1String("Vaca Madre"))
        return columna(QStringLiteral("SELECT Nombre FROM Animales WHERE Sexo <> 0"));
    if (item == QLatin1String("Familia"))
        return columna(QStringLiteral("SELECT DISTINCT Familia FROM Animales WHERE Familia <> '' ORDER BY Familia"));
    if (item == QLatin1String("Pradera"))
        return columna(QStringLiteral("SELECT Nombre FROM Potreros"));
    return {};
}

QString TodosInforme(const QString& item)
{
    if (item == QLatin1String("Sexo"))
        return QStringLiteral("(Ambos)");
    if (item == QLatin1String("Vaca Madre"))
        return QStringLiteral("(Todas)");
    return QStringLiteral("(Todos)");
}

QDateTime InicioPeriodoInforme(const QDateTime& fin, int periodos, int periodicidad, const QString& unidad)
{
    const int n = periodos * periodicidad;
    if (unidad == QLatin1String("d"))
        return fin.addDays(-n);
    if (unidad == QLatin1String("ww"))
        return fin.addDays(-7 * n);
    if (unidad == QLatin1String("yyyy"))
        return fin.addYears(-n);
    return fin.addMonths(-n);
}

} // namespace FuentesCriterios

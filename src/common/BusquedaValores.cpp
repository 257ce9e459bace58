#include "common/BusquedaValores.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <QComboBox>
#include <optional>

namespace basFunciones {

namespace {

const QString Modulo = QStringLiteral("basFunciones");

[[noreturn]] void sinConexion()
{
    throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
}

QString comoTexto(const Variant& v)
{
    if (v.esNull())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return v.toString();
}

// The first value of one column of the rows whose key column equals a value (Null stays
// Null); nothing when no row has it. Table and columns come from the calling code and are quoted.
std::optional<Variant> primerValor(const QString& columna, const QString& tabla, const QString& columnaClave, const Variant& valor,
                    bool ladoADO)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(db::citarIdentificador(columna), db::citarIdentificador(tabla),
                                 db::citarIdentificador(columnaClave));
    if (ladoADO ? !gConexionADO : !gBaseDatos)
        sinConexion();
    auto rs = ladoADO ? gConexionADO->abrirRecordset(sql, {valor}) : gBaseDatos->OpenRecordset(sql, {valor});
    std::optional<Variant> v;
    if (!rs->Eof())
        v = rs->valor(0);
    rs->Close();
    return v;
}

} // namespace

int ObtenerIDPorDescripcion(const QString& tabla, const QString& columnaId, const QString& columnaDescripcion,
                            const QString& descripcion)
{
    const auto v = primerValor(columnaId, tabla, columnaDescripcion, descripcion, false);
    return v ? v->toInt32() : 0;
}

QString ObtenerDescripcion(const QString& tabla, const QString& columna, const QString& columnaId, int id)
{
    QString texto;
    Trampa t(QStringLiteral("ObtenerDescripcion"), Modulo);
    t.paso(1, [&] {
        if (const auto v = primerValor(columna, tabla, columnaId, id, false))
            texto = comoTexto(*v);
    });
    return texto;
}

QString HallarDescripcion(const QString& columna, const QString& tabla, const QString& columnaId, double id)
{
    QString texto;
    Trampa t(QStringLiteral("HallarDescripcion"), Modulo);
    t.paso(1, [&] {
        if (const auto v = primerValor(columna, tabla, columnaId, id, true))
            texto = comoTexto(*v);
    });
    return texto;
}

int ObtenerPrimerPotrero()
{
    int id = 1;
    Trampa t(QStringLiteral("ObtenerPrimerPotrero"), Modulo);
    t.paso(1, [&] {
        if (!gBaseDatos)
            sinConexion();
        auto rs = gBaseDatos->OpenRecordset(QStringLiteral(
            "SELECT IDPotrero FROM Potreros WHERE IdPotreroPadre IS NULL AND Activo = -1 ORDER BY IDPotrero"));
        if (!rs->Eof())
            id = rs->valor(0).toInt32();
        rs->Close();
    });
    return id;
}

double fncGetItemData(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() == -1)
        return 0;
    return combo->itemData(combo->currentIndex(), Qt::UserRole).toDouble();
}

} // namespace basFunciones

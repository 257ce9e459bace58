#include "common/BusquedaValores.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <QComboBox>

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

} // namespace

int ObtenerIDPorDescripcion(const QString& tabla, const QString& columnaId, const QString& columnaDescripcion,
                            const QString& descripcion)
{
    if (!gBaseDatos)
        sinConexion();
    auto rs = gBaseDatos->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                            .arg(db::citarIdentificador(columnaId), db::citarIdentificador(tabla),
                                                 db::citarIdentificador(columnaDescripcion)),
                                        {descripcion});
    int id = 0;
    if (!rs->Eof())
        id = rs->valor(0).toInt32();
    rs->Close();
    return id;
}

QString ObtenerDescripcion(const QString& tabla, const QString& columna, const QString& columnaId, int id)
{
    QString texto;
    Trampa t(QStringLiteral("ObtenerDescripcion"), Modulo);
    t.paso(1, [&] {
        if (!gBaseDatos)
            sinConexion();
        auto rs = gBaseDatos->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                .arg(db::citarIdentificador(columna), db::citarIdentificador(tabla),
                                                     db::citarIdentificador(columnaId)),
                                            {id});
        if (!rs->Eof())
            texto = comoTexto(rs->valor(0));
        rs->Close();
    });
    return texto;
}

QString HallarDescripcion(const QString& columna, const QString& tabla, const QString& columnaId, double id)
{
    QString texto;
    Trampa t(QStringLiteral("HallarDescripcion"), Modulo);
    t.paso(1, [&] {
        if (!gConexionADO)
            sinConexion();
        auto rs = gConexionADO->abrirRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                   .arg(db::citarIdentificador(columna), db::citarIdentificador(tabla),
                                                        db::citarIdentificador(columnaId)),
                                               {id});
        if (!rs->Eof())
            texto = comoTexto(rs->valor(0));
        rs->Close();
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

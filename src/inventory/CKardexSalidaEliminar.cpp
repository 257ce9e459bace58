// Taking back the supply exit that a treatment made, when the treatment is deleted.
#include "inventory/CKardexSalida.h"

#include "common/RegistroEliminado.h"
#include "common/ValoresSentencia.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"

namespace {
// The synchronisation number of `SalidasKardex`.
constexpr int TablaSalidasKardex = 55;
}

bool CKardexSalida::EliminarSalidaKardexDesdePreventiva(int32_t idTratamiento, const QString& fecha, int32_t motivo,
                                                        double cantidad, int32_t cuenta)
{
    Trampa t(QStringLiteral("EliminarSalidaKardexDesdePreventiva"), QStringLiteral("CKardexSalida"));
    setIDElementoPreventiva(idTratamiento);
    const QDateTime dia = basFunciones::LeerFechaTexto(fecha);
    if (!dia.isValid())
        return true;
    QString guid;
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT GuidKardexSalida FROM SalidasKardex WHERE IDElemento = ? AND Fecha >= ? "
                                               "AND Fecha < ? AND IDMotivoSalidaKardex = ? AND (IDListaCuentasKardex = ? OR "
                                               "coalesce(IDListaCuentasKardex, 0) = 0) AND Cantidad = ? ORDER BY IDSalidaKardex DESC"),
                                {IDElemento, Fecha::crear(dia.date()), Fecha::crear(dia.date().addDays(1)), motivo, cuenta, cantidad});
            guid = m_bd->Eof() ? QString() : m_bd->valor(QStringLiteral("GuidKardexSalida")).toString();
            m_bd->CloseRecordset();
        }))
        return false;
    if (guid.isEmpty())
        return true;
    return t.paso(2, [&] {
        basFunciones::RegistrarEliminado(TablaSalidasKardex, guid, 0);
        m_bd->Execute(QStringLiteral("DELETE FROM SalidasKardex WHERE GuidKardexSalida = ?"), {guid});
    }) && t.fallos() == 0;
}

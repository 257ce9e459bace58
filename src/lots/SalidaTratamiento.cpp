#include "lots/SalidaTratamiento.h"

#include "common/RegistroEliminado.h"
#include "data/ConexionesAbiertas.h"
#include "inventory/CKardexSalida.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"

namespace SalidaTratamiento {

namespace {
// The synchronisation number of `SalidasKardex`.
constexpr int TablaSalidasKardex = 55;
const QString Fin = QStringLiteral("\r\n");
} // namespace

void cargar(CKardexSalida& salida, int32_t idSalida)
{
    if (idSalida <= 0)
        return;
    const auto rs = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT Fecha FROM SalidasKardex WHERE IDSalidaKardex = ?"),
                                                             {idSalida});
    if (rs->Eof())
        return;
    salida.IDSalidaKardex = idSalida;
    salida.Fecha = rs->valor(0).sinValor() ? QString() : rs->valor(0).toString();
}

QString procesar(const QString& errorRegistro, CKardexSalida& salida, int32_t idTratamiento, const QString& fecha, int motivo,
                 double cantidad, int32_t cuenta, int32_t idAnimal, const QString& usuario)
{
    QString mensaje = errorRegistro;
    // The stock is checked in any case, so that every reason is told at once.
    salida.setIDElementoPreventiva(idTratamiento);
    if (!salida.ValidarSalidaEnFecha(cantidad, salida.IDElemento, fecha))
        mensaje += salida.Error() + Fin;
    if (!mensaje.isEmpty())
        return mensaje;
    if (!salida.CrearSalidaKardexDesdePreventiva(idTratamiento, fecha, motivo, cantidad, cuenta, idAnimal, usuario))
        return salida.Error().isEmpty() ? QString::fromUtf8("No se pudo grabar la salida de kárdex del tratamiento.") : salida.Error();
    return {};
}

QString refusarEliminacion(CKardexSalida& salida)
{
    if (salida.EsModificable())
        return {};
    return QString::fromUtf8("La fecha de salida de kárdex ya está cerrada y no se puede eliminar.");
}

bool eliminar(int32_t idSalida, QString& error)
{
    if (idSalida <= 0)
        return true;
    try {
        const auto rs = ConexionesAbiertas::ado().abrirRecordset(
            QStringLiteral("SELECT GuidKardexSalida FROM SalidasKardex WHERE IDSalidaKardex = ?"), {idSalida});
        for (; !rs->Eof(); rs->MoveNext()) {
            QString guid = rs->valor(0).sinValor() ? QString() : rs->valor(0).toString();
            basFunciones::RegistrarEliminado(TablaSalidasKardex, guid, 0);
        }
        ConexionesAbiertas::ado().Execute(QStringLiteral("DELETE FROM SalidasKardex WHERE IDSalidaKardex = ?"), {idSalida});
        return true;
    } catch (const ErrorEjecucion& e) {
        error = e.descripcion();
        return false;
    }
}

} // namespace SalidaTratamiento

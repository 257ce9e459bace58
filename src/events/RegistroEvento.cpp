#include "events/RegistroEvento.h"

#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "lots/CLote.h"

namespace RegistroEvento {

bool escribir(const QString& procedimiento, const QString& objeto, const std::function<bool()>& escribir)
{
    AccionUsuario accion;
    Trampa t(procedimiento, objeto);
    bool aceptado = false;
    // An ignored failure leaves the step unfinished: what it wrote is undone and the save fails.
    const bool hecho = t.paso(1, [&] {
        aceptado = false;
        aceptado = escribir();
    });
    return hecho && aceptado && accion.confirmar(t, 2);
}

bool insertarYLeerClave(IDataBase& bd, const QString& insercion, const db::Parametros& valores, const QString& tabla,
                        const QString& columnaClave, int32_t& clave)
{
    if (!bd.Execute(insercion, valores))
        return false;
    bd.OpenRecordset("SELECT max(" + columnaClave + ") FROM " + tabla);
    clave = bd.Fields(0)->Value().toInt32();
    bd.CloseRecordset();
    return true;
}

QString loteInactivo(const CLote& lote, const QDate& dia)
{
    if (!dia.isValid() || !lote.Cerrado(dia))
        return {};
    return "El lote " + lote.Nombre + QString::fromUtf8(" está inactivo a la fecha ") + dia.toString("yyyy-MM-dd")
           + ".\r\n";
}

} // namespace RegistroEvento

#include "installations/MovimientoPastoreo.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "installations/ClavesInstalacion.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace MovimientoPastoreo {

namespace {


} // namespace

int32_t localizacionActual(int32_t id)
{
    auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT IDPotrero FROM Pastoreo WHERE FechaSalida IS NULL AND IDAnimal = ? "
                                                  "ORDER BY FechaEntrada DESC LIMIT 1"),
                                   {id});
    return rs->Eof() || rs->valor(0).sinValor() ? 0 : rs->valor(0).toInt32();
}

Resultado mover(const QString& clave, int32_t destino, const QDate& dia, Trampa& trampa)
{
    const int32_t id = ClavesInstalacion::IdDeOcupante(clave);
    const QDate entrada = ClavesInstalacion::EntradaDeOcupante(clave);
    if (entrada == dia)
        return Resultado::MismoDia;
    if (!entrada.isValid() || entrada > dia)
        return Resultado::EntradaPosterior;
    Resultado resultado = Resultado::Omitido;
    if (!trampa.paso([&] {
            resultado = Resultado::Omitido;
            if (localizacionActual(id) == destino) {
                resultado = Resultado::MismaInstalacion;
                return;
            }
            // The open stays that the move closes: none (the animal left after the day shown)
            // or one begun after the day (it moved since) would break the chain.
            auto abiertas = BaseFinca::dao().OpenRecordset(
                QStringLiteral("SELECT count(*), max(FechaEntrada) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL"),
                {id});
            const QDate ultima = abiertas->valor(1).sinValor() ? QDate() : abiertas->valor(1).toDate().date();
            if (abiertas->valor(0).toLong() == 0 || ultima > dia) {
                resultado = Resultado::EntradaPosterior;
                return;
            }
            if (ultima == dia) {
                resultado = Resultado::MismoDia;
                return;
            }
            AccionUsuario accion;
            BaseFinca::dao().Execute(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = ? WHERE IDAnimal = ? AND FechaSalida IS NULL"),
                           {Fecha::crear(dia), Fecha::ahora(), id}, db::BaseDatosDAO::dbFailOnError);
            BaseFinca::dao().Execute(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (?,?,?)"),
                           {destino, id, Fecha::crear(dia)}, db::BaseDatosDAO::dbFailOnError);
            accion.confirmar();
            resultado = Resultado::Movido;
        }))
        return Resultado::Detenido;
    return resultado;
}

} // namespace MovimientoPastoreo

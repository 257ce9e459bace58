// What the rest of the program asks of a female's farrowings: her last, next, projected and
// expected farrowing, the figures of one farrowing for the indicators, her days to conception
// and her abortions. Only reads.
#include "events/CParto.h"

#include "animals/CAnimal.h"
#include "animals/CSalidaAnimal.h"
#include "common/TextoNumerico.h"
#include "data/CParametrosVarios.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CCalorServicio.h"
#include "events/CDatoRepresentativoParto.h"
#include "events/CPalpacion.h"
#include "events/CSecado.h"
#include "events/DiaEvento.h"

#include <algorithm>

namespace {

const QString Objeto = QStringLiteral("CParto");

// One date of her farrowings that a statement selects (its first column); invalid when none.
QDate fechaDePartos(const QString& procedimiento, const QString& sql, const db::Parametros& valores)
{
    QDate fecha;
    Trampa t(procedimiento, Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset(sql, valores);
        if (!bd->Eof())
            fecha = DiaEvento::dia(bd->Fields(0)->Value().toString());
        bd->CloseRecordset();
    });
    return fecha;
}

// The date column of a stored query's row of the female; invalid when she has none.
QDate fechaDeConsulta(IDataBase& bd, const QString& consulta, const QString& columna, int32_t idAnimal)
{
    bd.OpenRecordset("SELECT " + columna + " FROM " + consulta + " WHERE IDAnimal = ? LIMIT 1", {idAnimal});
    const QDate fecha = bd.Eof() ? QDate() : DiaEvento::dia(bd.Fields(0)->Value().toString());
    bd.CloseRecordset();
    return fecha;
}

} // namespace

QDate CParto::ObtenerFechaUltimoParto(int32_t idAnimal, const QDate& fecha)
{
    return fechaDePartos("ObtenerFechaUltimoParto", "SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?",
                         {idAnimal, DiaEvento::hasta(fecha)});
}

QDate CParto::ObtenerFechaPartoPosteriorA(int32_t idAnimal, const QDate& fecha)
{
    return fechaDePartos("ObtenerFechaPartoPosteriorA",
                         "SELECT min(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha >= ?",
                         {idAnimal, DiaEvento::desde(fecha)});
}

QDate CParto::ObtenerFechaPartoProyectado(int32_t idAnimal, const QDate& fecha)
{
    CCalorServicio servicio;
    servicio.ObtenerUltimoServicio(idAnimal, DiaEvento::texto(fecha));
    if (servicio.IDAnimal == 0)
        return {};
    CPalpacion palpacion;
    palpacion.BuscarPalpacionEntreFechas(idAnimal, servicio.Fecha, DiaEvento::texto(fecha));
    if (palpacion.IDAnimal == 0 || palpacion.DiasGestacion <= 0)
        return {};
    return DiaEvento::dia(palpacion.FechaPartoEsperado);
}

CDatoRepresentativoParto CParto::ObtenerDatosRepresentativosParto(int32_t idAnimal, const QDate& fechaParto,
                                                                  const QDate& fechaProyeccion)
{
    CDatoRepresentativoParto dato;
    CParto parto;
    parto.BuscarUltimoParto(idAnimal, fechaParto);
    if (parto.idParto != 0) {
        dato.Fecha = DiaEvento::dia(parto.Fecha);
        dato.idParto = parto.idParto;
    }
    dato.FechaProximoParto = ObtenerFechaPartoPosteriorA(idAnimal, fechaParto);
    CSecado secado;
    dato.Secado = secado.ObtenerFechaSecadoPorFecha(idAnimal, dato.FechaProximoParto.isValid() ? dato.FechaProximoParto
                                                                                               : fechaProyeccion);
    CSalidaAnimal salida;
    salida.Init(idAnimal);
    const QDate dia = DiaEvento::dia(salida.Fecha);
    if (dia.isValid() && dia < fechaProyeccion)
        dato.FechaSalida = dia;
    return dato;
}

int32_t CParto::ObtenerDiasALaConcepcion(int32_t idAnimal, const QDate& fechaProyeccion)
{
    const auto animal = CAnimal::Predeterminado().BuscarAnimalCorto(idAnimal, false);
    if (!animal || animal->IDAnimal <= 0 || !animal->Sexo)
        return 0;
    const bool parida = ObtenerDatosRepresentativosParto(idAnimal, fechaProyeccion, fechaProyeccion).idParto != 0;
    int32_t dias = 0;
    Trampa t("ObtenerDiasALaConcepcion", Objeto);
    t.paso(1, [&] {
        dias = 0;
        auto bd = basFactories::ObtenerBaseDatos(1);
        const QDate concepcion = fechaDeConsulta(*bd, "sb_FechaConcepcion", "FechaConcepcion", idAnimal);
        if (!concepcion.isValid())
            return;
        if (!parida) {
            // A gilt: from the day she became fit for breeding, never a negative count.
            const QDate apta = fechaDeConsulta(*bd, "sb_FechaApta", "FechaApta", idAnimal);
            if (apta.isValid())
                dias = static_cast<int32_t>(std::max<qint64>(0, apta.daysTo(concepcion)));
            return;
        }
        const QDate ultimo = fechaDeConsulta(*bd, "sb_UltimoParto", "FechaUltimoParto", idAnimal);
        if (ultimo.isValid())
            dias = static_cast<int32_t>(ultimo.daysTo(concepcion));
    });
    return dias;
}

int32_t CParto::ObtenerCantidadAbortosVida(int32_t idAnimal, const QDate& fecha)
{
    int32_t cuantos = 0;
    Trampa t("ObtenerCantidadAbortosVida", Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT count(*) FROM Abortos WHERE IDAnimal = ? AND Fecha < ?",
                          {idAnimal, DiaEvento::hasta(fecha)});
        cuantos = static_cast<int32_t>(bd->Fields(0)->Value().toLong());
        bd->CloseRecordset();
    });
    return cuantos;
}

QDate CParto::CalculaFechaParto(const QDate& fecha, int32_t diasGestacion)
{
    const QString duracion = CParametrosVarios::Instancia()->DiasGestacion().trimmed();
    if (!TextoNumerico::esNumerico(duracion))
        return {};
    return fecha.addDays(static_cast<qint64>(DiaEvento::entero(duracion)) - diasGestacion);
}

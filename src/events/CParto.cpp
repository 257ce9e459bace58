#include "events/CParto.h"

#include "data/CParametrosVarios.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CCalorServicio.h"
#include "events/CPalpacion.h"
#include "events/DiaEvento.h"

namespace {
const QString Objeto = QStringLiteral("CPARTOS");
}

bool CParto::CrearPartoCero()
{
    Trampa t("CrearPartoCero", Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    // A row the file refuses is reported, not passed over: the female would be left without
    // the row every female carries while her save counted as done.
    // The answer is that of the last attempt: a failure mended by a retry is no failure.
    bool hecho = false;
    t.paso(1, [&] {
        hecho = false;
        bd->OpenRecordset("SELECT IDAnimal FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {IDAnimal});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe)
            basDatos::EjecutarEnAccion(*bd, "INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {IDAnimal});
        hecho = true;
    });
    return hecho;
}

void CParto::BuscarUltimoParto(int32_t idHembra, const QDate& fecha)
{
    Trampa t("BuscarUltimoParto", Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT IDAnimal, IDParto, Fecha FROM Partos WHERE IDAnimal = ? AND Fecha < ? "
                          "ORDER BY IDParto DESC LIMIT 1",
                          {idHembra, DiaEvento::hasta(fecha)});
        if (!bd->Eof()) {
            IDAnimal = bd->valor("IDAnimal").toInt32();
            idParto = bd->valor("IDParto").toInt32();
            Fecha = bd->valor("Fecha").toString();
        }
        bd->CloseRecordset();
    });
}

QDate CParto::ObtenerFechaUltimoParto(int32_t idAnimal, const QDate& fecha)
{
    QDate ultimo;
    Trampa t("ObtenerFechaUltimoParto", Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?",
                          {idAnimal, DiaEvento::hasta(fecha)});
        if (!bd->Eof())
            ultimo = DiaEvento::dia(bd->Fields(0)->Value().toString());
        bd->CloseRecordset();
    });
    return ultimo;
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

QDate CParto::CalculaFechaParto(const QDate& fecha, int32_t diasGestacion)
{
    const int duracion = DiaEvento::entero(CParametrosVarios::Instancia()->DiasGestacion());
    return fecha.addDays(static_cast<qint64>(duracion) - diasGestacion);
}

// The litter record: loading, storing and opening one row of `Camada`.
#include "events/CCamada.h"

#include "common/TextoNumerico.h"
#include "data/CParametrosVarios.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CCAMADA");
const QString Columnas = QStringLiteral("IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, "
                                        "PesoAlNacer, FechaCamada, IDPadre, Modificado, Creado, GuidCamada");

// A date text as a statement value: Null when empty; a text that is no date raises 13.
Variant diaOpcional(const QString& texto)
{
    return texto.trimmed().isEmpty() ? Variant::null() : DiaEvento::valorDia(texto);
}

} // namespace

void CCamada::CargarPropiedades(IDataBase& bd)
{
    if (bd.Eof())
        return;
    using basFunciones::CargarPropiedad;
    CargarPropiedad(IDCamada, bd, "IDCamada");
    CargarPropiedad(IDAnimal, bd, "IDAnimal");
    CargarPropiedad(idParto, bd, "IDParto");
    CargarPropiedad(nacidos, bd, "Nacidos");
    CargarPropiedad(Momias, bd, "Momias");
    CargarPropiedad(Mortinatos, bd, "Mortinatos");
    CargarPropiedad(NacidosVivos, bd, "NacidosVivos");
    CargarPropiedad(PesoAlNacer, bd, "PesoAlNacer");
    CargarPropiedad(FechaCamada, bd, "FechaCamada");
    CargarPropiedad(IDPadre, bd, "IDPadre");
    CargarPropiedad(Modificado, bd, "Modificado");
    CargarPropiedad(Creado, bd, "Creado");
    CargarPropiedad(GuidCamada, bd, "GuidCamada");
}

void CCamada::Init(int32_t idCamada)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT " + Columnas + " FROM Camada WHERE IDCamada = ?", {idCamada});
        CargarPropiedades(*bd);
        bd->CloseRecordset();
    });
}

bool CCamada::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const db::Parametros datos{IDAnimal,   idParto,      nacidos,     Momias,
                                   Mortinatos, NacidosVivos, PesoAlNacer, diaOpcional(FechaCamada),
                                   IDPadre};
        bd->OpenRecordset("SELECT IDCamada FROM Camada WHERE IDCamada = ?", {IDCamada});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe) {
            // A refused insert ends the save: the update must never fall on another litter's row.
            if (!RegistroEvento::insertarYLeerClave(
                    *bd,
                    "INSERT INTO Camada (IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, "
                    "PesoAlNacer, FechaCamada, IDPadre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    datos, "Camada", "IDCamada", IDCamada))
                return false;
        }
        db::Parametros valores = datos;
        valores.push_back(Fecha::ahora());
        valores.push_back(IDCamada);
        return bd->Execute("UPDATE Camada SET IDAnimal = ?, IDParto = ?, Nacidos = ?, Momias = ?, Mortinatos = ?, "
                           "NacidosVivos = ?, PesoAlNacer = ?, FechaCamada = ?, IDPadre = ?, Modificado = ? "
                           "WHERE IDCamada = ?",
                           valores);
    });
}

int32_t CCamada::CrearNuevaCamada()
{
    Trampa t("CrearNuevaCamada", Objeto);
    if (!t.paso(1, [&] {
            CParto parto;
            idParto = parto.BuscarIdPartoPorFecha(IDAnimal, DiaEvento::texto(DiaEvento::dia(FechaCamada)));
        }))
        return 0;
    // The farm's default piglet weight to two decimals; a missing or unreadable one leaves the
    // weight as it was.
    const CParametrosVarios parametros;
    const QString peso = parametros.PesoNacimientoLechones().trimmed();
    if (TextoNumerico::esNumerico(peso))
        PesoAlNacer = std::round(peso.toDouble() * 100.0) / 100.0;
    return Guardar() ? IDCamada : 0;
}

bool CCamada::TieneCamada(int32_t idHembra, const QDate& fecha)
{
    CParto parto;
    parto.BuscarUltimoParto(idHembra, fecha);
    return parto.idParto > 0;
}

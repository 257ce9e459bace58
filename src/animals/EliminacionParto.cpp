#include "animals/EliminacionParto.h"

#include "animals/BorradoSincronizado.h"
#include "animals/CAnimal.h"
#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"

namespace EliminacionParto {

namespace {

// The female's event tables whose rows are bounded by the parity's dates.
struct Evento {
    int numeroTabla;
    const char* columnaGuid;
    int paso;
};
constexpr Evento Eventos[] = {
    {19, "GuidCalorServicio", 5},
    {96, "GuidPalpacion", 6},
    {31, "GuidControlLechero", 7},
    {113, "GuidSecado", 8},
};

} // namespace

bool Eliminar(const Parto& p)
{
    if (p.parto < 1)
        return false;
    Trampa t(QStringLiteral("cmdBorrar_Click"), QStringLiteral("frmAnimal"));
    std::unique_ptr<IDataBase> lector;
    std::unique_ptr<IDataBase> bd;
    if (!t.paso(3, [&] {
            lector = basFactories::ObtenerBaseDatos(1);
            bd = basFactories::ObtenerBaseDatos(1);
        }))
        return false;
    AccionUsuario accion(*bd);
    const auto animal = [&](const Variant& id) {
        if (id.sinValor() || id.toDouble() == 0)
            return true;
        return CAnimal::Predeterminado().EliminarAnimal(id.toInt32());
    };

    // The offspring recorded on the farrowing row, then her piglets born that day.
    std::vector<Variant> animales;
    if (!t.paso(4, [&] {
            bd->OpenRecordset(QStringLiteral("SELECT IDCria, IDCria2 FROM Partos WHERE IDAnimal = ? AND IDParto = ?"), {p.hembra, p.parto});
            if (!bd->Eof()) {
                animales.push_back(bd->valor(QStringLiteral("IDCria")));
                animales.push_back(bd->valor(QStringLiteral("IDCria2")));
            }
            bd->CloseRecordset();
        }))
        return false;
    for (const Variant& id : animales)
        if (!animal(id))
            return false;
    if (p.fecha.isValid()) {
        std::vector<Variant> crias;
        if (!t.paso(4, [&] {
                bd->OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDMadre = ? AND Nacimiento >= ? AND Nacimiento < ?"),
                                  {p.hembra, DiaEvento::desde(p.fecha), DiaEvento::hasta(p.fecha)});
                for (; !bd->Eof(); bd->MoveNext())
                    crias.push_back(bd->valor(QStringLiteral("IDAnimal")));
                bd->CloseRecordset();
            }))
            return false;
        for (const Variant& id : crias)
            if (!animal(id))
                return false;

        // Her events from the farrowing day to the day before the next dated farrowing, which
        // begins the events of a later parity.
        QString condicion = QStringLiteral("IDAnimal = ? AND Fecha >= ?");
        db::Parametros valores{p.hembra, DiaEvento::desde(p.fecha)};
        Variant siguiente;
        if (!t.paso(4, [&] {
                siguiente = bd->Database()->valorEscalar(
                    QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto > ? AND Fecha IS NOT NULL "
                                   "ORDER BY Fecha LIMIT 1"),
                    {p.hembra, p.parto});
            }))
            return false;
        if (!siguiente.sinValor()) {
            condicion += QStringLiteral(" AND Fecha < ?");
            valores.push_back(DiaEvento::desde(siguiente.toDate().date()));
        }
        for (const Evento& e : Eventos) {
            t.setPaso(e.paso);
            if (!BorradoSincronizado::Par(t, *bd, e.numeroTabla, QString::fromLatin1(e.columnaGuid), condicion, valores))
                return false;
        }
    }
    t.setPaso(8);
    if (!p.idCamada.trimmed().isEmpty()
        && !BorradoSincronizado::Par(t, *bd, 21, QStringLiteral("GuidCamadaCria"), QStringLiteral("IDCamada = ?"),
                                     {p.idCamada.trimmed().toLongLong()}))
        return false;

    // The litters of the parity with what hangs on them.
    std::vector<int32_t> camadas;
    if (!t.paso(8, [&] {
            lector->OpenRecordset(QStringLiteral("SELECT IDCamada FROM Camada WHERE IDAnimal = ? AND IDParto = ?"), {p.hembra, p.parto});
            for (; !lector->Eof(); lector->MoveNext())
                camadas.push_back(lector->valor(QStringLiteral("IDCamada")).toInt32());
            lector->CloseRecordset();
        }))
        return false;
    const QString deSusAtetes = QStringLiteral("(IDAnimalEntrega = ? AND IDCamadaEntrega = ?) OR (IDAnimalRecibe = ? AND IDCamadaRecibe = ?)");
    for (int32_t c : camadas) {
        const db::Parametros hembraCamada{p.hembra, c};
        const db::Parametros atetes{p.hembra, c, p.hembra, c};
        t.setPaso(9);
        if (!BorradoSincronizado::Par(t, *bd, 22, QStringLiteral("GuidDesteteCamada"), QStringLiteral("IDAnimal = ? AND IDCamada = ?"),
                                      hembraCamada))
            return false;
        t.setPaso(10);
        if (!BorradoSincronizado::Par(t, *bd, 23, QStringLiteral("GuidMuerteCamada"), QStringLiteral("IDAnimal = ? AND IDCamada = ?"),
                                      hembraCamada))
            return false;
        t.setPaso(13);
        if (!BorradoSincronizado::Par(t, *bd, 17, QStringLiteral("GuidAteteCria"),
                                      QStringLiteral("IDAtete IN (SELECT IDAtete FROM Atetes WHERE ") + deSusAtetes + QStringLiteral(")"),
                                      atetes))
            return false;
        t.setPaso(11);
        if (!BorradoSincronizado::Par(t, *bd, 16, QStringLiteral("GuidAtete"), deSusAtetes, atetes))
            return false;
        t.setPaso(12);
        if (!BorradoSincronizado::Par(t, *bd, 24, QStringLiteral("GuidRazaCamada"), QStringLiteral("IDCamada = ?"), {c}))
            return false;
        t.setPaso(15);
        if (!BorradoSincronizado::Par(t, *bd, 21, QStringLiteral("GuidCamadaCria"), QStringLiteral("IDCamada = ?"), {c}))
            return false;
    }

    // The parity's own rows.
    const db::Parametros fila{p.hembra, p.parto};
    t.setPaso(15);
    if (!BorradoSincronizado::Par(t, *bd, 20, QStringLiteral("GuidCamada"), QStringLiteral("IDAnimal = ? AND IDParto = ?"), fila))
        return false;
    t.setPaso(16);
    if (!BorradoSincronizado::Par(t, *bd, 97, QStringLiteral("GuidParto"), QStringLiteral("IDAnimal = ? AND IDParto = ?"), fila))
        return false;
    return accion.confirmar(t, 16);
}

} // namespace EliminacionParto

// The animal attributes of the selection: the stay in a group at the projection date, whether a
// female is lactating or dry, and the look-up of an animal by name.
#include "listings/criterios/Emparejadores.h"

#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/ConexionListados.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

namespace criterios {

namespace {

const QString Objeto = QStringLiteral("CPersonalizado");

// The members (animals, or lots on a fattening farm) of the named group on the projection day: a
// stay that begins that day counts, one that ends that day does not. No group of that name: none.
SeleccionCriterios::Conjunto enGrupo(const QString& valor, int)
{
    const int32_t grupo =
        primerId(QStringLiteral("SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ? ORDER BY IDGrupo LIMIT 1"), {valor});
    if (grupo == 0)
        return {};
    const QDate siguiente = diaSiguiente(CFechasListados::Instancia().Proyeccion());
    return {QStringLiteral("SELECT g.IDAnimal FROM %1 i JOIN Grupos g ON g.IDAnimal = i.IDAnimal WHERE g.IDGrupo = ? "
                           "AND g.FechaEntrada < ? AND (g.FechaSalida IS NULL OR g.FechaSalida >= ?)"),
            {grupo, siguiente, siguiente}};
}

} // namespace

void registrarEmparejadoresAnimal()
{
    SeleccionCriterios::registrarEmparejador(QStringLiteral("LocalizaAnimalEnGrupo"),
                                             SeleccionCriterios::EmparejadorConjunto(enGrupo));
}

QString CalculaLactanteSeca(int32_t id, int)
{
    Trampa t(QStringLiteral("CalculaLactanteSeca"), Objeto);
    QString valor;
    bool sigue = true;
    t.paso(1, [&] {
        const Variant sexo =
            ConexionListados::finca().valorEscalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
        if (!sexo.sinValor() && sexo.toLong() == 0) {
            valor = QStringLiteral("&nbsp;");
            sigue = false;
        }
    });
    if (!sigue || t.salio())
        return valor;
    QDateTime proyeccion;
    if (!t.paso(1, [&] { proyeccion = CFechasListados::Instancia().Proyeccion(); }) || !proyeccion.isValid())
        return valor;
    const QDate dia = proyeccion.date();
    t.paso(1, [&] {
        db::Conexion& c = ConexionListados::finca();
        // The last farrowing strictly before the projection day.
        const Variant ultimo = c.valorEscalar(
            QStringLiteral("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND Fecha < ?"),
            {id, dia});
        if (ultimo.sinValor()) {
            valor = QStringLiteral("-");
            return;
        }
        const QDate parto = Fecha::desdeTexto(ultimo.toString()).date();
        // A dry-off from that farrowing's day to the projection day, both included.
        const bool seca = c.valorEscalar(QStringLiteral("SELECT count(*) FROM Secado WHERE IDAnimal = ? AND Fecha >= ? "
                                                        "AND Fecha < ?"),
                                         {id, parto, dia.addDays(1)})
                              .toLong()
                          > 0;
        valor = seca ? QStringLiteral("Seca") : QStringLiteral("Lactante");
    });
    return valor;
}

int32_t IdentificacionAnimal(const QString& nombre)
{
    Trampa t(QStringLiteral("IdentificacionAnimal"), Objeto);
    int32_t id = 0;
    t.paso(0, [&] {
        id = primerId(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? ORDER BY rowid LIMIT 1"), {nombre});
    });
    return id;
}

} // namespace criterios

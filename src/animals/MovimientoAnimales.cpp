#include "animals/MovimientoAnimales.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "installations/PastoreoAnimal.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <functional>

namespace MovimientoAnimales {

namespace {

db::Conexion& finca()
{
    return *gBaseDatos->conexion();
}

Variant diaSQL(const QDate& d)
{
    return Variant(Fecha::crear(d));
}

bool paso(Trampa& t, const std::function<void()>& cuerpo)
{
    return t.paso(cuerpo) && t.fallos() == 0;
}

} // namespace

bool EscribirSalida(const FilaMovimiento& fila, Trampa& t)
{
    db::Conexion& c = finca();
    const Variant dia = diaSQL(fila.fecha);
    if (!paso(t, [&] {
            c.ejecutar("UPDATE Animales SET Presente = 0, Fechadesalida = ?, MotivoSalida = ?, Destino = ?, ValorSalida = ?, "
                       "Modificado = ? WHERE IDAnimal = ?",
                       {dia, fila.idLista, fila.destino, DiaEvento::numero(fila.valor), Fecha::ahora(), fila.idAnimal});
        }))
        return false;
    if (!paso(t, [&] { PastoreoAnimal::CerrarAbiertos(c, fila.idAnimal, fila.fecha); }))
        return false;
    if (fila.peso.trimmed().isEmpty())
        return true;
    // A weighing of that day takes the weight; without one the weight is a new weighing.
    return paso(t, [&] {
        const Variant desde = DiaEvento::desde(fila.fecha), hasta = DiaEvento::hasta(fila.fecha);
        const double peso = DiaEvento::numero(fila.peso);
        const int cambiados = c.ejecutar("UPDATE Pesajes SET Peso = ?, Modificado = ? WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                                         {peso, Fecha::ahora(), fila.idAnimal, desde, hasta});
        if (cambiados == 0)
            c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {fila.idAnimal, dia, peso});
    });
}

bool EscribirReingreso(const FilaMovimiento& fila, Trampa& t)
{
    db::Conexion& c = finca();
    const Variant dia = diaSQL(fila.fecha);
    if (!paso(t, [&] {
            c.ejecutar("UPDATE Animales SET Presente = -1, Fechadesalida = NULL, MotivoSalida = 0, Destino = NULL, "
                       "ValorSalida = 0, FechaIngresoGranja = ?, ValorIngreso = ?, Origen = ?, Motivodeingreso = ?, "
                       "Modificado = ? WHERE IDAnimal = ?",
                       {dia, DiaEvento::numero(fila.valor), fila.idLista, MotivoIngresoReingreso, Fecha::ahora(),
                        fila.idAnimal});
        }))
        return false;
    if (!paso(t, [&] { PastoreoAnimal::Abrir(c, PotreroReingreso, fila.idAnimal, fila.fecha); }))
        return false;
    if (fila.peso.trimmed().isEmpty())
        return true;
    return paso(t, [&] {
        c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)",
                   {fila.idAnimal, dia, DiaEvento::numero(fila.peso)});
    });
}

Variant PesoDelDia(int32_t idAnimal, const QDate& dia)
{
    return finca().valorEscalar("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? LIMIT 1",
                                {idAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
}

Variant ValorSalida(int32_t idAnimal)
{
    return finca().valorEscalar("SELECT ValorSalida FROM Animales WHERE IDAnimal = ?", {idAnimal});
}

Variant ValorIngreso(int32_t idAnimal)
{
    return finca().valorEscalar("SELECT ValorIngreso FROM Animales WHERE IDAnimal = ?", {idAnimal});
}

QDate FechaIngreso(int32_t idAnimal)
{
    const Variant v = finca().valorEscalar("SELECT FechaIngresoGranja FROM Animales WHERE IDAnimal = ?", {idAnimal});
    return v.sinValor() ? QDate() : DiaEvento::dia(v.toString());
}

} // namespace MovimientoAnimales

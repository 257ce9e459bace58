#include "animals/RevisionMovimiento.h"

#include "data/ConexionFinca.h"
#include "events/DiaEvento.h"
#include "platform/db/Conexion.h"

namespace RevisionMovimiento {

namespace {

QString dd(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate diaDe(const Variant& v)
{
    return v.sinValor() ? QDate() : DiaEvento::dia(v.toString());
}

struct Animal {
    bool existe = false;
    QString nombre;
    bool presente = false;
    QDate nacimiento;
    QDate ingreso;
    QDate salida;
};

Animal leer(int32_t idAnimal)
{
    Animal a;
    const db::Resultado r = gBaseDatos->conexion()->consultar(
        "SELECT Nombre, Presente, Nacimiento, FechaIngresoGranja, Fechadesalida FROM Animales WHERE IDAnimal = ?", {idAnimal});
    if (r.filas.empty())
        return a;
    const auto& f = r.filas.front();
    a.existe = true;
    a.nombre = f[0].sinValor() ? QString() : f[0].toString();
    a.presente = !f[1].sinValor() && f[1].toBool();
    a.nacimiento = diaDe(f[2]);
    a.ingreso = diaDe(f[3]);
    a.salida = diaDe(f[4]);
    return a;
}

} // namespace

QDate UltimoEvento(int32_t idAnimal)
{
    // On a farm worked by lots the stays, weighings and treatments also hold lots under the same
    // numbers: there an animal is judged by its own records alone.
    const bool porLotes = gModoFinca == 1;
    QString sql = QStringLiteral(
        "SELECT max(d) FROM ("
        "SELECT Fecha AS d FROM CaloresServicios WHERE IDAnimal = ?1 OR IDToro = ?1 "
        "UNION ALL SELECT Fecha FROM Palpaciones WHERE IDAnimal = ?1 "
        "UNION ALL SELECT Fecha FROM Partos WHERE IDAnimal = ?1 "
        "UNION ALL SELECT FechaDestete FROM DesteteCamada WHERE IDAnimal = ?1 "
        "UNION ALL SELECT FechaAtete FROM Atetes WHERE IDAnimalEntrega = ?1 OR IDAnimalRecibe = ?1 "
        "UNION ALL SELECT Fecha FROM CondicionCorporal WHERE IDAnimal = ?1 "
        "UNION ALL SELECT Fecha FROM ControlLechero WHERE IDAnimal = ?1 "
        "UNION ALL SELECT Fecha FROM Secado WHERE IDAnimal = ?1 ");
    if (!porLotes)
        sql += QStringLiteral("UNION ALL SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = ?1 "
                              "UNION ALL SELECT Fecha FROM Pesajes WHERE IDAnimal = ?1 "
                              "UNION ALL SELECT Fecha FROM Curativa WHERE IDAnimal = ?1 "
                              "UNION ALL SELECT Fecha FROM PreventivaAplicada WHERE IDAnimal = ?1 ");
    sql += QStringLiteral(")");
    return diaDe(gBaseDatos->conexion()->valorEscalar(sql, {idAnimal}));
}

QString Salida(int32_t idAnimal, const QDate& dia)
{
    const Animal a = leer(idAnimal);
    if (!a.existe)
        return QStringLiteral("No hay un animal seleccionado.");
    if (!a.presente)
        return "El animal " + a.nombre + QString::fromUtf8(" ya salió de la finca.");
    if (a.nacimiento.isValid() && dia < a.nacimiento)
        return "La fecha de salida es anterior al nacimiento del animal " + a.nombre + ".";
    if (a.ingreso.isValid() && dia < a.ingreso)
        return "La fecha de salida es anterior a la de ingreso del animal " + a.nombre + ".";
    const QDate ultimo = UltimoEvento(idAnimal);
    if (ultimo.isValid() && dia < ultimo)
        return QString::fromUtf8("La fecha de salida es anterior al último evento del animal ") + a.nombre + " (" +
               dd(ultimo) + ").";
    return {};
}

QString Reingreso(int32_t idAnimal, const QDate& dia)
{
    const Animal a = leer(idAnimal);
    if (!a.existe)
        return QStringLiteral("No hay un animal seleccionado.");
    if (a.presente)
        return "El animal " + a.nombre + QString::fromUtf8(" ya está presente en la finca.");
    if (a.salida.isValid() && dia < a.salida)
        return "La fecha de reingreso es anterior a la salida del animal " + a.nombre + " (" + dd(a.salida) + ").";
    return {};
}

} // namespace RevisionMovimiento

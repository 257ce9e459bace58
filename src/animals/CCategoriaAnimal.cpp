#include "animals/CCategoriaAnimal.h"

#include "animals/CAnimal.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CCategoriaAnimal");
constexpr double DiasPorMes = 30.416;
constexpr int LimiteEdad = 240;

enum Categoria : int { HembraLactante = 1, MachoLactante = 2, HembraCrecimiento1 = 3, MachoCrecimiento1 = 4,
                       Nulipara = 7, MachoCeba = 8, Cerda = 9, Reproductor = 10 };

db::Conexion& conexion()
{
    if (!gBaseDatos || !gBaseDatos->abierta())
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
    return *gBaseDatos->conexion();
}

} // namespace

struct CCategoriaAnimal::DatosAnimal {
    bool existe = false;
    bool reproductor = false;
    Variant nacimiento = Variant::null();
    Variant salida = Variant::null();
    Variant destete = Variant::null();
};

int CCategoriaAnimal::MesesCategoria(const QDateTime& desde, const QDateTime& hasta)
{
    const double dias = static_cast<double>(Fecha::normalizar(desde).secsTo(Fecha::normalizar(hasta))) / 86400.0;
    const double meses = std::floor(dias / DiasPorMes);
    if (meses > 32767 || meses < -32768)
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return static_cast<int>(meses);
}

CCategoriaAnimal::DatosAnimal CCategoriaAnimal::leerAnimal()
{
    DatosAnimal d;
    const db::Resultado r = conexion().consultar(
        "SELECT Sexo, Rep, Nacimiento, Fechadesalida, FechaDestete FROM Animales WHERE IDAnimal = ?", {IDAnimal});
    if (r.filas.empty())
        return d;
    const auto& f = r.filas.front();
    d.existe = true;
    const bool macho = !f[0].esNull() && !f[0].toBool();
    d.reproductor = macho && !f[1].esNull() && f[1].toBool();
    d.nacimiento = f[2];
    d.salida = f[3];
    d.destete = f[4];
    return d;
}

int CCategoriaAnimal::buscarPorEdad(int edad, QString* nombre)
{
    const db::Resultado r = conexion().consultar(
        "SELECT IDCategoria, Nombre FROM Categorias WHERE Sexo = ? AND Maxima > ? AND Maxima < ? ORDER BY Maxima LIMIT 1",
        {static_cast<int>(Sexo), edad, LimiteEdad});
    if (r.filas.empty())
        return 0;
    if (nombre)
        *nombre = r.filas.front()[1].toString();
    return r.filas.front()[0].toInt32();
}

bool CCategoriaAnimal::tieneParto(const QDateTime* antesDe)
{
    if (antesDe)
        return conexion()
                   .valorEscalar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto > 0 AND Fecha < ?",
                                 {IDAnimal, *antesDe})
                   .toLong() > 0;
    return conexion().valorEscalar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto > 0", {IDAnimal}).toLong() > 0;
}

int32_t CCategoriaAnimal::CalculaCategoriaAnimal(const QDateTime& fechaDada, int32_t idAnimal, bool esHembra)
{
    // Compared by its wall-clock reading with the stored dates, whatever zone it came in.
    const QDateTime fecha = Fecha::normalizar(fechaDada);
    int32_t resultado = 0;
    Trampa t("CalculaCategoriaAnimal", Objeto);
    IDAnimal = idAnimal;
    Sexo = esHembra ? -1 : 0;
    DatosAnimal d;
    int edad = 0;
    if (!t.paso(2, [&] { d = leerAnimal(); }))
        return resultado;
    if (d.existe) {
        if (!t.paso(d.salida.esNull() ? 4 : 3, [&] {
                if (!d.salida.esNull() && d.salida.toDate() < fecha) {
                    edad = MesesCategoria(d.nacimiento.toDate(), d.salida.toDate());
                    if (edad < 0)
                        edad = 1;
                } else {
                    edad = MesesCategoria(d.nacimiento.toDate(), fecha);
                }
            }))
            return resultado;
    }
    if (!t.paso(5, [&] { resultado = buscarPorEdad(edad, nullptr); }))
        return resultado;
    if (resultado == 0 && IDAnimal != 0) {
        if (!t.paso(Sexo == -1 ? 9 : 12, [&] {
                if (Sexo == -1)
                    resultado = tieneParto(&fecha) ? Cerda : Nulipara;
                else
                    resultado = d.reproductor ? Reproductor : MachoCeba;
            }))
            return resultado;
    }
    // A weaning dated on the day itself does not count yet.
    const bool destetado = !d.destete.esNull() && d.destete.toDate() < fecha;
    if (resultado == HembraLactante && destetado)
        resultado = HembraCrecimiento1;
    else if (resultado == MachoLactante && destetado)
        resultado = MachoCrecimiento1;
    return resultado;
}

int32_t CCategoriaAnimal::ObtenerCategoriaAnimal(const CAnimal& animal, const QDateTime& fecha)
{
    return CalculaCategoriaAnimal(fecha, static_cast<int32_t>(std::lround(animal.IDAnimal)), animal.Sexo);
}

QString CCategoriaAnimal::CalculaNombreCategoria(const QDateTime& fecha)
{
    QString nombre;
    Trampa t("CalculaNombreCategoria", Objeto);
    DatosAnimal d;
    int edad = 0;
    int id = 0;
    if (!t.paso(2, [&] { d = leerAnimal(); }))
        return nombre;
    if (d.existe) {
        // The name follows the age at the exit whatever the date.
        if (!t.paso(d.salida.esNull() ? 4 : 3, [&] {
                edad = MesesCategoria(d.nacimiento.toDate(), d.salida.esNull() ? fecha : d.salida.toDate());
            }))
            return nombre;
    }
    if (!t.paso(5, [&] { id = buscarPorEdad(edad, &nombre); }))
        return nombre;
    if (id == 0 && IDAnimal != 0) {
        t.paso(Sexo == -1 ? 9 : 12, [&] {
            id = Sexo == -1 ? (tieneParto(nullptr) ? Cerda : Nulipara) : MachoCeba;
            nombre = BuscarNombreCategoria(static_cast<int16_t>(id));
        });
    }
    if (!d.destete.esNull() && (id == HembraLactante || id == MachoLactante))
        nombre = BuscarNombreCategoria(id == HembraLactante ? HembraCrecimiento1 : MachoCrecimiento1);
    return nombre;
}

int16_t CCategoriaAnimal::CalculaCategoria(const QDateTime& nacimiento)
{
    int16_t id = 0;
    Trampa t("CalculaCategoria", Objeto);
    DatosAnimal d;
    int edad = 0;
    if (!t.paso(2, [&] { d = leerAnimal(); }))
        return id;
    if (!t.paso(d.salida.esNull() ? 4 : 3, [&] { edad = MesesCategoria(nacimiento, d.salida.esNull() ? Fecha::hoy() : d.salida.toDate()); }))
        return id;
    if (!t.paso(5, [&] { id = static_cast<int16_t>(buscarPorEdad(edad, nullptr)); }))
        return id;
    if (id == 0 && IDAnimal != 0) {
        if (!t.paso(Sexo == -1 ? 9 : 12, [&] { id = Sexo == -1 ? (tieneParto(nullptr) ? Cerda : Nulipara) : MachoCeba; }))
            return id;
    }
    if (!d.destete.esNull() && id == HembraLactante)
        id = HembraCrecimiento1;
    else if (!d.destete.esNull() && id == MachoLactante)
        id = MachoCrecimiento1;
    return id;
}

QString CCategoriaAnimal::BuscarNombreCategoria(int16_t idCategoria)
{
    QString nombre = QStringLiteral("-1");
    Trampa t("BuscarNombreCategoria", Objeto);
    t.paso(0, [&] {
        const Variant v = conexion().valorEscalar("SELECT Etiqueta FROM Categorias WHERE IDCategoria = ?", {idCategoria});
        if (!v.esNull())
            nombre = v.toString();
    });
    return nombre;
}

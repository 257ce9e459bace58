// An animal's age in days and months, its value for a month and its category at a date.
#include "animals/CAnimal.h"

#include "animals/CCategoriaAnimal.h"
#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CAnimal");
constexpr double DiasPorMes = 30.416;

// Rounds half to even into the 16-bit range of the ages; beyond it is an overflow.
int redondearEdad(double valor)
{
    const double r = std::nearbyint(valor);
    if (r > 32767 || r < -32768)
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return static_cast<int>(r);
}

} // namespace

namespace {

// Age in days at a date, rounded half to even; -1 when born on or after the date. Raises 13
// when the record has no birth date.
int diasDeEdad(const QDate& fechaNacimiento, const QDateTime& fecha)
{
    const QDateTime nacimiento = Fecha::crear(fechaNacimiento);
    const QDateTime f = Fecha::normalizar(fecha);
    if (nacimiento >= f)
        return -1;
    return redondearEdad(static_cast<double>(nacimiento.secsTo(f)) / 86400.0);
}

} // namespace

int CAnimal::EdadAnimalDias(const QDateTime& fecha)
{
    int edad = 0;
    Trampa t("EdadAnimalDias", Objeto);
    t.paso(1, [&] { edad = diasDeEdad(FechaNacimiento(), fecha); });
    return edad;
}

int CAnimal::EdadAnimal(const QDateTime& fecha)
{
    int edad = 0;
    Trampa t("EdadAnimal", Objeto);
    t.paso(1, [&] {
        const int dias = diasDeEdad(FechaNacimiento(), fecha);
        edad = dias < 0 ? -1 : redondearEdad(dias / DiasPorMes);
    });
    return edad;
}

double CAnimal::BuscarValorAnimal(const QDateTime& fecha)
{
    double valor = 0;
    Trampa t("ValorAnimal", Objeto);
    const QDate dia = Fecha::normalizar(fecha).date();
    const QDate inicioMes(dia.year(), dia.month(), 1);
    auto bd = basFactories::ObtenerBaseDatos(1);
    bool hallado = false;
    auto consultar = [&](const QString& sql, const db::Parametros& parametros) {
        bd->OpenRecordset(sql, parametros);
        if (!bd->Eof()) {
            valor = bd->Fields(0)->Value().toDouble();
            hallado = true;
        }
        bd->CloseRecordset();
    };
    if (!t.paso(1, [&] {
            consultar("SELECT ValorIngreso FROM Animales WHERE IDAnimal = ? AND FechaIngresoGranja >= ? AND "
                      "FechaIngresoGranja < ? AND ValorIngreso > 0",
                      {IDAnimal, inicioMes, inicioMes.addMonths(1)});
        }) || hallado)
        return valor;
    if (!t.paso(2, [&] {
            consultar("SELECT ValorActual FROM Animales WHERE IDAnimal = ? AND ValorActual > 0", {IDAnimal});
        }) || hallado)
        return valor;
    if (!t.paso(3, [&] {
            consultar("SELECT coalesce(Valor, 0) FROM AnimalValorizacion WHERE IDAnimal = ? AND Anio = ? AND Mes = ?",
                      {IDAnimal, dia.year(), dia.month()});
        }) || hallado)
        return valor;
    t.paso(4, [&] {
        const int edad = std::max(0, EdadAnimal(fecha));
        const int sexo = Sexo ? -1 : 0;
        // Prices of the year before the date (a row dated exactly a year before does not count;
        // later rows do). addYears takes 29 February to 28 February.
        const QDateTime desde = Fecha::crear(dia.addYears(-1), Fecha::normalizar(fecha).time());
        consultar("SELECT Valor FROM ParamValor WHERE Sexo = ?1 AND Fecha > ?2 AND Edad = "
                  "(SELECT max(Edad) FROM ParamValor WHERE Sexo = ?1 AND Fecha > ?2 AND Edad <= ?3)",
                  {sexo, desde, edad});
    });
    return valor;
}

QString CAnimal::CategoriaAnimal(const QDateTime& fecha)
{
    QString nombre;
    Trampa t("CategoriaAnimal", Objeto);
    t.paso(1, [&] {
        CCategoriaAnimal categoria;
        categoria.IDAnimal = static_cast<int32_t>(std::lround(IDAnimal));
        categoria.Sexo = Sexo ? -1 : 0;
        nombre = categoria.CalculaNombreCategoria(fecha);
    });
    return nombre;
}

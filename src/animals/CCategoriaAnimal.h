// The category of an animal at a date: the age search over the category table first, then
// the reproductive history (farrowings for a female, the breeder flag for a male), then the
// weaning of a suckling animal.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

class CAnimal;

class CCategoriaAnimal {
public:
    int32_t IDAnimal = 0;
    int16_t Sexo = 0;  // -1 female, 0 male

    // Category id at a date for an animal and sex; 0 when none.
    int32_t CalculaCategoriaAnimal(const QDateTime& fecha, int32_t idAnimal, bool esHembra);
    int32_t ObtenerCategoriaAnimal(const CAnimal& animal, const QDateTime& fecha);
    // Name of the category of the animal in `IDAnimal` / `Sexo` at a date.
    QString CalculaNombreCategoria(const QDateTime& fecha);
    // Category id today, from the birth date passed in.
    int16_t CalculaCategoria(const QDateTime& nacimiento);

    // Age in months between two dates as the category rule counts it: days / 30.416, taken to
    // the next lower whole number.
    static int MesesCategoria(const QDateTime& desde, const QDateTime& hasta);

private:
    struct DatosAnimal;
    DatosAnimal leerAnimal();
    int buscarPorEdad(int edad, QString* nombre);
    bool tieneParto(const QDateTime* antesDe);
    QString BuscarNombreCategoria(int16_t idCategoria);
};

// The places of the farm record: countries (`Paises`), their departments (`Departamentos`) and
// the municipalities numbered within each department (`Municipios`), read as pick-list
// entries, created from typed names, and the preparation that every opening of the farm
// window runs on the farm file (the country table, its seed rows, departments without a
// country, and the farm-record keys that older farm files lack).
#pragma once

#include <QString>
#include <vector>

namespace CatalogoLugares {

struct Entrada {
    QString texto;
    int id = 0;
};

// Makes `Paises` when the farm file lacks it, seeds four countries into an empty one, gives
// the departments without a country to the country with code "CO", and adds the farm-record
// rows "cboPais", "txtCodigoWeb", "txtLatitud" and "txtLongitud" where missing. All of it or
// nothing; failures go to the central error handler under "PrepararTablasFinca".
void PrepararTablasFinca();

// A country's pick-list text: the name, " (", the code, ")".
QString textoPais(const QString& nombre, const QString& codigo);
// The code a typed answer gives: its first two characters in upper case (empty for none).
QString codigoDeRespuesta(const QString& respuesta);

// Every country (text as above, id `IDPais`), in the order of their codes.
std::vector<Entrada> paises();
// Every department (all countries), or those of one country.
std::vector<Entrada> departamentos();
std::vector<Entrada> departamentosDe(int idPais);
// The municipalities of a department (id: the number within the department).
std::vector<Entrada> municipiosDe(int idDepartamento);

// Inserts a country; the database numbers it. Returns its pick-list text.
QString crearPais(const QString& nombre, const QString& codigo);
// Inserts a department of a country with the largest department id of the whole table plus
// one, and returns that id. The name is stored as given.
int crearDepartamento(const QString& nombre, int idPais);
// Inserts a municipality with the largest number within its department plus one, and returns
// that number.
int crearMunicipio(int idDepartamento, const QString& nombre);

} // namespace CatalogoLugares

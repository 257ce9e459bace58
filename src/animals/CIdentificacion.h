// The identifications of an animal: one row of `Identificacion` per animal (its name as an
// identification, ear tag, national and health numbers, DNA certificate, other). The farm's
// identification scheme names the column whose value is the animal's visible name.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace db {
class BaseDatosDAO;
class Recordset;
}

class CIdentificacion {
public:
    CIdentificacion();

    // The database the object reads and writes; the open farm file's when the object is made.
    std::shared_ptr<db::BaseDatosDAO> BaseDeDatos;
    int32_t IDIdentificacion = 0;
    int32_t IDAnimal = 0;
    QString Nombre;
    QString Orejera;
    QString IdentificacionNacional;
    QString IdentificacionSanitaria;
    QString CertificadoADN;
    QString Otra;
    QString Modificado;
    QString Creado;
    QString GuidIdentificacion;
    // Messages of the last validation or save, each followed by CR LF.
    QString Error;

    // Sets the animal and loads its row; without a row the other properties keep their values
    // (on a fresh object: an empty record with that number).
    void Init(int32_t idAnimal);
    // Copies the first row of the set into the properties (null numbers -1, null texts empty).
    void CargarPropiedades(db::Recordset& rs);
    // A column of the animal's row; empty when it has no row or no value there.
    QString ObtenerOrejeraPorIdAnimal(int32_t idAnimal);
    QString ObtenerNombrePorIdAnimal(int32_t idAnimal);
    // The animal of the first row bearing the name or ear tag; 0 when none.
    int32_t ObtenerIDAnimalPorNombre(const QString& nombre);
    int32_t ObtenerIDAnimalPorOrejera(const QString& orejera);
    // "El animal no existe." and CR LF for animal 0; empty otherwise.
    QString ValidarDatos() const;
    // Inserts the animal's row when it has none, then writes the six fixed identifications and
    // the stamp (the columns of types the farm added stay). False (with the message in
    // `Error`) for animal 0 or on a failure.
    bool Guardar();
    // Reload the row, change one identification, store; empty text on success, else `Error`.
    QString GrabarSiniiga(const QString& numeroNacional);
    QString GrabarSiniigaPorId(int32_t idAnimal, const QString& numeroNacional);
    QString GrabarNombreSP();
    QString GrabarNombre(const QString& nombre);
    QString GrabarNombrePorId(int32_t idAnimal, const QString& nombre);
    // Stores the row, then renews the animal's visible name from the column that the farm's
    // identification scheme names.
    void GrabarIdentificacionCompleta();
};

// A band of the sale price per kg of growing pigs by age in days (`PrecioVentaLechon`): the band
// holds its first age and the ages below its last. The class answers the price at an age (the
// farm's single price per kg when no band holds it), checks a band before the price grid writes
// it (refusing bands that cross another stored band), and loads and stores a band by key.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CPrecioVentaLechon {
public:
    // On the DAO side of the open farm file.
    CPrecioVentaLechon();
    ~CPrecioVentaLechon();

    // A new data-access object of the connection type (0 ADO, any other value DAO).
    void setTipoCon(int tipoConexion);
    void setDatabase(std::unique_ptr<IDataBase> bd);
    // The messages of the last `Validar`, each ended by a line break.
    const QString& Error() const { return m_error; }

    int32_t IDPrecioVentaLechon = 0;
    int32_t EdadInicial = 0;
    int32_t EdadFinal = 0;
    double Precio = 0;
    QString Modificado;
    QString Creado;
    QString GuidPrecioVentaLechon;

    // Loads the band with that key; with none the properties keep their values.
    void Init(int32_t id);
    // Inserts the band when its key is not stored (taking the new key), then updates it.
    bool Guardar();
    // The price per kg at an age in days (fractions allowed); the farm's price per kg
    // ("PrecioVentaKgCerdo") when no band holds the age, 0 when that is not a number either.
    double ObtenerPrecioVentaPorEdad(double edad);
    // Ages above 0 in order, a price above 0, and no crossing with another stored band.
    bool Validar();

private:
    void CargarPropiedades();

    std::unique_ptr<IDataBase> m_bd;
    QString m_error;
};

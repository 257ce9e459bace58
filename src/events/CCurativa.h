// A curative treatment given on a day to an animal for a diagnosis or, on a fattening farm, to a
// lot: one row of `Curativa`, identified by animal (or lot), diagnosis, treatment and day. It
// usually consumes a supply: the record carries the account charged and the supply exit made for
// it, which the supplies inventory checks and writes between validating and storing the record.
// The class also records the health events that follow from a farrowing, tells whether an
// embryonic reabsorption was recorded on a day, and lists the latest treatments up to a date.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class CLoginInterno;
class IDataBase;

class CCurativa {
public:
    CCurativa();
    ~CCurativa();
    CCurativa(CCurativa&&) noexcept;

    // Diagnoses that the records derived from reproductive events write by id.
    enum Diagnostico : int32_t { Aborto = 19, Momias = 20, Mortinatos = 21, ReabsorcionEmbrionaria = 23 };

    // 0 the ADO side, any other value the DAO side (the default).
    void setTipoConexion(int tipo);

    int32_t IDAnimal = 0;
    // A lot's treatment holds the lot in the same member.
    int32_t& IDLote() { return IDAnimal; }
    // True: an adult animal; false: a litter.
    bool TipoAnimal = false;
    int32_t IDDiagnostico = 0;
    QString Fecha;
    // The user's remarks; "+" on records made automatically.
    QString Tratamiento;
    // The quantity applied (currency: four decimals).
    double Valor = 0;
    QString Modificado;
    QString Creado;
    QString GuidCurativa;
    int32_t IDTratamiento = 0;
    int32_t IDListaCuentasKardex = 0;
    int32_t IDSalidaKardex = 0;
    // The messages of the last validation, one per line.
    QString Error;

    // `Valor` as a quantity: a value written is kept to four decimals (halves to even).
    double Cantidad() const { return Valor; }
    void setCantidad(double cantidad);

    // Loads the row with this key.
    void Init(int32_t idAnimal, int32_t idDiagnostico, int32_t idTratamiento, const QString& fecha);
    // Inserts the row of the key, or changes its other columns; validates nothing.
    bool Guardar();
    // True when the animal has an embryonic reabsorption recorded on the day.
    bool ObtenerReabsorcionEmbrionaria(int32_t idAnimal, const QString& fecha);
    // The health record of a farrowing's observation (4 abortion, 5 mummified, 6 stillborn
    // piglets), with the text "+"; false for any other code, which records nothing.
    bool IngresarCurativaPorTipoParto(int32_t codigoObservacion, const QString& fecha, int32_t idAnimal);
    bool IngresarCurativa(int32_t idDiagnostico, const QString& fecha, int32_t idAnimal);

    bool ValidarDatos();
    // The record's checks, then the internal login of the supplies inventory.
    bool Validar(std::shared_ptr<CLoginInterno>& login);
    // The checks of a lot's treatment, the login first.
    bool ValidarLote(std::shared_ptr<CLoginInterno>& login);

    // The latest `cantidad` treatments of an animal or lot on or before the date (every row that
    // shares the date of the last one kept), oldest first, with their diagnosis, treatment and
    // account descriptions, open on a new data-access object; none when the handler said leave.
    std::unique_ptr<IDataBase> ObtenerUltimasCurativasAnterioresA(int32_t idLote, const QDate& fecha, int cantidad,
                                                                  int tipoConexion);

private:
    void CargarPropiedades();
    // True when a row with the record's key is stored.
    bool existeIgual();

    std::unique_ptr<IDataBase> m_bd;
};

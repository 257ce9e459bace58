// One stay of an animal, or of a lot on a fattening farm, in an installation (table `Pastoreo`):
// from an entry day to an exit day, open (no exit day) while the animal is still there. The
// stays of one animal chain day to day: each begins on the day the previous one ended. The
// class finds stays by date, validates one against the chain and its installation, stores it
// (found again by its GUID), removes a lot's stays that end after a day, and keeps a lot's
// current stay in step with the lot's dates.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class IDataBase;
class Variant;

// What a stay needs of a lot: its id, its start and end dates as texts (no end while it is
// open) and the data-access object the lot works through.
struct LoteDePastoreo {
    int32_t IDLote = 0;
    QString FechaInicio;
    QString FechaFin;
    std::shared_ptr<IDataBase> Database;
};

class CPastoreo {
public:
    // A new stay has its own DAO data-access object over the open farm file.
    CPastoreo();
    ~CPastoreo();

    void setDatabase(std::shared_ptr<IDataBase> bd) { m_bd = std::move(bd); }
    std::shared_ptr<IDataBase> Database() const { return m_bd; }
    // The messages of the last validation, each followed by CR LF, or the failure text of the
    // last store or deletion.
    const QString& Error() const { return m_error; }

    int32_t IDPotrero = 0;
    // The animal, or the lot on a fattening farm.
    int32_t IDAnimal = 0;
    // Days as "dd/MM/yyyy" texts (a text in another date form is read as well); an empty exit
    // day is an open stay.
    QString FechaEntrada;
    QString FechaSalida;
    QString Modificado;
    QString Creado;
    // Empty until the stay is stored or loaded.
    QString GuidPastoreo;

    // The loaders take the first row of their query; with none the object keeps its values.
    // The stay of that installation, animal and entry day.
    void Init(int32_t idPotrero, int32_t idAnimal, const QDate& fechaEntrada);
    // The latest stay of the animal begun before the day, other than the one with `guid`; the
    // GUID is given back in its plain braced form.
    void ObtenerPastoreoAnteriorByFecha(int32_t idAnimal, const QDate& fecha, QString& guid);
    // The latest stay of the animal begun on or before the day.
    void ObtenerUltimoPastoreoByFecha(int32_t idAnimal, const QDate& fecha);
    // The earliest stay of the animal.
    void ObtenerPrimerPastoreo(int32_t idAnimal);
    // A new data-access object of the connection type (0 ADO, else DAO), which replaces the
    // object's own, open on every column of the lot's stays begun from the first day to the
    // second, oldest first.
    std::shared_ptr<IDataBase> ObtenerPastoreosEntreFechasPorLote(int32_t idLote, const QDate& desde, const QDate& hasta,
                                                                  int tipoConexion);
    // A new data-access object open on the `cantidad` latest stays of the lot begun by the day
    // (all of those that share the last one's entry day), oldest first: IDPotrero, IDAnimal,
    // FechaEntrada, FechaSalida and Potrero, the installation's own name.
    std::shared_ptr<IDataBase> ObtenerUltimosPastoreosAnterioresA(int32_t idLote, const QDate& fecha, int cantidad,
                                                                  int tipoConexion);
    // The stored composite name of the stay's installation; empty when it does not exist.
    QString ObtenerNombreLocalizacion();

    // Appends one message per broken rule: the dates, exit not before entry, the installation
    // exists and is active, the previous stay ended on this one's entry day, no entry after
    // today. True when none broke.
    bool Validar();
    // Inserts the stay under a new GUID when its GUID is not stored, then updates the row of
    // its GUID. Does not validate. False with the failure text when a statement failed.
    bool Guardar();
    // Removes, after their deletion records, the lot's stays whose exit day is after the day
    // (open stays stay).
    bool EliminarPastoreosPosterioresA(int32_t idLote, const QDate& fecha);
    // The lot's current stay made to follow the lot: its latest stay begun by today (an open
    // lot) or by its end day (a closed one), or a new one in the main installation from the
    // lot's start; its exit is the lot's end. Stored when it validates. Never raises: the
    // returned stay's `Error` tells what happened.
    static std::unique_ptr<CPastoreo> ObtenerOCrearPastoreoActual(const LoteDePastoreo& lote);

    // The day a date text holds (dd/MM/yyyy first, then the program's other forms).
    static QDate diaDeTexto(const QString& texto);
    static QString textoDeDia(const QDate& dia);

private:
    void CargarPropiedades();
    void cargarPrimera(const QString& procedimiento, const QString& sql, const std::vector<Variant>& parametros);

    std::shared_ptr<IDataBase> m_bd;
    QString m_error;
};

// The animal entity: one row of `Animales` (a sow, gilt, boar, piglet or semen straw) plus the
// values that live beside it (ear tag, breed composition, the first stay and parity of a new
// animal). Ids, money values and codes are numbers where -1 means none; dates are held as
// "dd/MM/yyyy" text, so reading a date that was never set fails with a type mismatch.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CIdentificacion;
class IDataBase;
namespace db {
class Recordset;
}

class CAnimal {
public:
    CAnimal();
    ~CAnimal();
    CAnimal(const CAnimal&) = delete;
    CAnimal& operator=(const CAnimal&) = delete;

    // Plain properties: a value and nothing else.
    QString Madre;
    QString Padre;
    Variant FechaSalidaTemp = Variant::null();
    double IDAnimal = -1;
    QString NombreAnimal;
    QString NombreFamiliar;
    QString Familia;
    bool Sexo = false;  // true = female
    bool EsPajilla = false;
    bool EsNuevoAnimal = true;
    double ValorIngreso = -1;
    double ValorActual = -1;
    double ValorSalida = -1;
    double idMotivoIngreso = -1;
    bool Presente = true;
    double IDMotivoSalida = -1;
    QString sFechaSalidaGranja;
    QString NumeroRegistro;
    QString sIngresoSistema;
    QString Puntaje;
    double IDPadre = -1;
    double IDMadre = -1;
    double idTipoDestete = -1;
    double idPosicionPrefijo = -1;
    double IdPosConsLetra = -1;
    double idPosicIdentif = -1;
    QString Comentarios;
    QString Criador;
    QString Color;
    QString NumeroAsociacionPadre;
    QString NumeroAsociacionMadre;
    bool EsReproductor = false;
    bool EsEmbrion = false;
    double IdMadreReceptora = -1;
    QString EdadEmbrion;
    bool EsCastrado = false;
    QString Microchip;
    QString PosicionTatuaje;
    QString NumeroParto;
    QString sFechaDestete;
    // Breed composition: breeds 1 to 4 at indexes 0 to 3.
    std::array<double, 4> IDRaza{-1, -1, -1, -1};
    std::array<double, 4> Num{0, 0, 0, 0};
    std::array<double, 4> Den{0, 0, 0, 0};

    // Properties with a rule.
    QString MensajeError() const { return m_mensajeError; }
    QString SexoNombre() const;
    // Presence from a text: "P" or "PRESENTE" in any case, blanks not trimmed.
    void setPresenteTexto(const QString& texto);
    // Lookups both ways; each runs one query, nothing is cached. `n` is the breed, 1 to 4.
    QString MotivoIngreso();
    void setMotivoIngreso(const QString& nombre);
    QString TipoDestete();
    void setTipoDestete(const QString& nombre);
    QString Raza(int n);
    void setRaza(int n, const QString& nombre);
    QString RazaPrefijo(int n);
    void setRazaPrefijo(int n, const QString& prefijo);
    // Setting a percentage also sets the breed's fraction to p/100.
    double PorcentajeRaza(int n) const;
    void setPorcentajeRaza(int n, double porcentaje);

    // Dates held as text. A getter raises 13 when the text is empty or not a date.
    QDate FechaNacimiento() const { return leerFecha(m_fechaNacimiento); }
    void setFechaNacimiento(const QDateTime& f) { m_fechaNacimiento = textoFecha(f); }
    QDate FechaIngresoGranja() const { return leerFecha(m_fechaIngresoGranja); }
    void setFechaIngresoGranja(const QDateTime& f) { m_fechaIngresoGranja = textoFecha(f); }
    QDate FechaSalidaGranja() const { return leerFecha(sFechaSalidaGranja); }
    void setFechaSalidaGranja(const QDateTime& f) { sFechaSalidaGranja = textoFecha(f); }
    QDate FechaIngresoSistema() const { return leerFecha(sIngresoSistema); }
    void setFechaIngresoSistema(const QDateTime& f) { sIngresoSistema = textoFecha(f); }
    QDate FechaParto() const { return leerFecha(m_fechaParto); }
    void setFechaParto(const QDateTime& f) { m_fechaParto = textoFecha(f); }
    QDate FechaCastrado() const { return leerFecha(m_fechaCastrado); }
    void setFechaCastrado(const QDateTime& f) { m_fechaCastrado = textoFecha(f); }
    QDate FechaDestete() const { return leerFecha(sFechaDestete); }
    void setFechaDestete(const QDateTime& f) { sFechaDestete = textoFecha(f); }
    QDate FechaEntrada() const { return leerFecha(m_fechaEntrada); }
    void setFechaEntrada(const QDateTime& f) { m_fechaEntrada = textoFecha(f); }
    // The date texts themselves, as the loader and the saves handle them.
    QString textoFechaNacimiento() const { return m_fechaNacimiento; }
    QString textoFechaIngresoGranja() const { return m_fechaIngresoGranja; }
    QString textoFechaCastrado() const { return m_fechaCastrado; }
    QString textoFechaEntrada() const { return m_fechaEntrada; }
    QString textoFechaParto() const { return m_fechaParto; }

    // The listing work table, as an updatable result set (null when the query was abandoned).
    std::shared_ptr<db::Recordset> AnimalesInventarioUNO();
    // The same after setting the listing period to the last 1825 days ending today.
    std::shared_ptr<db::Recordset> AnimalesParaRegistroUNO();
    // Checks a record that is still to be created; empty when every check passes, else the
    // first failing check's message and CR LF. A straw with a breed is saved here.
    QString validarDatosAnimal(const QString& strNombre, bool EsPajilla, const QString& strRaza,
                               const QString& strFechaDestete, bool bolSexo);

    // Finding and numbering.
    double BuscarConsecutivoAnimal();
    void Init(int pIDAnimal);
    std::unique_ptr<CAnimal> BuscarAnimal(int IDAnimal, bool BuscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalCorto(int IDAnimal, bool BuscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalChip(const QString& Microchip, bool BuscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalNombreYNombreFamiliar(const QString& pNombre, const QString& pNombreFamiliar,
                                                               bool BuscarPadre);
    bool BuscarAnimalNombreExiste(const QString& pNombre);
    int BuscarAnimalNombreExisteCuenta(const QString& pNombre);
    std::unique_ptr<CAnimal> BuscarAnimalNombre(const QString& Nombre, bool BuscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalNombreYMicrochip(const QString& pNombre, const QString& pMicrochip,
                                                          bool BuscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalNombreYMadre(const QString& Nombre, int IDMadre, bool BuscarPadre);

    // Age, value and category at a date.
    int EdadAnimal(const QDateTime& Fecha);
    int EdadAnimalDias(const QDateTime& Fecha);
    double BuscarValorAnimal(const QDateTime& Fecha);
    QString CategoriaAnimal(const QDateTime& Fecha);

    // Saving without the animal window: numbers a new animal, writes its row, entry record,
    // exit changes, identification, family, stay, parity rows, parents' registry numbers and
    // breed composition, as one user action (a leave undoes all of it). False when a failure
    // reached the handler or a write was refused.
    bool GrabarAnimal();
    void GrabarSoloNombre();
    // Writes only the held animal's microchip and change stamp; the rest of its row, and its
    // parents' rows, stay as stored. Failures reach the caller.
    void GrabarMicrochip();
    void GrabarFamilia();
    void GrabarNombre();
    void GrabarIdentificacion();
    // The family of an animal's dam; the proposed one when the animal or its dam is not
    // stored or the dam has none.
    QString ObtenerFamiliaAnimalPorIDAnimal(int idAnimal, const QString& familiaPropuesta);
    // Stores that family as the animal's own (no stamp).
    void AsignarFamilia(int idAnimal, const QString& familiaPropuesta);

    // Breed composition of the stored animal.
    void BuscarRaza();
    // The short composition text of the stored animal ("50% LW 50% LD"); empty when none.
    QString BuscarRazaCorta();
    // Saves the record as a semen straw; true when stored.
    bool GrabarPajilla();
    // The animal's first stay: a present animal gets one in the main installation starting
    // on its entry date, or its first stay is moved to its farm-entry date.
    bool cargarLocalizacion();

    // The held animal's latest events, as display texts ("dd/MM/yyyy" dates). Each answer has
    // its fixed number of texts (3, the litter 5), empty where nothing was found; an empty
    // list when the handler answered leave.
    // Open stay today: installation name, entry date.
    QStringList BuscarLocalizacionActual();
    // Latest farrowing by date (undated rows last): parity number, date.
    QStringList BuscarUltimoParto();
    // Latest heat or service up to today: sire name or "Calor no servido", date.
    QStringList BuscarUltimoCalorServicio();
    // Latest pregnancy check up to today: "Preñada" or "Vacía", date.
    QStringList BuscarUltimaPalpacion();
    // Newest unweaned litter dated before the day of `fechaEvaluacion`: litter number, parity,
    // date, born alive.
    QStringList BuscarCamadaVigente(const QString& fechaEvaluacion);
    // Latest weighing before today with a weight: weight "##0.0#", date, daily gain "##0.00"
    // since the weighing before (empty without one).
    QStringList BuscarUltimoPesaje();
    // Open days of a female (-1 when no figure applies; a male gives -1).
    int BuscarDiasAbiertos();

    // Pedigree. The name of the ancestor at a position (1-4 grandparents, 5-12 great-
    // grandparents, paternal side first, male first); "-" when there is none.
    QString buscarAntepasado(double idAnimal, int posicion);
    // The family of the held animal's dam; the proposal when there is none.
    QString ObtenerFamiliaAnimal(const QString& familiaPropuesta);
    // The animal bearing the registry number, else the identification name, else the ear tag
    // (empty keys are not searched); the winner becomes this object's number. Fully loaded.
    std::unique_ptr<CAnimal> BuscarAnimalIdAnimalNombreYRegistroA(const QString& nombre, const QString& orejera,
                                                                  const QString& registro);
    // The stored sire or dam number (-1 when not recorded); 0 when the animal is not stored.
    int ObtenerIDPadre(int idAnimal);
    int ObtenerIDMadre(int idAnimal);
    // Deletes the animal with every row that belongs to it (identification, stays, cross-
    // fosterings with their piglet links, litter and individual weanings, litter deaths, litters
    // with their piglet links and breed, farrowings, heats and services, pregnancy checks,
    // abortions, weighings, breed, entries, exits, valuations and traceability, and the rest of
    // its records), each set after its deletion records, as one user action: true when the
    // whole deletion was kept, false when it was undone. Other animals' rows are not touched.
    bool EliminarAnimal(int idAnimal);

    // The object kept for the whole run for the operations that depend only on their arguments.
    static CAnimal& Predeterminado();

private:
    CAnimal& operator=(CAnimal&&) = default;
    // Runs the construction again: new data access, every property at its initial value.
    void reiniciar();
    // Hands the held composition to the breed record, which derives it from the parents or
    // stores it. False when the file refused the write (an invalid composition is left
    // unwritten and is no refusal).
    bool RegistrarRazaAnimal();
    static QString textoFecha(const QDateTime& f);
    static QDate leerFecha(const QString& texto);
    void CargarPropiedades(const std::shared_ptr<db::Recordset>& rs, CAnimal& destino, bool BuscarPadre,
                           bool cargaCompleta);
    // What a load left in the object, kept so that saving the loaded animal writes only what its
    // caller changed since: a stored value the object could not hold exactly (a Null, a time of
    // day, a text score) stays as stored, and an ear tag or breed that a short load never read
    // is not written over.
    struct Carga {
        double idAnimal = -1; // the animal loaded; -1 when the object holds no loaded animal
        bool completa = false; // its ear tag and breed composition were read too
        std::map<QString, Variant> columnas; // what the save would have written right after the load
        QString orejera;
        std::array<double, 4> idRaza{}, num{}, den{};
    };
    // Remembers the object's values as those of the animal it holds.
    void recordarCarga(bool completa);
    // The object holds the animal it loaded (same number, not marked new).
    bool esCargado() const;
    // The breed composition differs from the one remembered with the load.
    bool razaCambiada() const;
    // The columns of `Animales` that the save writes from the properties, the stamps aside, each
    // with the value it writes; the score as its text (it becomes a number only when written).
    std::vector<std::pair<QString, Variant>> columnasGrabadas() const;
    // The shared road of the finders: the rows that match, then the stored animal or a new one.
    std::unique_ptr<CAnimal> buscar(const QString& procedimiento, const QString& sql, const db::Parametros& parametros,
                                    bool BuscarPadre, bool cargaCompleta);
    double siguienteNumero();
    // The score as the number the row stores: 0 when the text is empty; a text that is no
    // number raises 13.
    Variant puntajeComoNumero() const;
    bool GrabarRaza();
    // Loads the animal's identification, lets `cambiar` set a column, and stores it.
    void guardarIdentificacion(const std::function<void(CIdentificacion&)>& cambiar);

    std::unique_ptr<IDataBase> m_ado;
    std::unique_ptr<IDataBase> m_dao;
    QString m_mensajeError;
    std::array<double, 4> m_porcentaje{-1, -1, -1, -1};
    QString m_fechaNacimiento;
    QString m_fechaIngresoGranja;
    QString m_fechaParto;
    QString m_fechaCastrado;
    QString m_fechaEntrada;
    int m_paso = -1;
    Carga m_carga;
};

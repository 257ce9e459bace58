// A weighing: one row of `Pesajes`, an animal (or, on a fattening farm, a lot: the id is then the
// lot's and the weight the mean per head) weighed on one day. An id and a day address the row:
// saving never makes a second row for them. Besides its row, the class answers the weight
// queries of the program: an animal's last, first, nearest, birth and weaning weighings, the kilos
// gained between them, its offspring's mean weights, its weight adjusted to an age and its
// cumulative daily gain; and a lot's weight, entry and exit weights, growth regression and gain.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CRegresion;
class IDataBase;

class CPesaje {
public:
    CPesaje();
    ~CPesaje();

    // The instance for the queries that take their animal or lot as an argument.
    static CPesaje& Predeterminado();

    // 0 the ADO side, any other value the DAO side (the default).
    void setTipoConexion(int tipo);

    int32_t IDAnimal = 0;
    // A lot's weighing holds the lot in the same member.
    int32_t& IDLote() { return IDAnimal; }
    QString Fecha;
    double Peso = 0;
    double Edad = 0;
    double Condicion = 0;
    QString Modificado;
    QString Creado;
    QString GuidPesaje;
    // The messages of the last validation, one per line; empty when valid.
    QString Error;

    // Loading; a query that finds nothing leaves the object as it was.
    void Init(int32_t id, const QString& fecha);
    // The latest weighing on or before the date (an invalid date stands for today).
    void ObtenerUltimoPesaje(int32_t idAnimal, const QDate& fecha);
    void ObtenerPrimerPesaje(int32_t idAnimal);
    // The weighing on the animal's birth date.
    void ObtenerPesoNacimiento(int32_t idAnimal);
    // The weighing on the animal's weaning date, when that is on or before the date.
    void ObtenerPesoDestete(int32_t idAnimal, const QDate& fecha);
    // The weighing nearest to the date within the farm's margin of days (`MargenPesoAjustado`).
    void PesoMasCercano(int32_t idAnimal, const QDate& fecha);
    std::unique_ptr<CPesaje> ObtenerPesajeMasCercano(int32_t idAnimal, const QDate& fecha);
    // The latest `cantidad` weighings on or before the date, oldest first, open on a new
    // data-access object of the connection type; none when the handler answered leave.
    std::unique_ptr<IDataBase> ObtenerUltimosPesajes(int32_t idAnimal, const QDate& fecha, int cantidad,
                                                     int tipoConexion);

    // Kilos gained (negative when lost); 0 when either weighing is missing.
    double ObtenerGananciaPesoNacDestete(int32_t idAnimal, const QDate& fecha);
    double ObtenerGananciaPesoNacUltimo(int32_t idAnimal, const QDate& fecha);
    double ObtenerGananciaPesoDesteteUltimo(int32_t idAnimal, const QDate& fecha);
    // Mean weight of the offspring weighed on their own weaning (birth) day before the date, two
    // decimals; 0 when none.
    double ObtenerPesoPromedioCriasDestete(int32_t idAnimal, const QDate& fecha);
    double ObtenerPesoPromedioCriasNacimiento(int32_t idAnimal, const QDate& fecha);
    // The weight at `dias` days of age from the weighing nearest to that age within the margin,
    // growing at its rate since birth; 0 without such a weighing.
    double ObtenerPesoAjustadoADias(int32_t idAnimal, const QDate& fecha, int dias);
    // Kilos a day from the first (or a default birth) weight to the latest, "0.000"; "-" when there
    // is no figure.
    QString GananciaPesoAcumulada(int32_t idAnimal);

    // Lots.
    double ObtenerGananciaPesoLoteEnFecha(int32_t idLote, const QDate& fecha, int tipoConexion);
    QString ObtenerGananciaPesoAcumuladaLoteEnFecha(int32_t idLote, const QDate& fecha);
    double ObtenerPesoLoteEnFecha(int32_t idLote, const QDate& fecha, int tipoConexion);
    double ObtenerPesoLotePorRegresionNormalEnFecha(double edad, int tipoConexion);
    double ObtenerPesoSalidaLote(int32_t idLote, const QDate& fecha, int tipoConexion);
    double ObtenerPesoEntradaLote(int32_t idLote, const QDate& fecha, int tipoConexion);
    std::unique_ptr<CRegresion> ObtenerRegresionPesoLoteEnFecha(const QDate& fecha, const std::vector<int32_t>& lotes,
                                                                int tipoConexion);
    std::unique_ptr<CRegresion> ObtenerRegresionGananciaPesoLoteEnFecha(const QDate& fecha,
                                                                        const std::vector<int32_t>& lotes, int desde,
                                                                        int hasta, int tipoConexion);

    // Stores the row of the id and day (all rows of them when there are several).
    bool Guardar();
    bool ValidarPesaje();
    bool ValidarPesajeLote();
    bool GuardarValidando();
    // Deletes the rows of the id and day, each after its deletion record.
    bool Eliminar(int32_t id, const QDate& fecha, int tipoConexion);

private:
    void CargarPropiedades();
    void abrirYCargar(const QString& procedimiento, const QString& sql, const std::vector<Variant>& valores);
    static double GananciaPesoEntrePesajes(const CPesaje& primero, const CPesaje& segundo);
    double promedioCrias(const QString& procedimiento, const QString& columnaFecha, int32_t idAnimal,
                         const QDate& fecha);

    std::unique_ptr<IDataBase> m_bd;
};

// A farrowing of a female: one row of `Partos`, keyed by the female and the parity number (1 for
// her first farrowing, one more for each later one). Every female also carries a parity-0
// placeholder row without a date, made with her, which the readers of farrowings leave out. A
// save addresses its row by the female and the day: saving the same day again changes that row
// and keeps its parity number and observation. Besides its row, the class answers what the rest
// of the program asks of a female's farrowings (CPartoFechas.cpp): her last and next farrowing
// at a date, the projected and the expected one, her days to conception and her abortions.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;
struct CDatoRepresentativoParto;

class CParto {
public:
    CParto();
    ~CParto();
    CParto(const CParto&) = delete;
    CParto& operator=(const CParto&) = delete;

    int32_t IDAnimal = 0;
    int32_t idParto = 0;
    // Loaded only: a save never changes a farrowing's observation.
    int32_t IDObservacion = 0;
    // Date texts; empty when there is none.
    QString Fecha;
    QString FechaPrimerControl;
    // Offspring recorded on the farrowing, their sex (true = female) and birth weight (0 = not
    // weighed).
    int32_t IDCria = 0;
    bool Sexo = false;
    int32_t Peso = 0;
    int32_t IDCria2 = 0;
    bool SexoCria2 = false;
    int32_t PesoCria2 = 0;
    QString Modificado;
    QString Creado;
    QString GuidParto;
    // Carried for the callers; nothing here fills or reads them.
    QString Error;
    bool RegistrarReabsorcionEmbrionaria = false;

    // Sets the female and loads one row of hers (her lowest parity).
    void Init(int32_t idHembra);
    // The highest parity among her farrowings dated strictly before the day; -1 when none (the
    // placeholder has no date and never counts).
    int32_t BuscarIdPartoPorFecha(int32_t idHembra, const QString& fecha);
    // Copies the current row of the object's open rows into the properties (nothing at the end).
    void CargarPropiedades();
    // Inserts the farrowing of the female's day with its parity number, or changes the row of
    // that day, and stamps it; one user action. False when the day is no date, a statement was
    // refused or the handler answered leave. Nothing is validated here (see ValidarDatos).
    bool Guardar();
    // Inserts the female's parity-0 row when she has none; calling it again changes nothing.
    // True when she has it afterwards; a refused insert goes to the handler and answers false.
    bool CrearPartoCero();
    // Loads her row with the highest parity number among those dated on or before the day; with
    // none the object keeps its values.
    void BuscarUltimoParto(int32_t idHembra, const QDate& fecha);
    // The messages of the checks that fail, each followed by CR LF; empty when the object is valid.
    QString ValidarDatos() const;

    // The date of her latest farrowing on or before the day; invalid (the zero date) when none.
    static QDate ObtenerFechaUltimoParto(int32_t idAnimal, const QDate& fecha);
    // The date of her first farrowing on or after the day; invalid when none.
    static QDate ObtenerFechaPartoPosteriorA(int32_t idAnimal, const QDate& fecha);
    // The expected farrowing of her newest pregnancy check since her last service before the
    // date, when that check found her pregnant; invalid otherwise.
    static QDate ObtenerFechaPartoProyectado(int32_t idAnimal, const QDate& fecha);
    // Her farrowing on or before `fechaParto` (parity and date), the next farrowing from that day,
    // the dry-off of that lactation and her exit when it came before `fechaProyeccion`.
    static CDatoRepresentativoParto ObtenerDatosRepresentativosParto(int32_t idAnimal, const QDate& fechaParto,
                                                                     const QDate& fechaProyeccion);
    // Days from her last farrowing (a gilt: from the day she became fit for breeding, never
    // below 0) to her conception; 0 for a male, an unknown animal or a female not pregnant.
    static int32_t ObtenerDiasALaConcepcion(int32_t idAnimal, const QDate& fechaProyeccion);
    // Her abortions dated on or before the day.
    static int32_t ObtenerCantidadAbortosVida(int32_t idAnimal, const QDate& fecha);
    // The expected farrowing of a check on a day that found so many gestation days: the day less
    // those days plus the farm's gestation length; invalid when the farm has no gestation length.
    static QDate CalculaFechaParto(const QDate& fecha, int32_t diasGestacion);

private:
    std::unique_ptr<IDataBase> m_bd;
};

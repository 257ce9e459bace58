// A pregnancy check of a female: one row of `Palpaciones`, addressed by female and day. The
// gestation days found decide pregnant (above 0) or empty (0); the four findings are descriptive.
// Besides its row, the class answers the pregnancy status of a female at a date, her gestation
// days and conception date, the expected farrowing of a check and the findings of earlier checks;
// validation refuses a check that contradicts her last farrowing or an earlier positive check.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CPalpacion {
public:
    CPalpacion();
    ~CPalpacion();
    CPalpacion(CPalpacion&&) noexcept;

    // The instance for the queries that keep no state.
    static CPalpacion& Predeterminado();

    // 0 the ADO side, any other value the DAO side (the default) for the object's own queries.
    void setTipoConexion(int tipo);

    int32_t IDAnimal = 0;
    int32_t IDHallazgoOvarico = 0;
    int32_t IDHallazgoUtero = 0;
    int32_t IDHallazgoCervix = 0;
    int32_t IDHallazgoSecrecion = 0;
    QString Fecha;
    int32_t DiasGestacion = 0;
    bool EstimarPorPalpacion = false;
    QString Tratamiento;
    // Set by loading and by `Guardar` (as "yyyy-MMM-dd").
    QString FechaPartoEsperado;
    QString Modificado;
    int32_t IDVitTecnico = 0;
    QString Creado;
    QString GuidPalpacion;
    // The validation messages of the last `Guardar`, one per line; empty when it passed.
    QString Error;

    // The findings and the technician by their text: reading gives the list's description (empty
    // when none); writing takes the first list row of that text (0 when none, the list is not
    // extended).
    QString HallazgoOvarico() const;
    void setHallazgoOvarico(const QString& texto);
    QString HallazgoUtero() const;
    void setHallazgoUtero(const QString& texto);
    QString HallazgoCervix() const;
    void setHallazgoCervix(const QString& texto);
    QString HallazgoSecrecion() const;
    void setHallazgoSecrecion(const QString& texto);
    QString VitTecnico() const;
    void setVitTecnico(const QString& nombre);

    // Loading: the check of the day; her latest check on or before the date; her latest check from
    // the first to the last day, both included. A miss leaves the object as it was.
    void Init(int32_t idHembra, const QString& fecha);
    void ObtenerUltimaPalpacion(int32_t idHembra, const QString& fecha);
    void BuscarPalpacionEntreFechas(int32_t idHembra, const QString& fechaInicial, const QString& fechaFinal);

    // Her newest check after her latest farrowing of a parity above 0 (all her checks without
    // one) up to the date: 1 pregnant, 0 empty, 2 no check.
    int32_t EstatusPalpacion(int32_t idHembra, const QDate& fecha);

    // The field checks, and those with the female's history; messages one per line.
    QString ValidarDatos();
    QString ValidarPalpacion(bool omitirMismoDia);

    // Days from her last service to the check day; 0 without a service.
    int32_t ObtenerDiasGestacion();
    // From her newest check between her last farrowing and the date (both days included), when it
    // found her pregnant: her gestation days at the date, and her conception date. 0 and an
    // invalid date otherwise.
    int32_t ObtenerDiasGestacionPorUltimaPalpacionFecha(int32_t idHembra, const QString& fecha);
    QDate ObtenerFechaConcepcionPorUltimaPalpacionFecha(int32_t idHembra, const QDate& fecha);
    // The expected farrowing of this check as "yyyy-MMM-dd".
    QString ObtenerFechaPartoEsperado() const;

    // Validates, then inserts the check of the day or changes the stored one. False when refused
    // (messages in `Error`), when the farm file refused a statement or the handler said leave.
    bool Guardar(bool omitirMismoDia);

    // The findings of her latest check before the date, joined by ", ".
    QString ObtenerHallazgoOvarico(int32_t idHembra, const QDate& fecha);

private:
    void CargarPropiedades();
    // Her latest check dated in [desde, hasta] (an invalid `desde` leaves the start open).
    void cargarUltimaEntre(int32_t idHembra, const QDate& desde, const QDate& hasta);
    // Her newest check from her last farrowing on or before the date to the date, both included.
    static CPalpacion ultimaDelCiclo(int32_t idHembra, const QDate& fecha, const QString& procedimiento);

    std::unique_ptr<IDataBase> m_bd;
};

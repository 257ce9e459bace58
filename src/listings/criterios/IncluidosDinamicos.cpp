// The spans of a period in which each selected animal counts for the indicators: the overlap of
// its stays in the groups and installations the criteria name with its parity windows, or its
// stay on the farm when no such criterion applies. The working tables stay in the farm file
// until the next call.
#include "listings/personalizado/CPersonalizado.h"

#include "listings/ConexionListados.h"
#include "listings/TablaFiltro.h"
#include "listings/criterios/PasoOmitiendo.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

namespace {

// The stays that one kind of criterion names, and where its spans are built.
struct Estancias {
    const char* subsistema;
    const char* item;
    const char* catalogo;   // the id of the first row whose name equals the value
    const char* tabla;      // the stays: IDAnimal, FechaEntrada, FechaSalida
    const char* columna;    // the stays' column of the catalogue's id
    const char* spans;      // the working table of the spans
};

const Estancias kGrupos{"Poblacion", "Grupo",
                        "SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ? ORDER BY IDGrupo LIMIT 1", "Grupos",
                        "IDGrupo", "TempGrupo"};
const Estancias kPraderas{"Praderas", "Pradera",
                          "SELECT IDPotrero FROM Potreros WHERE Nombre = ? ORDER BY IDPotrero LIMIT 1", "Pastoreo",
                          "IDPotrero", "TempPradera"};

const QString kColumnasSpan = QStringLiteral("(IDAnimal INTEGER, FechaInicio1 DATETIME, FechaFin1 DATETIME, FechaInicio2 "
                                             "DATETIME, FechaFin2 DATETIME, FechaInicial DATETIME, FechaFinal DATETIME)");

class Dinamicos {
public:
    Dinamicos(const QDateTime& inicio, const QDateTime& fin)
        : m_t(QStringLiteral("CrearTablaIncluidosDinamicos"), ObjetoPersonalizado, 0),
          m_inicio(Fecha::crear(inicio.date())), m_fin(Fecha::crear(fin.date()))
    {
        m_t.setPaso(0);
    }

    // One statement; a missing table or no current row is passed over. False when the user left.
    bool sql(const QString& texto, const db::Parametros& p = {})
    {
        return criterios::pasoOmitiendo(m_t, 0, {3376, 3010, NumError::RegistroActualNoExiste, 3371},
                                        [&] { ConexionListados::finca().ejecutar(texto, p); });
    }

    bool crearTablas()
    {
        for (const char* t : {"TempDinamico1", "TempDinamico2"})
            if (!rehacer(t, "(IDAnimal INTEGER, FechaInicial DATETIME, FechaFinal DATETIME)"))
                return false;
        for (const char* t : {"TempGrupo", "TempPradera", "TempPresentes"})
            if (!rehacer(t, kColumnasSpan))
                return false;
        return rehacer("IntervalosFiltro", "(Consecutivo INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, FechaInicio1 "
                                           "DATETIME, FechaFin1 DATETIME, FechaInicio2 DATETIME, FechaFin2 DATETIME, "
                                           "FechaInicio3 DATETIME, FechaFin3 DATETIME)")
               && rehacer("TempIntervalos", "(Consecutivo INTEGER, IDAnimal INTEGER, FechaInicial DATETIME, FechaFinal "
                                            "DATETIME)")
               && rehacer("IncluidosDinamicos", "(IDAnimal INTEGER, FechaInicio DATETIME, FechaFin DATETIME)");
    }

    // The spans of one kind of criterion; `porCriterio` tells whether it had values.
    bool spans(const Estancias& e, bool& porCriterio)
    {
        QStringList valores;
        if (!criterios::pasoOmitiendo(m_t, 0, {3376, NumError::RegistroActualNoExiste, 3371}, [&] {
                valores = TablaFiltro::Valores(e.subsistema, e.item, TablaFiltro::Lista);
            }))
            return false;
        const QString tabla = QLatin1String(e.spans);
        porCriterio = !valores.isEmpty();
        if (!porCriterio)
            return sql("INSERT INTO " + tabla + " (IDAnimal, FechaInicial, FechaFinal) SELECT IDAnimal, ?, ? FROM Incluidos",
                       {m_inicio, m_fin});
        // The stays in the named group or installation that overlap the period, strictly.
        const QString estancias = QStringLiteral("SELECT s.IDAnimal, s.FechaEntrada, s.FechaSalida FROM ")
                                  + QLatin1String(e.tabla) + " s WHERE s." + QLatin1String(e.columna) + " = ("
                                  + QLatin1String(e.catalogo)
                                  + ") AND s.IDAnimal IN (SELECT IDAnimal FROM Incluidos) AND s.FechaEntrada < ? AND "
                                    "(s.FechaSalida > ? OR s.FechaSalida IS NULL)";
        if (!sql("INSERT INTO " + tabla + " (IDAnimal, FechaInicial, FechaFinal) " + estancias,
                 {valores.first(), m_fin, m_inicio}))
            return false;
        for (qsizetype i = 1; i < valores.size(); ++i) {
            // The spans so far, met with the stays of the next value: the later start, the earlier
            // end (an open end gives way to the other), and no empty span.
            if (!sql("DELETE FROM TempDinamico1")
                || !sql("INSERT INTO TempDinamico1 SELECT IDAnimal, FechaInicial, FechaFinal FROM " + tabla)
                || !sql("DELETE FROM TempDinamico2")
                || !sql("INSERT INTO TempDinamico2 " + estancias, {valores[i], m_fin, m_inicio})
                || !sql("DELETE FROM " + tabla)
                || !sql("INSERT INTO " + tabla
                        + " (IDAnimal, FechaInicio1, FechaFin1, FechaInicio2, FechaFin2) SELECT a.IDAnimal, a.FechaInicial, "
                          "a.FechaFinal, b.FechaInicial, b.FechaFinal FROM TempDinamico1 a JOIN TempDinamico2 b ON "
                          "b.IDAnimal = a.IDAnimal")
                || !sql("UPDATE " + tabla
                        + " SET FechaInicial = CASE WHEN FechaInicio1 > FechaInicio2 THEN FechaInicio1 ELSE FechaInicio2 END")
                || !sql("UPDATE " + tabla
                        + " SET FechaFinal = CASE WHEN FechaFin1 IS NULL THEN FechaFin2 WHEN FechaFin2 IS NULL THEN "
                          "FechaFin1 WHEN FechaFin1 < FechaFin2 THEN FechaFin1 ELSE FechaFin2 END")
                || !sql("DELETE FROM " + tabla + " WHERE FechaInicial > FechaFinal"))
                return false;
        }
        return true;
    }

    // Each animal's stay on the farm that overlaps the period, its open end closed at the period's end.
    void estanciaEnGranja()
    {
        sql(QStringLiteral("INSERT INTO IncluidosDinamicos (IDAnimal, FechaInicio, FechaFin) SELECT a.IDAnimal, "
                           "a.FechaIngresoGranja, a.Fechadesalida FROM Animales a WHERE a.IDAnimal IN (SELECT IDAnimal "
                           "FROM Incluidos) AND a.FechaIngresoGranja < ? AND (a.Fechadesalida > ? OR a.Fechadesalida IS "
                           "NULL)"),
            {m_fin, m_inicio})
            && sql(QStringLiteral("UPDATE IncluidosDinamicos SET FechaFin = ? WHERE FechaFin IS NULL"), {m_fin});
    }

    // Every combination of a group span, a parity window and an installation span of an animal,
    // cut to the period; those that do not overlap go.
    void combinaciones()
    {
        if (!sql(QStringLiteral("INSERT INTO IntervalosFiltro (IDAnimal, FechaInicio1, FechaFin1, FechaInicio2, FechaFin2, "
                                "FechaInicio3, FechaFin3) SELECT g.IDAnimal, g.FechaInicial, g.FechaFinal, p.FechaInicial, "
                                "p.FechaFinal, r.FechaInicial, r.FechaFinal FROM TempGrupo g JOIN TempParto p ON p.IDAnimal "
                                "= g.IDAnimal JOIN TempPradera r ON r.IDAnimal = g.IDAnimal")))
            return;
        for (int n = 1; n <= 3; ++n)
            if (!sql(QStringLiteral("INSERT INTO TempIntervalos SELECT Consecutivo, IDAnimal, FechaInicio%1, FechaFin%1 "
                                    "FROM IntervalosFiltro")
                         .arg(n)))
                return;
        sql(QStringLiteral("INSERT INTO TempIntervalos SELECT Consecutivo, IDAnimal, ?, ? FROM IntervalosFiltro"),
            {m_inicio, m_fin})
            && sql(QStringLiteral("INSERT INTO IncluidosDinamicos SELECT IDAnimal, MAX(FechaInicial), MIN(FechaFinal) FROM "
                                  "TempIntervalos GROUP BY IDAnimal, Consecutivo"))
            && sql(QStringLiteral("DELETE FROM IncluidosDinamicos WHERE FechaInicio > FechaFin"));
    }

private:
    bool rehacer(const char* tabla, const QString& columnas)
    {
        const QString t = QLatin1String(tabla);
        return sql("DROP TABLE IF EXISTS " + t) && sql("CREATE TABLE " + t + columnas);
    }

    Trampa m_t;
    QDateTime m_inicio;
    QDateTime m_fin;
};

} // namespace

bool CPersonalizado::CrearTablaIncluidosDinamicos(const QDateTime& inicio, const QDateTime& fin, bool filtroParto,
                                                  bool dinamico)
{
    Dinamicos d(inicio, fin);
    bool porGrupo = false, porPradera = false;
    if (!d.crearTablas() || !d.spans(kGrupos, porGrupo) || !d.spans(kPraderas, porPradera))
        return porGrupo || porPradera;
    if (!(porGrupo || porPradera || filtroParto)) {
        if (!dinamico)
            d.estanciaEnGranja();
        return false;
    }
    d.combinaciones();
    return true;
}

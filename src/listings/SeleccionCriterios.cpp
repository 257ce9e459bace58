#include "listings/SeleccionCriterios.h"

#include "common/TextoNumerico.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/ConexionListados.h"
#include "listings/TablaFiltro.h"
#include "listings/ValoresListado.h"
#include "listings/VariablesListado.h"
#include "listings/criterios/Emparejadores.h"
#include "listings/criterios/PasoOmitiendo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace SeleccionCriterios {

namespace {

const QString Objeto = QStringLiteral("CPersonalizado");

struct Registrado {
    Emparejador porId;
    EmparejadorConjunto conjunto;
};

QHash<QString, Registrado>& emparejadores()
{
    static QHash<QString, Registrado> h;
    return h;
}

QHash<QString, Medida>& medidas()
{
    static QHash<QString, Medida> h;
    return h;
}

// The program's own matchers, registered once before the first evaluation or call by name.
void asegurarRegistro()
{
    static const bool hecho = [] {
        criterios::registrarEmparejadores();
        return true;
    }();
    (void)hecho;
}

struct Criterio {
    const char* subsistema;
    const char* item;
    const char* matcher;
};

// The criteria applied, in this order: the list criteria, then the treatments and the feeding
// plan of the feed tab, then the measures.
const Criterio kListas[] = {
    {"Poblacion", "Lote", "LocalizaLotePorNombre"},
    {"Poblacion", "Categoría", "LocalizaLoteCategoria"},
    {"Poblacion", "Raza", "LocalizaLoteEnRaza"},
    {"Poblacion", "Grupo", "LocalizaAnimalEnGrupo"},
    {"Poblacion", "Tecnico", "LocalizaLoteConTecnico"},
    {"Poblacion", "PlanAlimentacion", "LocalizaLoteConPlanAlimentacion"},
    {"Poblacion", "Color", "LocalizaLoteConColor"},
    {"Poblacion", "Familia", "LocalizaLoteConFamilia"},
    {"Praderas", "Identificación Pradera", "LocalizaAnimalEnPotrero"},
    {"Praderas", "DispositivoITH", "LocalizaAnimalEnPotreroConDispositivo"},
    {"OrigenDestino", "Destinos", "LocalizaLoteEnDestino"},
    {"OrigenDestino", "Origenes", "LocalizaLoteEnOrigen"},
    {"OrigenDestino", "MotivoEntrada", "LocalizaLoteEnMotivoEntrada"},
    {"OrigenDestino", "MotivoSalida", "LocalizaLoteEnMotivoSalida"},
};
// The treatment criteria: their matcher depends on which treatments the "TablaSalud" row names.
const Criterio kKardex[] = {
    {"Kardex", "Elemento", "AplicadaPorElemento"},
    {"Kardex", "CuentaKardex", "AplicadaPorCuentaKardex"},
    {"Alimento", "PlanAlimentacion", "LocalizaLoteConPlanAlimentacion"},
};
const Criterio kMedidas[] = {
    {"Alimento", "AlimentoDia", "LocalizarLotePorAlimentoDia"},
    {"Alimento", "AlimentoAcumulado", "LocalizarLotePorAlimentoAcumulado"},
    {"Alimento", "Conversion", "LocalizarLotePorConversion"},
    {"Poblacion", "EdadDias", "LocalizarLotePorEdadDias"},
    {"Produccion", "GananciaDiariaPeso", "LocalizarLotePorGananciaDiariaPeso"},
    {"Produccion", "Peso", "LocalizarLotePorPeso"},
    {"Produccion", "PesoEntrada", "LocalizarLotePorPesoEntrada"},
    {"Produccion", "PesoSalida", "LocalizarLotePorPesoSalida"},
};

// The sources whose ids may be evaluated; nothing else is ever pasted into the statement.
const char* const kFuentes[] = {
    "Personalizado",
    "(select idanimal as Animal FROM sb_Presentes) as a",
    "(SELECT DISTINCT(IDAnimal) as Animal,-1 FROM vw_InformePorTiempo) as a",
};

// The one-id form of a statement matcher: the ids looked at are that one id.
bool cumpleConjunto(const Conjunto& c, int32_t id)
{
    if (c.sql.isEmpty())
        return false;
    std::vector<Variant> p{id};
    p.insert(p.end(), c.parametros.begin(), c.parametros.end());
    return ConexionListados::finca()
               .valorEscalar("SELECT count(*) FROM (" + c.sql.arg(QStringLiteral("(SELECT ? AS IDAnimal)")) + ")", p)
               .toLong()
           > 0;
}

class Evaluacion {
public:
    Evaluacion(db::Conexion& c, int tipoConexion) : m_c(c), m_tipo(tipoConexion) {}

    void lista(const Criterio& k, const QString& matcher)
    {
        const QStringList valores = TablaFiltro::Valores(k.subsistema, k.item, TablaFiltro::Lista);
        if (valores.isEmpty()) {
            QCoreApplication::processEvents();
            return;
        }
        const Registrado e = emparejadores().value(matcher);
        if (!e.porId && !e.conjunto)
            return sinEvaluar(k);
        Trampa t(QStringLiteral("ConfirmarLotesPorFuncion"), Objeto);
        if (!t.paso(1, [&] {
                leerIds();
                marcarTodos(gInvertirSeleccion);
            }))
            return;
        for (const QString& v : valores) {
            if (e.conjunto) {
                // A failure of the statement, answered with ignore, confirms no id of this value.
                if (!t.paso(2, [&] {
                        const Conjunto c = e.conjunto(v, m_tipo);
                        if (c.sql.isEmpty())
                            return;
                        std::vector<Variant> p{!gInvertirSeleccion ? -1 : 0};
                        p.insert(p.end(), c.parametros.begin(), c.parametros.end());
                        m_c.ejecutar("UPDATE Incluidos SET Confirmado = ? WHERE IDAnimal IN ("
                                         + c.sql.arg(QStringLiteral("Incluidos")) + ")",
                                     p);
                    }))
                    return;
                continue;
            }
            for (int32_t id : m_ids) {
                bool cumple = false;
                // Answered with ignore, a failing call counts as no match.
                if (!t.paso(2, [&] { cumple = e.porId(id, v, m_tipo); }))
                    return;
                if (cumple && !t.paso(3, [&] { confirmar(id, !gInvertirSeleccion); }))
                    return;
            }
        }
        t.paso(4, [&] { m_c.ejecutar(QStringLiteral("DELETE FROM Incluidos WHERE Confirmado = 0")); });
        QCoreApplication::processEvents();
    }

    void medida(const Criterio& k)
    {
        const QStringList filas = TablaFiltro::Valores(k.subsistema, k.item, TablaFiltro::Comparacion);
        if (filas.isEmpty())
            return;
        const Medida m = medidas().value(k.matcher);
        if (!m)
            return sinEvaluar(k);
        Trampa t(QStringLiteral("ConfirmarLotesPorFuncionCuantitativa"), Objeto);
        for (qsizetype i = 0; i < filas.size(); ++i) {
            std::function<bool(double)> cumple;
            const double n = NumeroDeComparacion(filas[i]);
            if (filas[i].startsWith(QLatin1Char('<'))) {
                if (i + 1 < filas.size()) {
                    // An upper bound followed by any row: that row is the lower bound of a pair.
                    const double l = NumeroDeComparacion(filas[++i]);
                    cumple = [l, n](double v) { return l < v && v < n; };
                } else {
                    cumple = [n](double v) { return v < n; };
                }
            } else if (filas[i].startsWith(QLatin1Char('='))) {
                cumple = [n](double v) { return v == n; };
            } else {
                cumple = [n](double v) { return v > n; };
            }
            // The ids within the bounds remain whether or not the selection is inverted.
            if (!t.paso(1, [&] {
                    leerIds();
                    marcarTodos(false);
                }))
                return;
            for (int32_t id : m_ids) {
                double v = 0;
                bool medido = false;
                if (!t.paso(2, [&] {
                        v = m(id, CFechasListados::Instancia().Proyeccion(), m_tipo);
                        medido = true;
                    }))
                    return;
                if (medido && cumple(v) && !t.paso(3, [&] { confirmar(id, true); }))
                    return;
            }
            if (!t.paso(4, [&] { m_c.ejecutar(QStringLiteral("DELETE FROM Incluidos WHERE Confirmado = 0")); }))
                return;
        }
    }

private:
    // The ids a pass walks: those still selected (an id an earlier pass removed can change
    // nothing, so it is not measured or asked about again).
    void leerIds()
    {
        m_ids.clear();
        for (const auto& f : m_c.consultar(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos")).filas)
            m_ids.push_back(f[0].sinValor() ? 0 : static_cast<int32_t>(f[0].toLong()));
    }

    void marcarTodos(bool marca) { m_c.ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = ?"), {marca ? -1 : 0}); }

    void confirmar(int32_t id, bool marca)
    {
        m_c.ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = ? WHERE IDAnimal = ?"), {marca ? -1 : 0, id});
    }

    void sinEvaluar(const Criterio& k)
    {
        dialogs::MsgBox(QStringLiteral("El criterio \"%1\" todavía no se puede evaluar en esta versión del programa; "
                                       "la selección no se restringe por él.")
                            .arg(QString::fromUtf8(k.item)),
                        dialogs::vbOKOnly | dialogs::vbInformation);
    }

    db::Conexion& m_c;
    int m_tipo;
    std::vector<int32_t> m_ids;
};

} // namespace

void registrarEmparejador(const QString& nombre, Emparejador emparejador)
{
    emparejadores()[nombre].porId = std::move(emparejador);
}

void registrarEmparejador(const QString& nombre, EmparejadorConjunto conjunto)
{
    Registrado& r = emparejadores()[nombre];
    r.porId = [conjunto](int32_t id, const QString& valor, int tipo) { return cumpleConjunto(conjunto(valor, tipo), id); };
    r.conjunto = std::move(conjunto);
}

void registrarMedida(const QString& nombre, Medida medida)
{
    medidas().insert(nombre, std::move(medida));
}

bool LlamarEmparejador(const QString& nombre, int32_t id, const QString& valor, int tipoConexion)
{
    asegurarRegistro();
    const Registrado e = emparejadores().value(nombre);
    if (!e.porId)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "Procedimiento desconocido: " + nombre);
    return e.porId(id, valor, tipoConexion);
}

double LlamarMedida(const QString& nombre, int32_t id, const QDateTime& proyeccion, int tipoConexion)
{
    asegurarRegistro();
    const Medida m = medidas().value(nombre);
    if (!m)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "Procedimiento desconocido: " + nombre);
    return m(id, proyeccion, tipoConexion);
}

double NumeroDeComparacion(const QString& valor)
{
    return TextoNumerico::valorInicial(valor.mid(1));
}

void CrearTablaIncluidos(const QString& fuente, int)
{
    bool conocida = false;
    for (const char* f : kFuentes)
        conocida = conocida || fuente == QLatin1String(f);
    Trampa t(QStringLiteral("CrearTablaIncluidos"), Objeto);
    t.paso(1, [&] {
        if (!conocida)
            throw ErrorEjecucion(NumError::LlamadaInvalida, "Origen de la selección no admitido: " + fuente);
        db::Conexion& c = ConexionListados::finca();
        c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS Incluidos"));
        c.ejecutar(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
        // Marking one id and the statement matchers find it through its index.
        c.ejecutar(QStringLiteral("CREATE INDEX Incluidos_IDAnimal ON Incluidos (IDAnimal)"));
        c.ejecutar("INSERT INTO Incluidos (IDAnimal, Confirmado) SELECT CAST(Animal AS INTEGER), -1 FROM " + fuente);
    });
}

void GenerarSeleccionados(int tipoConexion)
{
    asegurarRegistro();
    Trampa t(QStringLiteral("GenerarSeleccionados"), Objeto);
    CrearTablaIncluidos(QStringLiteral("Personalizado"), tipoConexion);
    if (!gFiltroListado)
        return;
    // These failures are passed over, going on with the next step; anything else goes to the handler.
    auto paso = [&](int numero, const std::function<void()>& cuerpo) {
        return criterios::pasoOmitiendo(t, numero, {3376, NumError::RegistroActualNoExiste, 3265, 3371,
                                                    NumError::PocosParametros}, cuerpo);
    };
    db::Conexion* c = nullptr;
    if (!paso(1, [&] { c = &ConexionListados::finca(); }) || !c)
        return;
    std::unique_ptr<Evaluacion> e;
    if (!paso(2, [&] { e = std::make_unique<Evaluacion>(*c, tipoConexion); }) || !e)
        return;
    for (const Criterio& k : kListas)
        if (!paso(3, [&] { e->lista(k, QString::fromUtf8(k.matcher)); }))
            return;
    QString tablaSalud = QStringLiteral("Curativa");
    paso(4, [&] {
        const QStringList salud = TablaFiltro::Valores(QStringLiteral("Kardex"), QStringLiteral("TablaSalud"), 2);
        if (!salud.isEmpty() && salud.first() != QLatin1String("Curativa"))
            tablaSalud = QStringLiteral("Preventiva");
    });
    for (const Criterio& k : kKardex) {
        const QString m = QString::fromUtf8(k.matcher);
        if (!paso(5, [&] { e->lista(k, QLatin1String(k.subsistema) == QLatin1String("Kardex") ? tablaSalud + m : m); }))
            return;
    }
    for (const Criterio& k : kMedidas)
        if (!paso(6, [&] { e->medida(k); }))
            return;
    QCoreApplication::processEvents();
}

void FiltrarIncluidos(const QString& subsistema, const QString& item, int tipo, const QString& atributo)
{
    Trampa t(QStringLiteral("FiltrarIncluidos"), Objeto);
    QStringList valores;
    std::vector<int32_t> ids;
    if (!t.paso(1, [&] {
            db::Conexion& c = ConexionListados::finca();
            c.ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = 0"));
            for (const auto& f : c.consultar(QStringLiteral("SELECT IDAnimal FROM Incluidos")).filas)
                ids.push_back(f[0].sinValor() ? 0 : static_cast<int32_t>(f[0].toLong()));
            valores = TablaFiltro::Valores(subsistema, item, tipo);
        }))
        return;
    if (valores.isEmpty()) {
        // Without a value every id remains.
        t.paso(2, [] { ConexionListados::finca().ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = -1")); });
        return;
    }
    // The attribute of each id is computed once and compared with every value.
    for (int32_t id : ids) {
        QString calculado;
        if (!t.paso(3, [&] { calculado = ObtenerValorCalculado(atributo, id, 1); }))
            return;
        if (valores.contains(calculado, Qt::CaseSensitive)
            && !t.paso(3, [&] {
                   ConexionListados::finca().ejecutar(
                       QStringLiteral("UPDATE Incluidos SET Confirmado = -1 WHERE IDAnimal = ?"), {id});
               }))
            return;
    }
    t.paso(4, [] { ConexionListados::finca().ejecutar(QStringLiteral("DELETE FROM Incluidos WHERE Confirmado = 0")); });
}

QString ObtenerValorCalculado(const QString& atributo, int32_t id, int tipoConexion)
{
    if (atributo == QLatin1String("Categoria"))
        return basListados::Categoria(id);
    if (atributo == QLatin1String("Lactante/Seca"))
        return criterios::CalculaLactanteSeca(id, tipoConexion);
    return QString();
}

void FiltrarPersonalizado(int)
{
    Trampa t(QStringLiteral("FiltrarPersonalizado"), Objeto);
    t.paso(0, [] {
        try {
            // The table is cut in place: a failing cut leaves the whole table, never none.
            ConexionListados::finca().ejecutar(QStringLiteral(
                "DELETE FROM Personalizado WHERE Animal IS NULL OR trim(Animal) = '' OR CAST(Animal AS INTEGER) NOT IN "
                "(SELECT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL)"));
        } catch (const ErrorEjecucion& e) {
            // The member catalogue and the incoming transfers have no `Animal` column: never cut.
            if (e.numero() == NumError::PocosParametros && (gNumeroListado == 38 || gNumeroListado == 39))
                return;
            if (e.numero() == 3371 || e.numero() == 3265)
                return;
            throw;
        }
    });
}

} // namespace SeleccionCriterios

#include "listings/SeleccionCriterios.h"

#include "common/TextoNumerico.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/ConexionListados.h"
#include "listings/TablaFiltro.h"
#include "listings/VariablesListado.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace SeleccionCriterios {

namespace {

const QString Objeto = QStringLiteral("CPersonalizado");

QHash<QString, Emparejador>& emparejadores()
{
    static QHash<QString, Emparejador> h;
    return h;
}

QHash<QString, Medida>& medidas()
{
    static QHash<QString, Medida> h;
    return h;
}

struct Criterio {
    const char* subsistema;
    const char* item;
    const char* matcher;
};

// The criteria applied, in this order: the list criteria, then the measures.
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

class Evaluacion {
public:
    Evaluacion(db::Conexion& c, int tipoConexion) : m_c(c), m_tipo(tipoConexion)
    {
        for (const auto& f : m_c.consultar(QStringLiteral("SELECT IDAnimal FROM Incluidos")).filas)
            m_ids.push_back(f[0].sinValor() ? 0 : static_cast<int32_t>(f[0].toLong()));
    }

    void lista(const Criterio& k, const QString& matcher)
    {
        const QStringList valores = TablaFiltro::Valores(k.subsistema, k.item, TablaFiltro::Lista);
        if (valores.isEmpty())
            return;
        const Emparejador e = emparejadores().value(matcher);
        if (!e)
            return sinEvaluar(k);
        m_c.ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = ?"), {gInvertirSeleccion ? -1 : 0});
        for (const QString& v : valores)
            for (int32_t id : m_ids)
                if (e(id, v, m_tipo))
                    confirmar(id, !gInvertirSeleccion);
        m_c.ejecutar(QStringLiteral("DELETE FROM Incluidos WHERE Confirmado = 0"));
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
        for (int i = 0; i < filas.size(); ++i) {
            std::function<bool(double)> cumple;
            const double n = NumeroDeComparacion(filas[i]);
            if (filas[i].startsWith(QLatin1Char('<'))) {
                if (i + 1 < filas.size()) {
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
            m_c.ejecutar(QStringLiteral("UPDATE Incluidos SET Confirmado = 0"));
            for (int32_t id : m_ids)
                if (cumple(m(id, CFechasListados::Instancia().Proyeccion(), m_tipo)))
                    confirmar(id, true);
            m_c.ejecutar(QStringLiteral("DELETE FROM Incluidos WHERE Confirmado = 0"));
        }
    }

private:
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

// The breed criterion: the composition row of the animal (or lot) holds the breed named by the
// value, by its name or its short name.
bool enRaza(int32_t id, const QString& valor, int)
{
    return ConexionListados::finca()
               .valorEscalar(QStringLiteral(
                                 "SELECT count(*) FROM RazaAnimales ra, (SELECT IDRaza FROM Razas WHERE Nombre = ? OR "
                                 "NombreCorto = ? ORDER BY IDRaza LIMIT 1) r WHERE ra.IDAnimal = ? AND r.IDRaza IN "
                                 "(ra.IDRaza1, ra.IDRaza2, ra.IDRaza3, ra.IDRaza4)"),
                             {valor, valor, id})
               .toLong()
           > 0;
}

bool registrarPropios()
{
    emparejadores().insert(QStringLiteral("LocalizaLoteEnRaza"), enRaza);
    return true;
}

} // namespace

void registrarEmparejador(const QString& nombre, Emparejador emparejador)
{
    emparejadores().insert(nombre, std::move(emparejador));
}

void registrarMedida(const QString& nombre, Medida medida)
{
    medidas().insert(nombre, std::move(medida));
}

double NumeroDeComparacion(const QString& valor)
{
    return TextoNumerico::valorInicial(valor.mid(1));
}

void GenerarSeleccionados(int tipoConexion)
{
    static const bool propios = registrarPropios();
    (void)propios;
    Trampa t(QStringLiteral("GenerarSeleccionados"), Objeto);
    db::Conexion* c = nullptr;
    if (!t.paso(1, [&] {
            c = &ConexionListados::finca();
            c->ejecutar(QStringLiteral("DROP TABLE IF EXISTS Incluidos"));
            c->ejecutar(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
            c->ejecutar(QStringLiteral("INSERT INTO Incluidos (IDAnimal, Confirmado) SELECT CAST(Animal AS INTEGER), -1 "
                                       "FROM Personalizado"));
        }))
        return;
    if (!gFiltroListado)
        return;
    Evaluacion e(*c, tipoConexion);
    for (const Criterio& k : kListas)
        if (!t.paso(2, [&] { e.lista(k, QString::fromUtf8(k.matcher)); }))
            return;
    QString tablaSalud;
    t.paso(3, [&] {
        const QStringList salud = TablaFiltro::Valores(QStringLiteral("Kardex"), QStringLiteral("TablaSalud"), 2);
        tablaSalud = salud.isEmpty() || salud.first() == QLatin1String("Curativa") ? QStringLiteral("Curativa")
                                                                                   : QStringLiteral("Preventiva");
    });
    for (const Criterio& k : kKardex) {
        const QString m = QString::fromUtf8(k.matcher);
        if (!t.paso(4, [&] { e.lista(k, QLatin1String(k.subsistema) == QLatin1String("Kardex") ? tablaSalud + m : m); }))
            return;
    }
    for (const Criterio& k : kMedidas)
        if (!t.paso(5, [&] { e.medida(k); }))
            return;
    QCoreApplication::processEvents();
}

void FiltrarPersonalizado(int)
{
    Trampa t(QStringLiteral("FiltrarPersonalizado"), Objeto);
    t.paso(0, [] {
        ConexionListados::finca().ejecutar(QStringLiteral(
            "DELETE FROM Personalizado WHERE Animal IS NULL OR trim(Animal) = '' OR CAST(Animal AS INTEGER) NOT IN "
            "(SELECT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL)"));
    });
}

} // namespace SeleccionCriterios

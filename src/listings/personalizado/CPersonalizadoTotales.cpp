// The typed totals table and its seven rows. `Totales` has one column per column of the work
// table, typed by the column's kind; the totals append, in this fixed order, the count, sum,
// mean, largest, smallest, median and number of groups of every column, each column totalled by
// the kind its name has in the column-type dictionary. The missing-value mark "-" and Null never
// count; a "0" is no datum for the count of every kind but yes/no.
#include "listings/personalizado/CPersonalizado.h"

#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/Mediana.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

enum class Clase { SiNo, Numero, Moneda, Fecha, Texto, Desconocida };

Clase claseDeTipo(int tipo)
{
    switch (tipo) {
    case 1:
        return Clase::SiNo;
    case 2: case 3: case 4: case 6: case 7: case 16: case 19: case 20: case 21:
        return Clase::Numero;
    case 5:
        return Clase::Moneda;
    case 8: case 22: case 23:
        return Clase::Fecha;
    case 10: case 12: case 17: case 18:
        return Clase::Texto;
    default:
        return Clase::Desconocida;
    }
}

bool esNumerica(int tipo)
{
    return claseDeTipo(tipo) == Clase::Numero || tipo == 5 || tipo == 9 || tipo == 11 || tipo == 15;
}

// One computed cell: a number (written as a number, or as text in a text column; an amount of
// money as currency text there), a text, or nothing.
struct Celda {
    Variant valor = Variant::null();
    bool moneda = false;
};

Celda numero(double v, bool moneda = false)
{
    return {Variant(v), moneda};
}

Celda texto(const QString& v)
{
    return {Variant(v), false};
}

[[noreturn]] void noEsValor()
{
    throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
}

QString textoFecha(const QDateTime& f)
{
    return QLocale().toString(f.date(), QStringLiteral("d/MMM/yyyy"));
}

double diaDe(const QDateTime& f)
{
    return static_cast<double>(f.date().toJulianDay()) + f.time().msecsSinceStartOfDay() / 86400000.0;
}

// The values of one column, each distinct text held once: the cells in row order as indexes
// into the distinct texts (Null has none). A text is read as a number or a date once, when a
// total first asks, however many cells hold it; every total still walks the cells in row order,
// so that sums and the first of equal values come out as cell by cell.
class Columna {
public:
    static constexpr int Nulo = -1;

    void reservar(size_t filas) { m_celdas.reserve(filas); }
    // The next cell (Null or Empty hold no value).
    void agregar(const Variant& celda)
    {
        if (celda.sinValor()) {
            m_celdas.push_back(Nulo);
            return;
        }
        const QString texto = celda.toString();
        // Neighbouring cells often hold the same text (a sorted listing).
        int indice = m_ultimo;
        if (indice == Nulo || m_textos[indice].texto != texto)
            indice = indiceDe(texto.toUtf8(), texto);
        anotar(indice);
    }
    // The next cell as the engine holds a text: its UTF-8 bytes, looked up as they are, so that
    // a text seen before is neither decoded nor hashed as a string again. Distinct texts are
    // told apart by their UTF-8 form, which is one to one with the text; bytes that are no valid
    // UTF-8 are decoded first and stand for the text they decode to.
    void agregarTexto(const char* datos, int largo)
    {
        const QByteArray bytes = QByteArray::fromRawData(datos, largo);
        int indice = m_ultimoBytes;
        if (indice == Nulo || m_bytesUltimo != bytes) {
            auto it = m_indices.constFind(bytes);
            if (it == m_indices.constEnd()) {
                const QByteArray propios(datos, largo);
                if (propios.isValidUtf8()) {
                    indice = nuevo(propios, QString::fromUtf8(propios));
                } else {
                    const QString texto = QString::fromUtf8(propios);
                    indice = indiceDe(texto.toUtf8(), texto);
                    m_indices.insert(propios, indice);
                }
                it = m_indices.constFind(bytes);
            }
            indice = *it;
            m_bytesUltimo = it.key();
            m_ultimoBytes = indice;
        }
        anotar(indice);
    }
    void agregarNulo() { m_celdas.push_back(Nulo); }

    // Each cell that holds a value (neither Null nor the missing-value mark), in row order, as
    // its distinct text.
    template <typename F>
    void porValor(F&& f) const
    {
        for (const int c : m_celdas)
            if (c != Nulo && !m_textos[c].guion)
                f(c);
    }
    const QString& texto(int c) const { return m_textos[c].texto; }
    qint64 veces(int c) const { return m_textos[c].veces; }
    const std::vector<int>& celdas() const { return m_celdas; }
    // How many distinct values the column holds.
    qint64 distintos() const
    {
        qint64 n = 0;
        for (const auto& t : m_textos)
            n += t.guion ? 0 : 1;
        return n;
    }

    const std::optional<double>& completo(int c) const
    {
        auto& t = m_textos[c];
        if (!t.completo)
            t.completo = LecturasTexto::numeroCompleto(t.texto);
        return *t.completo;
    }
    double inicial(int c) const
    {
        auto& t = m_textos[c];
        if (!t.inicial)
            t.inicial = LecturasTexto::numeroInicial(t.texto);
        return *t.inicial;
    }
    const std::optional<QDateTime>& fecha(int c) const
    {
        auto& t = m_textos[c];
        if (!t.fecha)
            t.fecha = LecturasTexto::fecha(t.texto);
        return *t.fecha;
    }

    // Every value read by `leer`; a value that does not read stops the total (type mismatch).
    template <typename T, typename Leer>
    std::vector<T> leidos(Leer leer) const
    {
        std::vector<T> v;
        porValor([&](int c) {
            const auto& x = leer(c);
            if (!x)
                noEsValor();
            v.push_back(*x);
        });
        return v;
    }
    std::vector<double> completos() const { return leidos<double>([this](int c) -> const auto& { return completo(c); }); }
    // Each date value as a day number with its fraction, in row order.
    std::vector<double> dias() const
    {
        return leidos<double>([this](int c) -> const std::optional<double>& {
            auto& t = m_textos[c];
            if (!t.dia)
                t.dia = fecha(c) ? std::optional<double>(diaDe(*fecha(c))) : std::nullopt;
            return *t.dia;
        });
    }
    // The text of the latest (or earliest) date value, the first of equal ones in row order; none
    // without values. A value that is no date stops the total (type mismatch).
    std::optional<int> fechaExtrema(bool mayor) const
    {
        // The distinct texts stand in the order of their first cells: the first of equal dates
        // among them is the first in row order.
        std::optional<int> extrema;
        for (int c = 0; c < static_cast<int>(m_textos.size()); ++c) {
            if (m_textos[c].guion)
                continue;
            if (!fecha(c))
                noEsValor();
            if (!extrema || (mayor ? *fecha(*extrema) < *fecha(c) : *fecha(c) < *fecha(*extrema)))
                extrema = c;
        }
        return extrema;
    }

private:
    // The index of a text by its UTF-8 form, a new one for a text not seen yet.
    int indiceDe(const QByteArray& utf8, const QString& texto)
    {
        const auto it = m_indices.constFind(utf8);
        return it != m_indices.constEnd() ? *it : nuevo(utf8, texto);
    }
    int nuevo(const QByteArray& utf8, const QString& texto)
    {
        const int indice = static_cast<int>(m_textos.size());
        m_indices.insert(utf8, indice);
        m_textos.push_back({texto, texto == QLatin1String("-"), 0, {}, {}, {}, {}});
        return indice;
    }
    void anotar(int indice)
    {
        ++m_textos[indice].veces;
        m_celdas.push_back(indice);
        m_ultimo = indice;
    }

    struct Texto {
        QString texto;
        bool guion;
        qint64 veces;
        std::optional<std::optional<double>> completo;
        std::optional<double> inicial;
        std::optional<std::optional<QDateTime>> fecha;
        std::optional<std::optional<double>> dia;
    };
    mutable std::vector<Texto> m_textos;
    QHash<QByteArray, int> m_indices;   // by UTF-8 form, and by the bytes met that are no valid UTF-8
    std::vector<int> m_celdas;
    int m_ultimo = Nulo;
    QByteArray m_bytesUltimo;
    int m_ultimoBytes = Nulo;
};

// The cells of the query read straight from the engine into the columns, row after row: a text
// cell of a column read as text is taken by its bytes; any other cell is read as the general
// reading reads it. False, with nothing kept, when the statement does not run to its end here:
// the general reading then runs it and meets the same failure, with its own report.
bool leerColumnas(db::Conexion& conexion, const QString& sql, std::vector<QString>& nombres, std::vector<Columna>& columnas,
                  size_t& filas)
{
    sqlite3* db = conexion.handle();
    // A unit of work the engine already undid is the general reading's to report.
    if (!db || (conexion.accionesAbiertas() > 0 && sqlite3_get_autocommit(db)))
        return false;
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), static_cast<int>(texto.size()), &st, nullptr) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return false;
    }
    int rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    std::vector<db::ClaseColumna> clases(n);
    nombres.assign(n, QString());
    columnas.assign(n, Columna());
    for (int i = 0; i < n; ++i) {
        nombres[i] = QString::fromUtf8(sqlite3_column_name(st, i));
        clases[i] = db::claseDeColumna(st, i);
    }
    filas = 0;
    while (rc == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            const int tipo = sqlite3_column_type(st, i);
            if (tipo == SQLITE_NULL)
                columnas[i].agregarNulo();
            else if (tipo == SQLITE_TEXT && clases[i] == db::ClaseColumna::Otra)
                columnas[i].agregarTexto(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
            else
                columnas[i].agregar(db::leerColumna(st, i, clases[i]));
        }
        ++filas;
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE)
        return true;
    columnas.clear();
    return false;
}

Celda cuenta(const Columna& col, Clase clase)
{
    int64_t n = 0;
    col.porValor([&](int c) {
        if (clase == Clase::SiNo || col.texto(c) != QLatin1String("0"))
            ++n;
    });
    return {Variant(static_cast<long long>(n)), false};
}

// The census of a yes/no column: its first value and the first value that differs from it, each
// with how many rows hold it ("Sí=2,No=1").
Celda censo(const Columna& col)
{
    int primero = Columna::Nulo;
    col.porValor([&](int c) {
        if (primero == Columna::Nulo)
            primero = c;
    });
    if (primero == Columna::Nulo)
        return {};
    QString r = col.texto(primero) + "=" + QString::number(col.veces(primero));
    for (const int c : col.celdas())
        if (c != Columna::Nulo && c != primero) {
            r += "," + col.texto(c) + "=" + QString::number(col.veces(c));
            break;
        }
    return texto(r);
}

// The number values: those that read whole as numbers (the sum and the mean).
std::vector<double> numerosValidos(const Columna& col)
{
    std::vector<double> v;
    col.porValor([&](int c) {
        if (const auto& n = col.completo(c))
            v.push_back(*n);
    });
    return v;
}

std::vector<double> numerosIniciales(const Columna& col)
{
    std::vector<double> v;
    col.porValor([&](int c) { v.push_back(col.inicial(c)); });
    return v;
}

double suma(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

Celda total(int fila, const Columna& col, Clase clase)
{
    switch (fila) {
    case 1:
        return cuenta(col, clase);
    case 2:
        if (clase == Clase::Numero)
            return numero(LecturasTexto::redondear(suma(numerosValidos(col)), 2));
        if (clase == Clase::Moneda)
            return numero(suma(col.completos()), true);
        if (clase == Clase::SiNo)
            return censo(col);
        return {};
    case 3: {
        if (clase == Clase::Numero) {
            const auto v = numerosValidos(col);
            return v.empty() ? Celda{} : numero(LecturasTexto::redondear(suma(v) / static_cast<double>(v.size()), 3));
        }
        if (clase == Clase::Moneda) {
            const auto v = col.completos();
            return v.empty() ? Celda{} : numero(suma(v) / static_cast<double>(v.size()), true);
        }
        if (clase == Clase::Fecha) {
            const auto v = col.dias();
            if (v.empty())
                return {};
            double dias = 0;
            for (const double d : v)
                dias += d;
            const QDate media = QDate::fromJulianDay(static_cast<qint64>(std::floor(dias / static_cast<double>(v.size()))));
            return texto(textoFecha(QDateTime(media, QTime(0, 0))));
        }
        return {};
    }
    case 4:
    case 5: {
        const bool mayor = fila == 4;
        if (clase == Clase::Numero || clase == Clase::Moneda) {
            const auto v = clase == Clase::Numero ? numerosIniciales(col) : col.completos();
            if (v.empty())
                return {};
            return numero(mayor ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end()),
                          clase == Clase::Moneda);
        }
        if (clase == Clase::Fecha) {
            const auto c = col.fechaExtrema(mayor);
            if (!c)
                return {};
            return texto(textoFecha(*col.fecha(*c)));
        }
        return {};
    }
    case 6:
        if (clase == Clase::Numero || clase == Clase::Moneda) {
            auto v = clase == Clase::Numero ? numerosIniciales(col) : col.completos();
            if (v.empty())
                return {};
            std::sort(v.begin(), v.end());
            return numero(Mediana::deOrdenados(v), clase == Clase::Moneda);
        }
        return {};
    default: {
        return {Variant(static_cast<long long>(col.distintos())), false};
    }
    }
}

// The value bound into a `Totales` column of the given kind.
Variant paraColumna(const Celda& c, int tipoColumna)
{
    if (c.valor.sinValor() || c.valor.tipo() == Variant::Tipo::String)
        return c.valor;
    if (esNumerica(tipoColumna))
        return c.valor;
    if (c.moneda)
        return LecturasTexto::moneda(c.valor.toDouble());
    return LecturasTexto::textoNumero(c.valor.toDouble());
}

} // namespace

void CPersonalizado::GeneraTablaTotales(const QString& fuente, QString& campos)
{
    EliminarTablaTotales();
    if (campos.trimmed().isEmpty())
        campos = QStringLiteral("*");

    Trampa t(QStringLiteral("GeneraTablaTotales"), ObjetoPersonalizado);
    std::vector<tablas::Columna> columnas;
    for (;;) {
        try {
            conBase([&](db::BaseDatosDAO& b) {
                columnas = tablas::columnasDe(b, "SELECT " + campos + " FROM " + tablas::cita(fuente) + " WHERE 1 = 0");
            });
            break;
        } catch (const ErrorEjecucion& e) {
            // A source that does not exist ends the operation quietly, with no `Totales`.
            if (e.numero() == NumError::TablaEntradaNoEncontrada)
                return;
            if (t.reportar(e) != ControlErrores::Reintentar)
                return;
        }
    }
    QString definicion = "CREATE TABLE " + tablas::Totales + " (";
    for (size_t i = 0; i < columnas.size(); ++i)
        definicion += (i > 0 ? QStringLiteral(", ") : QString()) + tablas::cita(columnas[i].nombre)
                      + TipoColumna(columnas[i].tipo);
    definicion += ");";
    t.paso(1, [&] {
        try {
            conBase([&](db::BaseDatosDAO& b) { b.Execute(definicion); });
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::TablaNoExiste)
                throw;
        }
    });
}

void CPersonalizado::LlenarTotales(QString campos)
{
    if (campos.trimmed().isEmpty())
        campos = QStringLiteral("*");
    Trampa t(QStringLiteral("LlenarTotales"), ObjetoPersonalizado);
    // A missing work table or totals table ends the fill without a word.
    t.atender(NumError::TablaEntradaNoEncontrada, [] {});

    std::vector<QString> nombres;
    std::vector<Columna> columnas;
    size_t filas = 0;
    std::vector<tablas::Columna> destino;
    if (!t.paso(0, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                const QString sql = "SELECT " + campos + " FROM " + tablas::Personalizado;
                if (!leerColumnas(*b.conexion(), sql, nombres, columnas, filas)) {
                    db::Resultado datos = b.conexion()->consultar(sql);
                    filas = datos.filas.size();
                    nombres.clear();
                    for (const auto& c : datos.columnas)
                        nombres.push_back(c.nombre);
                    columnas.assign(nombres.size(), Columna());
                    for (auto& c : columnas)
                        c.reservar(filas);
                    // Row after row, so that each row is visited once.
                    for (const auto& fila : datos.filas)
                        for (size_t i = 0; i < columnas.size(); ++i)
                            columnas[i].agregar(fila[i]);
                }
                destino = tablas::columnasDe(b, "SELECT " + campos + " FROM " + tablas::Totales);
            });
        }))
        return;
    if (filas == 0)
        return;

    const size_t n = nombres.size();
    std::vector<Clase> clases(n);
    std::vector<int> tipos(n);
    for (size_t i = 0; i < n; ++i) {
        tipos[i] = TipoCampo(nombres[i]);
        clases[i] = claseDeTipo(tipos[i]);
    }

    const size_t m = std::min(n, destino.size());
    QStringList marcas;
    for (size_t i = 0; i < destino.size(); ++i)
        marcas << QStringLiteral("?");
    const QString insertar = "INSERT INTO " + tablas::Totales + " VALUES (" + marcas.join(", ") + ")";

    for (int fila = 1; fila <= 7; ++fila) {
        db::Parametros valores(destino.size(), Variant::null());
        for (size_t i = 0; i < m; ++i) {
            if (fila <= 6 && clases[i] == Clase::Desconocida) {
                dialogs::MsgBox("Se encontró el campo " + nombres[i]
                                    + "\npero no se tiene contemplado su tipo de dato, que es: " + QString::number(tipos[i]),
                                dialogs::vbOKOnly | (fila == 1 ? dialogs::vbExclamation : dialogs::vbCritical),
                                QStringLiteral("Error en LlenarTotales"));
                continue;
            }
            Celda celda;
            if (!t.paso(0, [&] { celda = total(fila, columnas[i], clases[i]); }))
                return;
            valores[i] = paraColumna(celda, destino[i].tipo);
        }
        if (!t.paso(0, [&] { conBase([&](db::BaseDatosDAO& b) { b.Execute(insertar, valores); }); }))
            return;
    }
}

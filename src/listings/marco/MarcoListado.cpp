#include "listings/marco/MarcoListado.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/EncabezadoListado.h"
#include "listings/VariablesListado.h"
#include "listings/basListados.h"
#include "listings/personalizado/LecturasTexto.h"
#include "platform/core/Fecha.h"
#include "platform/db/BaseDatosDAO.h"

#include <algorithm>

namespace marco {

namespace {

const QString Objeto = QStringLiteral("CListado");
const QString ColumnaAlterna = QStringLiteral("NombreAlterno");
// The most rows a page may hold: the setting is a 16-bit number.
constexpr int MaximoFilas = 32767;

QString abrirTH(const QString& atributos)
{
    return atributos.isEmpty() ? QStringLiteral("<TH>") : "<TH " + atributos + ">";
}

QString textoCelda(const Celda& c)
{
    return abrirTH(c.atributos) + c.texto + "</TH>";
}

QString conExtra(const QString& ancho, const QString& extra)
{
    QString a = "width='" + ancho + "%'";
    if (!extra.isEmpty())
        a += ' ' + extra;
    return a;
}

} // namespace

Celda orden(const QString& ancho, int columna, const QString& tipo, const QString& texto, const QString& extra)
{
    return {conExtra(ancho, extra) + " onclick='sortReport(" + QString::number(columna) + ", \"" + tipo + "\");'", texto};
}

Celda grupo(const QString& ancho, int colspan, const QString& texto)
{
    return {"width='" + ancho + "%' colspan='" + QString::number(colspan) + "'", texto};
}

Celda alterna(const QString& ancho, const QString& extra)
{
    return {conExtra(ancho, extra), QStringLiteral("Ident. Alterna"), true};
}

Celda total(const QString& ancho, int columna, const QString& tipoDato, const QString& texto, const QString& extra)
{
    return {conExtra(ancho, extra) + " id='totalColumna" + QString::number(columna) + "' tipoDato='" + tipoDato + "'"
                + basListados::AtributosFilaHtml(),
            texto};
}

Celda simple(const QString& atributos, const QString& texto)
{
    return {atributos, texto};
}

void linea(const QString& texto)
{
    ArchivoListado::escribir(texto);
}

QString celda(const Variant& valor, bool nuloConEspacio, bool espacioTrasValor)
{
    if (valor.sinValor() && !espacioTrasValor)
        return nuloConEspacio ? QStringLiteral("<TD>&nbsp;</TD>") : QStringLiteral("<TD><NOBR></NOBR></TD>");
    const QString texto = valor.sinValor() ? QString() : basListados::TextoDato(valor.toString());
    // One buffer for the cell: a big page has a great many of them.
    QString r;
    r.reserve(texto.size() + 32);
    r.append(QLatin1String("<TD><NOBR>")).append(texto);
    r.append(espacioTrasValor ? QLatin1String("&nbsp;</NOBR></TD>") : QLatin1String("</NOBR></TD>"));
    return r;
}

int filasPorPagina()
{
    const Variant v = gBaseDatos->conexion()->valorEscalar(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? LIMIT 1"), {QStringLiteral("FilasPorListado")});
    if (v.sinValor())
        return 54;
    const double n = LecturasTexto::redondearPar(LecturasTexto::numeroInicial(v.toString()));
    // Below one row a page would never fill, and the paging would never end.
    if (!(n >= 1))
        return 54;
    return static_cast<int>(std::min<double>(n, MaximoFilas));
}

QString clave12(const Variant& clave)
{
    const QString texto = clave.sinValor() ? QString() : clave.toString().trimmed();
    bool esEntero = false;
    const qlonglong n = texto.toLongLong(&esEntero);
    if (esEntero && n >= 0)
        return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    return basListados::TextoDato(texto.rightJustified(12, QLatin1Char('0')));
}

std::function<QString(const std::vector<Variant>& fila)> sufijoDia(size_t columna)
{
    return [columna](const std::vector<Variant>& fila) {
        if (columna >= fila.size() || fila[columna].sinValor())
            return QString();
        QString digitos;
        for (const QChar c : fila[columna].toString().left(10))
            if (c.isDigit())
                digitos += c;
        return digitos.isEmpty() ? QString() : "_" + digitos;
    };
}

void escribir(const Pagina& p)
{
    Trampa t(p.procedimiento, Objeto);
    auto paso = [&](const std::function<void()>& cuerpo) { return t.paso(cuerpo); };
    auto escribe = [&](const QString& texto) { return paso([&] { ArchivoListado::escribir(texto); }); };

    t.setPaso(1);
    if (!paso([] { ArchivoListado::abrir(); }))
        return;
    t.setPaso(2);
    if (!escribe(basListados::Encabezado(p.actualizacion ? p.actualizacion() : basListados::FechaActualizacion(),
                                                p.periodo ? 1 : 0).chopped(2)))
        return;
    t.setPaso(3);
    if (!escribe("<H2>" + p.titulo + "</H2>"))
        return;
    t.setPaso(4);
    int limite = 54;
    if (!paso([&] { limite = filasPorPagina(); }))
        return;
    for (const QString& nota : p.notas)
        if (!escribe(nota))
            return;
    t.setPaso(5);
    db::Resultado filas;
    if (!paso([&] { filas = gBaseDatos->conexion()->consultar(p.consulta, p.valores); }))
        return;

    if (filas.filas.empty()) {
        t.setPaso(6);
        escribe(QStringLiteral("<P> No hay datos para generar el listado</P>"));
        escribe(QStringLiteral("</BODY>"));
        escribe(QStringLiteral("</HTML>"));
        ArchivoListado::cerrar();
        return;
    }

    int alterna = -1;
    for (size_t i = 1; i < filas.columnas.size(); ++i)
        if (filas.columnas[i].nombre == ColumnaAlterna)
            alterna = static_cast<int>(i);

    auto filaEncabezado = [&](const std::vector<Celda>& celdas) {
        for (const Celda& c : celdas)
            if (!c.alterna || gVerIdentAlterna)
                if (!escribe(textoCelda(c)))
                    return false;
        return true;
    };

    // A row's lines are written in one go: the page holds the same lines, and a big listing
    // does not pay a write for every cell.
    const QString finLinea = QStringLiteral("\r\n");
    const QString atributosFila = basListados::AtributosFilaHtml();
    auto filaDatos = [&](size_t f) {
        const auto& fila = filas.filas[f];
        const auto clave = [&](const Variant& v) {
            return p.claveTalCual ? basListados::TextoDato(v.sinValor() ? QString() : v.toString()) : clave12(v);
        };
        QString texto = QStringLiteral("<TR>");
        if (!p.prefijoId.isEmpty()) {
            const QString sufijo = p.sufijoId ? p.sufijoId(fila) : QString();
            texto = "<TR id='" + p.prefijoId + clave(fila.empty() ? Variant() : fila[0]) + sufijo + "'" + atributosFila + ">";
        }
        texto.reserve(texto.size() + 48 * static_cast<qsizetype>(fila.size()));
        if (p.celdas) {
            QStringList celdas;
            if (!paso([&] { celdas = p.celdas(filas, f); }))
                return false;
            for (const QString& c : celdas)
                texto.append(finLinea).append(c);
        } else {
            for (size_t c = 1; c < fila.size(); ++c) {
                if (static_cast<int>(c) == alterna && !gVerIdentAlterna)
                    continue;
                texto.append(finLinea).append(celda(fila[c], p.nuloConEspacio, p.espacioTrasValor));
            }
        }
        texto.append(finLinea).append(QLatin1String("</TR>"));
        return escribe(texto);
    };

    t.setPaso(7);
    int tabla = 1;
    int contador = p.margen;
    size_t f = 0;
    while (f < filas.filas.size()) {
        const QString id = p.idTablas ? " id='tablaDatos" + QString::number(tabla) + "'" : QString();
        ++tabla;
        const QString inicio = p.plana ? QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>")
                                       : "<TABLE border='1' cellspacing='0' width='90%' class='tablaListado'" + id + ">";
        if (!escribe(inicio))
            return;
        if (!p.plana && !escribe(QStringLiteral("<THEAD>")))
            return;
        for (const auto& fila : p.encabezado) {
            if (!escribe(QStringLiteral("<TR>")) || !filaEncabezado(fila) || !escribe(QStringLiteral("</TR>")))
                return;
        }
        if (!p.plana && (!escribe(QStringLiteral("</THEAD>")) || !escribe(QStringLiteral("<TBODY>"))))
            return;
        while (f < filas.filas.size() && contador < limite) {
            if (!filaDatos(f))
                return;
            ++contador;
            ++f;
        }
        if ((!p.plana && !escribe(QStringLiteral("</TBODY>"))) || !escribe(QStringLiteral("</TABLE>")))
            return;
        if (f < filas.filas.size()) {
            contador = 0;
            if (!escribe(QStringLiteral("<HR class='Salto'>")))
                return;
        }
    }

    if (p.antesDeTotales && !paso(p.antesDeTotales))
        return;

    t.setPaso(8);
    if (!p.totales.empty()) {
        if (!escribe(QStringLiteral("<H2>Totales</H2>")) || !escribe(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>")))
            return;
        const QString esquina = "<TH width='" + p.anchoEsquina + "%'"
                                + (p.totales.size() > 1 ? " rowspan='" + QString::number(p.totales.size()) + "'" : QString())
                                + ">&nbsp;</TH>";
        for (size_t r = 0; r < p.totales.size(); ++r) {
            if (!escribe(QStringLiteral("<TR>")))
                return;
            if (r == 0 && !escribe(esquina))
                return;
            if (!filaEncabezado(p.totales[r]) || !escribe(QStringLiteral("</TR>")))
                return;
        }
        QString totales;
        if (!paso([&] { totales = basListados::ArmarTotales(); }))
            return;
        if (!totales.isEmpty() && !escribe(totales.chopped(2)))
            return;
        if (!escribe(QStringLiteral("</TABLE>")))
            return;
    }
    t.setPaso(9);
    if (!escribe(QStringLiteral("</BODY>")) || !escribe(QStringLiteral("</HTML>")))
        return;
    ArchivoListado::cerrar();
}

} // namespace marco

#include "listings/basListados.h"

#include "common/TextoHTML.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/VariablesListado.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Fecha.h"
#include "platform/db/BaseDatosDAO.h"

#include <algorithm>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace basListados {

namespace {

const QString Objeto = QStringLiteral("basListados");

} // namespace

QString TextoDato(const QString& texto)
{
    // Most data texts hold nothing to escape: they are given back as they are, without copying.
    const auto tal = [](const QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return u != '&' && u != '<' && u != '>' && u != '\'' && u != '"';
        return u >= 0xA0 && u <= 0xFF;
    };
    if (std::all_of(texto.cbegin(), texto.cend(), tal))
        return texto;
    QString r;
    const QString escapado = TextoHTML::escapar(texto);
    r.reserve(escapado.size());
    for (const QChar c : escapado) {
        if (c.unicode() >= 0x80 && Cp1252::codificar(QString(c)) == "?")
            r += "&#" + QString::number(c.unicode()) + ";";
        else
            r += c;
    }
    return r;
}

QString AtributosFilaHtml()
{
    return QStringLiteral(" onmouseover=\"style.cursor='hand'; style.color='brown'\" onmouseout=\"style.color='black'\"");
}

QString TextoHtm(const Variant& valor)
{
    if (valor.sinValor())
        return QStringLiteral("&nbsp;");
    if (valor.tipo() == Variant::Tipo::Date)
        return QLocale().toString(valor.toDate().date(), QStringLiteral("d-MMM-yyyy"));
    const QString texto = valor.toString();
    return texto.isEmpty() ? QStringLiteral("&nbsp;") : TextoDato(texto);
}

QString TextoControl(const Variant& valor)
{
    switch (valor.tipo()) {
    case Variant::Tipo::Long:
    case Variant::Tipo::Double:
    case Variant::Tipo::String:
        return valor.toString();
    case Variant::Tipo::Date:
        return QLocale().toString(valor.toDate().date(), QStringLiteral("d-MMM-yyyy"));
    default:
        // Null, yes/no and binary values have no display text.
        return QString();
    }
}

namespace {
std::function<void()>& asistenteCriterios()
{
    static std::function<void()> asistente;
    return asistente;
}
} // namespace

void registrarAsistenteCriterios(std::function<void()> asistente)
{
    asistenteCriterios() = std::move(asistente);
}

void MostrarAsistenteCriterios()
{
    if (asistenteCriterios())
        asistenteCriterios()();
}

QDateTime FechaActualizacion()
{
    if (!gBaseDatos || !gBaseDatos->abierta())
        return Fecha::ahora();
    return Fecha::normalizar(QFileInfo(gBaseDatos->Name()).lastModified());
}

QString ArmarTotales()
{
    static const char* const etiquetas[] = {"No.Datos", "Sumatoria", "Promedio", "Máximo", "Mínimo", "Mediana",
                                            "Agrupamientos"};
    Trampa t(QStringLiteral("ArmarTotales"), Objeto);
    db::Resultado filas;
    std::vector<tablas::Columna> columnas;
    // A page written before any totals were made has none to show.
    if (!t.paso(1, [&] {
            if (!gBaseDatos->conexion()->existeTabla(tablas::Totales))
                return;
            filas = gBaseDatos->conexion()->consultar("SELECT * FROM " + tablas::Totales);
            columnas = tablas::columnasDeTabla(*gBaseDatos, tablas::Totales);
        }))
        return QString();
    const auto& tipos = gPersonalizado().DicCamposTipo();
    QString texto;
    for (size_t p = 0; p < filas.filas.size(); ++p) {
        texto += QStringLiteral("<TR>\r\n");
        if (p < 7)
            texto += "<TH width='6%'>" + QString::fromUtf8(etiquetas[p]) + "</TH>\r\n";
        for (size_t i = 1; i < columnas.size() && i < filas.columnas.size(); ++i) {
            const QString& nombre = columnas[i].nombre;
            if (!gVerIdentAlterna && nombre.compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) == 0)
                continue;
            const Variant& v = filas.filas[p][i];
            const bool esValor = nombre.compare(QLatin1String("Valor"), Qt::CaseInsensitive) == 0;
            QString celda;
            if (p == 2 && nombre.compare(QLatin1String("Edad"), Qt::CaseInsensitive) == 0) {
                celda = TextoDato(v.toString());
            } else if (p > 0 && esValor && !v.sinValor()) {
                const auto n = v.esNumero() || v.tipo() != Variant::Tipo::String
                                   ? std::optional<double>(v.toDouble())
                                   : LecturasTexto::numeroCompleto(v.toString());
                celda = n ? LecturasTexto::moneda(*n) : TextoHtm(v);
            } else if (p == 2 && tipos.value(nombre) != 8 && columnas[i].tipo == 7 && !v.sinValor()
                       && v.tipo() != Variant::Tipo::String) {
                celda = TextoHtm(QString::number(LecturasTexto::redondear(v.toDouble(), 1), 'f', 1));
            } else {
                celda = TextoHtm(v);
            }
            texto += "<TD><NOBR>" + celda + "</NOBR></TD>\r\n";
        }
        texto += QStringLiteral("</TR>\r\n");
    }
    return texto;
}

void TerminarPaginaConTotales()
{
    ArchivoListado::escribir(QStringLiteral("</TR>"));
    const QString totales = ArmarTotales();
    if (!totales.isEmpty())
        ArchivoListado::escribir(totales.chopped(2));
    ArchivoListado::escribir(QStringLiteral("</TABLE>"));
    ArchivoListado::escribir(QStringLiteral("</BODY>"));
    ArchivoListado::escribir(QStringLiteral("</HTML>"));
}

} // namespace basListados

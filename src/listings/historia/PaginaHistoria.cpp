// The pieces that the history pages share.
#include "listings/historia/PaginaHistoria.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/basListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QLocale>
#include <utility>

namespace historia {

QString sinDatos()
{
    return QStringLiteral("<P> No hay datos para generar el listado</P>");
}

namespace {
BufferPagina*& bufferActual()
{
    static BufferPagina* b = nullptr;
    return b;
}
} // namespace

BufferPagina::BufferPagina() : m_anterior(bufferActual())
{
    bufferActual() = this;
}

BufferPagina::~BufferPagina()
{
    bufferActual() = m_anterior;
    try {
        vaciar();
    } catch (const ErrorEjecucion&) {
        // The page was left already; the next page writer starts a new file.
    }
}

void BufferPagina::vaciar()
{
    if (m_texto.isEmpty())
        return;
    m_texto.chop(2);
    const QString texto = std::exchange(m_texto, QString());
    ArchivoListado::escribir(texto);
}

void linea(const QString& texto)
{
    if (BufferPagina* b = bufferActual()) {
        b->m_texto += texto;
        b->m_texto += QLatin1String("\r\n");
        return;
    }
    ArchivoListado::escribir(texto);
}

QString textoControl(const Variant& valor)
{
    if (valor.tipo() == Variant::Tipo::Date)
        return textoFecha(valor, FormatoFecha::DiaMesCorto);
    return basListados::TextoControl(valor);
}

void lineas(std::initializer_list<const char*> textos)
{
    for (const char* l : textos)
        linea(QString::fromUtf8(l));
}

bool paso(Trampa& t, int numero, const std::function<void()>& cuerpo)
{
    return t.paso(numero, [&] {
        try {
            cuerpo();
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::Desbordamiento)
                throw;
        }
    });
}

bool seccion(Trampa& t, int numero, const char* encabezado, const std::function<void()>& lectura,
             const std::function<bool()>& vacia)
{
    paso(t, numero, [&] { linea(QString::fromUtf8(encabezado)); });
    paso(t, numero + 1, lectura);
    if (!vacia())
        return !t.salio();
    paso(t, numero + 2, [] { linea(sinDatos()); });
    return false;
}

db::Resultado leer(const QString& sql, const db::Parametros& parametros)
{
    return gBaseDatos->conexion()->consultar(sql, parametros);
}

std::optional<QDate> fechaDe(const Variant& valor)
{
    if (valor.tipo() == Variant::Tipo::Date)
        return valor.toDate().date();
    if (valor.tipo() == Variant::Tipo::String) {
        const QByteArray texto = valor.toString().toLatin1();
        const QDateTime f = Fecha::desdeTexto(QLatin1String(texto));
        if (f.isValid())
            return f.date();
    }
    return std::nullopt;
}

QString textoFecha(const Variant& valor, FormatoFecha formato)
{
    const auto f = fechaDe(valor);
    if (!f)
        return QString();
    // Written by hand: the locale's pattern formatting is the slowest part of a long page.
    const auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString anio = QString::number(f->year());
    switch (formato) {
    case FormatoFecha::DiaMesCorto:
        return QString::number(f->day()) + '-' + QLocale().monthName(f->month(), QLocale::ShortFormat) + '-' + anio;
    case FormatoFecha::DiaMesCortoBarras:
        return QString::number(f->day()) + '/' + QLocale().monthName(f->month(), QLocale::ShortFormat) + '/' + anio;
    case FormatoFecha::DiaMesNumero:
        return dos(f->day()) + '/' + dos(f->month()) + '/' + anio;
    case FormatoFecha::Iso:
        return anio + '-' + dos(f->month()) + '-' + dos(f->day());
    }
    return QString();
}

db::Resultado filasTrazabilidad(int32_t idAnimal)
{
    return leer(QStringLiteral(
                    "SELECT t.IDAnimal, t.NombreFinca, t.NombreBaseDatos, d.NombreDepartamento AS Departamento,"
                    " m.NombreMunicipio AS Municipio, t.Vereda, t.FechaEntrada, t.FechaSalida"
                    " FROM Trazabilidad t"
                    " LEFT JOIN Departamentos d ON d.IDDepartamento = t.Departamento"
                    " LEFT JOIN Municipios m ON m.IDDepartamento = t.Departamento AND m.IDMunicipio = t.Municipio"
                    " WHERE t.IDAnimal = ? ORDER BY t.FechaEntrada, t.IDTrazabilidad"),
                {idAnimal});
}

void tablaTrazabilidad(Trampa& t, int numero, const db::Resultado& filas)
{
    paso(t, numero, [] {
        lineas({"<TABLE border='1' cellspacing='0' width='100%'>", "<TR>", "<TH>Finca</TH>",
                              "<TH>Base de Datos</TH>", "<TH>Departamento</TH>", "<TH>Municipio</TH>", "<TH>Vereda</TH>",
                              "<TH>Fecha Entrada</TH>", "<TH>Fecha Salida</TH>", "</TR>"});
    });
    for (const auto& fila : filas.filas) {
        paso(t, numero + 1, [&] {
            linea(QStringLiteral("<TR>"));
            for (size_t i = 1; i < fila.size(); ++i) {
                const QString texto = i >= 6 ? textoFecha(fila[i], FormatoFecha::Iso)
                                             : basListados::TextoDato(fila[i].toString());
                linea("<TD>" + texto + "&nbsp;</TD>");
            }
            linea(QStringLiteral("</TR>"));
        });
    }
    paso(t, numero + 2, [] { linea(QStringLiteral("</TABLE>")); });
}

} // namespace historia

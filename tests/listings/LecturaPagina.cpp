#include "LecturaPagina.h"

#include <QFile>
#include <functional>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

struct LecturaPagina::Documento {
    htmlDocPtr doc = nullptr;
    ~Documento()
    {
        if (doc)
            xmlFreeDoc(doc);
    }
};

namespace {

void recoger(void* contexto, xmlErrorPtr error)
{
    auto* errores = static_cast<QStringList*>(contexto);
    const QString mensaje = QString::fromUtf8(error->message).trimmed();
    // NOBR is the listing pages' own no-wrap cell (kept for the pages' style and scripts); the
    // parser's element table of HTML 4 does not list it.
    if (mensaje == QLatin1String("Tag nobr invalid"))
        return;
    errores->append(QStringLiteral("línea %1: %2").arg(error->line).arg(mensaje));
}

QString nombre(xmlNodePtr n)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(n->name)).toLower();
}

QString texto(xmlNodePtr n)
{
    xmlChar* c = xmlNodeGetContent(n);
    QString t = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return t.replace(QChar(0xA0), QLatin1Char(' ')).simplified();
}

QString atributo(xmlNodePtr n, const char* a)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(a));
    if (!v)
        return QString();
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return t;
}

void recorrer(xmlNodePtr n, const std::function<void(xmlNodePtr)>& f)
{
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE)
            f(n);
        recorrer(n->children, f);
    }
}

// The rows of a table (its own rows, not those of tables inside it).
QStringList filas(xmlNodePtr tabla)
{
    QStringList r;
    std::function<void(xmlNodePtr)> bajar = [&](xmlNodePtr n) {
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (nombre(n) == QLatin1String("table"))
                continue;
            if (nombre(n) == QLatin1String("tr")) {
                QStringList celdas{atributo(n, "id")};
                for (xmlNodePtr c = n->children; c; c = c->next)
                    if (c->type == XML_ELEMENT_NODE && (nombre(c) == QLatin1String("td") || nombre(c) == QLatin1String("th")))
                        celdas << texto(c);
                r << celdas.join(QStringLiteral(" | "));
                continue;
            }
            bajar(n->children);
        }
    };
    bajar(tabla->children);
    return r;
}

} // namespace

LecturaPagina::LecturaPagina(const QByteArray& html) : m_doc(std::make_unique<Documento>())
{
    xmlSetStructuredErrorFunc(&m_errores, recoger);
    m_doc->doc = htmlReadMemory(html.constData(), static_cast<int>(html.size()), "Informe.htm", "windows-1252",
                                HTML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!m_doc->doc)
        m_errores << QStringLiteral("la página no se pudo leer");
}

LecturaPagina::~LecturaPagina() = default;

LecturaPagina LecturaPagina::deArchivo(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return LecturaPagina(f.readAll());
}

std::map<QString, QStringList> LecturaPagina::tablas() const
{
    std::map<QString, QStringList> r;
    if (m_doc->doc)
        recorrer(xmlDocGetRootElement(m_doc->doc), [&](xmlNodePtr n) {
            if (nombre(n) == QLatin1String("table") && !atributo(n, "id").isEmpty())
                r[atributo(n, "id")] = filas(n);
        });
    return r;
}

QStringList LecturaPagina::tablaCon(const QString& celda) const
{
    QStringList encontrada;
    if (m_doc->doc)
        recorrer(xmlDocGetRootElement(m_doc->doc), [&](xmlNodePtr n) {
            if (!encontrada.isEmpty() || nombre(n) != QLatin1String("table") || !atributo(n, "id").isEmpty())
                return;
            const QStringList f = filas(n);
            for (const QString& fila : f)
                if (fila.split(QStringLiteral(" | ")).contains(celda))
                    encontrada = f;
        });
    return encontrada;
}

QStringList LecturaPagina::textos(const QString& etiqueta) const
{
    QStringList r;
    if (m_doc->doc)
        recorrer(xmlDocGetRootElement(m_doc->doc), [&](xmlNodePtr n) {
            if (nombre(n) == etiqueta)
                r << texto(n);
        });
    return r;
}

QStringList LecturaPagina::atributos(const QString& etiqueta, const QString& nombreAtributo) const
{
    QStringList r;
    const QByteArray a = nombreAtributo.toUtf8();
    if (m_doc->doc)
        recorrer(xmlDocGetRootElement(m_doc->doc), [&](xmlNodePtr n) {
            if (nombre(n) == etiqueta && xmlHasProp(n, reinterpret_cast<const xmlChar*>(a.constData())))
                r << atributo(n, a.constData());
        });
    return r;
}

#include "platform/sheet/LectorXlsx.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/sheet/FormatoNumero.h"
#include "platform/sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <vector>
#include <zip.h>

namespace sheet {

namespace {

constexpr int ErrorLibro = 1004;

[[noreturn]] void fallarLibro(const QString& ruta, const QString& motivo)
{
    throw ErrorEjecucion(ErrorLibro, "No se puede abrir el libro '" + ruta + "': " + motivo);
}

// The zip package, closed when it goes out of scope.
class Paquete {
public:
    explicit Paquete(const QString& ruta) : m_ruta(ruta)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error);
        if (!m_zip)
            fallarLibro(ruta, "no es un libro de hojas de cálculo.");
    }
    ~Paquete()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Paquete(const Paquete&) = delete;
    Paquete& operator=(const Paquete&) = delete;

    bool contiene(const QString& parte) const
    {
        return zip_name_locate(m_zip, parte.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // The bytes of a part; empty when the package has no such part.
    QByteArray leer(const QString& parte) const
    {
        const zip_int64_t indice = zip_name_locate(m_zip, parte.toUtf8().constData(), ZIP_FL_NOCASE);
        if (indice < 0)
            return {};
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(indice), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
        zip_file_t* f = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(indice), 0);
        if (!f)
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
        QByteArray datos(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t leidos = zip_fread(f, datos.data(), st.size);
        zip_fclose(f);
        if (leidos < 0 || static_cast<zip_uint64_t>(leidos) != st.size)
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
        return datos;
    }

private:
    QString m_ruta;
    zip_t* m_zip = nullptr;
};

QString atributo(const QXmlStreamReader& xml, QStringView nombreLocal)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == nombreLocal)
            return a.value().toString();
    return {};
}

// Control characters are written into the XML as _xHHHH_.
QString decodificarEscapes(QString texto)
{
    if (!texto.contains("_x"))
        return texto;
    static const QRegularExpression re("_x([0-9A-Fa-f]{4})_");
    QString salida;
    int desde = 0;
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        salida += texto.mid(desde, m.capturedStart() - desde);
        salida += QChar(static_cast<char16_t>(m.captured(1).toUShort(nullptr, 16)));
        desde = m.capturedEnd();
    }
    salida += texto.mid(desde);
    return salida;
}

// A part name resolved against the folder of the part that refers to it.
QString resolver(const QString& carpeta, const QString& destino)
{
    if (destino.startsWith('/'))
        return QDir::cleanPath(destino.mid(1));
    return QDir::cleanPath(carpeta.isEmpty() ? destino : carpeta + "/" + destino);
}

QString carpetaDe(const QString& parte)
{
    const int i = parte.lastIndexOf('/');
    return i < 0 ? QString() : parte.left(i);
}

// Walks every start element of a part in document order.
template <class F>
void recorrer(QXmlStreamReader& xml, F&& alElemento)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            alElemento();
    }
}

// The relationships of a part (id -> part name), kept in "<folder>/_rels/<name>.rels".
QHash<QString, QString> relaciones(const Paquete& p, const QString& parte)
{
    const QString carpeta = carpetaDe(parte);
    const QString nombre = carpeta.isEmpty() ? parte : parte.mid(carpeta.size() + 1);
    const QString rels = (carpeta.isEmpty() ? QString() : carpeta + "/") + "_rels/" + nombre + ".rels";
    QHash<QString, QString> salida;
    QXmlStreamReader xml(p.leer(rels));
    recorrer(xml, [&] {
        if (xml.name() == u"Relationship")
            salida.insert(atributo(xml, u"Id"), resolver(carpeta, atributo(xml, u"Target")));
    });
    return salida;
}

// The text of a string item (<si> or <is>): its <t> texts, runs included, phonetic hints not.
QString textoDeCadena(QXmlStreamReader& xml)
{
    QString texto;
    const QString cierre = xml.name().toString();
    int enFonetica = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++enFonetica;
            else if (xml.name() == u"t" && enFonetica == 0)
                texto += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --enFonetica;
            else if (xml.name() == cierre)
                break;
        }
    }
    return decodificarEscapes(texto);
}

std::vector<QString> cadenasCompartidas(const Paquete& p, const QString& parte)
{
    std::vector<QString> salida;
    if (parte.isEmpty())
        return salida;
    QXmlStreamReader xml(p.leer(parte));
    recorrer(xml, [&] {
        if (xml.name() == u"si")
            salida.push_back(textoDeCadena(xml));
    });
    return salida;
}

// For each cell format (the s attribute of a cell), whether it shows a date.
std::vector<bool> formatosDeFecha(const Paquete& p, const QString& parte)
{
    std::vector<bool> salida;
    if (parte.isEmpty())
        return salida;
    QHash<int, QString> codigos;
    std::vector<int> ids;
    QXmlStreamReader xml(p.leer(parte));
    int enCellXfs = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"numFmt")
                codigos.insert(atributo(xml, u"numFmtId").toInt(), atributo(xml, u"formatCode"));
            else if (xml.name() == u"cellXfs")
                ++enCellXfs;
            else if (xml.name() == u"xf" && enCellXfs > 0)
                ids.push_back(atributo(xml, u"numFmtId").toInt());
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            --enCellXfs;
        }
    }
    salida.reserve(ids.size());
    for (int id : ids)
        salida.push_back(esFormatoFecha(id, codigos.value(id)));
    return salida;
}

// "BC12" -> row 12, column 55. False when the reference is not a cell reference.
bool leerReferencia(const QString& ref, int& fila, int& columna)
{
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        col = col * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int f = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || f < 1)
        return false;
    fila = f;
    columna = col;
    return true;
}

} // namespace

void LectorXlsx::leer(const QString& ruta, int filasMaximas, Workbook& libro)
{
    Paquete p(ruta);

    // The workbook part: named by the package's relationships, conventionally xl/workbook.xml.
    QString parteLibro = "xl/workbook.xml";
    {
        QXmlStreamReader xml(p.leer("_rels/.rels"));
        recorrer(xml, [&] {
            if (xml.name() == u"Relationship" && atributo(xml, u"Type").endsWith("/officeDocument"))
                parteLibro = resolver(QString(), atributo(xml, u"Target"));
        });
    }
    if (!p.contiene(parteLibro))
        fallarLibro(ruta, "no es un libro de hojas de cálculo.");

    bool sistema1904 = false;
    QString idPrimeraHoja;
    {
        QXmlStreamReader xml(p.leer(parteLibro));
        recorrer(xml, [&] {
            if (xml.name() == u"workbookPr") {
                const QString v = atributo(xml, u"date1904").toLower();
                sistema1904 = (v == "1" || v == "true");
            } else if (xml.name() == u"sheet" && idPrimeraHoja.isEmpty()) {
                idPrimeraHoja = atributo(xml, u"id");
                libro.m_nombreHoja = atributo(xml, u"name");
            }
        });
        if (xml.hasError())
            fallarLibro(ruta, xml.errorString());
    }

    QString parteHoja;
    QString parteCadenas;
    QString parteEstilos;
    const QHash<QString, QString> rels = relaciones(p, parteLibro);
    parteHoja = rels.value(idPrimeraHoja);
    for (auto it = rels.begin(); it != rels.end(); ++it) {
        if (it.value().endsWith("sharedStrings.xml", Qt::CaseInsensitive))
            parteCadenas = it.value();
        else if (it.value().endsWith("styles.xml", Qt::CaseInsensitive))
            parteEstilos = it.value();
    }
    if (parteHoja.isEmpty() || !p.contiene(parteHoja))
        fallarLibro(ruta, "el libro no tiene hojas.");

    const std::vector<QString> cadenas = cadenasCompartidas(p, parteCadenas);
    const std::vector<bool> esFecha = formatosDeFecha(p, parteEstilos);

    QXmlStreamReader xml(p.leer(parteHoja));
    int filaActual = 0;
    int columnaSiguiente = 1;
    bool terminado = false;
    while (!terminado && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const QString r = atributo(xml, u"r");
            filaActual = r.isEmpty() ? filaActual + 1 : r.toInt();
            columnaSiguiente = 1;
            if (filasMaximas > 0 && filaActual > filasMaximas)
                terminado = true;
            continue;
        }
        if (xml.name() != u"c")
            continue;

        int fila = filaActual;
        int columna = columnaSiguiente;
        const QString ref = atributo(xml, u"r");
        if (!ref.isEmpty() && !leerReferencia(ref, fila, columna))
            fallarLibro(ruta, "referencia de celda no válida " + ref + ".");
        columnaSiguiente = columna + 1;
        const QString tipo = atributo(xml, u"t");
        const QString estilo = atributo(xml, u"s");

        // The cell's <v> (or the inline string) up to its end.
        QString v;
        bool tieneV = false;
        QString enLinea;
        bool tieneEnLinea = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == u"v") {
                    v = xml.readElementText();
                    tieneV = true;
                } else if (xml.name() == u"is") {
                    enLinea = textoDeCadena(xml);
                    tieneEnLinea = true;
                }
            } else if (xml.isEndElement() && xml.name() == u"c") {
                break;
            }
        }

        Variant valor;
        const quint64 k = Workbook::clave(fila, columna);
        if (tipo == "inlineStr") {
            if (!tieneEnLinea)
                continue;
            valor = Variant(enLinea);
        } else if (!tieneV) {
            continue;  // formatted but empty
        } else if (tipo == "s") {
            bool ok = false;
            const int i = v.toInt(&ok);
            if (!ok || i < 0 || i >= static_cast<int>(cadenas.size()))
                fallarLibro(ruta, "cadena compartida inexistente en " + ref + ".");
            valor = Variant(cadenas[static_cast<size_t>(i)]);
        } else if (tipo == "str") {
            valor = Variant(decodificarEscapes(v));
        } else if (tipo == "b") {
            valor = Variant(v.trimmed() == "1" || v.trimmed().compare("true", Qt::CaseInsensitive) == 0);
        } else if (tipo == "e") {
            libro.m_errores.insert(k);
            valor = Variant(v);
        } else if (tipo == "d") {
            const QDateTime f = Fecha::desdeTexto(v.left(19));
            if (!f.isValid())
                fallarLibro(ruta, "fecha no válida en " + ref + ".");
            valor = Variant(f);
        } else {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok)
                fallarLibro(ruta, "número no válido en " + ref + ".");
            const int s = estilo.isEmpty() ? 0 : estilo.toInt();
            if (s >= 0 && s < static_cast<int>(esFecha.size()) && esFecha[static_cast<size_t>(s)])
                valor = Variant(fechaDeSerie(d, sistema1904));
            else
                valor = Variant(d);
        }
        libro.m_celdas.insert(k, valor);
        libro.m_ultimaFila = std::max(libro.m_ultimaFila, fila);
        libro.m_ultimaColumna = std::max(libro.m_ultimaColumna, columna);
    }
    if (!terminado && xml.hasError())
        fallarLibro(ruta, xml.errorString());
}

} // namespace sheet

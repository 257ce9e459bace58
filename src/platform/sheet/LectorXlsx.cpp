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
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <vector>
#include <zip.h>

namespace sheet {

namespace {

constexpr int ErrorLibro = 1004;

[[noreturn]] void fallarLibro(const QString& ruta, const QString& motivo)
{
    throw ErrorEjecucion(ErrorLibro, "No se puede abrir el libro '" + ruta + "': " + motivo);
}

// The format's last row and column (XFD).
constexpr int FilaMaxima = 1048576;
constexpr int ColumnaMaxima = 16384;

// One part of the package, decompressed as the XML reader asks for it, so that a part never
// needs to be held whole in memory. It delivers exactly the size that the package declared.
class ParteComprimida : public QIODevice {
public:
    ParteComprimida(zip_file_t* archivo, zip_uint64_t tamano) : m_archivo(archivo), m_tamano(tamano)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ParteComprimida() override { zip_fclose(m_archivo); }
    bool isSequential() const override { return true; }
    bool fallo() const { return m_fallo; }

protected:
    qint64 readData(char* datos, qint64 maximo) override
    {
        if (m_fallo || maximo <= 0)
            return m_fallo ? -1 : 0;
        const zip_int64_t leidos = zip_fread(m_archivo, datos, static_cast<zip_uint64_t>(maximo));
        // More data than declared, or the data ending short of it, is a damaged part.
        if (leidos < 0 || m_leidos + static_cast<zip_uint64_t>(leidos) > m_tamano || (leidos == 0 && m_leidos < m_tamano)) {
            m_fallo = true;
            return -1;
        }
        m_leidos += static_cast<zip_uint64_t>(leidos);
        return leidos;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_archivo;
    zip_uint64_t m_tamano;
    zip_uint64_t m_leidos = 0;
    bool m_fallo = false;
};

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

    // Runs `alLeer` over an XML reader of the part, decompressed as it reads; over an empty
    // reader when the package has no such part. A part larger than the bound is refused before
    // anything of it is read, whatever the package claims.
    template <class F>
    void leerXml(const QString& parte, F&& alLeer) const
    {
        const zip_int64_t indice = zip_name_locate(m_zip, parte.toUtf8().constData(), ZIP_FL_NOCASE);
        if (indice < 0) {
            QXmlStreamReader vacio;
            alLeer(vacio);
            return;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(indice), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
        if (st.size > LectorXlsx::TamanoMaximoParte)
            fallarLibro(m_ruta, "la parte " + parte + " es demasiado grande.");
        zip_file_t* f = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(indice), 0);
        if (!f)
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
        ParteComprimida datos(f, st.size);
        QXmlStreamReader xml(&datos);
        // A part that could not be decompressed ends its XML early: say so, rather than that
        // the XML was cut short.
        try {
            alLeer(xml);
        } catch (const ErrorEjecucion&) {
            if (!datos.fallo())
                throw;
        }
        if (datos.fallo())
            fallarLibro(m_ruta, "parte ilegible " + parte + ".");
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
    p.leerXml(rels, [&](QXmlStreamReader& xml) {
        recorrer(xml, [&] {
            if (xml.name() == u"Relationship")
                salida.insert(atributo(xml, u"Id"), resolver(carpeta, atributo(xml, u"Target")));
        });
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
    p.leerXml(parte, [&](QXmlStreamReader& xml) {
        recorrer(xml, [&] {
            if (xml.name() == u"si")
                salida.push_back(textoDeCadena(xml));
        });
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
    p.leerXml(parte, [&](QXmlStreamReader& xml) {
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
    });
    salida.reserve(ids.size());
    for (int id : ids)
        salida.push_back(esFormatoFecha(id, codigos.value(id)));
    return salida;
}

// A row number: digits only, from 1 to the format's last row.
bool leerFila(QStringView texto, int& fila)
{
    if (texto.isEmpty())
        return false;
    int f = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
        f = f * 10 + (c.unicode() - u'0');
        if (f > FilaMaxima)
            return false;
    }
    if (f < 1)
        return false;
    fila = f;
    return true;
}

// "BC12" -> row 12, column 55. False unless it is one to three letters A to Z and a row
// number, within the format's last column (XFD) and row: a column past it would share its
// place with another cell.
bool leerReferencia(const QString& ref, int& fila, int& columna)
{
    qsizetype i = 0;
    int col = 0;
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t c = ref.at(i).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        col = col * 26 + (c - u'A' + 1);
    }
    if (i == 0 || col > ColumnaMaxima || !leerFila(QStringView(ref).mid(i), fila))
        return false;
    columna = col;
    return true;
}

// Where the reader puts what it found: only the reader's entry point may write the workbook.
struct Destino {
    std::function<void(const QString& nombre)> nombreHoja;
    std::function<void(int fila, int columna, const Variant& valor, bool esError)> celda;
};

// What the worksheet's cells refer to: the shared strings, which cell formats show dates, and
// the workbook's date system.
struct Contenido {
    std::vector<QString> cadenas;
    std::vector<bool> esFecha;
    bool sistema1904 = false;
};

// The value of one cell from its type, style and texts; false for a cell that holds nothing.
bool valorDeCelda(const QString& ruta, const QString& ref, const Contenido& contenido, const QString& tipo,
                  const QString& estilo, const std::optional<QString>& v, const std::optional<QString>& enLinea,
                  Variant& valor)
{
    if (tipo == "inlineStr") {
        if (!enLinea)
            return false;
        valor = Variant(*enLinea);
    } else if (!v) {
        return false;  // formatted but empty
    } else if (tipo == "s") {
        bool ok = false;
        const int i = v->toInt(&ok);
        if (!ok || i < 0 || i >= static_cast<int>(contenido.cadenas.size()))
            fallarLibro(ruta, "cadena compartida inexistente en " + ref + ".");
        valor = Variant(contenido.cadenas[static_cast<size_t>(i)]);
    } else if (tipo == "str") {
        valor = Variant(decodificarEscapes(*v));
    } else if (tipo == "b") {
        valor = Variant(v->trimmed() == "1" || v->trimmed().compare("true", Qt::CaseInsensitive) == 0);
    } else if (tipo == "e") {
        valor = Variant(*v);
    } else if (tipo == "d") {
        const QDateTime f = Fecha::desdeTexto(v->left(19));
        if (!f.isValid())
            fallarLibro(ruta, "fecha no válida en " + ref + ".");
        valor = Variant(f);
    } else {
        bool ok = false;
        const double d = v->toDouble(&ok);
        if (!ok)
            fallarLibro(ruta, "número no válido en " + ref + ".");
        const int s = estilo.isEmpty() ? 0 : estilo.toInt();
        if (s >= 0 && s < static_cast<int>(contenido.esFecha.size()) && contenido.esFecha[static_cast<size_t>(s)])
            valor = Variant(fechaDeSerie(d, contenido.sistema1904));
        else
            valor = Variant(d);
    }
    return true;
}

// The worksheet's cells, up to row `filasMaximas` when it is above 0. Rows and cells without
// a reference follow the one before them.
void leerCeldas(QXmlStreamReader& xml, const QString& ruta, int filasMaximas, const Contenido& contenido,
                const Destino& destino)
{
    int filaActual = 0;
    int columnaSiguiente = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const QString r = atributo(xml, u"r");
            if (r.isEmpty() ? filaActual >= FilaMaxima : !leerFila(r, filaActual))
                fallarLibro(ruta, "número de fila no válido " + (r.isEmpty() ? QString::number(filaActual + 1) : r) + ".");
            if (r.isEmpty())
                ++filaActual;
            columnaSiguiente = 1;
            if (filasMaximas > 0 && filaActual > filasMaximas)
                return;
            continue;
        }
        if (xml.name() != u"c")
            continue;

        int fila = filaActual;
        int columna = columnaSiguiente;
        const QString ref = atributo(xml, u"r");
        if (ref.isEmpty() ? fila < 1 || columna > ColumnaMaxima : !leerReferencia(ref, fila, columna))
            fallarLibro(ruta, "referencia de celda no válida " + (ref.isEmpty() ? QString("sin nombre") : ref) + ".");
        columnaSiguiente = columna + 1;
        const QString tipo = atributo(xml, u"t");
        const QString estilo = atributo(xml, u"s");

        // The cell's <v> (or the inline string) up to its end.
        std::optional<QString> v;
        std::optional<QString> enLinea;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == u"v")
                    v = xml.readElementText();
                else if (xml.name() == u"is")
                    enLinea = textoDeCadena(xml);
            } else if (xml.isEndElement() && xml.name() == u"c") {
                break;
            }
        }

        Variant valor;
        if (!valorDeCelda(ruta, ref, contenido, tipo, estilo, v, enLinea, valor))
            continue;
        destino.celda(fila, columna, valor, tipo == "e");
    }
    if (xml.hasError())
        fallarLibro(ruta, xml.errorString());
}

// The first worksheet's cells into `libro`.
void leerLibro(const QString& ruta, int filasMaximas, const Destino& destino)
{
    Paquete p(ruta);

    // The workbook part: named by the package's relationships, conventionally xl/workbook.xml.
    QString parteLibro = "xl/workbook.xml";
    p.leerXml("_rels/.rels", [&](QXmlStreamReader& xml) {
        recorrer(xml, [&] {
            if (xml.name() == u"Relationship" && atributo(xml, u"Type").endsWith("/officeDocument"))
                parteLibro = resolver(QString(), atributo(xml, u"Target"));
        });
    });
    if (!p.contiene(parteLibro))
        fallarLibro(ruta, "no es un libro de hojas de cálculo.");

    Contenido contenido;
    QString idPrimeraHoja;
    p.leerXml(parteLibro, [&](QXmlStreamReader& xml) {
        recorrer(xml, [&] {
            if (xml.name() == u"workbookPr") {
                const QString v = atributo(xml, u"date1904").toLower();
                contenido.sistema1904 = (v == "1" || v == "true");
            } else if (xml.name() == u"sheet" && idPrimeraHoja.isEmpty()) {
                idPrimeraHoja = atributo(xml, u"id");
                destino.nombreHoja(atributo(xml, u"name"));
            }
        });
        if (xml.hasError())
            fallarLibro(ruta, xml.errorString());
    });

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

    contenido.cadenas = cadenasCompartidas(p, parteCadenas);
    contenido.esFecha = formatosDeFecha(p, parteEstilos);
    p.leerXml(parteHoja, [&](QXmlStreamReader& xml) { leerCeldas(xml, ruta, filasMaximas, contenido, destino); });
}

} // namespace

void LectorXlsx::leer(const QString& ruta, int filasMaximas, Workbook& libro)
{
    // Only the engine's own errors leave the reader: whatever else a damaged or hostile
    // package provokes makes a workbook that cannot be read.
    const Destino destino{
        [&](const QString& nombre) { libro.m_nombreHoja = nombre; },
        [&](int fila, int columna, const Variant& valor, bool esError) {
            const quint64 k = Workbook::clave(fila, columna);
            if (esError)
                libro.m_errores.insert(k);
            libro.m_celdas.insert(k, valor);
            libro.m_ultimaFila = std::max(libro.m_ultimaFila, fila);
            libro.m_ultimaColumna = std::max(libro.m_ultimaColumna, columna);
        },
    };
    try {
        leerLibro(ruta, filasMaximas, destino);
    } catch (const ErrorEjecucion&) {
        throw;
    } catch (const std::bad_alloc&) {
        fallarLibro(ruta, "memoria insuficiente.");
    } catch (const std::exception& e) {
        fallarLibro(ruta, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace sheet

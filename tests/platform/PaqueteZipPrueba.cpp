#include "PaqueteZipPrueba.h"

#include <QFile>

namespace prueba {

namespace {

quint32 crc32(const QByteArray& datos)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : datos) {
        crc ^= static_cast<quint8>(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The raw deflate stream: qCompress writes a 4-byte length, a 2-byte zlib header, the stream
// and a 4-byte checksum.
QByteArray deflate(const QByteArray& datos)
{
    const QByteArray z = qCompress(datos, 9);
    return z.mid(6, z.size() - 10);
}

void le(QByteArray& b, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray paqueteZip(const std::vector<ParteZip>& partes)
{
    QByteArray paquete;
    QByteArray directorio;
    for (const ParteZip& p : partes) {
        const QByteArray nombre = p.nombre.toUtf8();
        const QByteArray comprimido = deflate(p.datos);
        const quint64 tamano = p.tamanoDeclarado ? p.tamanoDeclarado : static_cast<quint64>(p.datos.size());
        const bool zip64 = tamano >= 0xFFFFFFFFu;
        QByteArray extra;
        if (zip64) {
            le(extra, 0x0001, 2);
            le(extra, 16, 2);
            le(extra, tamano, 8);
            le(extra, static_cast<quint64>(comprimido.size()), 8);
        }
        const quint64 tamano32 = zip64 ? 0xFFFFFFFFu : tamano;
        const quint64 comprimido32 = zip64 ? 0xFFFFFFFFu : static_cast<quint64>(comprimido.size());
        const quint64 desplazamiento = static_cast<quint64>(paquete.size());
        const int version = zip64 ? 45 : 20;

        // Local header, then the data.
        le(paquete, 0x04034b50, 4);
        le(paquete, version, 2);
        le(paquete, 0x0800, 2);  // UTF-8 names
        le(paquete, 8, 2);       // deflate
        le(paquete, 0, 2);
        le(paquete, 0x21, 2);    // 1 January 1980
        le(paquete, crc32(p.datos), 4);
        le(paquete, comprimido32, 4);
        le(paquete, tamano32, 4);
        le(paquete, static_cast<quint64>(nombre.size()), 2);
        le(paquete, static_cast<quint64>(extra.size()), 2);
        paquete += nombre + extra + comprimido;

        le(directorio, 0x02014b50, 4);
        le(directorio, version, 2);
        le(directorio, version, 2);
        le(directorio, 0x0800, 2);
        le(directorio, 8, 2);
        le(directorio, 0, 2);
        le(directorio, 0x21, 2);
        le(directorio, crc32(p.datos), 4);
        le(directorio, comprimido32, 4);
        le(directorio, tamano32, 4);
        le(directorio, static_cast<quint64>(nombre.size()), 2);
        le(directorio, static_cast<quint64>(extra.size()), 2);
        le(directorio, 0, 2);  // comment
        le(directorio, 0, 2);  // disk
        le(directorio, 0, 2);  // internal attributes
        le(directorio, 0, 4);  // external attributes
        le(directorio, desplazamiento, 4);
        directorio += nombre + extra;
    }
    const quint64 inicio = static_cast<quint64>(paquete.size());
    paquete += directorio;
    le(paquete, 0x06054b50, 4);
    le(paquete, 0, 2);
    le(paquete, 0, 2);
    le(paquete, partes.size(), 2);
    le(paquete, partes.size(), 2);
    le(paquete, static_cast<quint64>(directorio.size()), 4);
    le(paquete, inicio, 4);
    le(paquete, 0, 2);
    return paquete;
}

std::vector<ParteZip> libroMinimo(const QByteArray& hoja)
{
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", hoja},
    };
}

QByteArray hojaConFilas(const QByteArray& filas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           filas + "</sheetData></worksheet>";
}

bool escribirArchivo(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace prueba

// Zip packages written byte by byte for the tests of the spreadsheet reader: a part can claim
// an uncompressed size that it does not have (up to the 64-bit sizes of the format's large-file
// extension), which no zip library would write.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace prueba {

struct ParteZip {
    QString nombre;
    QByteArray datos;
    // The uncompressed size the package claims; the real one when 0.
    quint64 tamanoDeclarado = 0;
};

// The bytes of a package holding the parts, each compressed with deflate.
QByteArray paqueteZip(const std::vector<ParteZip>& partes);

// The parts of the smallest workbook: one worksheet "Hoja" whose XML is `hoja`, without shared
// strings or styles.
std::vector<ParteZip> libroMinimo(const QByteArray& hoja);

// A worksheet XML around the given <row> elements.
QByteArray hojaConFilas(const QByteArray& filas);

// Writes the bytes to the file; false when it cannot.
bool escribirArchivo(const QString& ruta, const QByteArray& bytes);

} // namespace prueba

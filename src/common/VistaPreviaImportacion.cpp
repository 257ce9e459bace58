#include "common/VistaPreviaImportacion.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/sheet/Workbook.h"

#include <QFile>

namespace VistaPreviaImportacion {

QString letraColumna(int columna)
{
    QString letras;
    for (int c = columna; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar('A' + (c - 1) % 26));
    return letras;
}

std::vector<QStringList> filasDeLibro(const QString& ruta)
{
    const auto libro = sheet::Workbook::abrir(ruta, FilasVistas);
    std::vector<QStringList> filas;
    for (int r = 1; r <= FilasVistas; ++r) {
        QStringList celdas;
        for (int c = 1; c <= ColumnasVistas; ++c)
            celdas << libro->texto(r, c);
        filas.push_back(celdas);
    }
    return filas;
}

QStringList lineasDeTexto(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo '" + ruta + "'.");
    QStringList lineas;
    QByteArray linea;
    char c = 0;
    bool hayLinea = false;
    while (lineas.size() < FilasVistas && f.getChar(&c)) {
        if (c == '\r') {
            lineas << Cp1252::decodificar(linea);
            linea.clear();
            hayLinea = false;
            char siguiente = 0;
            if (f.peek(&siguiente, 1) == 1 && siguiente == '\n')
                f.getChar(&siguiente);
        } else {
            linea.append(c);
            hayLinea = true;
        }
    }
    if (hayLinea && lineas.size() < FilasVistas)
        lineas << Cp1252::decodificar(linea);
    return lineas;
}

QString encabezadoDeFila(const QStringList& celdas)
{
    if (celdas.isEmpty())
        return {};
    QString encabezado = celdas.at(0);
    for (int i = 1; i < celdas.size() && i < ColumnasEncabezado; ++i) {
        QString recortado = celdas.at(i);
        while (!recortado.isEmpty() && recortado.back() == ' ')
            recortado.chop(1);
        if (recortado.isEmpty())
            break;
        encabezado += "," + celdas.at(i);
    }
    return encabezado;
}

} // namespace VistaPreviaImportacion

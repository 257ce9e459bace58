#include "platform/sheet/Workbook.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/sheet/LectorXlsx.h"

#include <QFileInfo>

namespace sheet {

std::unique_ptr<Workbook> Workbook::abrir(const QString& ruta, int filasMaximas)
{
    if (!QFileInfo(ruta).isFile())
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo '" + ruta + "'.");
    std::unique_ptr<Workbook> libro(new Workbook());
    LectorXlsx::leer(ruta, filasMaximas, *libro);
    return libro;
}

bool Workbook::esNombreDeLibro(const QString& nombre)
{
    const QString n = nombre.toLower();
    return n.endsWith("xls") || n.endsWith("xlsx");
}

bool Workbook::esError(int fila, int columna) const
{
    return m_errores.contains(clave(fila, columna));
}

Variant Workbook::valor(int fila, int columna) const
{
    if (fila < 1 || columna < 1)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "Referencia de celda no válida.");
    const quint64 k = clave(fila, columna);
    if (m_errores.contains(k))
        throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos: la celda contiene un error " + m_celdas.value(k).toString());
    return m_celdas.value(k);
}

QString Workbook::texto(int fila, int columna) const
{
    return textoDe(valor(fila, columna));
}

QString Workbook::textoDe(const Variant& valor)
{
    if (valor.tipo() != Variant::Tipo::Date)
        return valor.toString();
    const QDateTime f = valor.toDate();
    if (f.date() == QDate(1899, 12, 30))
        return f.toString("HH:mm:ss");
    if (f.time() == QTime(0, 0))
        return f.toString("dd/MM/yyyy");
    return f.toString("dd/MM/yyyy HH:mm:ss");
}

} // namespace sheet

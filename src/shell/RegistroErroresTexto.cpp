// The error log written out as a text file (see the header).
#include "shell/RegistroErroresTexto.h"

#include "common/CTextFile.h"
#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

#include <QLocale>
#include <QStringList>

namespace RegistroErroresTexto {

namespace {

// A value as plain text; dates in the general date form (the time only when there is one).
QString texto(const Variant& v)
{
    if (v.esNull() || v.sinValor())
        return QString();
    if (v.tipo() == Variant::Tipo::Date) {
        const QDateTime d = v.toDate();
        const QLocale local;
        QString t = local.toString(d.date(), QLocale::ShortFormat);
        if (d.time() != QTime(0, 0))
            t += ' ' + local.toString(d.time(), QLocale::LongFormat);
        return t;
    }
    return v.toString();
}

} // namespace

QString titulo(const QString& nombreFinca, const QDateTime& ahora)
{
    const QLocale local;
    const QDate d = ahora.date();
    return QStringLiteral("Registro de Errores de Hatoris ") + local.monthName(d.month(), QLocale::ShortFormat) + ' '
        + QString::number(d.day()) + QStringLiteral(" del ") + QString::number(d.year()) + QStringLiteral(", Finca: ")
        + nombreFinca;
}

int exportar(CTextFile& archivo, const QDateTime& ahora)
{
    // With no farm file open there is no log to read: the failure goes to the caller.
    if (!gBaseDatos)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.",
                             "mnuHeRegistroErrores_Click");
    auto conexion = gBaseDatos->conexion();
    const QString finca = conexion->valorEscalar("SELECT Valor FROM DatosFinca WHERE Control = ?",
                                                 {QStringLiteral("txtNomFinca")})
                              .toString();
    const db::Resultado filas = conexion->consultar(
        "SELECT Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, Fecha_Hora FROM RegistroErrores");
    if (filas.filas.empty())
        return 0;
    archivo.AddLine(titulo(finca, ahora));
    archivo.AddLine(QString::fromLatin1(Encabezado));
    for (const auto& fila : filas.filas) {
        QStringList campos;
        for (const Variant& v : fila)
            campos << texto(v);
        archivo.AddLine(campos.join(QStringLiteral(";    ")));
    }
    return static_cast<int>(filas.filas.size());
}

} // namespace RegistroErroresTexto

#include "FilasComparadas.h"

#include "platform/db/Conexion.h"

#include <QStringList>

QStringList filasComparables(db::Conexion& c, const QString& tabla)
{
    QStringList columnas;
    for (const auto& f : c.consultar("PRAGMA table_info(" + db::citarIdentificador(tabla) + ")").filas) {
        const QString nombre = f[1].toString();
        if (nombre == "Creado" || nombre == "Modificado" || nombre.startsWith("Guid", Qt::CaseInsensitive))
            continue;
        // quote() keeps the stored kind apart: 1 and 1.0 and '1' are three different rows.
        columnas << "quote(" + db::citarIdentificador(nombre) + ")";
    }
    QStringList filas;
    if (columnas.isEmpty())
        return filas;
    for (const auto& f : c.consultar("SELECT " + columnas.join(" || '|' || ") + " FROM " + db::citarIdentificador(tabla)).filas)
        filas << f[0].toString();
    filas.sort();
    return filas;
}

std::string filasDistintas(db::Conexion& a, db::Conexion& b)
{
    const QString tablas = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name";
    QStringList nombres;
    for (const auto& f : a.consultar(tablas).filas)
        nombres << f[0].toString();
    for (const auto& f : b.consultar(tablas).filas)
        if (!nombres.contains(f[0].toString()))
            nombres << f[0].toString();
    QStringList texto;
    for (const QString& t : nombres) {
        const QStringList fa = a.existeTabla(t) ? filasComparables(a, t) : QStringList();
        const QStringList fb = b.existeTabla(t) ? filasComparables(b, t) : QStringList();
        if (fa == fb)
            continue;
        QStringList soloA, soloB;
        for (const QString& f : fa)
            if (!fb.contains(f))
                soloA << f;
        for (const QString& f : fb)
            if (!fa.contains(f))
                soloB << f;
        texto << t + "\n  solo en el primero: " + soloA.join("\n                     ") + "\n  solo en el segundo: "
                     + soloB.join("\n                     ");
    }
    return texto.join('\n').toStdString();
}

#include "FotoFinca.h"

#include "platform/db/Conexion.h"

FotoFinca fotoFinca(db::Conexion& conexion)
{
    FotoFinca foto;
    const auto tablas = conexion.consultar("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'RegistroErrores'");
    for (const auto& t : tablas.filas) {
        const QString tabla = t[0].toString();
        QStringList filas;
        // The log's own counter moves with the log.
        const QString sql = tabla == "sqlite_sequence" ? "SELECT * FROM sqlite_sequence WHERE name <> 'RegistroErrores'"
                                                       : "SELECT * FROM " + db::citarIdentificador(tabla);
        for (const auto& fila : conexion.consultar(sql).filas) {
            QStringList valores;
            for (const Variant& v : fila)
                valores << (v.esNull() ? QStringLiteral("<null>") : v.toString());
            filas << valores.join('|');
        }
        filas.sort();
        foto[tabla] = filas;
    }
    return foto;
}

std::string diferencias(const FotoFinca& antes, const FotoFinca& despues)
{
    QStringList texto;
    auto solo = [](const QStringList& a, const QStringList& b) {
        QStringList r;
        for (const QString& f : a)
            if (!b.contains(f))
                r << f;
        return r;
    };
    QStringList tablas;
    for (const auto& [t, filas] : antes)
        tablas << t;
    for (const auto& [t, filas] : despues)
        if (!tablas.contains(t))
            tablas << t;
    for (const QString& t : tablas) {
        const QStringList a = antes.count(t) ? antes.at(t) : QStringList();
        const QStringList d = despues.count(t) ? despues.at(t) : QStringList();
        if (a == d)
            continue;
        texto << t + ": antes " + solo(a, d).join(" ; ") + " / despues " + solo(d, a).join(" ; ");
    }
    return texto.join('\n').toStdString();
}

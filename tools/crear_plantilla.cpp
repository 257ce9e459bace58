// Builds the template farm file from the schema files of the repository: every table, index,
// stored query and seed row that a new farm file starts with. Usage:
//   crear_plantilla <salida.bkp> <archivo.sql>...
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: crear_plantilla <salida> <archivo.sql>...\n");
        return 2;
    }
    const QString salida = args.at(1);
    const QString temporal = salida + ".tmp";
    QFile::remove(temporal);
    try {
        {
            auto c = db::Conexion::abrir(temporal, QString(), {.crear = true});
            for (int i = 2; i < args.size(); ++i) {
                QFile f(args.at(i));
                if (!f.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "no se puede leer %s\n", qPrintable(args.at(i)));
                    return 1;
                }
                const QString sql = QString::fromUtf8(f.readAll());
                try {
                    c->ejecutarScript("BEGIN;\n" + sql + "\nCOMMIT;");
                } catch (const ErrorEjecucion& e) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(i)), e.what());
                    return 1;
                }
            }
            // The template is a single self-contained file.
            c->ejecutarScript("PRAGMA journal_mode=DELETE; VACUUM;");
        }
        QFile::remove(salida);
        if (!QFile::rename(temporal, salida))
            return 1;
    } catch (const ErrorEjecucion& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

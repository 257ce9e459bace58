// Builds the template farm file from the schema files of the repository: every table, index,
// stored query and seed row that a new farm file starts with. Usage:
//   crear_plantilla <salida.bkp> <archivo.sql>...
// In the schema files "@NUEVO_GUID@" stands for the default of a GUID column: a new random
// version-4 GUID in the braced upper-case form that synchronised rows carry.
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

const char* const NuevoGuid =
    "('{' || hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || "
    "substr('89AB', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)) || '}')";

} // namespace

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
                const QString sql = QString::fromUtf8(f.readAll()).replace("@NUEVO_GUID@", NuevoGuid);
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

// Writes a reference farm: a farm file of a breeding herd made from the program's template, for
// benchmarks, demonstrations and manual use. Usage:
//   granja_referencia [--cerdas N] [--anios Y] [--semilla S] [--clave P] ARCHIVO.fin
// The same options give the same farm. With --clave the file is keyed (--clave - reads the key
// from standard input, out of sight of other users' process lists); without it the file is plain.
// An existing file is refused.
#include "granja/GranjaReferencia.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

namespace {

int uso(const char* motivo)
{
    std::fprintf(stderr, "%s\nuso: granja_referencia [--cerdas N] [--anios Y] [--semilla S] [--clave P] ARCHIVO.fin\n", motivo);
    return 2;
}

bool numero(const QString& texto, long long desde, long long hasta, long long& valor)
{
    bool ok = false;
    valor = texto.toLongLong(&ok);
    return ok && valor >= desde && valor <= hasta;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    granja::OpcionesGranja opciones;
    QString clave;
    QString archivo;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool conValor = a == "--cerdas" || a == "--anios" || a == "--semilla" || a == "--clave";
        if (conValor && i + 1 >= args.size())
            return uso("falta el valor de una opción");
        long long v = 0;
        if (a == "--cerdas") {
            if (!numero(args.at(++i), 1, 100000, v))
                return uso("--cerdas: un número de 1 a 100000");
            opciones.cerdas = static_cast<int>(v);
        } else if (a == "--anios") {
            if (!numero(args.at(++i), 1, 30, v))
                return uso("--anios: un número de 1 a 30");
            opciones.anios = static_cast<int>(v);
        } else if (a == "--semilla") {
            bool ok = false;
            opciones.semilla = args.at(++i).toULongLong(&ok);
            if (!ok)
                return uso("--semilla: un número entero sin signo");
        } else if (a == "--clave") {
            clave = args.at(++i);
            if (clave == "-")
                clave = QTextStream(stdin).readLine();
            if (clave.isEmpty())
                return uso("--clave: la clave no puede quedar vacía");
        } else if (a.startsWith("--") || !archivo.isEmpty()) {
            return uso(qPrintable("argumento no reconocido: " + a));
        } else {
            archivo = a;
        }
    }
    if (archivo.isEmpty())
        return uso("falta el archivo de la finca");

    QElapsedTimer reloj;
    reloj.start();
    QString pasoAnterior;
    const auto avance = [&](const QString& paso, int64_t hechas, int64_t total) {
        if (paso != pasoAnterior && !pasoAnterior.isEmpty())
            std::fprintf(stderr, "\n");
        pasoAnterior = paso;
        const int porcentaje = total > 0 ? static_cast<int>(100 * hechas / total) : 0;
        std::fprintf(stderr, "\r%s %3d %%  (%.1f s)", qPrintable(paso.leftJustified(28)), porcentaje, reloj.elapsed() / 1000.0);
        std::fflush(stderr);
    };
    std::fprintf(stderr, "Granja de referencia: %d cerdas, %d años, semilla %llu\n", opciones.cerdas, opciones.anios,
                 static_cast<unsigned long long>(opciones.semilla));
    try {
        const granja::ResumenGranja r =
            granja::crearGranja(fs::AppPaths::carpetaRecursos() + "/pFinca.bkp", archivo, opciones, clave, avance);
        std::fprintf(stderr, "\n");
        std::printf("%s: %.1f MB%s, escrito en %.1f s\n", qPrintable(archivo), r.bytes / 1048576.0,
                    clave.isEmpty() ? "" : " (cifrado)", reloj.elapsed() / 1000.0);
        int64_t total = 0;
        for (const auto& [tabla, filas] : r.filas) {
            total += filas;
            if (filas > 0)
                std::printf("  %s %10lld\n", qPrintable(tabla.leftJustified(28)), static_cast<long long>(filas));
        }
        std::printf("  %s %10lld\n", qPrintable(QStringLiteral("total").leftJustified(28)), static_cast<long long>(total));
    } catch (const ErrorEjecucion& e) {
        std::fprintf(stderr, "\nerror %d: %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}

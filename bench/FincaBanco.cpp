#include "FincaBanco.h"

#include "ApoyoBanco.h"
#include "data/ConexionFinca.h"
#include "granja/GranjaReferencia.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace banco {

namespace {

// The key of the reference farms the benchmarks write.
const QString ClaveBanco = QStringLiteral("clave-de-banco");

struct Opciones {
    QString finca;
    int cerdas = 5000;
    int anios = 10;
};

bool gPreparada = false;

Opciones& opciones()
{
    static Opciones o;
    return o;
}

[[noreturn]] void fallar(const QString& motivo)
{
    std::fprintf(stderr, "\n%s\n", qPrintable(motivo));
    std::exit(1);
}

int numero(const QString& nombre, const QString& texto, int desde, int hasta)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok || n < desde || n > hasta)
        fallar(QStringLiteral("%1: un número de %2 a %3").arg(nombre).arg(desde).arg(hasta));
    return n;
}

void progreso(const QString& paso, int64_t hechas, int64_t total)
{
    static QString ultimo;
    static int ultimoPorcentaje = -1;
    const int porcentaje = total > 0 ? static_cast<int>(100 * hechas / total) : 0;
    if (paso == ultimo && porcentaje == ultimoPorcentaje)
        return;
    if (paso != ultimo && !ultimo.isEmpty())
        std::fprintf(stderr, "\n");
    ultimo = paso;
    ultimoPorcentaje = porcentaje;
    std::fprintf(stderr, "\r  %-28s %3d %%", qPrintable(paso), porcentaje);
    std::fflush(stderr);
}

// The cached reference farm of the options' size, written when missing or older than the
// template it is made from (the template carries the schema).
QString granjaReferencia()
{
    const Opciones& o = opciones();
    QDir().mkpath(QStringLiteral(HATORIS_CARPETA_GRANJAS));
    const QString ruta = QStringLiteral(HATORIS_CARPETA_GRANJAS "/referencia-%1x%2.fin").arg(o.cerdas).arg(o.anios);
    // Benchmarks started together write it once.
    QLockFile cerrojo(ruta + QStringLiteral(".lock"));
    cerrojo.setStaleLockTime(0);
    if (!cerrojo.lock())
        fallar(QStringLiteral("No se pudo tomar ") + cerrojo.fileName());
    const QFileInfo cache(ruta);
    if (cache.exists() && cache.lastModified() < QFileInfo(QStringLiteral(HATORIS_PLANTILLA)).lastModified())
        QFile::remove(ruta);
    if (!QFileInfo::exists(ruta)) {
        std::fprintf(stderr, "Escribiendo la granja de referencia (%d cerdas, %d años) en %s\n", o.cerdas, o.anios,
                     qPrintable(ruta));
        granja::OpcionesGranja g;
        g.cerdas = o.cerdas;
        g.anios = o.anios;
        try {
            granja::crearGranja(QStringLiteral(HATORIS_PLANTILLA), ruta, g, ClaveBanco, progreso);
        } catch (const ErrorEjecucion& e) {
            fallar(QStringLiteral("error %1: %2").arg(e.numero()).arg(e.descripcion()));
        }
        std::fprintf(stderr, "\n");
    }
    return ruta;
}

} // namespace

void leerOpciones(int& argc, char** argv)
{
    Opciones& o = opciones();
    o.finca = qEnvironmentVariable("HATORIS_BANCO_FINCA");
    if (qEnvironmentVariableIsSet("HATORIS_BANCO_CERDAS"))
        o.cerdas = numero(QStringLiteral("HATORIS_BANCO_CERDAS"), qEnvironmentVariable("HATORIS_BANCO_CERDAS"), 1, 100000);
    if (qEnvironmentVariableIsSet("HATORIS_BANCO_ANIOS"))
        o.anios = numero(QStringLiteral("HATORIS_BANCO_ANIOS"), qEnvironmentVariable("HATORIS_BANCO_ANIOS"), 1, 30);
    int quedan = 1;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString valor = a.section('=', 1);
        if (a.startsWith(QStringLiteral("--finca=")))
            o.finca = valor;
        else if (a.startsWith(QStringLiteral("--cerdas=")))
            o.cerdas = numero(QStringLiteral("--cerdas"), valor, 1, 100000);
        else if (a.startsWith(QStringLiteral("--anios=")))
            o.anios = numero(QStringLiteral("--anios"), valor, 1, 30);
        else
            argv[quedan++] = argv[i];
    }
    argc = quedan;
}

const FincaBanco& finca()
{
    static const FincaBanco f = [] {
        const Opciones& o = opciones();
        FincaBanco r;
        QString original;
        if (o.finca.isEmpty()) {
            original = granjaReferencia();
            r.clave = ClaveBanco;
            r.descripcion = QStringLiteral("granja de referencia, %1 cerdas, %2 años").arg(o.cerdas).arg(o.anios);
        } else {
            original = o.finca;
            r.clave = qEnvironmentVariable("HATORIS_BANCO_CLAVE");
            r.descripcion = QFileInfo(o.finca).fileName();
        }
        r.ruta = carpeta().path() + QStringLiteral("/finca.fin");
        if (!QFile::copy(original, r.ruta))
            fallar(QStringLiteral("No se pudo copiar la finca ") + original);
        QFile::setPermissions(r.ruta, QFile::ReadOwner | QFile::WriteOwner);
        try {
            db::Conexion::abrir(r.ruta, r.clave)->cerrar();
        } catch (const ErrorEjecucion& e) {
            fallar(QStringLiteral("error %1: %2 (la clave de la finca va en HATORIS_BANCO_CLAVE)").arg(e.numero()).arg(e.descripcion()));
        }
        gPreparada = true;
        return r;
    }();
    return f;
}

std::shared_ptr<db::Conexion> conexion()
{
    return db::Conexion::abrir(finca().ruta, finca().clave);
}

sqlite3* conexionCruda()
{
    return abrirCrudo(finca().ruta, finca().clave);
}

void abrirComoFinca()
{
    gClaveBaseDatos = finca().clave;
    ConexionFinca::abrir(finca().ruta);
}

bool fincaPreparada()
{
    return gPreparada;
}

} // namespace banco

#include "platform/fs/ArchivosTemporales.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#include <vector>

namespace fs {

namespace {

// The engine's number for a file that already exists where a new one is to be written.
constexpr int ArchivoYaExiste = 3204;

struct Nota {
    qint64 pid = 0;
    QString corrida;  // tells this run from an earlier one that had the same process number
    QString ruta;
};

// This run: a process number can be given again to a later run, the token cannot.
const QString& corridaActual()
{
    static const QString c = QString::number(QRandomGenerator::system()->generate64(), 16);
    return c;
}

QString rutaLista()
{
    return AppPaths::carpetaDatosUsuario() + "/ArchivosTemporales.lst";
}

QString normalizar(const QString& ruta)
{
    return QFileInfo(ruta).absoluteFilePath();
}

bool esDeEstaCorrida(const Nota& n)
{
    return n.pid == ::getpid() && n.corrida == corridaActual();
}

bool procesoVivo(const Nota& n)
{
    if (esDeEstaCorrida(n))
        return true;
    if (n.pid == ::getpid())
        return false;  // an earlier run that had this run's number
    return ::kill(static_cast<pid_t>(n.pid), 0) == 0 || errno == EPERM;
}

std::vector<Nota> leer()
{
    std::vector<Nota> notas;
    QFile f(rutaLista());
    if (!f.open(QIODevice::ReadOnly))
        return notas;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QList<QByteArray> campos = linea.split('\t');
        if (campos.size() != 3)
            continue;
        notas.push_back({campos[0].toLongLong(), QString::fromLatin1(campos[1]), QString::fromUtf8(campos[2])});
    }
    return notas;
}

void escribir(const std::vector<Nota>& notas)
{
    QSaveFile f(rutaLista());
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (const Nota& n : notas)
        f.write(QByteArray::number(n.pid) + '\t' + n.corrida.toLatin1() + '\t' + n.ruta.toUtf8() + '\n');
    f.commit();
}

// Reads, changes and writes the list under a lock, so that two runs do not lose each other's
// notes.
template <typename F>
auto conLista(F&& cambio)
{
    QLockFile cerrojo(rutaLista() + ".lock");
    cerrojo.tryLock(2000);
    std::vector<Nota> notas = leer();
    const auto antes = notas.size();
    auto resultado = cambio(notas);
    if (notas.size() != antes)
        escribir(notas);
    return resultado;
}

bool quitarArchivo(const QString& ruta)
{
    quitarDiarios(ruta);
    return !QFileInfo::exists(ruta) || QFile::remove(ruta);
}

} // namespace

void quitarDiarios(const QString& ruta)
{
    for (const char* sufijo : {"-wal", "-shm", "-journal"})
        QFile::remove(ruta + sufijo);
}

namespace ArchivosTemporales {

void anotar(const QString& ruta)
{
    const QString r = normalizar(ruta);
    conLista([&](std::vector<Nota>& notas) {
        for (const Nota& n : notas)
            if (n.ruta == r && esDeEstaCorrida(n))
                return false;
        notas.push_back({::getpid(), corridaActual(), r});
        return true;
    });
}

void olvidar(const QString& ruta)
{
    const QString r = normalizar(ruta);
    conLista([&](std::vector<Nota>& notas) {
        return std::erase_if(notas, [&](const Nota& n) { return n.ruta == r && esDeEstaCorrida(n); });
    });
}

bool esHuerfano(const QString& ruta)
{
    const QString r = normalizar(ruta);
    bool huerfano = false;
    for (const Nota& n : leer()) {
        if (n.ruta != r)
            continue;
        if (procesoVivo(n))
            return false;
        huerfano = true;
    }
    return huerfano;
}

bool enUso(const QString& ruta)
{
    const QString r = normalizar(ruta);
    for (const Nota& n : leer())
        if (n.ruta == r && procesoVivo(n))
            return true;
    return false;
}

QStringList limpiarHuerfanos()
{
    return conLista([](std::vector<Nota>& notas) {
        QStringList quedan;
        std::erase_if(notas, [&](const Nota& n) {
            if (procesoVivo(n))
                return false;
            if (quitarArchivo(n.ruta))
                return true;
            if (!quedan.contains(n.ruta))
                quedan << n.ruta;
            return false;
        });
        return quedan;
    });
}

} // namespace ArchivosTemporales

ArchivoTemporal::ArchivoTemporal(const QString& ruta, Previo previo)
    : m_ruta(normalizar(ruta))
{
    if (QFileInfo::exists(m_ruta)) {
        const bool propio = previo == Previo::Quitar ? !ArchivosTemporales::enUso(m_ruta) : ArchivosTemporales::esHuerfano(m_ruta);
        if (!propio)
            throw ErrorEjecucion(ArchivoYaExiste, "Ya existe el archivo '" + m_ruta + "'. Muévalo o elimínelo antes de seguir.");
        if (!quitarArchivo(m_ruta))
            throw ErrorEjecucion(NumError::ErrorDisco, "No se pudo eliminar el archivo '" + m_ruta + "'.");
    }
    quitarDiarios(m_ruta);
    ArchivosTemporales::anotar(m_ruta);
}

ArchivoTemporal::ArchivoTemporal(ArchivoTemporal&& otro) noexcept
    : m_ruta(std::move(otro.m_ruta))
{
    otro.m_ruta.clear();
}

ArchivoTemporal::~ArchivoTemporal()
{
    if (m_ruta.isEmpty())
        return;
    // A file still here did not reach its place: it is only a temporary copy.
    quitarArchivo(m_ruta);
    if (!QFileInfo::exists(m_ruta))
        ArchivosTemporales::olvidar(m_ruta);
}

void ArchivoTemporal::quitar()
{
    quitarArchivo(m_ruta);
}

} // namespace fs

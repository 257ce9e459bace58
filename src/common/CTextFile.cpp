#include "common/CTextFile.h"

#include "data/Trampa.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QUrl>
#include <cerrno>

namespace {

constexpr int NombreArchivoIncorrecto = 52;
constexpr int ModoArchivoIncorrecto = 54;
constexpr int ErrorES = 57;
constexpr int FinDeArchivo = 62;

// Files open through this class in the process: -1 while one writes, else the readers.
// Like the language's own file numbers, a file open for writing cannot be opened again, and a
// file being read cannot be opened for writing.
QHash<QString, int>& abiertos()
{
    static QHash<QString, int> tabla;
    return tabla;
}

std::function<void(const QString&)>& visor()
{
    static std::function<void(const QString&)> v;
    return v;
}

QString enUso(const QString& ruta)
{
    return QStringLiteral("El archivo ") + ruta + QStringLiteral(" está abierto. Por favor, ciérrelo antes de continuar.");
}

[[noreturn]] void noAbierto()
{
    throw ErrorEjecucion(NombreArchivoIncorrecto, QStringLiteral("Nombre o número de archivo incorrecto"));
}

} // namespace

CTextFile::CTextFile() = default;

CTextFile::~CTextFile()
{
    CloseFile();
}

bool CTextFile::OpenFile(const QString& ruta, bool paraLectura)
{
    m_paraLectura = paraLectura;
    m_ruta = ruta;
    if (m_archivo) {
        m_error = enUso(ruta);
        return false;
    }
    const QString clave = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    const int estado = abiertos().value(clave, 0);
    if (estado < 0 || (estado > 0 && !paraLectura)) {
        m_error = enUso(ruta);
        return false;
    }

    auto archivo = std::make_unique<QFile>(ruta);
    errno = 0;
    const bool abierto = paraLectura ? archivo->open(QIODevice::ReadOnly)
                                     : archivo->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    if (!abierto) {
        const int e = errno;
        if (e == EACCES || e == EPERM || e == EBUSY || e == ETXTBSY)
            m_error = enUso(ruta);
        return false;
    }
    m_archivo = std::move(archivo);
    m_clave = clave;
    abiertos()[clave] = paraLectura ? estado + 1 : -1;
    m_lectura.clear();
    m_pos = 0;
    return true;
}

void CTextFile::CloseFile()
{
    if (!m_archivo)
        return;
    m_archivo->close();
    m_archivo.reset();
    auto it = abiertos().find(m_clave);
    if (it != abiertos().end()) {
        if (it.value() > 1)
            --it.value();
        else
            abiertos().erase(it);
    }
    m_clave.clear();
    m_lectura.clear();
    m_pos = 0;
}

bool CTextFile::rellenar()
{
    if (m_pos < m_lectura.size())
        return true;
    m_lectura = m_archivo->read(64 * 1024);
    m_pos = 0;
    return !m_lectura.isEmpty();
}

bool CTextFile::Eof()
{
    if (!m_archivo)
        noAbierto();
    if (!m_paraLectura)
        return false;
    return !rellenar();
}

QString CTextFile::ReadLine()
{
    if (!m_archivo)
        noAbierto();
    if (!m_paraLectura)
        throw ErrorEjecucion(ModoArchivoIncorrecto, QStringLiteral("Modo de archivo incorrecto"));
    if (!rellenar())
        throw ErrorEjecucion(FinDeArchivo, QStringLiteral("La entrada ha sobrepasado el final del archivo"));
    QByteArray linea;
    while (rellenar()) {
        const qsizetype cr = m_lectura.indexOf('\r', m_pos);
        if (cr < 0) {
            linea += QByteArrayView(m_lectura).sliced(m_pos);
            m_pos = m_lectura.size();
            continue;
        }
        linea += QByteArrayView(m_lectura).sliced(m_pos, cr - m_pos);
        m_pos = cr + 1;
        if (rellenar() && m_lectura.at(m_pos) == '\n')
            ++m_pos;
        break;
    }
    return Cp1252::decodificar(linea);
}

void CTextFile::escribir(const QString& texto, const char* procedimiento)
{
    Trampa t(QString::fromLatin1(procedimiento), QStringLiteral("CTextFile"));
    t.paso(1, [&] {
        if (!m_archivo)
            noAbierto();
        if (m_paraLectura)
            throw ErrorEjecucion(ModoArchivoIncorrecto, QStringLiteral("Modo de archivo incorrecto"));
        const QByteArray bytes = Cp1252::codificar(texto);
        if (m_archivo->write(bytes) != bytes.size())
            throw ErrorEjecucion(ErrorES, m_archivo->errorString());
    });
}

void CTextFile::AddLine(const QString& texto)
{
    escribir(texto + QStringLiteral("\r\n"), "AddLine");
}

void CTextFile::AddContinuousLine(const QString& texto)
{
    escribir(texto, "AddContinuousLine");
}

void CTextFile::ShowFile() const
{
    // The path goes to the desktop as a file address, never into a command line. A headless
    // session (the tests) has no desktop to show it on.
    if (visor())
        visor()(m_ruta);
    else if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_ruta));
}

void CTextFile::establecerVisor(std::function<void(const QString&)> v)
{
    visor() = std::move(v);
}

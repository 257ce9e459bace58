#include "platform/fs/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace fs {

namespace {

QString& carpetaProgramaFijada()
{
    static QString c;
    return c;
}

QString& carpetaDatosFijada()
{
    static QString c;
    return c;
}

bool tieneRecursos(const QString& carpeta)
{
    return QFileInfo::exists(carpeta + "/pFinca.bkp");
}

bool escribible(const QString& carpeta)
{
    const QFileInfo i(carpeta);
    return i.isDir() && i.isWritable();
}

void copiarArbol(const QString& origen, const QString& destino)
{
    QDir().mkpath(destino);
    QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(origen).relativeFilePath(f);
        const QString d = destino + "/" + rel;
        if (QFileInfo::exists(d))
            continue;
        QDir().mkpath(QFileInfo(d).absolutePath());
        QFile::copy(f, d);
    }
}

} // namespace

QString AppPaths::carpetaPrograma()
{
    QString& fijada = carpetaProgramaFijada();
    if (!fijada.isEmpty())
        return fijada;
    const QString exe = QCoreApplication::applicationDirPath();
    if (tieneRecursos(exe) && escribible(exe)) {
        fijada = exe;
        return fijada;
    }
    // Installed read-only: a per-user copy of the resources is the program folder.
    const QString usuario = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/programa";
    if (tieneRecursos(exe))
        copiarArbol(exe, usuario);
    else
        QDir().mkpath(usuario);
    fijada = usuario;
    return fijada;
}

QString AppPaths::enCarpetaPrograma(const QString& nombre)
{
    return carpetaPrograma() + "/" + nombre;
}

QString AppPaths::plantillaFinca()
{
    return enCarpetaPrograma("pFinca.bkp");
}

QString AppPaths::carpetaDatosUsuario()
{
    QString& fijada = carpetaDatosFijada();
    if (fijada.isEmpty())
        fijada = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(fijada);
    return fijada;
}

QString AppPaths::carpetaBackup()
{
    const QString c = carpetaDatosUsuario() + "/BackupKimbra";
    QDir().mkpath(c);
    return c;
}

void AppPaths::establecerCarpetaPrograma(const QString& carpeta)
{
    carpetaProgramaFijada() = QDir::cleanPath(carpeta);
}

void AppPaths::establecerCarpetaDatosUsuario(const QString& carpeta)
{
    carpetaDatosFijada() = QDir::cleanPath(carpeta);
}

} // namespace fs

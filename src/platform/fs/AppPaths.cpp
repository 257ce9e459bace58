#include "platform/fs/AppPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef HATORIS_RECURSOS_INSTALADOS
#define HATORIS_RECURSOS_INSTALADOS "../share/hatoris"
#endif

namespace fs {

namespace {

QString& programaFijada()
{
    static QString c;
    return c;
}

QString& datosFijada()
{
    static QString c;
    return c;
}

QString& recursosFijada()
{
    static QString c;
    return c;
}

// The program folder seeded in this run: it is seeded once.
QString& programaSembrada()
{
    static QString c;
    return c;
}

// A copy carries its installed file's time; a new installation brings a later one. A copy
// written since (later than its installed file) is kept.
bool desactualizada(const QFileInfo& instalado, const QFileInfo& copia)
{
    return !copia.exists() || copia.lastModified() < instalado.lastModified();
}

// Copies the installed files that the program folder lacks or has in an older installation's
// form. The copies belong to the user, who may write them; nothing else in the folder is touched.
void sembrar(const QString& origen, const QString& destino)
{
    QDir().mkpath(destino);
    if (origen.isEmpty() || !QFileInfo(origen).isDir())
        return;
    QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo instalado(it.next());
        const QString d = destino + "/" + QDir(origen).relativeFilePath(instalado.absoluteFilePath());
        if (!desactualizada(instalado, QFileInfo(d)))
            continue;
        QDir().mkpath(QFileInfo(d).absolutePath());
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(d);
        if (!QFile::copy(instalado.absoluteFilePath(), d))
            continue;
        QFile copia(d);
        copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (copia.open(QIODevice::ReadWrite))
            copia.setFileTime(instalado.lastModified(), QFileDevice::FileModificationTime);
    }
}

} // namespace

QString AppPaths::carpetaRecursos()
{
    if (!recursosFijada().isEmpty())
        return recursosFijada();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + QStringLiteral(HATORIS_RECURSOS_INSTALADOS));
}

QString AppPaths::carpetaPrograma()
{
    if (!programaFijada().isEmpty())
        return programaFijada();
    const QString carpeta = carpetaDatosUsuario() + "/programa";
    if (programaSembrada() != carpeta) {
        sembrar(carpetaRecursos(), carpeta);
        programaSembrada() = carpeta;
    }
    return carpeta;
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
    const QString carpeta = datosFijada().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : datosFijada();
    QDir().mkpath(carpeta);
    return carpeta;
}

QString AppPaths::carpetaBackup()
{
    const QString c = carpetaDatosUsuario() + "/BackupKimbra";
    QDir().mkpath(c);
    return c;
}

void AppPaths::establecerCarpetaPrograma(const QString& carpeta)
{
    programaFijada() = carpeta.isEmpty() ? QString() : QDir::cleanPath(carpeta);
}

void AppPaths::establecerCarpetaDatosUsuario(const QString& carpeta)
{
    datosFijada() = carpeta.isEmpty() ? QString() : QDir::cleanPath(carpeta);
}

void AppPaths::establecerCarpetaRecursos(const QString& carpeta)
{
    recursosFijada() = carpeta.isEmpty() ? QString() : QDir::cleanPath(carpeta);
    programaSembrada().clear();
}

} // namespace fs

#include "common/FotosEImagenes.h"

#include "common/IDocumentoPrincipal.h"
#include "data/ConexionFinca.h"
#include "data/NombreArchivoFoto.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"
#include "platform/fs/AppPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>

namespace basFunciones {

namespace {

QString& carpetaTemporal()
{
    static QString carpeta;
    return carpeta;
}

// The open farm's name as the main window keeps it; the farm file's name without ".fin" when
// no main window is registered.
QString nombreFinca()
{
    if (auto* p = IDocumentoPrincipal::principal(); p && !p->m_sNomFinca.isEmpty())
        return p->m_sNomFinca;
    if (gBaseDatos)
        return QFileInfo(gBaseDatos->Name()).completeBaseName();
    return QString();
}

} // namespace

QString ObtenerArchivoTemporal(const QString& prefijo)
{
    QString& carpeta = carpetaTemporal();
    if (carpeta.isEmpty()) {
        carpeta = QDir::tempPath();
        if (!carpeta.endsWith('/'))
            carpeta += '/';
    }
    const QString inicio = prefijo.left(3);
    quint32 numero = QRandomGenerator::global()->bounded(1u, 0xFFFFu);
    for (int intento = 0; intento < 0xFFFF; ++intento, numero = numero % 0xFFFF + 1) {
        QFile f(carpeta + inicio + QString::number(numero, 16).toUpper() + ".tmp");
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return f.fileName();
        if (!QFileInfo(carpeta).isDir())
            break;
    }
    return QString();
}

bool CargarImagenDeCampo(QLabel& ctl, db::Recordset& rs, const QString& campo)
{
    try {
        const Variant v = rs.valor(campo);
        if (v.sinValor())
            return false;
        QImage imagen;
        if (!imagen.loadFromData(v.toBlob()))
            return false;
        ctl.setPixmap(QPixmap::fromImage(imagen));
        return true;
    } catch (const ErrorEjecucion&) {
        return false;
    }
}

bool GuardarImagenEnCampo(const QLabel& ctl, db::Recordset& rs, const QString& campo)
{
    const QPixmap imagen = ctl.pixmap();
    if (imagen.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.toImage().save(&buffer, "BMP"))
        return false;
    try {
        rs.asignar(campo, Variant(bytes));
        rs.Update();
        return true;
    } catch (const ErrorEjecucion&) {
        try {
            rs.CancelUpdate();
        } catch (const ErrorEjecucion&) {
        }
        return false;
    }
}

QString RutaArchivoFoto(const QString& nombre)
{
    QString finca = basDatos::NombreArchivoFoto(nombreFinca());
    if (finca.endsWith(QLatin1String(".fin")))
        finca.chop(4);
    return fs::AppPaths::enCarpetaPrograma("Fotos/" + finca + "__" + basDatos::NombreArchivoFoto(nombre) + ".jpg");
}

} // namespace basFunciones

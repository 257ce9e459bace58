#include "farm/EncabezadoInformes.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace EncabezadoInformes {

namespace {

constexpr int TablaParametros = 49;

} // namespace

QString valor(bool titulo, bool imagen)
{
    return QString::number((titulo ? 1 : 0) + (imagen ? 2 : 0));
}

bool leer(const QString& v, bool& titulo, bool& imagen)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < 0 || n > 3)
        return false;
    titulo = n & 1;
    imagen = n & 2;
    return true;
}

void reemplazar(const QString& nombre, const QString& v)
{
    AccionUsuario accion;
    auto bd = basFactories::ObtenerBaseDatos(0);
    basFunciones::RegistrarEliminadosPorCondicion(TablaParametros, QStringLiteral("GuidFincaParametro"),
                                                  QStringLiteral("Nombre = ?"), *bd, {nombre});
    db::ConexionADO& ado = ConexionesAbiertas::ado();
    ado.Execute(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    ado.Execute(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {nombre, v});
    accion.confirmar();
}

QString rutaImagen(const QString& v)
{
    if (v == QLatin1String("res\\logo-velmor-reporte.jpg"))
        return fs::AppPaths::enCarpetaPrograma(QStringLiteral("res/logo-velmor-reporte.jpg"));
    return v;
}

QString imagenExistente(const QString& v)
{
    const QString ruta = rutaImagen(v);
    const QFileInfo archivo(ruta);
    if (!archivo.absoluteDir().exists())
        throw ErrorEjecucion(NumError::RutaNoEncontrada, QStringLiteral("No se encontró la ruta de acceso"));
    if (!archivo.isFile())
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, QStringLiteral("No se encontró el archivo"));
    return ruta;
}

} // namespace EncabezadoInformes

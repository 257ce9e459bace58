#include "PruebaFinca.h"

#include "platform/dialogs/Guion.h"
#include "platform/settings/Instalacion.h"

#include <QFile>

void PruebaFinca::SetUp()
{
    FincaPrueba::SetUp();
    instalacion(QStringLiteral("[Finca]\nClaveWeb = clave de las contraseñas web de prueba\n"));
    abrirFincaNueva();
}

void PruebaFinca::TearDown()
{
    FincaPrueba::TearDown();
}

void PruebaFinca::instalacion(const QString& contenido)
{
    QFile f(carpeta() + "/Hatoris.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido.toUtf8());
    f.close();
    settings::Instalacion::recargar();
}

QStringList PruebaFinca::preguntas(const QString& tipo) const
{
    QStringList r;
    for (const auto& p : dialogs::Guion::preguntas())
        if (p.tipo == tipo)
            r << p.texto;
    return r;
}

QStringList PruebaFinca::eliminados(const QString& tabla)
{
    QStringList r;
    const auto res = conexion()->consultar("SELECT GuidRegistro FROM RegistroEliminado WHERE NombreTabla = ?", {tabla});
    for (const auto& f : res.filas)
        r << f[0].toString();
    return r;
}

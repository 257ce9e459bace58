#include "platform/settings/AppSettings.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QSettings>
#include <QUrl>
#include <memory>

namespace settings {

namespace {

QString parte(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s.toLower()));
}

QString entrada(const QString& aplicacion, const QString& seccion, const QString& clave)
{
    return parte(aplicacion) + "." + parte(seccion) + "/" + parte(clave);
}

QSettings* almacen()
{
    return new QSettings(carpetaAjustes() + "/Aplicaciones.ini", QSettings::IniFormat);
}

void comprobar(QSettings& s)
{
    s.sync();
    if (s.status() != QSettings::NoError)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "Llamada a procedimiento o argumento no válido");
}

} // namespace

QString AppSettings::GetSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                                const QString& porDefecto)
{
    std::unique_ptr<QSettings> s(almacen());
    const QVariant v = s->value(entrada(aplicacion, seccion, clave));
    return v.isValid() ? v.toString() : porDefecto;
}

void AppSettings::SaveSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                              const QString& valor)
{
    std::unique_ptr<QSettings> s(almacen());
    s->setValue(entrada(aplicacion, seccion, clave), valor);
    comprobar(*s);
}

} // namespace settings

// The per-application settings store of the current user: text values addressed by
// application name, section and key (all compared without regard to letter case), kept in
// "Aplicaciones.ini" of the settings folder. A missing key reads as the default (empty text).
#pragma once

#include <QString>

namespace settings {

class AppSettings {
public:
    static QString GetSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                              const QString& porDefecto = QString());
    // Raises 5 when the store cannot be written.
    static void SaveSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                            const QString& valor);
};

} // namespace settings

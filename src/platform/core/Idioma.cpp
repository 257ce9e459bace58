#include "platform/core/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace idioma {

QLocale regionalUsuario(const QLocale& sistema)
{
    if (sistema.language() == QLocale::Spanish)
        return sistema;
    if (sistema.territory() != QLocale::AnyTerritory) {
        const QList<QLocale> delPais =
            QLocale::matchingLocales(QLocale::Spanish, QLocale::AnyScript, sistema.territory());
        if (!delPais.isEmpty())
            return delPais.constFirst();
    }
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

bool instalar()
{
    QLocale::setDefault(regionalUsuario());
    // "qt" brings Qt's base texts (buttons, file, print and input dialogs) with the catalogues
    // it depends on; the page viewer and the serial port have catalogues of their own.
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool base = false;
    for (const char* catalogo : {"qt", "qtwebengine", "qtserialport"}) {
        auto* traductor = new QTranslator(QCoreApplication::instance());
        if (traductor->load(QLocale(QLocale::Spanish), QString::fromLatin1(catalogo), QStringLiteral("_"), carpeta)) {
            QCoreApplication::installTranslator(traductor);
            base = base || qstrcmp(catalogo, "qt") == 0;
        } else {
            delete traductor;
        }
    }
    return base;
}

} // namespace idioma

#include "shell/basLocalInfo.h"

#include "data/Trampa.h"
#include "platform/core/Idioma.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QLocale>
#include <algorithm>

namespace basLocalInfo {

namespace {

constexpr const char* Modulo = "basLocalInfo";

QString s_decimal;
QString s_miles;
QString s_localeUsuario;

QString seccion()
{
    return QStringLiteral("Settings");
}

bool tieneSeparadores(const QLocale& local, const QString& decimal, const QString& miles)
{
    return local.decimalPoint() == decimal && local.groupSeparator() == miles;
}

} // namespace

QLocale localeUsuario()
{
    return idioma::regionalUsuario(s_localeUsuario.isEmpty() ? QLocale::system() : QLocale(s_localeUsuario));
}

void establecerLocaleUsuario(const QString& nombre)
{
    s_localeUsuario = nombre;
}

QLocale localeConSeparadores(const QString& decimal, const QString& miles)
{
    const QLocale sistema = localeUsuario();
    if (decimal.isEmpty() || miles.isEmpty() || tieneSeparadores(sistema, decimal, miles))
        return sistema;
    // Locales of the user's language, in a fixed order so that every run picks the same one.
    QList<QLocale> candidatos = QLocale::matchingLocales(sistema.language(), QLocale::AnyScript, QLocale::AnyTerritory);
    std::sort(candidatos.begin(), candidatos.end(),
              [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    for (const QLocale& l : candidatos)
        if (l.script() == sistema.script() && tieneSeparadores(l, decimal, miles))
            return l;
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        if (tieneSeparadores(l, decimal, miles))
            return l;
    return sistema;
}

void CargaConfiguracionRegional()
{
    Trampa t("CargaConfiguracionRegional", Modulo);
    const QLocale sistema = localeUsuario();
    // A separator that cannot be read is taken as the program's own.
    s_decimal = sistema.decimalPoint();
    if (s_decimal.isEmpty())
        s_decimal = QStringLiteral(".");
    if (!t.paso(1, [&] {
            settings::AppSettings::SaveSetting(settings::nombreProducto(), seccion(), "SeparadorDecimalOriginal", s_decimal);
        }))
        return;
    s_miles = sistema.groupSeparator();
    if (s_miles.isEmpty())
        s_miles = QStringLiteral(",");
    if (!t.paso(1, [&] {
            settings::AppSettings::SaveSetting(settings::nombreProducto(), seccion(), "SeparadorMilesOriginal", s_miles);
        }))
        return;
    t.paso(1, [&] { QLocale::setDefault(localeConSeparadores(QStringLiteral("."), QStringLiteral(","))); });
}

void DescargaConfiguracionRegional()
{
    Trampa t("DescargaConfiguracionRegional", Modulo);
    QString decimal, miles;
    if (!t.paso(1, [&] {
            decimal = settings::AppSettings::GetSetting(settings::nombreProducto(), seccion(), "SeparadorDecimalOriginal");
        }))
        return;
    if (!t.paso(1, [&] {
            miles = settings::AppSettings::GetSetting(settings::nombreProducto(), seccion(), "SeparadorMilesOriginal");
        }))
        return;
    t.paso(1, [&] { QLocale::setDefault(localeConSeparadores(decimal, miles)); });
}

QString separadorDecimal()
{
    return s_decimal;
}

QString separadorMiles()
{
    return s_miles;
}

} // namespace basLocalInfo

#include "installations/ClavesInstalacion.h"

namespace ClavesInstalacion {

QString ClavePotrero(int32_t idPotrero)
{
    return QStringLiteral("k%1").arg(idPotrero, 3, 10, QLatin1Char('0'));
}

int32_t IdDePotrero(const QString& clave)
{
    int64_t id = 0;
    for (qsizetype i = 1; i < clave.size() && clave[i].isDigit(); ++i) {
        id = id * 10 + clave[i].digitValue();
        if (id > INT32_MAX)
            return 0;
    }
    return static_cast<int32_t>(id);
}

QString ClaveOcupante(int32_t id, const QDate& entrada)
{
    return QStringLiteral("k%1%2").arg(id, 10, 10, QLatin1Char('0')).arg(entrada.toString(QStringLiteral("yyyy-MM-dd")));
}

int32_t IdDeOcupante(const QString& clave)
{
    bool ok = false;
    const qlonglong id = clave.mid(1, 10).toLongLong(&ok);
    return ok && id >= INT32_MIN && id <= INT32_MAX ? static_cast<int32_t>(id) : 0;
}

QDate EntradaDeOcupante(const QString& clave)
{
    return QDate::fromString(clave.mid(11, 10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace ClavesInstalacion

#include "platform/crypto/UserSecret.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/CajaSecreta.h"
#include "platform/crypto/Random.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <sodium.h>

namespace crypto {

namespace {

const QString Prefijo = QStringLiteral("sbx1:");
constexpr int LargoClave = crypto_secretbox_KEYBYTES;
constexpr QFileDevice::Permissions SoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QByteArray leerClave()
{
    QFile f(UserSecret::rutaClave());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray k = f.read(LargoClave + 1);
    return k.size() == LargoClave ? k : QByteArray();
}

QByteArray claveParaEscribir()
{
    QByteArray k = leerClave();
    if (!k.isEmpty())
        return k;
    // A damaged key file opens nothing any more: replace it.
    QFile::remove(UserSecret::rutaClave());
    k = random(LargoClave);
    QFile f(UserSecret::rutaClave());
    // Created owner-only from the start, never widened afterwards.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, SoloUsuario) || f.write(k) != k.size()) {
        throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo");
    }
    f.close();
    return k;
}

} // namespace

QString UserSecret::rutaClave()
{
    return fs::AppPaths::carpetaDatosUsuario() + "/secreto-usuario.key";
}

bool UserSecret::esProtegido(const QString& almacenado)
{
    return almacenado.startsWith(Prefijo);
}

QString UserSecret::proteger(const QString& texto)
{
    iniciar();
    QByteArray clave = claveParaEscribir();
    const QString sellado = sellar(texto, clave, Prefijo);
    sodium_memzero(clave.data(), static_cast<size_t>(clave.size()));
    return sellado;
}

QString UserSecret::recuperar(const QString& almacenado)
{
    if (!esProtegido(almacenado))
        return almacenado;
    iniciar();
    QByteArray clave = leerClave();
    if (clave.isEmpty())
        return {};
    const auto claro = abrir(almacenado, clave, Prefijo);
    sodium_memzero(clave.data(), static_cast<size_t>(clave.size()));
    return claro.value_or(QString());
}

} // namespace crypto

#include "platform/crypto/UserSecret.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/Random.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <sodium.h>

namespace crypto {

namespace {

const QString Prefijo = QStringLiteral("sbx1:");
constexpr int LargoClave = crypto_secretbox_KEYBYTES;
constexpr int LargoNonce = crypto_secretbox_NONCEBYTES;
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
    const QByteArray nonce = random(LargoNonce);
    const QByteArray claro = texto.toUtf8();
    QByteArray cifrado(claro.size() + crypto_secretbox_MACBYTES, Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cifrado.data()),
                          reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(clave.constData()));
    sodium_memzero(clave.data(), static_cast<size_t>(clave.size()));
    return Prefijo + QString::fromLatin1((nonce + cifrado).toBase64());
}

QString UserSecret::recuperar(const QString& almacenado)
{
    if (!esProtegido(almacenado))
        return almacenado;
    iniciar();
    const QByteArray datos = QByteArray::fromBase64(almacenado.mid(Prefijo.size()).toLatin1());
    if (datos.size() < LargoNonce + static_cast<int>(crypto_secretbox_MACBYTES))
        return {};
    QByteArray clave = leerClave();
    if (clave.isEmpty())
        return {};
    const QByteArray cifrado = datos.mid(LargoNonce);
    QByteArray claro(cifrado.size() - static_cast<int>(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const int r = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                             reinterpret_cast<const unsigned char*>(cifrado.constData()),
                                             static_cast<unsigned long long>(cifrado.size()),
                                             reinterpret_cast<const unsigned char*>(datos.constData()),
                                             reinterpret_cast<const unsigned char*>(clave.constData()));
    sodium_memzero(clave.data(), static_cast<size_t>(clave.size()));
    if (r != 0)
        return {};
    return QString::fromUtf8(claro);
}

} // namespace crypto

#include "platform/crypto/CajaSecreta.h"

#include "platform/crypto/Random.h"

#include <sodium.h>

namespace crypto {

namespace {

constexpr int LargoNonce = crypto_secretbox_NONCEBYTES;
constexpr int LargoMac = crypto_secretbox_MACBYTES;

} // namespace

QString sellar(const QString& texto, const QByteArray& clave, const QString& prefijo)
{
    iniciar();
    const QByteArray nonce = random(LargoNonce);
    QByteArray claro = texto.toUtf8();
    QByteArray cifrado(claro.size() + LargoMac, Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cifrado.data()),
                          reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(clave.constData()));
    sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
    return prefijo + QString::fromLatin1((nonce + cifrado).toBase64());
}

std::optional<QString> abrir(const QString& sellado, const QByteArray& clave, const QString& prefijo)
{
    iniciar();
    const QByteArray datos = QByteArray::fromBase64(sellado.mid(prefijo.size()).toLatin1());
    if (datos.size() < LargoNonce + LargoMac || clave.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    const QByteArray cifrado = datos.mid(LargoNonce);
    QByteArray claro(cifrado.size() - LargoMac, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                   reinterpret_cast<const unsigned char*>(cifrado.constData()),
                                   static_cast<unsigned long long>(cifrado.size()),
                                   reinterpret_cast<const unsigned char*>(datos.constData()),
                                   reinterpret_cast<const unsigned char*>(clave.constData()))
        != 0)
        return std::nullopt;
    const QString texto = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
    return texto;
}

} // namespace crypto

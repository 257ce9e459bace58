#include "platform/crypto/PasswordHash.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/Random.h"

#include <sodium.h>

namespace crypto {

namespace {

const unsigned long long Operaciones = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t Memoria = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

bool PasswordHash::esProtegido(const QString& almacenado)
{
    return almacenado.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX))
           || almacenado.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX));
}

QString PasswordHash::proteger(const QString& clave)
{
    iniciar();
    QByteArray texto = clave.toUtf8();
    char salida[crypto_pwhash_STRBYTES];
    const int r = crypto_pwhash_str(salida, texto.constData(), static_cast<unsigned long long>(texto.size()),
                                    Operaciones, Memoria);
    sodium_memzero(texto.data(), static_cast<size_t>(texto.size()));
    if (r != 0)
        throw ErrorEjecucion(7, "Memoria insuficiente");
    return QString::fromLatin1(salida);
}

PasswordHash::Verificacion PasswordHash::verificar(const QString& clave, const QString& almacenado)
{
    Verificacion v;
    if (almacenado.isEmpty())
        return v;
    if (!esProtegido(almacenado)) {
        // Kept in clear by an earlier writer: exact comparison, letter case included.
        const QByteArray a = clave.toUtf8();
        const QByteArray b = almacenado.toUtf8();
        v.aceptada = a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
        v.actualizar = v.aceptada;
        return v;
    }
    iniciar();
    const QByteArray hash = almacenado.toLatin1();
    QByteArray texto = clave.toUtf8();
    v.aceptada = crypto_pwhash_str_verify(hash.constData(), texto.constData(),
                                          static_cast<unsigned long long>(texto.size())) == 0;
    sodium_memzero(texto.data(), static_cast<size_t>(texto.size()));
    if (v.aceptada)
        v.actualizar = crypto_pwhash_str_needs_rehash(hash.constData(), Operaciones, Memoria) != 0;
    return v;
}

} // namespace crypto

#include "platform/crypto/SecretoCompartido.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/CajaSecreta.h"
#include "platform/crypto/Random.h"

#include <QByteArray>
#include <sodium.h>

namespace crypto {

namespace {

const QString Prefijo = QStringLiteral("wbx1:");
// The key is stretched from the key text with a fixed salt: every installation with the same
// key text must derive the same key, and a weak key text still costs an attacker a slow hash.
const unsigned char Sal[crypto_pwhash_SALTBYTES] = {'H', 'a', 't', 'o', 'r', 'i', 's', '-',
                                                    'c', 'l', 'a', 'v', 'e', 'W', 'e', 'b'};

struct Derivada {
    QByteArray texto;
    QByteArray clave;
};

// Deriving costs a tenth of a second; the last key is kept for the run (readers ask often).
QByteArray derivar(const QString& claveTexto)
{
    static Derivada ultima;
    const QByteArray texto = claveTexto.toUtf8();
    if (!ultima.clave.isEmpty() && ultima.texto == texto)
        return ultima.clave;
    QByteArray clave(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(clave.data()), static_cast<unsigned long long>(clave.size()),
                      texto.constData(), static_cast<unsigned long long>(texto.size()), Sal,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw ErrorEjecucion(7, QStringLiteral("Memoria insuficiente"));
    if (!ultima.clave.isEmpty())
        sodium_memzero(ultima.clave.data(), static_cast<size_t>(ultima.clave.size()));
    ultima = {texto, clave};
    return clave;
}

} // namespace

bool SecretoCompartido::esProtegido(const QString& almacenado)
{
    return almacenado.startsWith(Prefijo);
}

QString SecretoCompartido::proteger(const QString& texto, const QString& claveTexto)
{
    if (claveTexto.isEmpty())
        throw ErrorEjecucion(NumError::LlamadaInvalida, QStringLiteral("No hay clave para proteger el dato"));
    iniciar();
    return sellar(texto, derivar(claveTexto), Prefijo);
}

QString SecretoCompartido::recuperar(const QString& almacenado, const QString& claveTexto)
{
    if (!esProtegido(almacenado))
        return almacenado;
    if (claveTexto.isEmpty())
        return {};
    iniciar();
    return abrir(almacenado, derivar(claveTexto), Prefijo).value_or(QString());
}

} // namespace crypto

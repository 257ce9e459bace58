#include "platform/crypto/Random.h"

#include "platform/core/ErrorEjecucion.h"

#include <sodium.h>

namespace crypto {

void iniciar()
{
    static const bool listo = sodium_init() >= 0;
    if (!listo)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "No se pudo iniciar la biblioteca criptográfica");
}

QByteArray random(int bytes)
{
    iniciar();
    QByteArray b(bytes, Qt::Uninitialized);
    randombytes_buf(b.data(), static_cast<size_t>(b.size()));
    return b;
}

uint32_t randomMenorQue(uint32_t limite)
{
    iniciar();
    return limite == 0 ? 0 : randombytes_uniform(limite);
}

} // namespace crypto

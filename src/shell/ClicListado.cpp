#include "shell/ClicListado.h"

#include "data/ConexionFinca.h"
#include "installations/FichasInstalaciones.h"
#include "platform/web/Elemento.h"

#include <initializer_list>

namespace ClicListado {

namespace {

const QString Animal = QStringLiteral("Animal");
const QString Socio = QStringLiteral("IDSocio");
const QString Mercado = QStringLiteral("MercadoLeche");
const QString Total = QStringLiteral("totalColumna");

// The leading whole number of a text; none when it starts with no digit.
bool numeroInicial(const QString& texto, qint64& numero)
{
    int n = 0;
    while (n < texto.size() && n < 18 && texto[n].isDigit())
        ++n;
    if (n == 0)
        return false;
    numero = texto.left(n).toLongLong();
    return true;
}

} // namespace

Clic leer(const web::Elemento& origen)
{
    Clic c;
    if (origen.id.startsWith(Total)) {
        qint64 columna = 0;
        if (!numeroInicial(origen.id.mid(Total.size()), columna))
            return c;
        c.tipo = Tipo::Total;
        c.columna = static_cast<int>(columna);
        c.tipoDato = origen.atributo(QStringLiteral("tipoDato"));
        c.texto = origen.innerText.trimmed();
        return c;
    }
    for (const QString& id : {origen.id, origen.idPadre, origen.idAbuelo}) {
        if (id.startsWith(Animal)) {
            // Up to twelve digits: what follows them (the count of a repeated key) is no part of it.
            if (numeroInicial(id.mid(Animal.size(), 12), c.clave))
                c.tipo = Tipo::Animal;
            return c;
        }
        if (id.startsWith(Socio)) {
            c.tipo = Tipo::Socio;
            c.texto = id.mid(Socio.size());
            return c;
        }
        if (id.startsWith(Mercado)) {
            if (numeroInicial(id.mid(Mercado.size()), c.clave))
                c.tipo = Tipo::MercadoLeche;
            return c;
        }
    }
    return c;
}

void atender(const Clic& clic)
{
    if (clic.tipo != Tipo::Animal || clic.clave <= 0 || clic.clave > INT32_MAX)
        return;
    const auto id = static_cast<int32_t>(clic.clave);
    if (gModoFinca == 1)
        FichasInstalaciones::abrirLote(id, [](int) {});
    else
        FichasInstalaciones::abrirAnimal(id);
}

} // namespace ClicListado

#include "farm/VentanasVecinas.h"

#include <QHash>

namespace VentanasVecinas {

namespace {

QHash<QString, Abridor>& registro()
{
    static QHash<QString, Abridor> r;
    return r;
}

} // namespace

void registrar(const QString& nombre, Abridor abridor)
{
    if (abridor)
        registro().insert(nombre, std::move(abridor));
    else
        registro().remove(nombre);
}

bool registrada(const QString& nombre)
{
    return registro().contains(nombre);
}

bool abrir(const QString& nombre, const QVariantMap& argumentos)
{
    const auto it = registro().constFind(nombre);
    if (it == registro().constEnd())
        return false;
    // A copy: the opener may register again while it runs.
    const Abridor abridor = it.value();
    abridor(argumentos);
    return true;
}

} // namespace VentanasVecinas

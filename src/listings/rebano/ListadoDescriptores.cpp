#include "listings/rebano/ListadoDescriptores.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/db/BaseDatosDAO.h"

namespace rebano {

std::vector<CListadoFilaHtml> descriptores(std::initializer_list<Columna> columnas)
{
    std::vector<CListadoFilaHtml> r;
    r.reserve(columnas.size());
    for (const Columna& c : columnas)
        r.push_back({c.ancho, c.filas, c.grupo, c.numero ? CListado::NumeroHtml() : CListado::CadenaHtml(),
                     QString::fromUtf8(c.encabezado)});
    return r;
}

void escribirPorDescriptores(const QString& procedimiento, const QString& titulo,
                             const std::vector<CListadoFilaHtml>& columnas, bool periodo)
{
    Trampa t(procedimiento, QStringLiteral("CListado"));
    db::Resultado filas;
    // A failed read leaves nothing to write; the handler has had its say.
    if (!t.paso(1, [&] { filas = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT * FROM Personalizado;")); }))
        return;
    t.paso(1, [&] { CListado::ImprimirListadoAnimal(titulo, filas, columnas, periodo); });
}

} // namespace rebano

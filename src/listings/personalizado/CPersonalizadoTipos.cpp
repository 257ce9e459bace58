// The kind of a work-table column, found by its name: the column-type dictionary, else a number
// when a lot bears that name (lot columns of the group pages), else text.
#include "listings/personalizado/CPersonalizado.h"

#include "data/Trampa.h"
#include "listings/personalizado/DicCamposTipo.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

void CPersonalizado::LlenarDicTipoCampo()
{
    if (m_dicCreado)
        return;
    m_dicCreado = true;
    const auto& entradas = DicCamposTipo::entradas();
    m_dicCamposTipo.reserve(static_cast<qsizetype>(entradas.size()));
    for (const auto& e : entradas)
        m_dicCamposTipo.insert(e.nombre, e.tipo);
}

short CPersonalizado::TipoCampo(const QString& nombre)
{
    const auto it = m_dicCamposTipo.constFind(nombre);
    if (it != m_dicCamposTipo.constEnd())
        return static_cast<short>(it.value());
    try {
        return EsNombreLote(nombre) ? 7 : 10;
    } catch (const ErrorEjecucion&) {
        return 10;
    }
}

bool CPersonalizado::EsNombreLote(const QString& nombre)
{
    // The lot's name compared as the lots table compares names (without regard to case).
    int64_t id = 0;
    Trampa t(QStringLiteral("InitByName"), QStringLiteral("CLote"));
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            const Variant v = b.conexion()->valorEscalar(
                QStringLiteral("SELECT IDLote FROM Lote WHERE Nombre = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"), {nombre});
            id = v.sinValor() ? 0 : v.toLong();
        });
    });
    return id > 0;
}

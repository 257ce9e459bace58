#include "lots/CAlimentoCosto.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "lots/FilaPorClave.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CAlimentoCosto");
const QString Fin = QStringLiteral("\r\n");
} // namespace

CAlimentoCosto::CAlimentoCosto() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CAlimentoCosto::~CAlimentoCosto() = default;

void CAlimentoCosto::setDatabase(std::unique_ptr<IDataBase> bd)
{
    m_bd = std::move(bd);
}

void CAlimentoCosto::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (!m_bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDAlimentoCosto, *m_bd, QStringLiteral("IDAlimentoCosto"));
            CargarPropiedad(IDPlanAlimentacion, *m_bd, QStringLiteral("IDPlanAlimentacion"));
            CargarPropiedad(IDReferencia, *m_bd, QStringLiteral("IDReferencia"));
            CargarPropiedad(Costo, *m_bd, QStringLiteral("Costo"));
            CargarPropiedad(EdadInicial, *m_bd, QStringLiteral("EdadInicial"));
            CargarPropiedad(EdadFinal, *m_bd, QStringLiteral("EdadFinal"));
            CargarPropiedad(Modificado, *m_bd, QStringLiteral("Modificado"));
            CargarPropiedad(Creado, *m_bd, QStringLiteral("Creado"));
            CargarPropiedad(GuidAlimentoCosto, *m_bd, QStringLiteral("GuidAlimentoCosto"));
        }
    });
    m_bd->CloseRecordset();
}

void CAlimentoCosto::Init(int32_t id)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    if (t.paso(1, [&] { m_bd->OpenRecordset(QStringLiteral("SELECT * FROM AlimentoCosto WHERE IDAlimentoCosto = ?"), {id}); }))
        CargarPropiedades();
}

void CAlimentoCosto::ObtenerPorEdadYPlanAlimentacion(int32_t edad, int32_t idPlanAlimentacion)
{
    Trampa t(QStringLiteral("ObtenerPorEdadYPlanAlimentacion"), Objeto);
    if (t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT * FROM AlimentoCosto WHERE EdadInicial <= ? AND EdadFinal > ? AND "
                                               "IDPlanAlimentacion = ? ORDER BY IDAlimentoCosto"),
                                {edad, edad, idPlanAlimentacion});
        }))
        CargarPropiedades();
}

bool CAlimentoCosto::Guardar()
{
    const Variant ahora(Fecha::ahora());
    return FilaPorClave::guardar(
        *m_bd, QStringLiteral("Guardar"), Objeto, IDAlimentoCosto,
        {QStringLiteral("AlimentoCosto"), QStringLiteral("IDAlimentoCosto"),
         QStringLiteral("INSERT INTO AlimentoCosto (IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal, Modificado, "
                        "Creado) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal, ahora, ahora},
         QStringLiteral("UPDATE AlimentoCosto SET IDPlanAlimentacion = ?, IDReferencia = ?, Costo = ?, EdadInicial = ?, "
                        "EdadFinal = ?, Modificado = ? WHERE IDAlimentoCosto = ?"),
         {IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal, ahora}});
}

bool CAlimentoCosto::Validar()
{
    m_error.clear();
    const std::pair<bool, const char*> reglas[] = {
        {IDPlanAlimentacion <= 0, "Debe seleccionar el plan de alimentación."},
        {IDReferencia <= 0, "Debe seleccionar la referencia del plan de alimentación."},
        {!(Costo > 0), "Debe ingresar el costo del plan de alimentación."},
        {EdadInicial <= 0, "Debe ingresar la edad inicial."},
        {EdadFinal <= 0, "Debe ingresar la edad final."},
    };
    for (const auto& [falla, mensaje] : reglas)
        if (falla)
            m_error += QString::fromUtf8(mensaje) + Fin;
    return m_error.isEmpty();
}

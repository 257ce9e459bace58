#include "animals/CRaza.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CRaza");
}

CRaza::CRaza() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CRaza::~CRaza() = default;

CRaza& CRaza::Compartido()
{
    static CRaza raza;
    return raza;
}

void CRaza::setDatabase(std::unique_ptr<IDataBase> bd)
{
    m_bd = std::move(bd);
}

void CRaza::Init(int32_t idRaza)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    if (t.paso(1, [&] { m_bd->OpenRecordset(QStringLiteral("SELECT * FROM Razas WHERE IDRaza = ?"), {idRaza}); }))
        CargarPropiedades();
}

void CRaza::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (m_bd->Eof())
            return;
        basFunciones::CargarPropiedad(IDRaza, *m_bd, QStringLiteral("IDRaza"));
        basFunciones::CargarPropiedad(Nombre, *m_bd, QStringLiteral("Nombre"));
        basFunciones::CargarPropiedad(NombreCorto, *m_bd, QStringLiteral("NombreCorto"));
        basFunciones::CargarPropiedad(Modificado, *m_bd, QStringLiteral("Modificado"));
        basFunciones::CargarPropiedad(Creado, *m_bd, QStringLiteral("Creado"));
        basFunciones::CargarPropiedad(GuidListaRaza, *m_bd, QStringLiteral("GuidListaRaza"));
    });
    m_bd->CloseRecordset();
}

bool CRaza::Guardar()
{
    Trampa t(QStringLiteral("Guardar"), Objeto);
    bool existe = false;
    bool hecho = true;
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT IDRaza FROM Razas WHERE IDRaza = ?"), {IDRaza});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return false;
    if (!existe) {
        if (!t.paso(1, [&] {
                const QDateTime ahora = Fecha::ahora();
                hecho = m_bd->Execute(QStringLiteral("INSERT INTO Razas (Nombre, NombreCorto, Modificado, Creado) "
                                                     "VALUES (?, ?, ?, ?)"),
                                      {Nombre, NombreCorto, ahora, ahora});
            }))
            return false;
        // The new row is the one with the largest id (the table numbers its rows upwards).
        if (hecho && !t.paso(1, [&] {
                m_bd->OpenRecordset(QStringLiteral("SELECT max(IDRaza) AS IDRaza FROM Razas"));
                if (!m_bd->Eof())
                    basFunciones::CargarPropiedad(IDRaza, *m_bd, QStringLiteral("IDRaza"));
                m_bd->CloseRecordset();
            }))
            return false;
    } else if (!t.paso(1, [&] {
                   hecho = m_bd->Execute(QStringLiteral("UPDATE Razas SET Nombre = ?, NombreCorto = ?, Modificado = ? "
                                                        "WHERE IDRaza = ?"),
                                         {Nombre, NombreCorto, Fecha::ahora(), IDRaza});
               }))
        return false;
    return hecho;
}

int32_t CRaza::ObtenerIDRaza(const QString& NombreRaza, int TipoConexion)
{
    int32_t id = 0;
    Trampa t(QStringLiteral("ObtenerIDRaza"), Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(TipoConexion);
        bd->OpenRecordset(QStringLiteral("SELECT IDRaza FROM Razas WHERE Nombre = ? OR NombreCorto = ?"),
                          {NombreRaza, NombreRaza});
        if (!bd->Eof())
            basFunciones::CargarPropiedad(id, *bd, QStringLiteral("IDRaza"));
        bd->CloseRecordset();
    });
    return id;
}

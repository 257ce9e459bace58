#include "events/CCondicionCorporal.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CCondicionCorporal");
const QString Fin = QStringLiteral("\r\n");
} // namespace

CCondicionCorporal::CCondicionCorporal() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CCondicionCorporal::~CCondicionCorporal() = default;

void CCondicionCorporal::Init(int32_t idAnimal)
{
    IDAnimal = idAnimal;
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT IDAnimal, Fecha, Condicion, Modificado, Creado, GuidCondicionCorporal "
                            "FROM CondicionCorporal WHERE IDAnimal = ?",
                            {idAnimal});
        if (!m_bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
            CargarPropiedad(Fecha, *m_bd, "Fecha");
            CargarPropiedad(Condicion, *m_bd, "Condicion");
            CargarPropiedad(Modificado, *m_bd, "Modificado");
            CargarPropiedad(Creado, *m_bd, "Creado");
            CargarPropiedad(GuidCondicionCorporal, *m_bd, "GuidCondicionCorporal");
        }
        m_bd->CloseRecordset();
    });
}

bool CCondicionCorporal::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        const Variant dia = DiaEvento::valorDia(Fecha);
        const QDate d = DiaEvento::dia(Fecha);
        m_bd->OpenRecordset("SELECT count(*) FROM CondicionCorporal WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(d), DiaEvento::hasta(d)});
        const bool existe = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion, Creado, Modificado) "
                                    "VALUES (?, ?, ?, ?, ?)",
                                    {IDAnimal, dia, Condicion, ahora, ahora});
        escrito = m_bd->Execute("UPDATE CondicionCorporal SET Condicion = ?, Modificado = ? "
                                "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                                {Condicion, ahora, IDAnimal, DiaEvento::desde(d), DiaEvento::hasta(d)})
                  && escrito;
        return escrito;
    });
}

double CCondicionCorporal::ObtenerCondicionCorporalPorFecha(int32_t idAnimal, const QDate& fecha)
{
    double condicion = 0;
    Trampa t("ObtenerCondicionCorporalPorFecha", Objeto);
    t.paso(1, [&] {
        const QDate parto = CParto::ObtenerFechaUltimoParto(idAnimal, fecha);
        m_bd->OpenRecordset("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                            "ORDER BY Fecha DESC LIMIT 1",
                            {idAnimal, parto.isValid() ? DiaEvento::desde(parto) : Variant(QString()),
                             DiaEvento::hasta(fecha)});
        if (!m_bd->Eof() && !m_bd->valor("Condicion").sinValor())
            condicion = m_bd->valor("Condicion").toDouble();
        m_bd->CloseRecordset();
    });
    return condicion;
}

bool CCondicionCorporal::ValidarDatos()
{
    Error.clear();
    if (IDAnimal == 0)
        Error += "Debe ingresar el animal." + Fin;
    if (Fecha.trimmed().isEmpty())
        Error += "Debe ingresar la fecha." + Fin;
    else if (!DiaEvento::dia(Fecha).isValid())
        Error += QString::fromUtf8("Debe ingresar una fecha válida.") + Fin;
    if (Condicion < 1 || Condicion > 6)
        Error += QString::fromUtf8("Condición corporal inválida. Solo valores entre 1 y 6.") + Fin;
    return Error.isEmpty();
}

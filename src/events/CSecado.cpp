#include "events/CSecado.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CSECADO");
const QString Fin = QStringLiteral("\r\n");
} // namespace

CSecado::CSecado() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CSecado::~CSecado() = default;

CSecado& CSecado::Predeterminado()
{
    static auto* unico = new CSecado();
    return *unico;
}

void CSecado::CargarPropiedades()
{
    if (!m_bd->Eof()) {
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
        CargarPropiedad(Fecha, *m_bd, "Fecha");
        CargarPropiedad(DiasLactancia, *m_bd, "DiasLactancia");
        CargarPropiedad(Modificado, *m_bd, "Modificado");
        CargarPropiedad(Creado, *m_bd, "Creado");
        CargarPropiedad(GuidSecado, *m_bd, "GuidSecado");
    }
    m_bd->CloseRecordset();
}

void CSecado::Init(int32_t idHembra, const QString& fecha)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        const QDate d = DiaEvento::dia(fecha);
        if (!d.isValid())
            return;
        m_bd->OpenRecordset("SELECT IDAnimal, Fecha, DiasLactancia, Modificado, Creado, GuidSecado FROM Secado "
                            "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {idHembra, DiaEvento::desde(d), DiaEvento::hasta(d)});
        CargarPropiedades();
    });
}

QString CSecado::ValidarDatos()
{
    QString mensajes;
    if (IDAnimal == 0)
        mensajes += QString::fromUtf8("El animal es inválido.") + Fin;
    const QDate dia = DiaEvento::dia(Fecha);
    if (!dia.isValid())
        mensajes += "El valor capturado no es una fecha." + Fin;
    else if (dia > DiaEvento::hoy())
        mensajes += "La fecha no puede ser mayor a hoy" + Fin;
    return mensajes;
}

QString CSecado::ValidarSecado(bool omitirExistente)
{
    QString mensajes = ValidarDatos();
    const QDate dia = DiaEvento::dia(Fecha);
    if (!dia.isValid())
        return mensajes;
    const int antes = mensajes.size();
    Trampa t("ValidarSecado", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT count(*) FROM Secado WHERE IDAnimal = ? AND Fecha >= ?",
                            {IDAnimal, DiaEvento::hasta(dia)});
        if (m_bd->Fields(0)->Value().toLong() > 0)
            mensajes += "Existe un secado posterior a la fecha." + Fin;
        m_bd->CloseRecordset();
    });
    t.paso(2, [&] {
        if (omitirExistente)
            return;
        m_bd->OpenRecordset("SELECT count(*) FROM Secado WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
        if (m_bd->Fields(0)->Value().toLong() > 0)
            mensajes += "Existe un secado en esa fecha." + Fin;
        m_bd->CloseRecordset();
    });
    if (mensajes.isEmpty() && antes == 0 && !t.salio())
        DiasLactancia = ObtenerDiasLactancia(IDAnimal, Fecha);
    return mensajes;
}

int32_t CSecado::ObtenerDiasLactancia(int32_t idHembra, const QString& fecha)
{
    const QDate dia = DiaEvento::dia(fecha);
    const QDate parto = CParto::ObtenerFechaUltimoParto(idHembra, dia);
    if (!parto.isValid() || !dia.isValid())
        return 0;
    return static_cast<int32_t>(parto.daysTo(dia));
}

bool CSecado::Guardar(bool omitirExistente)
{
    Error = ValidarSecado(omitirExistente);
    if (!Error.isEmpty())
        return false;
    const QDate dia = DiaEvento::dia(Fecha);
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        m_bd->OpenRecordset("SELECT count(*) FROM Secado WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
        const bool existe = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia, Creado, Modificado) "
                                    "VALUES (?, ?, ?, ?, ?)",
                                    {IDAnimal, DiaEvento::desde(dia), DiasLactancia, ahora, ahora});
        else
            escrito = m_bd->Execute("UPDATE Secado SET DiasLactancia = ?, Modificado = ? "
                                    "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                                    {DiasLactancia, ahora, IDAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
        return escrito;
    });
}

QDate CSecado::ObtenerFechaSecadoPorFecha(int32_t idHembra, const QDate& fecha)
{
    QDate secado;
    Trampa t("ObtenerFechaSecadoPorFecha", Objeto);
    t.paso(1, [&] {
        const QDate parto = CParto::ObtenerFechaUltimoParto(idHembra, fecha);
        m_bd->OpenRecordset("SELECT Fecha FROM Secado WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                            "ORDER BY Fecha DESC LIMIT 1",
                            {idHembra, parto.isValid() ? DiaEvento::desde(parto) : Variant(QString()),
                             DiaEvento::hasta(fecha)});
        if (!m_bd->Eof())
            secado = DiaEvento::dia(m_bd->valor("Fecha").toString());
        m_bd->CloseRecordset();
    });
    return secado;
}

QDate CSecado::ObtenerFechaProyectadaSecado(int32_t idHembra, const QDate& fecha)
{
    const QDate parto = CParto::ObtenerFechaPartoProyectado(idHembra, fecha);
    return parto.isValid() ? parto.addDays(-60) : QDate();
}

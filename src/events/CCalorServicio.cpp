#include "events/CCalorServicio.h"

#include "common/RegistroEliminado.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "inventory/CSemenSalida.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

namespace {

const QString Objeto = QStringLiteral("CCalorServicio");
constexpr int TablaCaloresServicios = 19;
const QString Columnas = QStringLiteral(
    "IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, EsServicio, Modificado, Creado, GuidCalorServicio");

} // namespace

CCalorServicio::CCalorServicio() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CCalorServicio::~CCalorServicio() = default;

CCalorServicio& CCalorServicio::Predeterminado()
{
    static auto* unico = new CCalorServicio();
    return *unico;
}

void CCalorServicio::CargarPropiedades()
{
    if (!m_bd->Eof()) {
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
        CargarPropiedad(IDToro, *m_bd, "IDToro");
        CargarPropiedad(IDEmpleado, *m_bd, "IDEmpleado");
        CargarPropiedad(Fecha, *m_bd, "Fecha");
        CargarPropiedad(Observaciones, *m_bd, "Observaciones");
        CargarPropiedad(EsServicio, *m_bd, "EsServicio");
        CargarPropiedad(Modificado, *m_bd, "Modificado");
        CargarPropiedad(Creado, *m_bd, "Creado");
        CargarPropiedad(GuidCalorServicio, *m_bd, "GuidCalorServicio");
    }
    m_bd->CloseRecordset();
}

void CCalorServicio::Init(int32_t idHembra)
{
    Trampa t("Init", Objeto);
    IDAnimal = idHembra;
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT " + Columnas + " FROM CaloresServicios WHERE IDAnimal = ?", {idHembra});
        CargarPropiedades();
    });
}

void CCalorServicio::InitByGuid(const QString& guid)
{
    if (guid.isEmpty())
        return;
    Trampa t("InitByGuid", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT " + Columnas + " FROM CaloresServicios WHERE GuidCalorServicio = ?", {guid});
        CargarPropiedades();
    });
}

bool CCalorServicio::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        const Variant dia = DiaEvento::valorDia(Fecha);
        const QDate d = DiaEvento::dia(Fecha);
        m_bd->OpenRecordset("SELECT IDAnimal FROM CaloresServicios WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(d), DiaEvento::hasta(d)});
        const bool existe = !m_bd->Eof();
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute("INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, "
                                    "EsServicio, Modificado, Creado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                    {IDAnimal, IDToro, IDEmpleado, dia, Observaciones, EsServicio, ahora, ahora});
        else
            escrito = m_bd->Execute("UPDATE CaloresServicios SET IDToro = ?, IDEmpleado = ?, Fecha = ?, "
                                    "Observaciones = ?, EsServicio = ?, Modificado = ? "
                                    "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                                    {IDToro, IDEmpleado, dia, Observaciones, EsServicio, ahora, IDAnimal,
                                     DiaEvento::desde(d), DiaEvento::hasta(d)});
        return escrito;
    });
}

void CCalorServicio::abrirServiciosDelCiclo(int32_t idHembra, const QDate& fecha)
{
    CParto parto;
    parto.BuscarUltimoParto(idHembra, fecha);
    const QDate inicio = parto.IDAnimal > 0 ? DiaEvento::dia(parto.Fecha).addDays(1) : QDate(1900, 1, 1);
    m_bd->OpenRecordset("SELECT " + Columnas + " FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                        "AND Fecha >= ? AND Fecha < ? ORDER BY Fecha DESC",
                        {idHembra, DiaEvento::desde(inicio), DiaEvento::desde(fecha)});
}

void CCalorServicio::ObtenerUltimoServicio(int32_t idHembra, const QString& fecha)
{
    if (fecha.isEmpty())
        return;
    Trampa t("ObtenerUltimoServicio", Objeto);
    t.paso(1, [&] {
        abrirServiciosDelCiclo(idHembra, DiaEvento::dia(fecha));
        CargarPropiedades();
    });
}

bool CCalorServicio::EsServida(int32_t idHembra, const QDate& fecha)
{
    bool servida = false;
    Trampa t("EsServida", Objeto);
    t.paso(1, [&] {
        abrirServiciosDelCiclo(idHembra, fecha);
        servida = !m_bd->Eof();
        m_bd->CloseRecordset();
    });
    return servida;
}

int32_t CCalorServicio::BuscarPadreUltimoServicio(int32_t idHembra, const QDate& fechaParto)
{
    int32_t padre = 0;
    Trampa t("BuscarPadreUltimoServicio", Objeto);
    t.paso(1, [&] {
        padre = -1;
        // Without the farm's gestation length no service can be matched with the farrowing.
        const QString parametro = DiaEvento::parametro("DiasGestacion");
        const int gestacion = DiaEvento::entero(parametro);
        if (gestacion <= 0)
            return;
        auto servicios = basFactories::ObtenerBaseDatos(1);
        servicios->OpenRecordset("SELECT IDToro, Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                 "AND Fecha < ? ORDER BY Fecha DESC LIMIT 1",
                                 {idHembra, DiaEvento::desde(fechaParto.addDays(-(gestacion - 5)))});
        if (servicios->Eof()) {
            servicios->CloseRecordset();
            return;
        }
        int32_t toro = -1;
        basFunciones::CargarPropiedad(toro, *servicios, "IDToro");
        const QDate dia = DiaEvento::dia(servicios->valor("Fecha").toString());
        servicios->CloseRecordset();
        if (dia <= fechaParto.addDays(-560))
            return;
        const qint64 desvio = dia.daysTo(fechaParto.addDays(-gestacion));
        if (desvio > 15 || desvio < -15) {
            const int r = dialogs::MsgBox(QString::fromUtf8("La fecha del parto se aleja más de 15 días de lo esperado, "
                                                            "¿Acepta el semental del último servicio como Padre?"),
                                          dialogs::vbYesNo);
            if (r != dialogs::vbYes)
                return;
        }
        padre = toro;
    });
    return padre;
}

int32_t CCalorServicio::DiasUltimoServicio(int32_t idAnimal, const QDate& fecha)
{
    int32_t dias = 0;
    Trampa t("DiasUltimoServicio", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT Sexo FROM Animales WHERE IDAnimal = ?", {idAnimal});
        const bool hembra = !m_bd->Eof() && !m_bd->valor("Sexo").sinValor() && m_bd->valor("Sexo").toBool();
        m_bd->CloseRecordset();
        if (!hembra) {
            dias = -1;
            return;
        }
        m_bd->OpenRecordset("SELECT max(Fecha) FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                            "AND Fecha < ?",
                            {idAnimal, DiaEvento::hasta(fecha)});
        const QDate servicio = m_bd->Eof() ? QDate() : DiaEvento::dia(m_bd->Fields(0)->Value().toString());
        m_bd->CloseRecordset();
        if (!servicio.isValid())
            return;
        m_bd->OpenRecordset("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND Fecha < ? AND Fecha >= ?",
                            {idAnimal, DiaEvento::hasta(fecha), DiaEvento::hasta(servicio)});
        const bool parioDespues = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
        if (!parioDespues)
            dias = static_cast<int32_t>(servicio.daysTo(fecha));
    });
    return dias;
}

bool CCalorServicio::EliminarDesdeGuid(const QString& guid)
{
    Error.clear();
    const bool hecho = RegistroEvento::escribir("EliminarDesdeGuid", Objeto, [&] {
        CCalorServicio fila;
        fila.InitByGuid(guid);
        if (fila.GuidCalorServicio.isEmpty())
            return true;
        // The deletion record first, so that the server hears of it; then the row.
        QString registro = fila.GuidCalorServicio;
        basFunciones::RegistrarEliminado(TablaCaloresServicios, registro, m_bd->ObtenerTipoConexion());
        return m_bd->Execute("DELETE FROM CaloresServicios WHERE GuidCalorServicio = ?", {guid});
    });
    if (!hecho)
        Error = QStringLiteral("Error a eliminar el servicio");
    return hecho;
}

bool CCalorServicio::EliminarDesdeIDSalidaSemen(int32_t idSalidaSemen)
{
    CSemenSalida salida;
    if (!salida.Init(idSalidaSemen))
        return false;
    if (salida.GuidServicio.isEmpty())
        return true;
    return EliminarDesdeGuid(salida.GuidServicio);
}

#include "events/CPalpacion.h"

#include "common/BusquedaValores.h"
#include "data/CParametrosVarios.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CCalorServicio.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

#include <QLocale>

namespace {

const QString Objeto = QStringLiteral("CPALPACIONES");
const QString Fin = QStringLiteral("\r\n");
const QString Columnas = QStringLiteral(
    "IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, Fecha, DiasGestacion, "
    "EstimarPorPalpacion, Tratamiento, FechaPartoEsperado, Modificado, IDVitTecnico, Creado, GuidPalpacion");

QString hallazgo(int32_t id)
{
    return basFunciones::ObtenerDescripcion("ListaHallazgos", "Descripcion", "IDHallazgo", id);
}

int32_t idHallazgo(const QString& texto)
{
    return basFunciones::ObtenerIDPorDescripcion("ListaHallazgos", "IDHallazgo", "Descripcion", texto);
}

} // namespace

CPalpacion::CPalpacion() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CPalpacion::~CPalpacion() = default;
CPalpacion::CPalpacion(CPalpacion&&) noexcept = default;

CPalpacion& CPalpacion::Predeterminado()
{
    static auto* unico = new CPalpacion();
    return *unico;
}

void CPalpacion::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

QString CPalpacion::HallazgoOvarico() const { return hallazgo(IDHallazgoOvarico); }
void CPalpacion::setHallazgoOvarico(const QString& texto) { IDHallazgoOvarico = idHallazgo(texto); }
QString CPalpacion::HallazgoUtero() const { return hallazgo(IDHallazgoUtero); }
void CPalpacion::setHallazgoUtero(const QString& texto) { IDHallazgoUtero = idHallazgo(texto); }
QString CPalpacion::HallazgoCervix() const { return hallazgo(IDHallazgoCervix); }
void CPalpacion::setHallazgoCervix(const QString& texto) { IDHallazgoCervix = idHallazgo(texto); }
QString CPalpacion::HallazgoSecrecion() const { return hallazgo(IDHallazgoSecrecion); }
void CPalpacion::setHallazgoSecrecion(const QString& texto) { IDHallazgoSecrecion = idHallazgo(texto); }

QString CPalpacion::VitTecnico() const
{
    return basFunciones::ObtenerDescripcion("VitTecnico", "Nombre", "IDVitTecnico", IDVitTecnico);
}

void CPalpacion::setVitTecnico(const QString& nombre)
{
    IDVitTecnico = basFunciones::ObtenerIDPorDescripcion("VitTecnico", "IDVitTecnico", "Nombre", nombre);
}

void CPalpacion::CargarPropiedades()
{
    if (!m_bd->Eof()) {
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
        CargarPropiedad(IDHallazgoOvarico, *m_bd, "IDHallazgoOvarico");
        CargarPropiedad(IDHallazgoUtero, *m_bd, "IDHallazgoUtero");
        CargarPropiedad(IDHallazgoCervix, *m_bd, "IDHallazgoCervix");
        CargarPropiedad(IDHallazgoSecrecion, *m_bd, "IDHallazgoSecrecion");
        CargarPropiedad(Fecha, *m_bd, "Fecha");
        CargarPropiedad(DiasGestacion, *m_bd, "DiasGestacion");
        CargarPropiedad(EstimarPorPalpacion, *m_bd, "EstimarPorPalpacion");
        CargarPropiedad(Tratamiento, *m_bd, "Tratamiento");
        CargarPropiedad(FechaPartoEsperado, *m_bd, "FechaPartoEsperado");
        CargarPropiedad(Modificado, *m_bd, "Modificado");
        CargarPropiedad(IDVitTecnico, *m_bd, "IDVitTecnico");
        CargarPropiedad(Creado, *m_bd, "Creado");
        CargarPropiedad(GuidPalpacion, *m_bd, "GuidPalpacion");
    }
    m_bd->CloseRecordset();
}

void CPalpacion::Init(int32_t idHembra, const QString& fecha)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        const QDate d = DiaEvento::dia(fecha);
        if (!d.isValid())
            return;
        m_bd->OpenRecordset("SELECT " + Columnas + " FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {idHembra, DiaEvento::desde(d), DiaEvento::hasta(d)});
        CargarPropiedades();
    });
}

void CPalpacion::cargarUltimaEntre(int32_t idHembra, const QDate& desde, const QDate& hasta)
{
    m_bd->OpenRecordset("SELECT " + Columnas + " FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                        "ORDER BY Fecha DESC LIMIT 1",
                        {idHembra, desde.isValid() ? DiaEvento::desde(desde) : Variant(QString()),
                         DiaEvento::hasta(hasta)});
    CargarPropiedades();
}

void CPalpacion::ObtenerUltimaPalpacion(int32_t idHembra, const QString& fecha)
{
    Trampa t("ObtenerUltimaPalpacion", Objeto);
    t.paso(1, [&] {
        const QDate d = DiaEvento::dia(fecha);
        if (d.isValid())
            cargarUltimaEntre(idHembra, QDate(), d);
    });
}

void CPalpacion::BuscarPalpacionEntreFechas(int32_t idHembra, const QString& fechaInicial, const QString& fechaFinal)
{
    Trampa t("BuscarPalpacionEntreFechas", Objeto);
    t.paso(1, [&] {
        const QDate hasta = DiaEvento::dia(fechaFinal);
        if (hasta.isValid())
            cargarUltimaEntre(idHembra, DiaEvento::dia(fechaInicial), hasta);
    });
}

int32_t CPalpacion::EstatusPalpacion(int32_t idHembra, const QDate& fecha)
{
    int32_t estatus = 0;
    Trampa t("EstatusPalpacion", Objeto);
    t.paso(1, [&] {
        CParto parto;
        parto.BuscarUltimoParto(idHembra, fecha);
        const Variant desde = parto.idParto > 0 ? DiaEvento::hasta(DiaEvento::dia(parto.Fecha)) : Variant(QString());
        auto bd = basFactories::ObtenerBaseDatos(m_bd->ObtenerTipoConexion());
        bd->OpenRecordset("SELECT DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                          "ORDER BY Fecha DESC LIMIT 1",
                          {idHembra, desde, DiaEvento::hasta(fecha)});
        if (bd->Eof())
            estatus = 2;
        else
            estatus = bd->valor("DiasGestacion").sinValor() || bd->valor("DiasGestacion").toDouble() <= 0 ? 0 : 1;
        bd->CloseRecordset();
    });
    return estatus;
}

QString CPalpacion::ValidarDatos()
{
    QString mensajes;
    if (IDAnimal == 0)
        mensajes += QString::fromUtf8("Debe seleccionar un animal válido.") + Fin;
    const QDate dia = DiaEvento::dia(Fecha);
    if (!dia.isValid())
        mensajes += "El valor capturado no es una fecha." + Fin;
    else if (dia > DiaEvento::hoy())
        mensajes += "La fecha no puede ser mayor a hoy" + Fin;
    if (DiasGestacion < 0)
        mensajes += QString::fromUtf8("Los Días de Gestación no pueden ser negativos.") + Fin;
    return mensajes;
}

QString CPalpacion::ValidarPalpacion(bool omitirMismoDia)
{
    QString mensajes = ValidarDatos();
    if (!mensajes.isEmpty())
        return mensajes;
    Trampa t("ValidarPalpacion", Objeto);
    const QDate dia = DiaEvento::dia(Fecha);
    t.paso(1, [&] {
        const QDate concepcion = dia.addDays(-DiasGestacion);
        CParto parto;
        parto.BuscarUltimoParto(IDAnimal, dia);
        if (parto.IDAnimal > 0 && DiaEvento::dia(parto.Fecha) > concepcion)
            mensajes += QString::fromUtf8("Hay un error en los días de palpación, la concepcion calculada queda antes de "
                                          "la fecha del ultimo parto") + Fin;
    });
    t.paso(2, [&] {
        if (DiasGestacion != 0)
            return;
        // The previous check is looked up afresh each time: nothing of an earlier validation counts.
        CPalpacion anterior;
        anterior.ObtenerUltimaPalpacion(IDAnimal, Fecha);
        if (anterior.IDAnimal == 0 || anterior.DiasGestacion < 1)
            return;
        const qint64 dias = anterior.DiasGestacion + DiaEvento::dia(anterior.Fecha).daysTo(dia);
        auto parametros = CParametrosVarios::Instancia();
        if (dias <= 100) {
            if (DiaEvento::numero(parametros->RegistrarReabsorcionAutomatico()) == 0)
                mensajes += QString::fromUtf8("No se pudo ingresar el dato, pues parece haber una reabsorción "
                                              "embrionaria.") + Fin;
        } else if (dias < DiaEvento::numero(parametros->DiasGestacion())) {
            if (DiaEvento::numero(parametros->RegistrarAbortoAutomatico()) == 0)
                mensajes += QString::fromUtf8("Es posible que el animal haya abortado. Verificar.") + Fin;
        }
    });
    t.paso(3, [&] {
        if (!mensajes.isEmpty() || omitirMismoDia)
            return;
        m_bd->OpenRecordset("SELECT IDAnimal FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
        if (!m_bd->Eof())
            mensajes += QString::fromUtf8("Ya existe una palpación en la misma fecha.") + Fin;
        m_bd->CloseRecordset();
    });
    return mensajes;
}

int32_t CPalpacion::ObtenerDiasGestacion()
{
    CCalorServicio servicio;
    servicio.ObtenerUltimoServicio(IDAnimal, Fecha);
    if (servicio.IDAnimal <= 0)
        return 0;
    return static_cast<int32_t>(DiaEvento::dia(servicio.Fecha).daysTo(DiaEvento::dia(Fecha)));
}

CPalpacion CPalpacion::ultimaDelCiclo(int32_t idHembra, const QDate& fecha, const QString& procedimiento)
{
    CPalpacion palpacion;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] { palpacion.cargarUltimaEntre(idHembra, CParto::ObtenerFechaUltimoParto(idHembra, fecha), fecha); });
    return palpacion;
}

int32_t CPalpacion::ObtenerDiasGestacionPorUltimaPalpacionFecha(int32_t idHembra, const QString& fecha)
{
    const QDate dia = DiaEvento::dia(fecha);
    if (!dia.isValid())
        return 0;
    const CPalpacion palpacion = ultimaDelCiclo(idHembra, dia, "ObtenerDiasGestacionPorUltimaPalpacionFecha");
    if (palpacion.IDAnimal <= 0 || palpacion.DiasGestacion <= 0)
        return 0;
    return palpacion.DiasGestacion + static_cast<int32_t>(DiaEvento::dia(palpacion.Fecha).daysTo(dia));
}

QDate CPalpacion::ObtenerFechaConcepcionPorUltimaPalpacionFecha(int32_t idHembra, const QDate& fecha)
{
    const CPalpacion palpacion = ultimaDelCiclo(idHembra, fecha, "ObtenerFechaConcepcionPorUltimaPalpacionFecha");
    if (palpacion.IDAnimal <= 0 || palpacion.DiasGestacion <= 0)
        return {};
    return DiaEvento::dia(palpacion.Fecha).addDays(-palpacion.DiasGestacion);
}

QString CPalpacion::ObtenerFechaPartoEsperado() const
{
    return QLocale().toString(CParto::CalculaFechaParto(DiaEvento::dia(Fecha), DiasGestacion),
                              QStringLiteral("yyyy-MMM-dd"));
}

bool CPalpacion::Guardar(bool omitirMismoDia)
{
    Error = ValidarPalpacion(omitirMismoDia);
    if (!Error.isEmpty())
        return false;
    const QDate dia = DiaEvento::dia(Fecha);
    Variant parto = Variant::null();
    if (DiasGestacion > 0) {
        FechaPartoEsperado = ObtenerFechaPartoEsperado();
        parto = DiaEvento::desde(CParto::CalculaFechaParto(dia, DiasGestacion));
    }
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        m_bd->OpenRecordset("SELECT IDAnimal FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
        const bool existe = !m_bd->Eof();
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute(
                "INSERT INTO Palpaciones (IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, "
                "IDHallazgoSecrecion, Fecha, DiasGestacion, EstimarPorPalpacion, Tratamiento, FechaPartoEsperado, "
                "IDVitTecnico, Creado, Modificado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion,
                 DiaEvento::desde(dia), DiasGestacion, EstimarPorPalpacion, Tratamiento, parto, IDVitTecnico, ahora,
                 ahora});
        else
            escrito = m_bd->Execute(
                "UPDATE Palpaciones SET IDHallazgoOvarico = ?, IDHallazgoUtero = ?, IDHallazgoCervix = ?, "
                "IDHallazgoSecrecion = ?, DiasGestacion = ?, EstimarPorPalpacion = ?, Tratamiento = ?, "
                "FechaPartoEsperado = ?, IDVitTecnico = ?, Modificado = ? "
                "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                {IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, DiasGestacion,
                 EstimarPorPalpacion, Tratamiento, parto, IDVitTecnico, ahora, IDAnimal, DiaEvento::desde(dia),
                 DiaEvento::hasta(dia)});
        return escrito;
    });
}

QString CPalpacion::ObtenerHallazgoOvarico(int32_t idHembra, const QDate& fecha)
{
    QStringList textos;
    Trampa t("ObtenerHallazgoOvarico", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset(
            "SELECT (SELECT h.Descripcion FROM ListaHallazgos h WHERE h.IDHallazgo = p.IDHallazgoOvarico), "
            "(SELECT h.Descripcion FROM ListaHallazgos h WHERE h.IDHallazgo = p.IDHallazgoUtero), "
            "(SELECT h.Descripcion FROM ListaHallazgos h WHERE h.IDHallazgo = p.IDHallazgoCervix), "
            "(SELECT h.Descripcion FROM ListaHallazgos h WHERE h.IDHallazgo = p.IDHallazgoSecrecion) "
            "FROM Palpaciones p WHERE p.IDAnimal = ? AND p.Fecha < ? ORDER BY p.Fecha DESC LIMIT 1",
            {idHembra, DiaEvento::desde(fecha)});
        if (!m_bd->Eof())
            for (int i = 0; i < 4; ++i) {
                const QString d = m_bd->Fields(i)->Value().toString();
                if (!d.isEmpty())
                    textos << d;
            }
        m_bd->CloseRecordset();
    });
    return textos.join(", ");
}

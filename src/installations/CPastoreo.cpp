#include "installations/CPastoreo.h"

#include "common/RegistroEliminado.h"
#include "common/ValoresSentencia.h"
#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "installations/CPotrero.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CPastoreo");
const QString Fin = QStringLiteral("\r\n");
constexpr int TablaPastoreo = 98;

// A day as the farm file compares it: from its first moment up to the next day's.
Variant inicio(const QDate& d)
{
    return Variant(Fecha::crear(d));
}

Variant siguiente(const QDate& d)
{
    return Variant(Fecha::crear(d.addDays(1)));
}

// The connection the data-access object works on; 91 when there is none.
std::shared_ptr<db::Conexion> conexionDe(const std::shared_ptr<IDataBase>& bd)
{
    auto c = bd ? bd->Database() : nullptr;
    if (!c || !c->abierta())
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    return c;
}

Variant diaOpcional(const QString& texto)
{
    const QDate d = CPastoreo::diaDeTexto(texto);
    return d.isValid() ? Variant(Fecha::crear(d)) : Variant::null();
}

} // namespace

CPastoreo::CPastoreo() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CPastoreo::~CPastoreo() = default;

QDate CPastoreo::diaDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDate();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    return basFunciones::LeerFechaTexto(t).date();
}

QString CPastoreo::textoDeDia(const QDate& dia)
{
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void CPastoreo::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (m_bd->Eof())
            return;
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDPotrero, *m_bd, QStringLiteral("IDPotrero"));
        CargarPropiedad(IDAnimal, *m_bd, QStringLiteral("IDAnimal"));
        QString entrada, salida;
        CargarPropiedad(entrada, *m_bd, QStringLiteral("FechaEntrada"));
        CargarPropiedad(salida, *m_bd, QStringLiteral("FechaSalida"));
        FechaEntrada = textoDeDia(diaDeTexto(entrada));
        FechaSalida = textoDeDia(diaDeTexto(salida));
        CargarPropiedad(Modificado, *m_bd, QStringLiteral("Modificado"));
        CargarPropiedad(Creado, *m_bd, QStringLiteral("Creado"));
        CargarPropiedad(GuidPastoreo, *m_bd, QStringLiteral("GuidPastoreo"));
    });
    m_bd->CloseRecordset();
}

void CPastoreo::cargarPrimera(const QString& procedimiento, const QString& sql, const std::vector<Variant>& parametros)
{
    Trampa t(procedimiento, Objeto);
    // A query that cannot be read leaves the object as it was.
    if (t.paso(1, [&] { m_bd->OpenRecordset(sql, parametros); }))
        CargarPropiedades();
}

void CPastoreo::Init(int32_t idPotrero, int32_t idAnimal, const QDate& fechaEntrada)
{
    cargarPrimera(QStringLiteral("Init"),
                  QStringLiteral("SELECT * FROM Pastoreo WHERE IDPotrero = ? AND IDAnimal = ? AND FechaEntrada >= ? "
                                 "AND FechaEntrada < ?"),
                  {idPotrero, idAnimal, inicio(fechaEntrada), siguiente(fechaEntrada)});
}

void CPastoreo::ObtenerPastoreoAnteriorByFecha(int32_t idAnimal, const QDate& fecha, QString& guid)
{
    guid = basFunciones::NormalizarGuid(guid);
    cargarPrimera(QStringLiteral("ObtenerPastoreoAnteriorByFecha"),
                  QStringLiteral("SELECT * FROM Pastoreo WHERE IDAnimal = ? AND FechaEntrada < ? "
                                 "AND coalesce(GuidPastoreo, '') <> ? ORDER BY FechaEntrada DESC LIMIT 1"),
                  {idAnimal, inicio(fecha), guid});
}

void CPastoreo::ObtenerUltimoPastoreoByFecha(int32_t idAnimal, const QDate& fecha)
{
    cargarPrimera(QStringLiteral("ObtenerUltimoPastoreoByFecha"),
                  QStringLiteral("SELECT * FROM Pastoreo WHERE IDAnimal = ? AND FechaEntrada < ? "
                                 "ORDER BY FechaEntrada DESC LIMIT 1"),
                  {idAnimal, siguiente(fecha)});
}

void CPastoreo::ObtenerPrimerPastoreo(int32_t idAnimal)
{
    cargarPrimera(QStringLiteral("ObtenerPrimerPastoreo"),
                  QStringLiteral("SELECT * FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada LIMIT 1"), {idAnimal});
}

std::shared_ptr<IDataBase> CPastoreo::ObtenerPastoreosEntreFechasPorLote(int32_t idLote, const QDate& desde,
                                                                         const QDate& hasta, int tipoConexion)
{
    Trampa t(QStringLiteral("ObtenerPastoreosEntreFechasPorLote"), Objeto);
    t.paso(1, [&] {
        m_bd = basFactories::ObtenerBaseDatos(tipoConexion);
        m_bd->OpenRecordset(QStringLiteral("SELECT * FROM Pastoreo WHERE IDAnimal = ? AND FechaEntrada >= ? AND FechaEntrada < ? "
                                           "ORDER BY FechaEntrada"),
                            {idLote, inicio(desde), siguiente(hasta)});
    });
    return m_bd;
}

std::shared_ptr<IDataBase> CPastoreo::ObtenerUltimosPastoreosAnterioresA(int32_t idLote, const QDate& fecha, int cantidad,
                                                                         int tipoConexion)
{
    std::shared_ptr<IDataBase> bd;
    Trampa t(QStringLiteral("ObtenerUltimosPastoreosAnterioresA"), Objeto);
    t.paso(1, [&] {
        bd = basFactories::ObtenerBaseDatos(tipoConexion);
        // The entry of the last stay taken bounds the set, so that stays sharing its day all
        // come; with fewer stays than asked for, every one comes.
        bd->OpenRecordset(
            QStringLiteral("SELECT p.IDPotrero, p.IDAnimal, p.FechaEntrada, p.FechaSalida, i.Nombre AS Potrero "
                           "FROM Pastoreo p LEFT JOIN Potreros i ON i.IDPotrero = p.IDPotrero "
                           "WHERE p.IDAnimal = ? AND p.FechaEntrada < ? AND ? > 0 AND p.FechaEntrada >= coalesce("
                           "(SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = ? AND FechaEntrada < ? "
                           "ORDER BY FechaEntrada DESC LIMIT 1 OFFSET ?), '') ORDER BY p.FechaEntrada"),
            {idLote, siguiente(fecha), cantidad, idLote, siguiente(fecha), std::max(0, cantidad - 1)});
    });
    return bd;
}

QString CPastoreo::ObtenerNombreLocalizacion()
{
    return CPotrero().ObtenerNombreCompuestoPotreroById(IDPotrero);
}

bool CPastoreo::Validar()
{
    m_error.clear();
    const QDate entrada = diaDeTexto(FechaEntrada);
    const QDate salida = diaDeTexto(FechaSalida);
    m_error += basFunciones::ValidarFechaCompleta(FechaEntrada);
    if (!FechaSalida.isEmpty())
        m_error += basFunciones::ValidarFechaCompleta(FechaSalida);
    if (!FechaEntrada.isEmpty() && !FechaSalida.isEmpty() && (!entrada.isValid() || !salida.isValid() || salida < entrada))
        m_error += QStringLiteral("La fecha de entrada a la instalación no puede ser mayor a la fecha de salida.") + Fin;
    CPotrero potrero;
    potrero.Init(IDPotrero);
    const bool existe = !potrero.GuidListaPotrero.isEmpty();
    if (!existe)
        m_error += QStringLiteral("La instalación no existe.") + Fin;
    if (!existe || !potrero.Activo)
        m_error += QStringLiteral("La instalación ") + potrero.NombreCompuesto + QStringLiteral(" no está activa.") + Fin;
    if (entrada.isValid()) {
        CPastoreo anterior;
        anterior.setDatabase(m_bd);
        QString guid = GuidPastoreo;
        anterior.ObtenerPastoreoAnteriorByFecha(IDAnimal, entrada, guid);
        if (!anterior.GuidPastoreo.isEmpty() && diaDeTexto(anterior.FechaSalida) != entrada)
            m_error += QStringLiteral("La fecha de salida del pastoreo anterior debe ser igual a la fecha de entrada de este "
                                      "pastoreo.") + Fin;
    }
    if (!entrada.isValid() || entrada > Fecha::hoy().date())
        m_error += QStringLiteral("La fecha de entrada a la instalación no puede ser superior a la fecha actual.") + Fin;
    return m_error.isEmpty();
}

bool CPastoreo::Guardar()
{
    try {
        const auto conexion = conexionDe(m_bd);
        db::Conexion& c = *conexion;
        AccionUsuario accion(conexion);
        const QString guid = basFunciones::NormalizarGuid(GuidPastoreo);
        const bool existe = !guid.isEmpty()
                            && !c.valorEscalar(QStringLiteral("SELECT 1 FROM Pastoreo WHERE GuidPastoreo = ?"), {guid}).esNull();
        const QDateTime ahora = Fecha::ahora();
        if (existe) {
            GuidPastoreo = guid;
        } else {
            GuidPastoreo = basFunciones::GenerarGuid(false, true);
            c.ejecutar(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida, Modificado, Creado, "
                                      "GuidPastoreo) VALUES (?,?,?,?,?,?,?)"),
                       {IDPotrero, IDAnimal, diaOpcional(FechaEntrada), diaOpcional(FechaSalida), ahora, ahora, GuidPastoreo});
        }
        c.ejecutar(QStringLiteral("UPDATE Pastoreo SET IDPotrero = ?, IDAnimal = ?, FechaEntrada = ?, FechaSalida = ?, "
                                  "Modificado = ? WHERE GuidPastoreo = ?"),
                   {IDPotrero, IDAnimal, diaOpcional(FechaEntrada), diaOpcional(FechaSalida), ahora, GuidPastoreo});
        accion.confirmar();
        return true;
    } catch (const ErrorEjecucion& e) {
        m_error = QStringLiteral("Error guardando la localización: ") + e.descripcion();
        return false;
    }
}

bool CPastoreo::EliminarPastoreosPosterioresA(int32_t idLote, const QDate& fecha)
{
    const QString condicion = QStringLiteral("IDAnimal = ? AND FechaSalida >= ?");
    const db::Parametros valores = {idLote, siguiente(fecha)};
    try {
        const auto conexion = conexionDe(m_bd);
        AccionUsuario accion(conexion);
        basFunciones::RegistrarEliminadosPorCondicion(TablaPastoreo, QStringLiteral("GuidPastoreo"), condicion, *m_bd, valores);
        conexion->ejecutar(QStringLiteral("DELETE FROM Pastoreo WHERE ") + condicion, valores);
        accion.confirmar();
        return true;
    } catch (const ErrorEjecucion&) {
        m_error += QStringLiteral("Errores eliminando los pastoreos posteriores a la fecha ")
                   + fecha.toString(QStringLiteral("yyyy-MM-dd"));
        return false;
    }
}

std::unique_ptr<CPastoreo> CPastoreo::ObtenerOCrearPastoreoActual(const LoteDePastoreo& lote)
{
    auto s = std::make_unique<CPastoreo>();
    try {
        if (lote.Database)
            s->setDatabase(lote.Database);
        const bool abierto = lote.FechaFin.trimmed().isEmpty();
        s->ObtenerUltimoPastoreoByFecha(lote.IDLote, abierto ? Fecha::hoy().date() : diaDeTexto(lote.FechaFin));
        if (s->GuidPastoreo.isEmpty()) {
            s->IDAnimal = lote.IDLote;
            s->IDPotrero = CPotrero::ObtenerIDPotreroPrincipal();
            s->FechaEntrada = lote.FechaInicio;
        }
        s->FechaSalida = abierto ? QString() : lote.FechaFin;
        if (s->Validar())
            s->Guardar();
    } catch (const ErrorEjecucion& e) {
        s->m_error += e.descripcion();
    }
    return s;
}

#include "data/CParametrosVarios.h"

#include "data/AccionUsuario.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

namespace {

std::shared_ptr<CParametrosVarios>& compartido()
{
    static std::shared_ptr<CParametrosVarios> instancia;
    return instancia;
}

} // namespace

CParametrosVarios::CParametrosVarios()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
    // No trap here: a failure while loading belongs to whoever asked for the holder.
    m_bd->OpenRecordset(QStringLiteral("SELECT Nombre, Valor FROM ParametrosVarios"));
    while (!m_bd->Eof()) {
        // A later row with the same name replaces the earlier one.
        m_valores.insert(m_bd->valor(QStringLiteral("Nombre")).toString(),
                         m_bd->valor(QStringLiteral("Valor")).toString());
        m_bd->MoveNext();
    }
    m_bd->CloseRecordset();
}

CParametrosVarios::~CParametrosVarios() = default;

std::shared_ptr<CParametrosVarios> CParametrosVarios::Instancia()
{
    auto& instancia = compartido();
    if (!instancia)
        instancia = std::make_shared<CParametrosVarios>();
    return instancia;
}

void CParametrosVarios::NullInstancia()
{
    compartido().reset();
}

void CParametrosVarios::GuardarParametro(const QString& nombre, const QString& valor)
{
    // A statement the file refuses goes to the handler like any other failure, and the value in
    // memory changes only when the table took it: memory never shows a value the file does not
    // hold. The row and its value land together.
    Trampa t(QStringLiteral("GuardarParametro"), QStringLiteral("CParametrosVarios"));
    bool existe = false;
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT * FROM ParametrosVarios WHERE nombre = ?"), {nombre});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return;
    AccionUsuario accion(*m_bd);
    if (!existe && !t.paso(1, [&] {
            basDatos::EjecutarEnAccion(*m_bd, QStringLiteral("INSERT INTO ParametrosVarios(Nombre) VALUES(?)"), {nombre});
        }))
        return;
    bool guardado = false;
    if (!t.paso(1, [&] {
            guardado = basDatos::EjecutarEnAccion(
                *m_bd, QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = ? WHERE Nombre = ?"),
                {valor, Fecha::ahora(), nombre});
        })
        || !guardado || !accion.confirmar(t, 1))
        return;
    m_valores.insert(nombre, valor);
}

QString CParametrosVarios::valor(const QString& nombre) const
{
    return m_valores.value(nombre);
}

QString CParametrosVarios::conDefecto(const QString& nombre, const QString& defecto)
{
    if (valor(nombre).isEmpty())
        GuardarParametro(nombre, defecto);
    return valor(nombre);
}

#define PARAMETRO(propiedad, clave)                                                                     \
    QString CParametrosVarios::propiedad() const { return valor(QStringLiteral(clave)); }              \
    void CParametrosVarios::set##propiedad(const QString& v) { GuardarParametro(QStringLiteral(clave), v); }

#define PARAMETRO_CON_DEFECTO(propiedad, clave, defecto)                                                \
    QString CParametrosVarios::propiedad() { return conDefecto(QStringLiteral(clave), QStringLiteral(defecto)); } \
    void CParametrosVarios::set##propiedad(const QString& v) { GuardarParametro(QStringLiteral(clave), v); }

PARAMETRO(Titulo, "Titulos")
PARAMETRO(PuertoBascula, "PuertoBascula")
PARAMETRO(PuertoSensor, "PuertoSensor")
PARAMETRO(TiempoEsperaSensor, "TiempoEsperaSensor")
PARAMETRO(TipoIdentificacion, "TipoIdentificacion")
PARAMETRO(PrefijoFinca, "PrefijoFinca")
PARAMETRO(MiembroClave, "MiembroClave")
PARAMETRO(VelocidadBascula, "VelocidadBascula")
PARAMETRO(VelocidadSensor, "VelocidadSensor")
PARAMETRO(DiasGestacion, "DiasGestacion")
PARAMETRO(PlanAlimentacionDefecto, "PlanAlimentacionDefecto")
PARAMETRO(GrabarMovimientosKardex, "GrabarMovimientosKardex")
PARAMETRO(EdadDeSalvamento, "EdadDeSalvamento")
PARAMETRO(ValorDeSalvamento, "ValorDeSalvamento")
PARAMETRO(ZoomPotrero, "ZoomPotrero")
PARAMETRO(PasswordContabilidad, "PasswordContabilidad")
PARAMETRO(PasswordEconomia, "PasswordEconomia")
PARAMETRO(VerNoPrivadoPadres, "VerNoPrivadoPadres")
PARAMETRO(ContrasenaTransferencia, "ContrasenaTransferencia")
PARAMETRO(PesoNacimientoLechones, "PesoNacimientoLechones")
PARAMETRO_CON_DEFECTO(PeriodoCostoPromedio, "PeriodoCostoPromedio", "6")
PARAMETRO(RegistrarReabsorcionAutomatico, "RegistrarReabsorcionAutomatico")
PARAMETRO(RegistrarAbortoAutomatico, "RegistrarAbortoAutomatico")
PARAMETRO(UsuarioKardex, "UsuarioKardex")
PARAMETRO_CON_DEFECTO(DiasCorreoLimiteInsumo, "DiasCorreoLimiteInsumo", "3")
PARAMETRO_CON_DEFECTO(FilasPorListado, "FilasPorListado", "54")
PARAMETRO(CostoLechonEntrada, "CostoLechonEntrada")
PARAMETRO(PrecioVentaKgCerdo, "PrecioVentaKgCerdo")
PARAMETRO(EdadVentaCerdo, "EdadVentaCerdo")
PARAMETRO(FechaUltimaCopiaExterna, "FechaUltimaCopiaExterna")

// The cross-validity date is fixed: whatever is held is put back to it on every read.
QString CParametrosVarios::FechaCruceValidoLM()
{
    const QString fija = QStringLiteral("2015/12/31");
    const QString clave = QStringLiteral("FechaCruceValidoLM");
    if (valor(clave) != fija)
        GuardarParametro(clave, fija);
    return valor(clave);
}

void CParametrosVarios::setFechaCruceValidoLM(const QString& v)
{
    GuardarParametro(QStringLiteral("FechaCruceValidoLM"), v);
}

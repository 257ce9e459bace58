#include "inventory/CKardexSalida.h"

#include "data/CParametrosVarios.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "common/ValoresSentencia.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CKardexSalida");

// Rounds to so many decimals, halves away from zero, as the figures are written with a number
// format: the nudge keeps a value that prints as a half (2.675) from falling below it.
double redondear(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    return std::round(valor * escala + (valor >= 0 ? 1e-9 : -1e-9)) / escala;
}

QDate diaDe(const QString& texto)
{
    const QDateTime f = basFunciones::LeerFechaTexto(texto);
    return f.isValid() ? f.date() : QDate();
}

Variant inicio(const QDate& d)
{
    return Variant(Fecha::crear(d));
}

Variant finDe(const QDate& d)
{
    return Variant(Fecha::crear(d.addDays(1)));
}

} // namespace

namespace basKardexSemen {

bool SeGrabanMovimientosKardex()
{
    return CParametrosVarios::Instancia()->GrabarMovimientosKardex() == QLatin1String("SI");
}

} // namespace basKardexSemen

CKardexSalida::CKardexSalida() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CKardexSalida::~CKardexSalida() = default;

void CKardexSalida::setElemento(int32_t idElemento)
{
    IDElemento = idElemento;
    m_bd->OpenRecordset("SELECT Descripcion FROM ListaElementos WHERE IDElemento = ?", {idElemento});
    m_descripcion = m_bd->Eof() ? QString() : m_bd->valor("Descripcion").toString();
    m_bd->CloseRecordset();
}

void CKardexSalida::setIDElementoPreventiva(int32_t idPreventiva)
{
    Trampa t("IDElementoPreventiva", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT DescripcionTratamiento FROM ListaPreventiva WHERE IDPreventiva = ?", {idPreventiva});
        m_descripcion = m_bd->Eof() ? QString() : m_bd->valor("DescripcionTratamiento").toString();
        m_bd->CloseRecordset();
        m_bd->OpenRecordset("SELECT IDElemento FROM ListaElementos WHERE upper(trim(Descripcion)) = upper(trim(?)) "
                            "ORDER BY IDElemento LIMIT 1",
                            {m_descripcion});
        IDElemento = m_bd->Eof() ? 0 : m_bd->valor("IDElemento").toInt32();
        m_bd->CloseRecordset();
    });
}

void CKardexSalida::cifras(int32_t idElemento, const QDate& fecha, Cifras& inventario, Cifras& entradas,
                           Cifras& salidas)
{
    m_bd->OpenRecordset("SELECT max(Fecha) FROM InventarioKardex WHERE IDElemento = ? AND Fecha < ?",
                        {idElemento, finDe(fecha)});
    const QDate base = m_bd->Eof() ? QDate() : diaDe(m_bd->Fields(0)->Value().toString());
    m_bd->CloseRecordset();
    auto sumar = [&](const QString& tabla, Cifras& c) {
        // Without a base inventory the window takes every movement up to the date.
        const Variant desde = base.isValid() ? inicio(base) : Variant(QString());
        m_bd->OpenRecordset("SELECT coalesce(sum(Valor), 0), coalesce(sum(Cantidad), 0) FROM " + tabla +
                                " WHERE IDElemento = ? AND Fecha >= ? AND Fecha < ?",
                            {idElemento, desde, finDe(fecha)});
        c.valor = m_bd->Fields(0)->Value().toDouble();
        c.cantidad = m_bd->Fields(1)->Value().toDouble();
        m_bd->CloseRecordset();
    };
    inventario = {};
    if (base.isValid()) {
        m_bd->OpenRecordset("SELECT coalesce(sum(Valor), 0), coalesce(sum(Cantidad), 0) FROM InventarioKardex "
                            "WHERE IDElemento = ? AND Fecha >= ? AND Fecha < ?",
                            {idElemento, inicio(base), finDe(base)});
        inventario.valor = m_bd->Fields(0)->Value().toDouble();
        inventario.cantidad = std::max(0.0, m_bd->Fields(1)->Value().toDouble());
        m_bd->CloseRecordset();
    }
    sumar("EntradasKardex", entradas);
    sumar("SalidasKardex", salidas);
}

double CKardexSalida::figura(const char* procedimiento, int32_t idElemento, const QString& fecha, bool valor)
{
    double resultado = 0;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] {
        Cifras inventario, entradas, salidas;
        cifras(idElemento, diaDe(fecha), inventario, entradas, salidas);
        const double cantidad = inventario.cantidad + entradas.cantidad;
        if (!valor)
            resultado = redondear(cantidad - salidas.cantidad, 2);
        else if (cantidad != 0)
            resultado = redondear((inventario.valor + entradas.valor) / cantidad, 2);
    });
    return resultado;
}

double CKardexSalida::ObtenerValorPonderadoEnFecha(int32_t idElemento, const QString& fecha)
{
    return figura("ObtenerValorPonderadoEnFecha", idElemento, fecha, true);
}

double CKardexSalida::ObtenerDisponibleEnFecha(int32_t idElemento, const QString& fecha)
{
    return figura("ObtenerDisponibleEnFecha", idElemento, fecha, false);
}

bool CKardexSalida::ValidarSalidaEnFecha(double cantidad, int32_t idElemento, const QString& fecha)
{
    if (!basKardexSemen::SeGrabanMovimientosKardex() || idElemento == 0)
        return true;
    bool cabe = true;
    Trampa t("ValidarSalidaEnFecha", Objeto);
    t.paso(1, [&] {
        setElemento(idElemento);
        m_disponible = ObtenerDisponibleEnFecha(idElemento, fecha);
        if (m_disponible - cantidad < 0) {
            m_error = "No puede sacar " + QString::number(cantidad, 'g', 15) + " unidad(es) de " + m_descripcion +
                      ", pues hay " + QString::number(m_disponible, 'g', 15) +
                      " unidad(es) disponible(s) en la fecha " + diaDe(fecha).toString("yyyy-MM-dd") + ".";
            cabe = false;
        }
    });
    return cabe;
}

QDate CKardexSalida::ObtenerFechaCierre()
{
    QDate cierre;
    Trampa t("ObtenerFechaCierre", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT Anio, Mes FROM cns_InventarioKardexAnioMes LIMIT 1");
        if (!m_bd->Eof())
            cierre = QDate(m_bd->valor("Anio").toInt32(), m_bd->valor("Mes").toInt32(), 1);
        m_bd->CloseRecordset();
    });
    return cierre;
}

bool CKardexSalida::EsModificable()
{
    if (Fecha.isEmpty())
        return true;
    const QDate dia = diaDe(Fecha);
    if (!dia.isValid())
        return false;
    const QDate cierre = ObtenerFechaCierre();
    return !cierre.isValid() || dia >= cierre;
}

bool CKardexSalida::Guardar()
{
    Trampa t("Guardar", Objeto);
    bool escrito = true;
    const bool hecho = t.paso(1, [&] {
        const Variant dia = basFunciones::FormatearFechaSQL(Fecha);
        m_bd->OpenRecordset("SELECT IDSalidaKardex FROM SalidasKardex WHERE IDSalidaKardex = ?", {IDSalidaKardex});
        const bool existe = !m_bd->Eof();
        m_bd->CloseRecordset();
        if (!existe) {
            escrito = m_bd->Execute("INSERT INTO SalidasKardex (IDElemento, Fecha, Valor) VALUES (?, ?, ?)",
                                    {IDElemento, dia, Valor});
            m_bd->OpenRecordset("SELECT max(IDSalidaKardex) FROM SalidasKardex");
            IDSalidaKardex = m_bd->Fields(0)->Value().toInt32();
            m_bd->CloseRecordset();
        }
        escrito = m_bd->Execute("UPDATE SalidasKardex SET IDElemento = ?, Fecha = ?, Motivo = ?, Cantidad = ?, "
                                "Valor = ?, IDMotivoSalidaKardex = ?, IDListaCuentasKardex = ?, IDAnimal = ?, "
                                "IDSalidaSemen = ?, Usuario = ?, Modificado = ? WHERE IDSalidaKardex = ?",
                                {IDElemento, dia, Motivo, Cantidad, Valor, IDMotivoSalidaKardex, IDListaCuentasKardex,
                                 IDAnimal, IDSalidaSemen, Usuario, Variant(Fecha::ahora()), IDSalidaKardex})
                  && escrito;
    });
    return hecho && escrito;
}

bool CKardexSalida::CrearSalidaKardexDesdePreventiva(int32_t idTratamiento, const QString& fecha, int32_t motivo,
                                                     double cantidad, int32_t cuenta, int32_t idAnimal,
                                                     const QString& usuario)
{
    m_error.clear();
    if (!basKardexSemen::SeGrabanMovimientosKardex())
        return true;
    setIDElementoPreventiva(idTratamiento);
    const QString descripcion = m_descripcion;
    if (!ValidarSalidaEnFecha(cantidad, IDElemento, fecha))
        return false;
    const double unitario = ObtenerValorPonderadoEnFecha(IDElemento, fecha);
    Cantidad = cantidad;
    Valor = redondear(unitario * cantidad, 4);
    Fecha = fecha;
    IDMotivoSalidaKardex = motivo;
    IDListaCuentasKardex = cuenta;
    IDAnimal = idAnimal;
    Motivo = descripcion;
    Usuario = usuario;
    if (!EsModificable()) {
        m_error = QString::fromUtf8("No se puede registrar la salida de kardex del tratamiento, pues la fecha de "
                                    "ingreso ya fue cerrada.");
        return false;
    }
    if (Guardar())
        return true;
    m_error = QString::fromUtf8("No se pudo grabar la salida de kárdex del tratamiento.");
    return false;
}

#include "events/CCurativa.h"

#include "common/ValoresSentencia.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "data/basLoginInterno.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "inventory/CKardexSalida.h"
#include "lots/CLote.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CCurativa");
const QString Fin = QStringLiteral("\r\n");
const QString Clave = QStringLiteral("IDAnimal = ? AND IDDiagnostico = ? AND IDTratamiento = ? AND Fecha >= ? AND Fecha < ?");

QString noAutorizado()
{
    return QString::fromUtf8("No autorizado para ingresar datos de salida de kárdex.");
}

} // namespace

CCurativa::CCurativa() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CCurativa::~CCurativa() = default;
CCurativa::CCurativa(CCurativa&&) noexcept = default;

void CCurativa::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

void CCurativa::setCantidad(double cantidad)
{
    Valor = std::nearbyint(cantidad * 10000.0) / 10000.0;
}

void CCurativa::CargarPropiedades()
{
    if (!m_bd->Eof()) {
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
        CargarPropiedad(IDDiagnostico, *m_bd, "IDDiagnostico");
        CargarPropiedad(Fecha, *m_bd, "Fecha");
        CargarPropiedad(Tratamiento, *m_bd, "Tratamiento");
        CargarPropiedad(Valor, *m_bd, "Valor");
        CargarPropiedad(TipoAnimal, *m_bd, "TipoAnimal");
        CargarPropiedad(Modificado, *m_bd, "Modificado");
        CargarPropiedad(Creado, *m_bd, "Creado");
        CargarPropiedad(GuidCurativa, *m_bd, "GuidCurativa");
        CargarPropiedad(IDTratamiento, *m_bd, "IDTratamiento");
        CargarPropiedad(IDSalidaKardex, *m_bd, "IDSalidaKardex");
        CargarPropiedad(IDListaCuentasKardex, *m_bd, "IDListaCuentasKardex");
    }
    m_bd->CloseRecordset();
}

void CCurativa::Init(int32_t idAnimal, int32_t idDiagnostico, int32_t idTratamiento, const QString& fecha)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        const QDate d = DiaEvento::dia(fecha);
        if (!d.isValid())
            return;
        m_bd->OpenRecordset("SELECT * FROM Curativa WHERE " + Clave,
                            {idAnimal, idDiagnostico, idTratamiento, DiaEvento::desde(d), DiaEvento::hasta(d)});
        CargarPropiedades();
    });
}

bool CCurativa::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        const Variant dia = DiaEvento::valorDia(Fecha);
        const QDate d = DiaEvento::dia(Fecha);
        const db::Parametros clave{IDAnimal, IDDiagnostico, IDTratamiento, DiaEvento::desde(d), DiaEvento::hasta(d)};
        m_bd->OpenRecordset("SELECT count(*) FROM Curativa WHERE " + Clave, clave);
        const bool existe = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, TipoAnimal, "
                                    "IDTratamiento, IDSalidaKardex, IDListaCuentasKardex, Creado, Modificado) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                    {IDAnimal, IDDiagnostico, dia, Tratamiento, Valor, TipoAnimal, IDTratamiento,
                                     IDSalidaKardex, IDListaCuentasKardex, ahora, ahora});
        db::Parametros valores{Tratamiento, Valor, TipoAnimal, IDListaCuentasKardex, IDSalidaKardex, ahora};
        valores.insert(valores.end(), clave.begin(), clave.end());
        escrito = m_bd->Execute("UPDATE Curativa SET Tratamiento = ?, Valor = ?, TipoAnimal = ?, IDListaCuentasKardex = ?, "
                                "IDSalidaKardex = ?, Modificado = ? WHERE " + Clave,
                                valores)
                  && escrito;
        return escrito;
    });
}

bool CCurativa::ObtenerReabsorcionEmbrionaria(int32_t idAnimal, const QString& fecha)
{
    bool hay = false;
    Trampa t("ObtenerReabsorcionEmbrionaria", Objeto);
    t.paso(1, [&] {
        const QDate d = DiaEvento::dia(fecha);
        m_bd->OpenRecordset("SELECT count(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? "
                            "AND Fecha >= ? AND Fecha < ?",
                            {idAnimal, ReabsorcionEmbrionaria, DiaEvento::desde(d), DiaEvento::hasta(d)});
        hay = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
    });
    return hay;
}

bool CCurativa::IngresarCurativaPorTipoParto(int32_t codigoObservacion, const QString& fecha, int32_t idAnimal)
{
    switch (codigoObservacion) {
    case 4: return IngresarCurativa(Aborto, fecha, idAnimal);
    case 5: return IngresarCurativa(Momias, fecha, idAnimal);
    case 6: return IngresarCurativa(Mortinatos, fecha, idAnimal);
    default: return false;
    }
}

bool CCurativa::IngresarCurativa(int32_t idDiagnostico, const QString& fecha, int32_t idAnimal)
{
    Fecha = fecha;
    IDAnimal = idAnimal;
    Tratamiento = QStringLiteral("+");
    IDDiagnostico = idDiagnostico;
    return Guardar();
}

bool CCurativa::existeIgual()
{
    const QDate d = DiaEvento::dia(Fecha);
    if (!d.isValid())
        return false;
    m_bd->OpenRecordset("SELECT count(*) FROM Curativa WHERE " + Clave,
                        {IDAnimal, IDDiagnostico, IDTratamiento, DiaEvento::desde(d), DiaEvento::hasta(d)});
    const bool existe = m_bd->Fields(0)->Value().toLong() > 0;
    m_bd->CloseRecordset();
    return existe;
}

bool CCurativa::ValidarDatos()
{
    Error.clear();
    Trampa t("ValidarDatos", Objeto);
    const bool hecho = t.paso(1, [&] {
        if (IDAnimal == 0)
            Error += "Debe ingresar el animal." + Fin;
        if (IDDiagnostico == 0)
            Error += QString::fromUtf8("Debe ingresar el diagnóstico.") + Fin;
        if (Fecha.isEmpty())
            Error += "Debe ingresar la fecha." + Fin;
        if (IDTratamiento == 0)
            Error += "Debe ingresar el tratamiento." + Fin;
        if (Tratamiento.isEmpty())
            Tratamiento = QStringLiteral(" ");
        if (basKardexSemen::SeGrabanMovimientosKardex() && IDListaCuentasKardex <= 0)
            Error += QString::fromUtf8("Debe ingresar la cuenta de kárdex.") + Fin;
        if (existeIgual())
            Error += "Ya existe un registro igual para el animal en la misma fecha." + Fin;
    });
    return hecho && Error.isEmpty();
}

bool CCurativa::Validar(std::shared_ptr<CLoginInterno>& login)
{
    const bool datos = ValidarDatos();
    if (!basLoginInterno::ValidarLoginInterno(login)) {
        Error += noAutorizado() + Fin;
        return false;
    }
    return datos;
}

bool CCurativa::ValidarLote(std::shared_ptr<CLoginInterno>& login)
{
    Error.clear();
    Trampa t("ValidarLote", Objeto);
    const bool hecho = t.paso(1, [&] {
        CLote lote;
        lote.Init(IDAnimal);
        if (!basLoginInterno::ValidarLoginInterno(login))
            Error += noAutorizado() + Fin;
        Error += basFunciones::ValidarFechaCompleta(Fecha);
        if (IDAnimal <= 0)
            Error += "Debe ingresar el lote." + Fin;
        if (Cantidad() <= 0)
            Error += "Debe ingresar la cantidad." + Fin;
        if (basKardexSemen::SeGrabanMovimientosKardex() && IDListaCuentasKardex <= 0)
            Error += QString::fromUtf8("Debe ingresar la cuenta de kárdex.") + Fin;
        Error += RegistroEvento::loteInactivo(lote, DiaEvento::dia(Fecha));
        if (existeIgual())
            Error += "Ya existe un registro igual para el animal en la misma fecha." + Fin;
    });
    return hecho && Error.isEmpty();
}

std::unique_ptr<IDataBase> CCurativa::ObtenerUltimasCurativasAnterioresA(int32_t idLote, const QDate& fecha,
                                                                         int cantidad, int tipoConexion)
{
    std::unique_ptr<IDataBase> bd = basFactories::ObtenerBaseDatos(tipoConexion);
    Trampa t("ObtenerUltimasCurativasAnterioresA", Objeto);
    const bool hecho = t.paso(1, [&] {
        const Variant hasta = DiaEvento::hasta(fecha);
        // The date of the last row kept; rows that share it are all kept. With fewer rows than
        // asked, every row qualifies.
        bd->OpenRecordset(
            "SELECT c.*, (SELECT d.Descripcion FROM ListaDiagnosticos d WHERE d.IDDiagnostico = c.IDDiagnostico) "
            "AS Diagnostico, (SELECT p.DescripcionTratamiento FROM ListaPreventiva p WHERE p.IDPreventiva = "
            "c.IDTratamiento) AS Elemento, coalesce((SELECT k.Descripcion FROM ListaCuentasKardex k WHERE "
            "k.IDListaCuentasKardex = c.IDListaCuentasKardex), '') AS CuentaKardex FROM Curativa c "
            "WHERE c.IDAnimal = ? AND c.Fecha < ? AND c.Fecha >= coalesce((SELECT x.Fecha FROM Curativa x "
            "WHERE x.IDAnimal = ? AND x.Fecha < ? ORDER BY x.Fecha DESC LIMIT 1 OFFSET ?), '') ORDER BY c.Fecha",
            {idLote, hasta, idLote, hasta, std::max(cantidad, 1) - 1});
    });
    return hecho ? std::move(bd) : nullptr;
}

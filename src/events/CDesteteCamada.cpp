#include "events/CDesteteCamada.h"

#include "common/TextoNumerico.h"
#include "common/basValoresArreglos.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CDESTETECAMADA");
const QString Fin = QStringLiteral("\r\n");
const QString Columnas =
    QStringLiteral("IDDestete, IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete, "
                   "Modificado, Creado, GuidDesteteCamada");
} // namespace

CDesteteCamada::CDesteteCamada() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CDesteteCamada::~CDesteteCamada() = default;

CDesteteCamada& CDesteteCamada::Predeterminado()
{
    static auto* unico = new CDesteteCamada();
    return *unico;
}

void CDesteteCamada::CargarPropiedades(IDataBase& bd)
{
    if (bd.Eof())
        return;
    using basFunciones::CargarPropiedad;
    CargarPropiedad(IDDestete, bd, "IDDestete");
    CargarPropiedad(IDAnimal, bd, "IDAnimal");
    CargarPropiedad(IDCamada, bd, "IDCamada");
    CargarPropiedad(FechaDestete, bd, "FechaDestete");
    CargarPropiedad(NumeroLechonesDestetos, bd, "NumeroLechonesDestetos");
    CargarPropiedad(PesoDestete, bd, "PesoDestete");
    CargarPropiedad(Modificado, bd, "Modificado");
    CargarPropiedad(Creado, bd, "Creado");
    CargarPropiedad(GuidDesteteCamada, bd, "GuidDesteteCamada");
}

void CDesteteCamada::Init(int32_t idHembra)
{
    IDAnimal = idHembra;
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT " + Columnas + " FROM DesteteCamada WHERE IDAnimal = ? ORDER BY IDDestete LIMIT 1",
                            {idHembra});
        CargarPropiedades(*m_bd);
        m_bd->CloseRecordset();
    });
}

IDataBase& CDesteteCamada::BuscarDestetesCamadaPosteriorUltimoParto(int32_t idHembra, const QString& fecha)
{
    Trampa t("BuscarDestetesCamadaPosteriorUltimoParto", Objeto);
    t.paso(1, [&] {
        const Variant antes = DiaEvento::desde(DiaEvento::dia(fecha));
        m_bd->OpenRecordset("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?", {idHembra, antes});
        const QDate parto = DiaEvento::dia(m_bd->Fields(0)->Value().toString());
        m_bd->CloseRecordset();
        // Without a farrowing before the date nothing qualifies; the day of the farrowing itself
        // does not either.
        const Variant desde = parto.isValid() ? DiaEvento::hasta(parto) : antes;
        m_bd->OpenRecordset("SELECT " + Columnas
                                + " FROM DesteteCamada WHERE IDAnimal = ? AND FechaDestete >= ? "
                                  "AND FechaDestete < ? ORDER BY FechaDestete",
                            {idHembra, desde, antes});
    });
    return *m_bd;
}

bool CDesteteCamada::EsDesteta(int32_t idHembra, const QDate& fecha)
{
    auto& instancia = Predeterminado();
    IDataBase& filas = instancia.BuscarDestetesCamadaPosteriorUltimoParto(idHembra, DiaEvento::texto(fecha));
    const bool desteta = !filas.Eof();
    filas.CloseRecordset();
    return desteta;
}

bool CDesteteCamada::ValidarDesteteCamada()
{
    Error.clear();
    if (!basFunciones::EsFechaValida(FechaDestete))
        Error += QString::fromUtf8("La fecha del destete de la camada es inválida.") + Fin;
    if (IDAnimal <= 0)
        Error += QString::fromUtf8("La madre de la camada es inválida.") + Fin;
    if (IDCamada <= 0)
        Error += QString::fromUtf8("La camada a destetar es inválida.") + Fin;
    if (NumeroLechonesDestetos < 1 || NumeroLechonesDestetos > 20)
        Error += QString::fromUtf8("La cantidad de lechones a destetar es inválida.") + Fin;
    if (PesoDestete < 0 || PesoDestete > 20)
        Error += QString::fromUtf8("El peso de los lechones a destetar es inválido.") + Fin;
    return Error.isEmpty();
}

bool CDesteteCamada::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        const db::Parametros datos{IDAnimal, IDCamada, DiaEvento::valorDia(FechaDestete), NumeroLechonesDestetos,
                                   PesoDestete};
        m_bd->OpenRecordset("SELECT IDDestete FROM DesteteCamada WHERE IDAnimal = ? AND IDCamada = ?",
                            {IDAnimal, IDCamada});
        const bool existe = !m_bd->Eof();
        // The litter's own row is the one to change, whatever number the object held.
        if (existe)
            IDDestete = m_bd->Fields(0)->Value().toInt32();
        m_bd->CloseRecordset();
        if (!existe) {
            if (!RegistroEvento::insertarYLeerClave(
                    *m_bd,
                    "INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, "
                    "PesoDestete) VALUES (?, ?, ?, ?, ?)",
                    datos, "DesteteCamada", "IDDestete", IDDestete))
                return false;
        }
        db::Parametros valores = datos;
        valores.push_back(Fecha::ahora());
        valores.push_back(IDDestete);
        return m_bd->Execute("UPDATE DesteteCamada SET IDAnimal = ?, IDCamada = ?, FechaDestete = ?, "
                             "NumeroLechonesDestetos = ?, PesoDestete = ?, Modificado = ? WHERE IDDestete = ?",
                             valores);
    });
}

bool CDesteteCamada::GuardarValidando()
{
    return ValidarDesteteCamada() && Guardar();
}

int32_t CDesteteCamada::BuscarIDCamadaActual(int32_t idHembra, const QString& fecha)
{
    int32_t camada = 0;
    Trampa t("BuscarIDCamadaActual", Objeto);
    t.paso(1, [&] {
        DiaEvento::valorDia(fecha); // a text that is no date is refused (13)
        auto bd = basFactories::ObtenerBaseDatos(1);
        // The newest of her open litters, should she have several.
        bd->OpenRecordset("SELECT c.IDCamada FROM Camada c WHERE c.IDAnimal = ? AND c.FechaCamada < ? AND NOT EXISTS "
                          "(SELECT 1 FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal) "
                          "ORDER BY c.FechaCamada DESC, c.IDCamada DESC LIMIT 1",
                          {idHembra, DiaEvento::hasta(DiaEvento::dia(fecha))});
        if (!bd->Eof())
            camada = bd->Fields(0)->Value().toInt32();
        bd->CloseRecordset();
    });
    return camada;
}

int32_t CDesteteCamada::BuscarLechonesADestetar(int32_t idHembra, int32_t idCamada)
{
    int32_t lechones = 0;
    Trampa t("BuscarLechonesADestetar", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT destetos FROM cns_lechonesCriados WHERE idcamada = ? AND idanimal = ?",
                          {idCamada, idHembra});
        if (!bd->Eof())
            lechones = bd->Fields(0)->Value().toInt32();
        bd->CloseRecordset();
    });
    return lechones;
}

bool CDesteteCamada::DestetarCamada(int32_t idCria, const QString& fecha, const QString& peso)
{
    int32_t madre = 0;
    Trampa t("DestetarCamada", Objeto);
    if (!t.paso(1, [&] {
            madre = 0;
            auto bd = basFactories::ObtenerBaseDatos(1);
            // A piglet of a litter still unweaned on the farm: its own weaning was not stored.
            bd->OpenRecordset("SELECT count(*) FROM CamadaCria cc JOIN Animales a ON a.IDAnimal = cc.IDCria "
                              "WHERE cc.IDCria = ? AND a.FechaDestete IS NULL AND a.Presente <> 0",
                              {idCria});
            const bool sinDestetar = bd->Fields(0)->Value().toLong() > 0;
            bd->CloseRecordset();
            if (sinDestetar)
                return;
            bd->OpenRecordset("SELECT IDMadre FROM Animales WHERE IDAnimal = ?", {idCria});
            if (!bd->Eof() && !bd->Fields(0)->Value().sinValor())
                madre = bd->Fields(0)->Value().toInt32();
            bd->CloseRecordset();
        }))
        return false;
    if (madre <= 0)
        return true;
    CDesteteCamada destete;
    destete.IDAnimal = madre;
    destete.IDCamada = BuscarIDCamadaActual(madre, fecha);
    if (destete.IDCamada == 0)
        return true;
    destete.NumeroLechonesDestetos = BuscarLechonesADestetar(madre, destete.IDCamada);
    destete.FechaDestete = fecha;
    destete.PesoDestete = TextoNumerico::esNumerico(peso) ? peso.trimmed().toDouble() : 0.0;
    return destete.Guardar();
}

#include "events/CDesteteCamada.h"

#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "platform/db/Recordset.h"

#include <cmath>

bool CDesteteCamada::EsDesteta(int32_t idHembra, const QDate& fecha)
{
    bool desteta = false;
    Trampa t("EsDesteta", "CDesteteCamada");
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT count(*) FROM DesteteCamada d WHERE d.IDAnimal = ? AND d.FechaDestete < ? "
                          "AND d.FechaDestete >= coalesce((SELECT date(max(p.Fecha), '+1 day') FROM Partos p "
                          "WHERE p.IDAnimal = ? AND p.Fecha < ?), '')",
                          {idHembra, DiaEvento::desde(fecha), idHembra, DiaEvento::desde(fecha)});
        desteta = bd->Fields(0)->Value().toLong() > 0;
        bd->CloseRecordset();
    });
    return desteta;
}

CDesteteCamada& CDesteteCamada::Predeterminado()
{
    static CDesteteCamada instancia;
    return instancia;
}

void CDesteteCamada::DestetarCamada(int32_t idCria, const QString& fecha, const QString& peso)
{
    Trampa t("DestetarCamada", "CDESTETECAMADA");
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        // A piglet still being raised in its litter (its weaning date was not stored) closes nothing.
        bd->OpenRecordset("SELECT 1 FROM CamadaCria cc INNER JOIN Animales a ON a.IDAnimal = cc.IDCria "
                          "WHERE cc.IDCria = ? AND a.FechaDestete IS NULL AND a.Presente <> 0",
                          {idCria});
        const bool criandose = !bd->Eof();
        bd->CloseRecordset();
        if (criandose)
            return;
        bd->OpenRecordset("SELECT IDMadre FROM Animales WHERE IDAnimal = ?", {idCria});
        const Variant madre = bd->Eof() ? Variant::null() : bd->Fields(0)->Value();
        bd->CloseRecordset();
        if (madre.sinValor() || madre.toLong() <= 0)
            return;
        const QDate dia = DiaEvento::dia(fecha);
        bd->OpenRecordset("SELECT c.IDCamada FROM Camada c LEFT JOIN DesteteCamada d ON d.IDCamada = c.IDCamada AND "
                          "d.IDAnimal = c.IDAnimal WHERE c.IDAnimal = ? AND c.FechaCamada < ? AND d.IDDestete IS NULL "
                          "ORDER BY c.IDCamada DESC",
                          {madre, DiaEvento::hasta(dia)});
        const Variant camada = bd->Eof() ? Variant::null() : bd->Fields(0)->Value();
        bd->CloseRecordset();
        if (camada.sinValor())
            return;
        bd->OpenRecordset("SELECT destetos FROM cns_lechonesCriados WHERE idcamada = ? AND idanimal = ?", {camada, madre});
        const Variant destetos = bd->Eof() ? Variant(0) : bd->Fields(0)->Value();
        bd->CloseRecordset();
        bool numero = false;
        const double kilos = peso.trimmed().toDouble(&numero);
        ConexionesAbiertas::dao().Execute("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {madre, camada, DiaEvento::desde(dia), destetos.sinValor() ? Variant(0) : destetos, numero ? kilos : 0.0},
                                          db::BaseDatosDAO::dbFailOnError);
    });
}

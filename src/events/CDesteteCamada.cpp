#include "events/CDesteteCamada.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"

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

#include "lots/FilaPorClave.h"

#include "data/AccionUsuario.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"

namespace FilaPorClave {

bool guardar(IDataBase& bd, const QString& procedimiento, const QString& objeto, int32_t& clave, const Sentencias& s)
{
    const int32_t antes = clave;
    Trampa t(procedimiento, objeto);
    AccionUsuario accion(bd);
    bool hecho = true;
    const bool paso = t.paso(1, [&] {
        bd.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(s.columnaClave, s.tabla), {clave});
        const bool existe = !bd.Eof();
        bd.CloseRecordset();
        if (!existe) {
            if (!basDatos::EjecutarEnAccion(bd, s.insertar, s.valoresInsertar)) {
                hecho = false;
                return;
            }
            bd.OpenRecordset(QStringLiteral("SELECT max(%1) FROM %2").arg(s.columnaClave, s.tabla));
            if (!bd.Eof())
                clave = static_cast<int32_t>(bd.Fields(0)->Value().toLong());
            bd.CloseRecordset();
        }
        db::Parametros valores = s.valoresActualizar;
        valores.push_back(clave);
        hecho = basDatos::EjecutarEnAccion(bd, s.actualizar, valores);
    });
    if (paso && hecho && accion.confirmar(t, 1))
        return true;
    // Nothing was kept: neither is a key read from a row that is gone.
    clave = antes;
    return false;
}

} // namespace FilaPorClave

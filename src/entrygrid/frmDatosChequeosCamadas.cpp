// Checks on picking of the litter grids: a sow picked fills the row's litter with her open one
// (refused on cross-fostering and deaths when she has none), a new receiving litter is created on
// request, and a weaned animal's dam cells are prepared.
#include "entrygrid/frmDatos.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"

namespace {
const QString Objeto = QStringLiteral("frmDatos");
const QString SinCamada = QStringLiteral("La cerda no tiene una camada activa.");
} // namespace

void frmDatos::CargarIDCamadaVigente(int col, const QDate& dia, int32_t idHembra)
{
    Trampa t(QStringLiteral("CargarIDCamada"), Objeto);
    t.paso(0, [&] {
        const int32_t camada = HistoriaGrilla::CamadaVigente(idHembra, dia);
        poner(col, camada ? Variant(camada) : Variant::null());
        bloquear(col, camada != 0);
    });
}

void frmDatos::seleccionCamadas(int col)
{
    const QString kind = clave();
    const QDate dia = fecha(0);
    // The sow's open litter into the litter column; false when she has none.
    auto camadaDe = [&](int columnaCerda, int columnaCamada) {
        CargarIDCamadaVigente(columnaCamada, dia, entero(columnaCerda));
        return !texto(columnaCamada).isEmpty();
    };
    if (kind == QStringLiteral("Atetes")) {
        if ((col == 1 && !camadaDe(1, 2)) || (col == 3 && !camadaDe(3, 4))) {
            dialogs::MsgBox(SinCamada);
            gFilaInvalida = true;
        } else if (col == 6 && !valor(6).sinValor() && valor(6).toBool()) {
            // The receiving sow starts a new litter with the piglets moved: it is recorded at
            // once, whether the row is kept or not.
            int32_t nueva = 0;
            AccionUsuario accion;
            Trampa t(QStringLiteral("grdDatos_ComboSelect"), Objeto);
            if (t.paso(106, [&] { nueva = RegistrosDerivados::CrearNuevaCamada(entero(3), entero(5), dia); }) && nueva
                && accion.confirmar(t, 106))
                poner(4, Variant(nueva));
        }
    } else if (kind == QStringLiteral("MuerteCamada")) {
        if (col == 1 && !camadaDe(1, 2)) {
            dialogs::MsgBox(SinCamada);
            gFilaInvalida = true;
        }
    } else if (kind == QStringLiteral("DesteteCamada")) {
        if (col == 1)
            camadaDe(1, 2);
    } else if (kind == QStringLiteral("Destetes")) {
        if (col == 1) {
            const auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"),
                                                                    {valor(1)});
            const Variant madre = rs->Eof() ? Variant::null() : rs->valor(0);
            if (madre.sinValor() || madre.toLong() == 0) {
                for (int c : {3, 4, 5})
                    bloquear(c, true);
                poner(7, madre.sinValor() ? Variant(QStringLiteral("0")) : Variant::null());
            } else {
                bloquear(3, false);
                bloquear(4, true);
                bloquear(5, true);
                poner(3, Variant(0));
                poner(7, Variant(madre.toLong()));
            }
        } else if (col == 3) {
            const bool secar = !vacia(3) && entero(3) != 0;
            if (!secar) {
                poner(4, Variant::null());
                poner(5, Variant::null());
            }
            bloquear(4, !secar);
            bloquear(5, !secar);
        }
    }
}

// Cell checks of the reproduction kinds (heats and services, pregnancy checks, embryo
// transfers, farrowings, castrations): typed dates, the lists that follow the date, the expected
// farrowing, new entries of the employee and findings lists, and an embryonic death offered when
// a check finds a pregnant sow empty.
#include "entrygrid/frmDatos.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("frmDatos");
constexpr int DiagnosticoMuerteEmbrionaria = 23;
constexpr int DiasMuerteEmbrionaria = 100;

const QString DebeElegirDeLista = QStringLiteral("Debe seleccionar un registro de la lista desplegable.");
const QString DebeElegirAnimal = QStringLiteral("Debe seleccionar un animal de la lista desplegable.");

} // namespace

void frmDatos::ValidaReproduccion(int col)
{
    gFilaInvalida = false;
    const QString kind = clave();
    const bool listaCreciente = (kind == QStringLiteral("Calores") && col == 4) || (kind == QStringLiteral("Palpaciones") && col >= 4 && col <= 7);
    if (esLista(col) && !listaCreciente) {
        dialogs::MsgBox(DebeElegirDeLista, dialogs::vbInformation);
        gFilaInvalida = true;
        return;
    }
    Trampa t(QStringLiteral("ValidaReproduccion"), Objeto);
    const QDate hoy = Fecha::hoy().date();
    t.paso(1, [&] {
        const bool fechaEvento = col == 0 && (kind == QStringLiteral("Calores") || kind == QStringLiteral("Palpaciones")
                                              || kind == QStringLiteral("Transferencia"));
        const bool fechaCastracion = col == 2 && kind == QStringLiteral("Castraciones");
        if (fechaEvento || fechaCastracion) {
            const QDate dia = fecha(col);
            if (!dia.isValid()) {
                dialogs::MsgBox(fechaEvento ? QStringLiteral("El valor capturado no es una fecha. Formato de fecha dia/mes/año.")
                                            : QStringLiteral("El valor capturado no es una fecha. Formato de fecha día/mes/año."),
                                dialogs::vbInformation);
                gFilaInvalida = true;
                return;
            }
            if (dia > hoy) {
                dialogs::MsgBox(QStringLiteral("La fecha no puede ser mayor a hoy"), dialogs::vbInformation);
                gFilaInvalida = true;
                return;
            }
            poner(col, Variant(Fecha::crear(dia)));
            gFilaInvalida = false;
            if (!fechaEvento)
                return;
            // The lists that depend on the date follow the row just dated.
            const QString nombre = QStringLiteral("Nombre");
            CargarComboIDhembra(1, 0, 1, nombre, dia);
            if (kind == QStringLiteral("Calores") || kind == QStringLiteral("Transferencia"))
                CargarComboIDtoro(2, 0, 1, nombre, dia);
            if (kind == QStringLiteral("Transferencia"))
                CargarComboIDhembraConNoPresentes(3, 0, 1, nombre, dia);
        } else if (col == 0 && (kind == QStringLiteral("PartosCamada") || kind == QStringLiteral("Partos"))) {
            poner(11, valor(0));
        } else if ((col == 1 && (kind == QStringLiteral("Palpaciones") || kind == QStringLiteral("PartosCamada")))
                   || (col == 2 && kind == QStringLiteral("Calores"))) {
            dialogs::MsgBox(DebeElegirAnimal, dialogs::vbInformation);
            gFilaInvalida = true;
        } else if (col == 3 && kind == QStringLiteral("Palpaciones")) {
            diasGestacionTecleados();
        } else if (listaCreciente) {
            crearEnLista(col);
        }
    });
    ValidaCrearCrias(col);
}

void frmDatos::diasGestacionTecleados()
{
    const auto dias = ReglasGrilla::numero(valor(3));
    if (!dias) {
        dialogs::MsgBox(QStringLiteral("El valor capturado debe ser numérico"), dialogs::vbInformation);
        gFilaInvalida = true;
        return;
    }
    const QDate dia = fecha(0);
    if (*dias != 0) {
        // A negative count is refused, yet the expected farrowing still follows it.
        if (*dias < 0) {
            dialogs::MsgBox(QStringLiteral("Los Días de Gestación no pueden ser negativos "), dialogs::vbInformation);
            gFilaInvalida = true;
        }
        poner(9, Variant(HistoriaGrilla::CalculaFechaParto(dia, static_cast<int>(std::nearbyint(*dias)))));
        return;
    }
    // Found empty: was she pregnant at her previous check?
    poner(9, Variant::null());
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC"),
        {valor(1), DiaEvento::hasta(dia)});
    if (rs->Eof() || rs->valor(1).sinValor() || rs->valor(1).toLong() <= 0)
        return;
    const int n = static_cast<int>(rs->valor(1).toLong() + rs->valor(0).toDate().date().daysTo(dia));
    const auto gestacion = HistoriaGrilla::diasGestacionFinca();
    if (n <= DiasMuerteEmbrionaria) {
        if (dialogs::MsgBox(QStringLiteral("Desea registrar una muerte embrionaria?"), dialogs::vbYesNo) != dialogs::vbYes)
            return;
        AccionUsuario accion;
        Trampa t(QStringLiteral("ValidaReproduccion"), Objeto);
        if (t.paso(5, [&] { RegistrosDerivados::RegistrarCurativa(entero(1), DiagnosticoMuerteEmbrionaria, dia); })
            && accion.confirmar(t, 5))
            poner(2, Variant(true));
    } else if (!gestacion || n < *gestacion) {
        dialogs::MsgBox(QStringLiteral("Es posible que el animal haya abortado. Verificar."), dialogs::vbInformation);
    }
}

bool frmDatos::crearEnLista(int col)
{
    const QString escrito = texto(col);
    if (dialogs::MsgBox(QStringLiteral("El registro no existe. Desea crearlo?."), dialogs::vbYesNo) != dialogs::vbYes) {
        gFilaInvalida = true;
        return false;
    }
    // The employees of the heats, or the findings of the part that the column lists.
    const bool empleado = clave() == QStringLiteral("Calores");
    const QString tabla = empleado ? QStringLiteral("ListaEmpleados") : QStringLiteral("ListaHallazgos");
    AccionUsuario accion;
    Trampa t(QStringLiteral("ValidaReproduccion"), Objeto);
    int32_t id = 0;
    const bool hecho = t.paso(7, [&] {
        if (empleado)
            RegistrosDerivados::AgregarALista(QStringLiteral("INSERT INTO ListaEmpleados (Nombre) VALUES (?)"), escrito);
        else
            RegistrosDerivados::AgregarALista(QStringLiteral("INSERT INTO ListaHallazgos (Parte, Descripcion) VALUES (?, ?)"), escrito,
                                              col <= 5 ? 0 : col - 5);
        id = AdicionaDatosCombo(tabla, col, 0, empleado ? 1 : 4);
    }) && accion.confirmar(t, 7);
    if (!hecho) {
        gFilaInvalida = true;
        return false;
    }
    poner(col, Variant(id));
    return true;
}

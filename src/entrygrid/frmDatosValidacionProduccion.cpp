// Cell checks of the production kinds (milk records, first milkings, body condition, weanings,
// dry-offs) and of the mastitis tests: dates, litres against the previous record, body
// condition in quarter points, the dam's figures of a weaning, quarter scores and their total.
#include "entrygrid/frmDatos.h"

#include "data/ConexionesAbiertas.h"
#include "data/basDatosListas.h"
#include "entrygrid/ReglasGrilla.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QLocale>

namespace {

constexpr double LitrosMaximos = 60;
constexpr double AumentoMaximo = 1.5;

// Refuses the value with a message: an information box, or a plain one.
void rechazar(const QString& texto, bool informacion = true)
{
    dialogs::MsgBox(texto, informacion ? dialogs::vbInformation : dialogs::vbOKOnly);
    gFilaInvalida = true;
}

QString textoNumero(double n)
{
    return Variant(n).toString();
}

} // namespace

void frmDatos::ValidaProduccion(int col)
{
    gFilaInvalida = false;
    if (grdDatos->Columns(col).ValueItems().Presentation() == grid::dbgSortedComboBox) {
        rechazar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        return;
    }
    const QString kind = clave();
    const auto n = ReglasGrilla::numero(valor(col));
    if (col == 0) {
        const QDate dia = fecha(0);
        if (!dia.isValid()) {
            rechazar(QStringLiteral("No es fecha"));
            return;
        }
        if (dia > Fecha::hoy().date()) {
            rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
            return;
        }
        const bool primeraFila = grdDatos->Row() < 1;
        const QString nombre = QStringLiteral("Nombre");
        if ((kind == QStringLiteral("CondicionCorporal") || kind == QStringLiteral("Destetes")) && primeraFila)
            CargarComboGeneral(QStringLiteral("Animales"), 1, 0, 1, nombre, dia);
        else if ((kind == QStringLiteral("Ordeno") && primeraFila) || kind == QStringLiteral("Leche") || kind == QStringLiteral("Secado"))
            CargarComboIDhembra(1, 0, 1, nombre, dia);
        return;
    }
    if (col == 2 && kind == QStringLiteral("Leche")) {
        if (!n) {
            rechazar(QStringLiteral("No es numérico"));
            return;
        }
        if (*n > LitrosMaximos) {
            if (dialogs::MsgBox(QStringLiteral("Se obtuvieron mas de 60 litros en el control. Es correcto?"), dialogs::vbYesNo)
                != dialogs::vbYes) {
                gFilaInvalida = true;
                return;
            }
        } else if (*n <= 0) {
            rechazar(QStringLiteral("La cantidad de leche debe ser mayor a 0."));
            return;
        }
        // Against the animal's latest earlier record (a record of the same day is not earlier);
        // without an animal there is nothing to compare with.
        if (vacia(1))
            return;
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC"),
            {valor(1), DiaEvento::desde(fecha(0))});
        if (rs->Eof() || rs->valor(1).sinValor())
            return;
        const double antes = rs->valor(1).toDouble();
        if (*n > antes * AumentoMaximo) {
            const QString pregunta = QStringLiteral("El último Control fue de ") + textoNumero(antes) + QStringLiteral(" Litros, el ")
                + QLocale().toString(rs->valor(0).toDate().date(), QStringLiteral("dd-MMM-yyyy"))
                + QStringLiteral(" y se incrementó en más del 50%, es correcto?");
            if (dialogs::MsgBox(pregunta, dialogs::vbYesNo) != dialogs::vbYes)
                gFilaInvalida = true;
        }
        return;
    }
    if (col == 2 && kind == QStringLiteral("CondicionCorporal")) {
        if (!n) {
            rechazar(QStringLiteral("No es numérico"));
            return;
        }
        if (*n < 1 || *n > 5) {
            rechazar(QStringLiteral("La Condición Corporal debe ser un valor entre 1 y 5."));
            return;
        }
        if (!ReglasGrilla::esCuarto(*n)) {
            poner(col, Variant(ReglasGrilla::redondearCuartos(*n)));
            grdDatos->Refresh();
        }
        return;
    }
    if (col == 4 && kind == QStringLiteral("Secado")) {
        if (!n) {
            rechazar(QStringLiteral("Debe capturar un dato numérico"));
            return;
        }
        if (*n < 0 || *n > 5) {
            rechazar(QStringLiteral("La Condición Corporal debe ser un valor entre 0 y 5."));
            return;
        }
        if (!ReglasGrilla::esCuarto(*n))
            poner(col, Variant(ReglasGrilla::redondearCuartos(*n)));
        return;
    }
    if (col == 3 && kind == QStringLiteral("Secado")) {
        if (!n)
            rechazar(QStringLiteral("El valor de la última producción debe ser numérico"), false);
        return;
    }
    if ((col == 4 || col == 5) && kind == QStringLiteral("Destetes")) {
        if (!n)
            rechazar(QStringLiteral("El valor del dato debe ser numérico"), false);
        else if (col == 4 && (*n < 0 || *n > 5))
            rechazar(QStringLiteral("Condición corporal no válida."), false);
        else if (col == 5 && *n < 0)
            rechazar(QStringLiteral("Producción de leche no válida."), false);
    }
}

void frmDatos::ValidaSalud(int col)
{
    m_estado.bDialogoAbierto = true;
    if (grdDatos->Columns(col).ValueItems().Presentation() == grid::dbgSortedComboBox) {
        rechazar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        return;
    }
    if (col == 0) {
        const QDate dia = fecha(0);
        if (!dia.isValid()) {
            rechazar(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"));
            return;
        }
        if (dia > Fecha::hoy().date()) {
            rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
            return;
        }
        poner(0, Variant(Fecha::crear(dia)));
        gFilaInvalida = false;
        CargarComboIDhembra(1, 0, 1, QStringLiteral("Nombre"), dia);
        return;
    }
    if (col < 2 || col > 5)
        return;
    const bool enBlanco = vacia(col);
    const auto n = ReglasGrilla::numero(valor(col));
    if (!enBlanco && !n) {
        if (col == 2) {
            rechazar(QStringLiteral("El resultado de la prueba debe ser numérico"));
        } else if (col == 5) {
            // The front left quarter takes 0 instead and keeps the total as it was.
            dialogs::MsgBox(QStringLiteral("No es numérico"), dialogs::vbInformation);
            poner(col, Variant(0));
        } else {
            rechazar(QStringLiteral("No es numérico"));
        }
        return;
    }
    if (!enBlanco && (*n < 0 || *n > 10)) {
        rechazar(QStringLiteral("Debe capturar un valor entre 0 y 10."));
        return;
    }
    double total = 0;
    for (int c = 2; c <= 5; ++c)
        total += ReglasGrilla::numero(valor(c)).value_or(0.0);
    poner(6, Variant(total));
    gFilaInvalida = false;
}

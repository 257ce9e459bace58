// Cell checks of the technical visits (technician and member from their lists, the date, the
// head counts kept consistent), of the individual weaning, of the milk sales (buyers and bonus
// motives created on request, dates of the invoice and its period, a repeated invoice number,
// the totals), and the receiving litter of a cross-fostering.
#include "entrygrid/frmDatos.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "farm/VentanasVecinas.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QSet>

namespace {

const QString Objeto = QStringLiteral("frmDatos");
const QString ErrorEnDatos = QStringLiteral("Error en Datos");

void rechazar(const QString& texto, int estilo = dialogs::vbInformation, const QString& titulo = QString())
{
    dialogs::MsgBox(texto, estilo, titulo);
    gFilaInvalida = true;
}

// An invoice with that number, buyer and date is stored already.
bool facturaExiste(const QString& numero, const Variant& comprador, const QDate& dia)
{
    return !ConexionesAbiertas::dao()
                .OpenRecordset(QStringLiteral("SELECT 1 FROM Mercado WHERE Numero = ? AND IDComprador = ? AND Fecha >= ? AND Fecha < ?"),
                               {numero, comprador, DiaEvento::desde(dia), DiaEvento::hasta(dia)})
                ->Eof();
}

} // namespace

void frmDatos::ValidaVisita(int col)
{
    m_estado.bDialogoAbierto = true;
    const QDate hoy = Fecha::hoy().date();
    if (col == 0) {
        if (ReglasGrilla::numero(valor(0)))
            return;
        const QString pregunta = QStringLiteral("El técnico ingresado no existe en la base de datos.\r\nSeleccione uno de la lista o "
                                                "cree uno nuevo.\r\n\r\n¿Desea crear un técnico nuevo?");
        if (dialogs::MsgBox(pregunta, dialogs::vbYesNo | dialogs::vbInformation, ErrorEnDatos) == dialogs::vbYes)
            VentanasVecinas::abrir(QStringLiteral("frmTecnico"), {{QStringLiteral("grilla"), QVariant::fromValue<QObject*>(grdDatos)}});
        CargarComboGeneral(QStringLiteral("Persona"), 0, 0, 2, QStringLiteral("Nombre"), hoy);
        QCoreApplication::processEvents();
        return;
    }
    if (col == 1) {
        if (ReglasGrilla::numero(valor(1)))
            return;
        dialogs::MsgBox(QStringLiteral("Seleccione un socio de la lista o cree un socio nuevo en el listado de socios"),
                        dialogs::vbInformation, ErrorEnDatos);
        poner(1, Variant::null());
        CargarComboGeneral(QStringLiteral("Potreros"), 1, 0, 1, QStringLiteral("Nombre"), hoy);
        return;
    }
    if (col == 2) {
        const QDate dia = fecha(2);
        if (!dia.isValid())
            rechazar(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"));
        else if (dia > hoy)
            rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        return;
    }
    if (col >= 3 && col <= 7) {
        const auto n = ReglasGrilla::numero(valor(col));
        // A refused count does not stop the totals from following it.
        if ((!vacia(col) && !n) || (n && *n < 0))
            rechazar(QStringLiteral("No ingresó un número válido."), dialogs::vbInformation, ErrorEnDatos);
        auto cuenta = [this](int c) -> std::optional<int> {
            const auto v = ReglasGrilla::numero(valor(c));
            return v ? std::optional<int>(ReglasGrilla::conteo(*v)) : std::nullopt;
        };
        if (col <= 5) {
            const auto machos = cuenta(3);
            const auto hembras = cuenta(4);
            if (machos && hembras)
                poner(5, Variant(*machos + *hembras));
        } else {
            const auto aprobados = cuenta(6);
            const auto total = cuenta(5);
            if (aprobados && total) {
                const auto cuadre = ReglasGrilla::cuadrarRechazados(*total, *aprobados, vacia(7) ? std::nullopt : cuenta(7));
                if (cuadre) {
                    poner(6, Variant(cuadre->aprobados));
                    poner(7, Variant(cuadre->rechazados));
                }
            }
        }
        return;
    }
    if (col == 8) {
        const auto rechazados = ReglasGrilla::numero(valor(7));
        if (!rechazados || *rechazados == 0)
            rechazar(QStringLiteral("No hay animales rechazados. No hay motivo para anotar causas."));
    }
}

void frmDatos::ValidarDesteteIndividual(int col)
{
    const grid::Column& c = grdDatos->Columns(col);
    if (c.DataField().compare(QStringLiteral("Fecha"), Qt::CaseInsensitive) == 0) {
        const QDate dia = fecha(col);
        if (!dia.isValid())
            rechazar(QStringLiteral("Fecha inválida"), dialogs::vbOKOnly);
        else if (dia > Fecha::hoy().date())
            rechazar(QStringLiteral("La fecha no puede ser superior a la fecha actual"), dialogs::vbOKOnly);
    } else if (c.Caption() == QStringLiteral("Peso") && !vacia(col)) {
        const auto peso = ReglasGrilla::numero(valor(col));
        if (!peso)
            rechazar(QStringLiteral("Peso inválido"), dialogs::vbOKOnly);
        else if (*peso < 0 || *peso > 20)
            rechazar(QStringLiteral("El peso no está en un rango válido"), dialogs::vbOKOnly);
    }
}

void frmDatos::ValidaMercado(int col)
{
    m_estado.bDialogoAbierto = true;
    if (col == 1 || col == 25) {
        const bool comprador = col == 1;
        const QString tabla = comprador ? QStringLiteral("ListaCompradores") : QStringLiteral("ListaMotivosBonificacionLeche");
        const QString escrito = texto(col);
        const bool existe = !ConexionesAbiertas::dao()
                                 .OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE Descripcion = ?").arg(tabla), {escrito})
                                 ->Eof();
        if (!existe) {
            const QString pregunta = comprador
                ? QStringLiteral("El comprador ingresado no existe en la base de datos.\r\n¿Desea crear un comprador nuevo?")
                : QStringLiteral("El motivo de bonificación de leche ingresado no existe en la base de datos.\r\n¿Desea crear un "
                                 "motivo nuevo?");
            if (dialogs::MsgBox(pregunta, dialogs::vbYesNo | dialogs::vbInformation, ErrorEnDatos) == dialogs::vbYes) {
                AccionUsuario accion;
                Trampa t(QStringLiteral("ValidaMercado"), Objeto);
                if (t.paso(0, [&] {
                        RegistrosDerivados::AgregarALista(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES (?)").arg(tabla), escrito);
                    }))
                    accion.confirmar(t, 0);
                QCoreApplication::processEvents();
            }
        }
        CargarComboGeneral(tabla, col, 0, 1, QStringLiteral("Descripcion"), Fecha::hoy().date());
        return;
    }
    if (col == 2 || col == 4 || col == 5) {
        // Each date check speaks for itself, one after the other.
        const QDate dia = fecha(col);
        if (!dia.isValid())
            rechazar(QStringLiteral("Debe capturar una fecha válida."));
        if (dia.isValid() && dia > Fecha::hoy().date())
            rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        const QDate factura = fecha(2);
        if (dia.isValid() && factura.isValid() && dia > factura)
            rechazar(QStringLiteral("La fecha no debería ser mayor a la fecha de la Factura"), dialogs::vbInformation,
                     QStringLiteral("Erron en Datos"));
        const QDate inicio = fecha(4);
        const QDate fin = fecha(5);
        if (inicio.isValid() && fin.isValid() && inicio > fin)
            rechazar(QStringLiteral("La fecha de final de periodo debe ser mayor a la de inicio de periodo"), dialogs::vbOKOnly);
        return;
    }
    if (col == 3) {
        if (!vacia(1) && !vacia(2) && facturaExiste(valor(3).toString(), valor(1), fecha(2)))
            rechazar(QStringLiteral("Éste número de factura ya existe, por favor cámbielo"), dialogs::vbInformation, ErrorEnDatos);
        return;
    }
    if (col < 6 || col > 30)
        return;
    const auto n = ReglasGrilla::numero(valor(col));
    if (!vacia(col) && !n) {
        rechazar(QStringLiteral("No ingresó un número válido."), dialogs::vbInformation, ErrorEnDatos);
        return;
    }
    auto cifra = [this](int c) { return ReglasGrilla::numero(valor(c)).value_or(0.0); };
    static const QSet<int> bonificaciones = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26};
    if ((col == 7 && !vacia(6)) || (col == 6 && !vacia(7)))
        poner(29, Variant(cifra(6) * cifra(7)));
    if (!vacia(6) && !vacia(7) && (bonificaciones.contains(col) || col == 27 || col == 28)) {
        std::array<double, 10> bonos{};
        int i = 0;
        for (int c : {8, 10, 12, 14, 16, 18, 20, 22, 24, 26})
            bonos[static_cast<size_t>(i++)] = cifra(c);
        const auto venta = ReglasGrilla::totalVenta(cifra(7), cifra(6), cifra(27), cifra(28), bonos);
        poner(29, Variant(venta.total));
        poner(30, venta.promedio ? Variant(*venta.promedio) : Variant::null());
    }
    if ((col == 11 || col == 13) && n && *n > 100)
        dialogs::MsgBox(QStringLiteral("El valor del porcentaje no debería ser mayor a 100"), dialogs::vbInformation,
                        QStringLiteral("Eron en Datos"));
}

void frmDatos::ValidarCamada()
{
    Trampa t(QStringLiteral("ValidarCamada"), Objeto);
    const QDate dia = fecha(0);
    const int32_t recibe = entero(3);
    int32_t camada = 0;
    if (!t.paso(0, [&] { camada = HistoriaGrilla::CamadaMasReciente(recibe, dia); }))
        return;
    if (camada) {
        poner(4, Variant(camada));
        bloquear(4, true);
        poner(6, Variant(false));
        return;
    }
    if (vacia(5))
        return;
    // No litter of hers before the date: the piglets moved start one, recorded at once.
    int32_t nueva = 0;
    AccionUsuario accion;
    if (!t.paso(1, [&] { nueva = RegistrosDerivados::CrearNuevaCamada(recibe, entero(5), dia); }) || !nueva
        || !accion.confirmar(t, 1))
        return;
    poner(4, Variant(nueva));
    bloquear(4, false);
    poner(6, Variant(true));
}

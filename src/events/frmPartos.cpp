#include "events/frmPartos.h"

#include "common/TextoNumerico.h"
#include "common/basDisenoVentanas.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/BotonesDialogo.h"
#include "platform/controls/ControlesNombrados.h"
#include "listings/TablaFiltro.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "reports/PeriodoInforme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString Objeto = QStringLiteral("frmPartos");
const QString Fin = QStringLiteral("\r\n");
enum { Mayor = 0, Menor = 1, Igual = 2 };
// The report builders hold at most this many columns.
constexpr int MaximoColumnas = 12;

// A typed parity as a whole number, halves to the even neighbour.
int entero(const QLineEdit* caja)
{
    return static_cast<int>(std::nearbyint(caja->text().trimmed().toDouble()));
}

} // namespace

frmPartos::frmPartos(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle("Datos partos");
    setModal(true);

    DPInicial = new controls::DatePicker(this);
    DPInicial->setObjectName("DPInicial");
    DPProyeccion = new controls::DatePicker(this);
    DPProyeccion->setObjectName("DPProyeccion");
    const std::array<std::pair<const char*, const char*>, 3> cajas = {
        {{"lblPartos", "Parto mayor a"}, {"Label1", "Parto menor a"}, {"Label3", "Parto igual a"}}};
    auto* rejilla = new QGridLayout;
    auto agregar = [&](int fila, const char* nombre, const QString& texto, QWidget* control) {
        rejilla->addWidget(controls::etiqueta(nombre, texto, this), fila, 0);
        rejilla->addWidget(control, fila, 1);
    };
    agregar(0, "Label5", "Fecha Inicial para movimientos", DPInicial);
    agregar(1, "Label4", QString::fromUtf8("Fecha Proyección"), DPProyeccion);
    for (int i = 0; i < 3; ++i) {
        txtNumeroParto[i] = new QLineEdit(this);
        txtNumeroParto[i]->setObjectName(QStringLiteral("txtNumeroParto(%1)").arg(i));
        connect(txtNumeroParto[i], &QLineEdit::textChanged, this, [this, i] { txtNumeroParto_Change(i); });
        agregar(2 + i, cajas[i].first, cajas[i].second, txtNumeroParto[i]);
    }
    chkFiltro = new QCheckBox("Ver Filtro", this);
    chkFiltro->setObjectName("chkFiltro");
    rejilla->addWidget(chkFiltro, 5, 1);

    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}});
    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmPartos::cmdAceptar_Click);
    connect(findChild<QPushButton*>("cmdCancelar"), &QPushButton::clicked, this, &frmPartos::reject);
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addLayout(rejilla);
    cuerpo->addLayout(botones);
}

void frmPartos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        Form_Load();
}

void frmPartos::Form_Load()
{
    basFunciones::CentrarFormulario(this);
    DPProyeccion->setValue(Fecha::hoy());
    DPInicial->setValue(Fecha::hoy().addDays(-365));
    // Every showing starts with no criteria: the table is made again, empty.
    AccionUsuario accion;
    Trampa t("Form_Load", Objeto);
    t.setPaso(m_paso);
    if (t.paso([&] { TablaFiltro::CrearNuevo(); }))
        accion.confirmar(t, m_paso);
}

void frmPartos::txtNumeroParto_Change(int indice)
{
    QLineEdit* caja = txtNumeroParto[indice];
    if (!caja->text().isEmpty()) {
        // "Equal to" never stands together with a bound.
        if (indice == Igual) {
            txtNumeroParto[Mayor]->clear();
            txtNumeroParto[Menor]->clear();
        } else {
            txtNumeroParto[Igual]->clear();
        }
    }
    if (!TextoNumerico::esNumerico(caja->text()))
        caja->clear();
}

QString frmPartos::ValidarCampos()
{
    QString lineas;
    const QDate hoy = Fecha::hoy().date();
    const QDate proyeccion = DPProyeccion->Value().toDate().date();
    const QDate inicial = DPInicial->Value().toDate().date();
    m_paso = 1;
    if (proyeccion > hoy || inicial > hoy)
        lineas += "- Las fechas no pueden ser superiores a la fecha actual" + Fin;
    m_paso = 2;
    if (inicial > proyeccion)
        lineas += QString::fromUtf8("- Las fechas inicial no puede ser superior a la de proyección") + Fin;
    const bool mayor = !txtNumeroParto[Mayor]->text().isEmpty();
    const bool menor = !txtNumeroParto[Menor]->text().isEmpty();
    const bool igual = !txtNumeroParto[Igual]->text().isEmpty();
    m_paso = 4;
    if (!mayor && !menor && !igual)
        lineas += QString::fromUtf8("- Debe ingresar un valor numérico en por lo menos uno de los parámetros de partos")
                  + Fin;
    m_paso = 5;
    const bool menorPositivo = !menor || txtNumeroParto[Menor]->text().toDouble() > 0;
    if (!menorPositivo || (igual && txtNumeroParto[Igual]->text().toDouble() <= 0))
        lineas += "- Debe ingresar valores superiores a 0 para parto menor a y parto igual a" + Fin;
    // Bounds that leave no parity between them, or more parities than a report holds.
    if (!igual && (mayor || menor) && menorPositivo) {
        const int columnas =
            (menor ? entero(txtNumeroParto[Menor]) - 1 : 10) - (mayor ? entero(txtNumeroParto[Mayor]) + 1 : 1) + 1;
        if (columnas < 1 || columnas > MaximoColumnas)
            lineas += QString::fromUtf8("- El rango de partos debe abarcar entre 1 y 12 partos") + Fin;
    }
    return lineas;
}

void frmPartos::cmdAceptar_Click()
{
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        dialogs::MsgBox("Errores en los siguientes campos:" + Fin + errores, dialogs::vbInformation, "Error en Datos");
        return;
    }
    const bool igual = !txtNumeroParto[Igual]->text().isEmpty();
    int primero = txtNumeroParto[Mayor]->text().isEmpty() ? 1 : entero(txtNumeroParto[Mayor]) + 1;
    int ultimo = txtNumeroParto[Menor]->text().isEmpty() ? 10 : entero(txtNumeroParto[Menor]) - 1;
    if (igual)
        primero = ultimo = entero(txtNumeroParto[Igual]);
    m_paso = 1;
    AgregarCriterioParto("Poblacion", "NumeroParto", "=" + QString::number(primero), 2);
    gPeriodicidad = 1;
    gFechaFinalPeriodo = Fecha::crear(DPProyeccion->Value().toDate().date());
    gFechaInicialPeriodo = Fecha::crear(DPInicial->Value().toDate().date());
    gNumeroParto = static_cast<short>(primero);
    gNumeroPeriodos = static_cast<short>(igual ? 1 : ultimo - primero + 1);
    gUnidadPeriodo = "m";
    gAplicarFiltro = chkFiltro->isChecked();
    bResponse = true;
    accept();
}

void frmPartos::reject()
{
    // A close by the title bar is a cancel: it must not read as an earlier acceptance.
    bResponse = false;
    QDialog::reject();
}

void frmPartos::AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo)
{
    Trampa t("AgregarCriterio", Objeto);
    t.setPaso(0);
    t.paso([&] {
        auto& dao = ConexionesAbiertas::dao();
        const db::Parametros fila{subsistema, item, tipo, valor};
        auto iguales = dao.OpenRecordset(
            "SELECT count(*) FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ? AND Valor = ?", fila);
        const bool existe = iguales->valor(0).toLong() > 0;
        iguales->Close();
        if (!existe)
            dao.Execute("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)", fila,
                        db::BaseDatosDAO::dbFailOnError);
    });
}

void frmPartos::EliminarCriterio(const QString& subsistema, const QString& item, const QString&, int tipo)
{
    Trampa t("EliminarCriterio", Objeto);
    t.paso(1, [&] {
        ConexionesAbiertas::dao().Execute("DELETE FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ?",
                                          {subsistema, item, tipo}, db::BaseDatosDAO::dbFailOnError);
    });
}

#include "events/frmSalud.h"

#include "common/BusquedaValores.h"
#include "common/TextoNumerico.h"
#include "common/ValoresSentencia.h"
#include "common/basCombos.h"
#include "common/basDisenoVentanas.h"
#include "events/BotonesDialogo.h"
#include "data/CLoginInterno.h"
#include "data/ConexionesAbiertas.h"
#include "data/EntradaClave.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "events/GrillaDatos.h"
#include "events/SaludMultiple.h"
#include "events/SeleccionAnimales.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmSalud");
const QString Fin = QStringLiteral("\r\n");
constexpr int ListasPreventiva = 1;
constexpr int ListasCurativa = 2;

using controls::caja;
using controls::etiqueta;

controls::ComboBox* lista(const char* nombre, QWidget* padre)
{
    auto* c = controls::nombrado<controls::ComboBox>(nombre, padre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(240);
    return c;
}

} // namespace

frmSalud::frmSalud(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmSalud");
    setWindowTitle(QString::fromUtf8("Salud Múltiple"));
    setModal(true);

    tabSalud = new controls::TabStrip(this);
    tabSalud->setObjectName("tabSalud");
    tabSalud->TabsAdd("Preventiva", "Preventiva", "Salud Preventiva");
    tabSalud->TabsAdd("Curativa", "Curativa", "Salud Curativa");

    auto* marco = new QFrame(this);
    marco->setObjectName("picSalud");
    marco->setFrameShape(QFrame::StyledPanel);
    m_titulo = etiqueta("Label1", "Tratamiento de salud preventiva", marco);
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    dpFecha = new controls::DatePicker(marco);
    dpFecha->setObjectName("dpFecha");
    m_lblTrat = etiqueta("lblTrat", "Tratamiento", marco);
    cboTratamientoDiagnostico = lista("cboTratamientoDiagnostico", marco);
    cboCuenta = lista("cboCuenta", marco);
    txtValor = caja("txtValor", marco);
    txtValor->setText("0");
    m_lblTratCurativa = etiqueta("lblTratCurativa", "Tratamiento", marco);
    cboTratamiento = lista("cboTratamiento", marco);
    m_lblDetalle = etiqueta("lblDetalle", "Detalle", marco);
    txtDetalle = caja("txtDetalle", marco);
    txtUsuario = caja("txtUsuario", marco);
    txtPassword = caja("txtPassword", marco);
    EntradaClave::configurar(*txtPassword);

    auto* campos = new QGridLayout(marco);
    campos->addWidget(m_titulo, 0, 0, 1, 2);
    const std::pair<QLabel*, QWidget*> filas[] = {
        {etiqueta("lblFecha", "Fecha", marco), dpFecha},
        {m_lblTrat, cboTratamientoDiagnostico},
        {etiqueta("Label2", "Cuenta", marco), cboCuenta},
        {etiqueta("lblValor", "Cantidad", marco), txtValor},
        {m_lblTratCurativa, cboTratamiento},
        {m_lblDetalle, txtDetalle},
        {etiqueta("Label3", "Usuario", marco), txtUsuario},
        {etiqueta("Label4", QString::fromUtf8("Contraseña"), marco), txtPassword},
    };
    int fila = 1;
    for (auto [rotulo, control] : filas) {
        campos->addWidget(rotulo, fila, 0);
        campos->addWidget(control, fila++, 1);
    }

    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}});

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->setSpacing(0);
    cuerpo->addWidget(tabSalud);
    cuerpo->addWidget(marco);
    cuerpo->addSpacing(8);
    cuerpo->addLayout(botones);

    connect(tabSalud, &controls::TabStrip::Click, this, &frmSalud::tabSalud_Click);
    connect(cboTratamientoDiagnostico, &QComboBox::editTextChanged, this, [this] { m_bTextoCambiado = true; });
    cboTratamientoDiagnostico->installEventFilter(this);
    cboTratamiento->installEventFilter(this);
    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmSalud::cmdAceptar_Click);
    connect(findChild<QPushButton*>("cmdCancelar"), &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    Trampa t("Form_Load", Objeto);
    t.paso(1, [&] {
        m_login = std::make_shared<CLoginInterno>();
        txtUsuario->setText(m_login->UsuarioUltimo());
        basFunciones::CrearElementosFaltantes();
        basFunciones::CargarComboGral(*cboCuenta, "ListaCuentasKardex", "Descripcion", "IDListaCuentasKardex",
                                      "Descripcion", false, "1 = 1");
        cboCuenta->setListIndex(-1);
        cargarCboTratamiento(ListasPreventiva);
        dpFecha->setValue(Variant(QDate::currentDate()));
    });
    m_lblTratCurativa->setVisible(false);
    cboTratamiento->setVisible(false);
    m_lblDetalle->setVisible(false);
    txtDetalle->setVisible(false);
    m_bTextoCambiado = false;
}

frmSalud::~frmSalud() = default;

void frmSalud::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    basFunciones::CentrarFormulario(this);
}

bool frmSalud::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == cboTratamientoDiagnostico)
            cboTratamientoDiagnostico_LostFocus();
        else if (objeto == cboTratamiento)
            cboTratamiento_LostFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

bool frmSalud::curativa() const
{
    return tabSalud->SelectedKey() == QLatin1String("Curativa");
}

void frmSalud::cargarCboTratamiento(int tipo)
{
    if (tipo == ListasPreventiva) {
        basFunciones::CargarComboTratamientoDBFinca(*cboTratamientoDiagnostico);
        cboTratamientoDiagnostico->setListIndex(-1);
    } else if (tipo == ListasCurativa) {
        basFunciones::CargarComboGralDBFinca(*cboTratamientoDiagnostico, "ListaDiagnosticos", "Descripcion",
                                             "IDDiagnostico", "Descripcion", false, "1 = 1");
        cboTratamientoDiagnostico->setListIndex(-1);
        basFunciones::CargarComboTratamientoDBFinca(*cboTratamiento);
        cboTratamiento->setListIndex(-1);
    }
}

void frmSalud::tabSalud_Click()
{
    const bool esCurativa = curativa();
    m_titulo->setText(esCurativa ? "Tratamiento de salud curativa" : "Tratamiento de salud preventiva");
    m_lblTrat->setText(esCurativa ? QString::fromUtf8("Diagnóstico") : QStringLiteral("Tratamiento"));
    m_lblTratCurativa->setVisible(esCurativa);
    cboTratamiento->setVisible(esCurativa);
    txtDetalle->setVisible(esCurativa);
    m_lblDetalle->setVisible(esCurativa);
    cargarCboTratamiento(esCurativa ? ListasCurativa : ListasPreventiva);
}

void frmSalud::cboTratamientoDiagnostico_LostFocus()
{
    const QString texto = cboTratamientoDiagnostico->currentText();
    if (texto.isEmpty() || !m_bTextoCambiado)
        return;
    Trampa t("cboTratamientoDiagnostico_LostFocus", Objeto);
    t.paso(1, [&] {
        const bool esCurativa = curativa();
        auto rs = ConexionesAbiertas::ado().abrirRecordset(
            esCurativa ? "SELECT count(*) FROM ListaDiagnosticos WHERE upper(Descripcion) = upper(?)"
                       : "SELECT count(*) FROM ListaPreventiva WHERE upper(DescripcionTratamiento) = upper(?)",
            {texto});
        if (rs->valor(0).toLong() > 0) {
            basFunciones::fncSelLista(*cboTratamientoDiagnostico, texto);
            return;
        }
        if (!esCurativa) {
            CrearEventoInsumo(texto, *cboTratamientoDiagnostico, ListasPreventiva);
            return;
        }
        if (dialogs::MsgBox(QString::fromUtf8("¿Desea agregar el nuevo diagnóstico?"),
                            dialogs::vbYesNo | dialogs::vbInformation, "Nuevos Datos") != dialogs::vbYes)
            return;
        ConexionesAbiertas::ado().Execute("INSERT INTO ListaDiagnosticos (Descripcion) VALUES (?)", {texto});
        const int32_t tratamiento = cboTratamiento->ListIndex() >= 0 ? cboTratamiento->ItemData(cboTratamiento->ListIndex()) : 0;
        cargarCboTratamiento(ListasCurativa);
        basFunciones::fncSelListaById(*cboTratamiento, tratamiento);
        auto nuevo = ConexionesAbiertas::ado().abrirRecordset(
            "SELECT Descripcion FROM ListaDiagnosticos ORDER BY IDDiagnostico DESC LIMIT 1");
        basFunciones::fncSelLista(*cboTratamientoDiagnostico, nuevo->valor(0).toString());
    });
}

void frmSalud::cboTratamiento_LostFocus()
{
    if (cboTratamiento->ListIndex() < 0 && !cboTratamiento->currentText().isEmpty())
        CrearEventoInsumo(cboTratamiento->currentText(), *cboTratamiento, ListasCurativa);
}

int frmSalud::CrearEventoInsumo(const QString& descripcion, controls::ComboBox& combo, int tipo)
{
    // The curative tab's reload empties the diagnosis list too: the diagnosis chosen survives it.
    const int32_t diagnostico =
        tipo == ListasCurativa && cboTratamientoDiagnostico->ListIndex() >= 0
            ? cboTratamientoDiagnostico->ItemData(cboTratamientoDiagnostico->ListIndex())
            : 0;
    const int respuesta = basDatos::CrearEventoInsumoCombo(descripcion, combo, "ListaPreventiva", "IDPreventiva",
                                                           "DescripcionTratamiento");
    if (respuesta != dialogs::vbYes && respuesta != dialogs::vbNo)
        return respuesta;
    Trampa t("CrearEventoInsumo", Objeto);
    t.paso(1, [&] {
        cargarCboTratamiento(tipo);
        if (diagnostico != 0)
            basFunciones::fncSelListaById(*cboTratamientoDiagnostico, diagnostico);
        basFunciones::fncSelLista(combo, descripcion);
    });
    return respuesta;
}

QString frmSalud::ValidarCampos()
{
    QString lineas;
    Trampa t("ValidarCampos", Objeto);
    t.paso(1, [&] {
        if (dpFecha->date() > QDate::currentDate())
            lineas += QString::fromUtf8("- La fecha no debería ser superior a la fecha actual") + Fin;
        if (!curativa() && cboTratamientoDiagnostico->ListIndex() < 0)
            lineas += "- Debe seleccionar un tratamiento" + Fin;
        if (!TextoNumerico::esNumerico(txtValor->text())) {
            lineas += QString::fromUtf8("- El Valor del tratamiento debe ser numérico") + Fin;
            txtValor->clear();
        }
        if (curativa() && cboTratamiento->ListIndex() < 0)
            lineas += "- Debe seleccionar un tratamiento" + Fin;
        // Every row is charged to an account; without one nothing can be written.
        if (cboCuenta->ListIndex() < 0)
            lineas += "- Debe seleccionar una cuenta" + Fin;
        m_login->setUsuario(txtUsuario->text());
        m_login->setPassword(txtPassword->text());
        if (!m_login->LoguearUsuario() && !m_login->Aceptar())
            lineas += "- Debe autenticarse para poder ingresar el dato." + Fin;
        // The password is checked at every acceptance; it is not kept.
        m_login->setPassword(QString());
    });
    return lineas.isEmpty() ? QString() : "Hubo errores en los siguientes campos:" + Fin + Fin + lineas;
}

void frmSalud::cmdAceptar_Click()
{
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        dialogs::MsgBox(errores, dialogs::vbInformation, "Error en Datos");
        return;
    }
    TratamientoMultiple t;
    t.curativa = curativa();
    t.idLista = cboTratamientoDiagnostico->ListIndex() >= 0
                    ? cboTratamientoDiagnostico->ItemData(cboTratamientoDiagnostico->ListIndex())
                    : 0;
    t.idTratamiento = t.curativa ? cboTratamiento->ItemData(cboTratamiento->ListIndex()) : 0;
    t.fecha = dpFecha->date();
    t.cantidad = txtValor->text().trimmed().toDouble();
    t.cuenta = cboCuenta->ItemData(cboCuenta->ListIndex());
    t.detalle = t.curativa ? txtDetalle->text() : QString();
    t.usuario = m_login->Usuario();
    const std::vector<int32_t> animales = SeleccionAnimales::Seleccionados(m_lista);
    QStringList avisos;
    if (!SaludMultiple::Registrar(animales, t, avisos))
        return;  // undone: the window stays with its values
    for (const QString& aviso : avisos)
        basFunciones::MostrarMensajeError(false, 0, aviso);
    hide();
    GrillaDatos::mostrar(
        t.curativa ? "mnuDaSaludCur_Click" : "mnuDaSaludPrev_Click", [&] { return SaludMultiple::FilasDelDia(animales, t); },
        [&](grid::DataGrid& grilla) { SaludMultiple::DisponerGrilla(grilla, t.curativa); });
    accept();
}

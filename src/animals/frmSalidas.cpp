// The multiple exit dialog (see the header). What it records is in SalidasMultiples.
#include "animals/frmSalidas.h"

#include "animals/SalidasMultiples.h"
#include "common/basCombos.h"
#include "common/basDisenoVentanas.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "events/BotonesDialogo.h"
#include "events/DiaEvento.h"
#include "events/SeleccionAnimales.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmSalidas");

// The first entry whose text is the name, letter case ignored; none when no entry has it.
void seleccionar(controls::ComboBox& combo, const QString& nombre)
{
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i).compare(nombre, Qt::CaseInsensitive) == 0) {
            combo.setCurrentIndex(i);
            return;
        }
}

Variant elegido(const controls::ComboBox& combo)
{
    const int i = combo.ListIndex();
    return i >= 0 ? Variant(combo.ItemData(i)) : Variant::null();
}

} // namespace

frmSalidas::frmSalidas(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QString::fromUtf8("Salidas Múltiples"));
    lblTitulo = new QLabel(QStringLiteral("Salidas"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    cboMotivo = new controls::ComboBox(this);
    cboMotivo->setObjectName(QStringLiteral("cboMotivo"));
    cboDestino = new controls::ComboBox(this);
    cboDestino->setObjectName(QStringLiteral("cboDestino"));
    for (controls::ComboBox* c : {cboMotivo, cboDestino}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(180);
        c->installEventFilter(this);
    }
    dpFecha = new controls::DatePicker(this);
    dpFecha->setObjectName(QStringLiteral("dpFecha"));
    dpFecha->setFormat(QStringLiteral("dd/MMM/yyyy"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblTitulo);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Motivo"), cboMotivo);
    campos->addRow(QStringLiteral("Destino"), cboDestino);
    campos->addRow(QStringLiteral("Fecha"), dpFecha);
    capa->addLayout(campos);
    capa->addStretch();
    capa->addLayout(BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}}, &cmdAceptar));
    cmdCancelar = findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

frmSalidas* frmSalidas::mostrar(const controls::ListView* lista)
{
    static QPointer<frmSalidas> abierta;
    if (!abierta) {
        abierta = new frmSalidas;
        abierta->setAttribute(Qt::WA_DeleteOnClose);
        abierta->Form_Load();
    }
    abierta->setListaAnimales(lista);
    abierta->show();
    abierta->raise();
    return abierta;
}

void frmSalidas::Form_Load()
{
    basFunciones::CentrarFormulario(this);
    dpFecha->setDate(DiaEvento::hoy());
    CargarComboMotivo();
    CargarComboDestino();
}

void frmSalidas::CargarComboMotivo()
{
    basFunciones::CargarComboGral(*cboMotivo, "ListaMotivosSalida", "NombreMotivo", "IDMotivoSalida", "NombreMotivo", false,
                                  "1");
    cboMotivo->setCurrentIndex(cboMotivo->count() > 0 ? 0 : -1);
}

void frmSalidas::CargarComboDestino()
{
    basFunciones::CargarComboGral(*cboDestino, "ListaDestino", "Descripcion", "IDDestino", "Descripcion", false, "1");
    cboDestino->setCurrentIndex(cboDestino->count() > 0 ? 0 : -1);
}

void frmSalidas::validarNombre(controls::ComboBox& combo, const QString& tabla, const QString& campoId,
                               const QString& campoTexto, const QString& pregunta)
{
    Trampa t(&combo == cboMotivo ? QStringLiteral("cboMotivo_LostFocus") : QStringLiteral("cboDestino_LostFocus"), Objeto);
    const QString texto = combo.Text();
    if (texto.isEmpty())
        return;
    db::Conexion& c = *gConexionADO->conexion();
    Variant guardado;
    if (!t.paso(1, [&] {
            guardado = c.valorEscalar("SELECT " + campoTexto + " FROM " + tabla + " WHERE " + campoTexto + " = ? LIMIT 1",
                                      {texto});
        }))
        return;
    if (!guardado.sinValor()) {
        seleccionar(combo, guardado.toString());
        return;
    }
    if (dialogs::MsgBox(pregunta, dialogs::vbYesNo | dialogs::vbInformation, QStringLiteral("Nuevos Datos")) != dialogs::vbYes)
        return;
    if (!t.paso(2, [&] { c.ejecutar("INSERT INTO " + tabla + " (" + campoTexto + ") VALUES (?)", {texto}); }))
        return;
    if (&combo == cboMotivo)
        CargarComboMotivo();
    else
        CargarComboDestino();
    t.paso(3, [&] {
        const Variant nuevo = c.valorEscalar("SELECT " + campoTexto + " FROM " + tabla + " ORDER BY " + campoId + " DESC LIMIT 1");
        seleccionar(combo, nuevo.toString());
    });
}

void frmSalidas::cboMotivo_LostFocus()
{
    validarNombre(*cboMotivo, "ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo",
                  QString::fromUtf8("¿Desea agregar el nuevo motivo?"));
}

void frmSalidas::cboDestino_LostFocus()
{
    validarNombre(*cboDestino, "ListaDestino", "IDDestino", "Descripcion",
                  QString::fromUtf8("¿Desea agregar el nuevo destino?"));
}

void frmSalidas::cmdAceptar_Click()
{
    QStringList rechazos;
    SalidasMultiples::Registrar(SeleccionAnimales::Seleccionados(m_lista), elegido(*cboMotivo), elegido(*cboDestino),
                                dpFecha->date(), rechazos);
    // The animals the farm file would not let go are named, with the reason.
    if (!rechazos.isEmpty())
        dialogs::MsgBox(rechazos.join("\r\n"), dialogs::vbInformation);
    hide();
}

void frmSalidas::cmdCancelar_Click()
{
    close();
}

bool frmSalidas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The focus moving to another control of the dialog; not the dialog losing the focus to
    // another window, nor the combo box opening its own list.
    const auto razon = evento->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(evento)->reason() : Qt::OtherFocusReason;
    if (evento->type() == QEvent::FocusOut && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
        if (objeto == cboMotivo)
            cboMotivo_LostFocus();
        else if (objeto == cboDestino)
            cboDestino_LostFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

// The exit dialog (see the header). What it records, and how, is in RegistroSalida.
#include "animals/frmSalida.h"

#include "animals/CAnimal.h"
#include "animals/CSalidaAnimal.h"
#include "animals/RegistroSalida.h"
#include "animals/SalidaAnimalGrabado.h"
#include "common/BusquedaValores.h"
#include "common/IDocumentoPrincipal.h"
#include "common/basCombos.h"
#include "common/basControles.h"
#include "common/basDisenoVentanas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "events/SeleccionAnimales.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Propiedades.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString Objeto = QStringLiteral("frmSalida");

// The motives the dialog offers: the ones whose fields it knows.
const QStringList MotivosOfrecidos = {"Venta",    "Muerte",        "Muerto", "Robo", QString::fromUtf8("Donación"),
                                      "Donacion", "Transferencia", "Otro"};

constexpr int IzquierdaEtiqueta = 120;
// Wide enough a label column for the longest caption, "Guía de movilización".
constexpr int IzquierdaCampo = 2160;
constexpr int AnchoCampo = 2055;
constexpr int AnchoVentana = 4500;

} // namespace

template <typename T>
T* frmSalida::campo(const char* nombre, const char* etiqueta, int tabIndex, int alto)
{
    const QString nombreCampo = QString::fromLatin1(nombre);
    auto* c = controls::nombrado<T>(nombreCampo, this);
    auto* lbl = controls::etiqueta("lbl" + nombreCampo.mid(3), QString::fromUtf8(etiqueta), this);
    controls::setTag(c, lbl->objectName());
    controls::setTabIndex(c, tabIndex);
    controls::setLeft(lbl, IzquierdaEtiqueta);
    controls::setWidth(lbl, IzquierdaCampo - IzquierdaEtiqueta - 60);
    controls::setHeight(lbl, 315);
    controls::setLeft(c, IzquierdaCampo);
    controls::setWidth(c, AnchoCampo);
    controls::setHeight(c, alto);
    return c;
}

frmSalida::frmSalida(QWidget* padre) : QDialog(padre), m_salida(std::make_unique<CSalidaAnimal>())
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Salida de animales"));

    lblTitulo = new QLabel(QStringLiteral("FORMULARIO DE SALIDA DE ANIMALES"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    controls::setTop(lblTitulo, 120);
    controls::setHeight(lblTitulo, 360);

    txtNombreAnimal = campo<QLineEdit>("txtNombreAnimal", "Id. animal", 0);
    txtNombreAnimal->setReadOnly(true);
    cboMotivoSalida = campo<controls::ComboBox>("cboMotivoSalida", "Motivo salida", 1);
    dpFecha = campo<controls::DatePicker>("dpFecha", "Fecha", 2);
    txtGuiaMovilizacion = campo<QLineEdit>("txtGuiaMovilizacion", "Guía de movilización", 3);
    cboDestino = campo<controls::ComboBox>("cboDestino", "Cliente / Destino", 4);
    txtPeso = campo<QLineEdit>("txtPeso", "Peso", 5);
    txtValor = campo<QLineEdit>("txtValor", "Valor", 6);
    cboCausaMuerte = campo<controls::ComboBox>("cboCausaMuerte", "Causa de muerte", 7);
    txtActaDefuncion = campo<QLineEdit>("txtActaDefuncion", "Acta de defunción", 8);
    txtObservaciones = campo<QPlainTextEdit>("txtObservaciones", "Observaciones", 9, 615);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    controls::setTabIndex(cmdAceptar, 10);
    controls::setLeft(cmdAceptar, 480);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    controls::setTabIndex(cmdCancelar, 11);
    controls::setLeft(cmdCancelar, 2160);
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        controls::setWidth(b, 1455);
        controls::setHeight(b, 375);
        b->setAutoDefault(false);
    }
    setFixedWidth(twips::aPixeles(AnchoVentana));

    connect(cboMotivoSalida, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_configurando)
            cboMotivoSalida_Click();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::close);
}

frmSalida::~frmSalida() = default;

frmSalida* frmSalida::mostrar(frmSalida* f)
{
    f->Form_Load();
    IDocumentoPrincipal::mostrarEnPrincipal(f);
    return f;
}

frmSalida* frmSalida::mostrarUnAnimal(const QString& fecha, int idAnimal, const QString& motivo)
{
    auto* f = new frmSalida;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->oSalida().Fecha = fecha;
    f->oSalida().IDAnimal = idAnimal;
    f->oSalida().setMotivoSalida(motivo);
    f->iTipoSalida = 0;
    return mostrar(f);
}

frmSalida* frmSalida::alGrabarAnimal(const QString& fecha, int idAnimal, const QString& motivo)
{
    frmSalida* f = mostrarUnAnimal(fecha, idAnimal, motivo);
    gSalidaAnimalGrabado = {fecha, idAnimal, f->oSalida().IDMotivoSalida};
    return f;
}

frmSalida* frmSalida::mostrarSeleccionados(const controls::ListView* lista)
{
    auto* f = new frmSalida;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->iTipoSalida = 1;
    f->setListaAnimales(lista);
    return mostrar(f);
}

CSalidaAnimal& frmSalida::oSalida()
{
    if (!m_salida)
        m_salida = std::make_unique<CSalidaAnimal>();
    return *m_salida;
}

void frmSalida::Form_Load()
{
    basFunciones::CentrarFormulario(this);
    CargarAnimal();
    CargarListas();
    ConfigurarControlesMotivo();
    UbicarControles();
}

void frmSalida::CargarAnimal()
{
    m_animal = CAnimal::Predeterminado().BuscarAnimalCorto(oSalida().IDAnimal, false);
}

void frmSalida::CargarListas()
{
    m_configurando = true;
    QStringList marcas;
    db::Parametros nombres;
    for (const QString& m : MotivosOfrecidos) {
        marcas << "?";
        nombres.push_back(m);
    }
    basFunciones::CargarComboGralDBFinca(*cboMotivoSalida, "ListaMotivosSalida", "NombreMotivo", "IDMotivoSalida",
                                         "NombreMotivo", false, "NombreMotivo IN (" + marcas.join(", ") + ")", nombres);
    basFunciones::CargarComboGralDBFinca(*cboDestino, "ListaDestino", "Descripcion", "IDDestino", "Descripcion", false, "1");
    basFunciones::CargarComboGralDBFinca(*cboCausaMuerte, "ListaDiagnosticos", "Descripcion", "IDDiagnostico", "Descripcion",
                                         false, "1");
    for (controls::ComboBox* c : {cboMotivoSalida, cboDestino, cboCausaMuerte})
        c->setCurrentIndex(-1);
    m_configurando = false;
    if (oSalida().IDAnimal > 0) {
        const QDate dia = oSalida().dia();
        dpFecha->setDate(dia.isValid() ? dia : DiaEvento::hoy());
        // A motive the dialog does not offer leaves the list without a choice.
        basFunciones::fncSelListaById(*cboMotivoSalida, oSalida().IDMotivoSalida);
        txtNombreAnimal->setText(m_animal ? m_animal->NombreAnimal : QString());
    } else {
        dpFecha->setDate(DiaEvento::hoy());
    }
}

void frmSalida::QuitarMotivosMuerte()
{
    for (int i = cboMotivoSalida->count() - 1; i >= 0; --i)
        if (RegistroSalida::esMuerte(cboMotivoSalida->itemText(i)))
            cboMotivoSalida->removeItem(i);
}

void frmSalida::ConfigurarControlesMotivo()
{
    Trampa t(QStringLiteral("ConfigurarControlesMotivo"), Objeto);
    m_configurando = true;
    t.paso(1, [&] {
        basFunciones::VisualizarControles(this);
        auto ocultar = [](std::initializer_list<QWidget*> campos) {
            for (QWidget* c : campos)
                basFunciones::fnOcultarControlEtiqueta(c);
        };
        if (iTipoSalida == 1) {
            ocultar({txtNombreAnimal, txtActaDefuncion, cboCausaMuerte, txtPeso, txtValor});
            QuitarMotivosMuerte();
        }
        const QString motivo = oSalida().MotivoSalida().toUpper();
        if (motivo == QLatin1String("ROBO"))
            ocultar({txtGuiaMovilizacion, cboDestino, txtPeso, txtValor, cboCausaMuerte, txtActaDefuncion});
        else if (motivo == QString::fromUtf8("DONACIÓN") || motivo == QLatin1String("DONACION") ||
                 motivo == QLatin1String("TRANSFERENCIA"))
            ocultar({txtValor, cboCausaMuerte, txtActaDefuncion});
        else if (motivo == QLatin1String("VENTA"))
            ocultar({cboCausaMuerte, txtActaDefuncion});
        else if (RegistroSalida::esMuerte(motivo))
            ocultar({txtGuiaMovilizacion, cboDestino, txtPeso, txtValor});
    });
    m_configurando = false;
}

void frmSalida::UbicarControles()
{
    basFunciones::PosicionarControles(this, 9);
    controls::setWidth(lblTitulo, twips::desdePixeles(width()) - 240);
    controls::setLeft(lblTitulo, 120);
}

void frmSalida::cboMotivoSalida_Click()
{
    oSalida().setMotivoSalida(cboMotivoSalida->ListIndex() >= 0 ? cboMotivoSalida->currentText() : QString());
    ConfigurarControlesMotivo();
    UbicarControles();
}

DatosSalida frmSalida::datos() const
{
    DatosSalida d;
    d.idMotivo = static_cast<int32_t>(basFunciones::fncGetItemData(cboMotivoSalida));
    d.motivo = cboMotivoSalida->ListIndex() >= 0 ? cboMotivoSalida->currentText() : QString();
    d.fecha = dpFecha->date();
    d.guia = txtGuiaMovilizacion->text();
    d.idDestino = static_cast<int32_t>(basFunciones::fncGetItemData(cboDestino));
    d.peso = txtPeso->text().trimmed();
    d.valor = txtValor->text().trimmed();
    d.idCausa = static_cast<int32_t>(basFunciones::fncGetItemData(cboCausaMuerte));
    d.acta = txtActaDefuncion->text();
    d.observaciones = txtObservaciones->toPlainText();
    return d;
}

bool frmSalida::ValidarFormulario()
{
    const int id = m_animal ? static_cast<int>(m_animal->IDAnimal) : 0;
    sMensaje = RegistroSalida::ValidarFormulario(datos(), iTipoSalida == 0, id);
    return sMensaje.isEmpty();
}

void frmSalida::cmdAceptar_Click()
{
    if (!ValidarFormulario()) {
        dialogs::MsgBox(sMensaje, dialogs::vbOKOnly);
        return;
    }
    RealizarSalida();
}

bool frmSalida::RealizarSalida()
{
    sMensaje.clear();
    const bool hecho = iTipoSalida == 1 ? RealizarSalidaMultiple() : RealizarSalidaUnica();
    if (!hecho) {
        // The user corrects the fields and accepts again.
        dialogs::MsgBox(sMensaje, dialogs::vbCritical);
        return false;
    }
    // No other window is refreshed: each shows what it showed until it reads the file again.
    dialogs::MsgBox(sMensaje, dialogs::vbOKOnly);
    close();
    return true;
}

bool frmSalida::RealizarSalidaMultiple()
{
    return RegistroSalida::RealizarSalidaMultiple(datos(), SeleccionAnimales::Seleccionados(m_lista), sMensaje);
}

bool frmSalida::RealizarSalidaUnica()
{
    const int id = m_animal ? static_cast<int>(m_animal->IDAnimal) : 0;
    return RegistroSalida::RealizarSalidaUnica(datos(), id, m_animal ? m_animal->NombreAnimal : QString(), sMensaje);
}

void frmSalida::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    UbicarControles();
}

void frmSalida::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    controls::setWidth(lblTitulo, twips::desdePixeles(width()) - 240);
}

void frmSalida::closeEvent(QCloseEvent* evento)
{
    // The next opening starts with a new exit record.
    m_salida.reset();
    m_animal.reset();
    QDialog::closeEvent(evento);
}

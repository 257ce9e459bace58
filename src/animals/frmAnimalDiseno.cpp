// The animal window's controls and their layout: the selector and the buttons around the tab
// strip, the review panel and the breeder panel; the other panels belong to the parity and
// history wings of the window.
#include "animals/frmAnimal.h"

#include "animals/ControlesFicha.h"

#include "data/ModoCliente.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using namespace ControlesFicha;

controls::DatePicker* fecha(QWidget* padre, const QString& nombre)
{
    return control<controls::DatePicker>(padre, nombre);
}

// A row of a two-column form: the caption and the field (with a "..." button beside it).
QLabel* fila(QGridLayout* rejilla, const QString& titulo, QWidget* campo, QWidget* boton = nullptr)
{
    const int r = rejilla->rowCount();
    auto* etiqueta = new QLabel(titulo, campo->parentWidget());
    etiqueta->setObjectName(QStringLiteral("lbl") + campo->objectName().mid(3));
    rejilla->addWidget(etiqueta, r, 0);
    if (boton) {
        rejilla->addWidget(campo, r, 1);
        rejilla->addWidget(boton, r, 2);
    } else {
        rejilla->addWidget(campo, r, 1, 1, 2);
    }
    return etiqueta;
}

} // namespace

void frmAnimal::crearControles()
{
    cboIdentifica = lista(this, QStringLiteral("cboIdentifica"));
    cboIdentifica->setMinimumContentsLength(24);
    txtCategoria = caja(this, QStringLiteral("txtCategoria"), true);
    cmdAceptar = boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdCancelar = boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    cmdApply = boton(this, QStringLiteral("cmdApply"), QStringLiteral("Grabar"));
    tabHistoria = control<controls::TabStrip>(this, QStringLiteral("tabHistoria"));
    tabHistoria->setExpanding(false);
    paneles = control<QStackedWidget>(this, QStringLiteral("paneles"));

    for (int i = 1; i <= 7; ++i) {
        if (i == 1)
            picHistoria[i] = crearResena();
        else if (i == 2)
            picHistoria[i] = crearPanelMedidas();
        else if (i == 3)
            picHistoria[i] = crearPanelListas();
        else if (i == 5)
            picHistoria[i] = crearPanelParto();
        else if (i == 6)
            picHistoria[i] = crearPanelEdicion();
        else if (i == 7)
            picHistoria[i] = crearCriador();
        else
            picHistoria[i] = new QWidget;
        picHistoria[i]->setObjectName(QStringLiteral("picHistoria%1").arg(i));
        paneles->addWidget(picHistoria[i]);
    }

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Identificación"), this));
    arriba->addWidget(cboIdentifica, 1);
    arriba->addSpacing(16);
    arriba->addWidget(new QLabel(QStringLiteral("Categoría"), this));
    arriba->addWidget(txtCategoria);

    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdApply);
    abajo->addWidget(cmdAceptar);
    abajo->addWidget(cmdCancelar);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(tabHistoria);
    capa->addWidget(paneles, 1);
    capa->addLayout(abajo);
}

QWidget* frmAnimal::crearResena()
{
    auto* p = new QWidget;

    txtNumero = caja(p, QStringLiteral("txtNumero"));
    txtNombre = caja(p, QStringLiteral("txtNombre"));
    txtNombreBrandal = caja(p, QStringLiteral("txtNombreBrandal"));
    txtMicrochip = caja(p, QStringLiteral("txtMicrochip"));
    cmdCapturarMicrochip = boton(p, QStringLiteral("cmdCapturarMicrochip"), QStringLiteral("..."));
    txtPosicionTatuaje = caja(p, QStringLiteral("txtPosicionTatuaje"));
    dtpNacimiento = fecha(p, QStringLiteral("dtpNacimiento"));
    dtpIngresoGranja = fecha(p, QStringLiteral("dtpIngresoGranja"));
    dtpIngresoSistema = fecha(p, QStringLiteral("dtpIngresoSistema"));
    cboMotivoIngreso = lista(p, QStringLiteral("cboMotivoIngreso"));
    txtFechaSalida = caja(p, QStringLiteral("txtFechaSalida"));
    cboMotivoSalida = lista(p, QStringLiteral("cboMotivoSalida"), true);

    auto* izquierda = new QGridLayout;
    fila(izquierda, QStringLiteral("Número"), txtNumero);
    fila(izquierda, QStringLiteral("Nombre"), txtNombre);
    lblNombreBrandal = fila(izquierda, QStringLiteral("Nombre asociación"), txtNombreBrandal);
    fila(izquierda, QStringLiteral("Microchip"), txtMicrochip, cmdCapturarMicrochip);
    fila(izquierda, QStringLiteral("Posic.Tatuaje"), txtPosicionTatuaje);
    lblFechaNacimiento = fila(izquierda, QStringLiteral("Nacimiento"), dtpNacimiento);
    lblFechaNacimiento->setObjectName(QStringLiteral("lblFechaNacimiento"));
    fila(izquierda, QStringLiteral("Ingreso granja"), dtpIngresoGranja);
    fila(izquierda, QStringLiteral("Ingreso sistema"), dtpIngresoSistema);
    fila(izquierda, QStringLiteral("Motivo ingreso"), cboMotivoIngreso);
    fila(izquierda, QStringLiteral("Fecha salida"), txtFechaSalida);
    fila(izquierda, QStringLiteral("Motivo salida"), cboMotivoSalida);
    izquierda->setRowStretch(izquierda->rowCount(), 1);
    // The association's name is asked for where animals are registered with a breed society.
    lblNombreBrandal->setVisible(gModoNubrecia);
    txtNombreBrandal->setVisible(gModoNubrecia);

    cboMadre = lista(p, QStringLiteral("cboMadre"));
    cmdMadre = boton(p, QStringLiteral("cmdMadre"), QStringLiteral("..."));
    txtRazaMadre = caja(p, QStringLiteral("txtRazaMadre"), true);
    cboPadre = lista(p, QStringLiteral("cboPadre"));
    cmdPadre = boton(p, QStringLiteral("cmdPadre"), QStringLiteral("..."));
    txtRazaPadre = caja(p, QStringLiteral("txtRazaPadre"), true);
    txtRaza = caja(p, QStringLiteral("txtRaza"), true);
    cmdRaza = boton(p, QStringLiteral("cmdRaza"), QStringLiteral("..."));
    txtColor = caja(p, QStringLiteral("txtColor"));
    txtFamilia = caja(p, QStringLiteral("txtFamilia"));
    txtFechaDesteteAnimal = caja(p, QStringLiteral("txtFechaDesteteAnimal"));
    txtPuntaje = caja(p, QStringLiteral("txtPuntaje"));
    txtComentarios = caja(p, QStringLiteral("txtComentarios"));

    auto* centro = new QGridLayout;
    fila(centro, QStringLiteral("Madre"), cboMadre, cmdMadre);
    fila(centro, QStringLiteral("Raza madre"), txtRazaMadre);
    fila(centro, QStringLiteral("Padre"), cboPadre, cmdPadre);
    fila(centro, QStringLiteral("Raza padre"), txtRazaPadre);
    fila(centro, QStringLiteral("Raza"), txtRaza, cmdRaza);
    fila(centro, QStringLiteral("Color"), txtColor);
    fila(centro, QStringLiteral("Familia"), txtFamilia);
    fila(centro, QStringLiteral("Fecha destete"), txtFechaDesteteAnimal);
    fila(centro, QStringLiteral("Puntaje"), txtPuntaje);
    fila(centro, QStringLiteral("Obs."), txtComentarios);
    centro->setRowStretch(centro->rowCount(), 1);

    fraSexo = control<QGroupBox>(p, QStringLiteral("fraSexo"));
    fraSexo->setTitle(QStringLiteral("Sexo"));
    // Open only once the animal has a number.
    fraSexo->setEnabled(false);
    optSex[1] = control<QRadioButton>(fraSexo, QStringLiteral("optSex1"));
    optSex[1]->setText(QStringLiteral("Macho"));
    optSex[2] = control<QRadioButton>(fraSexo, QStringLiteral("optSex2"));
    optSex[2]->setText(QStringLiteral("Hembra"));
    chkPresente = control<QCheckBox>(fraSexo, QStringLiteral("chkPresente"));
    chkPresente->setText(QStringLiteral("Presente"));
    chkReprod = control<QCheckBox>(fraSexo, QStringLiteral("chkReprod"));
    chkReprod->setText(QStringLiteral("Reproductor"));
    chkCastrado = control<QCheckBox>(fraSexo, QStringLiteral("chkCastrado"));
    chkCastrado->setText(QStringLiteral("Castrado"));
    dtFechaCastrado = fecha(fraSexo, QStringLiteral("dtFechaCastrado"));
    chkPajilla = control<QCheckBox>(fraSexo, QStringLiteral("chkPajilla"));
    chkPajilla->setText(QStringLiteral("Semen"));
    lblParto = control<QLabel>(fraSexo, QStringLiteral("lblParto"));
    lblParto->setText(QStringLiteral("Número Parto"));
    txtNumeroParto = caja(fraSexo, QStringLiteral("txtNumeroParto"));
    txtNumeroParto->setMaximumWidth(txtNumeroParto->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    dtFechaParto = fecha(fraSexo, QStringLiteral("dtFechaParto"));

    auto* sexo = new QGridLayout(fraSexo);
    sexo->addWidget(optSex[1], 0, 0);
    sexo->addWidget(optSex[2], 0, 1);
    sexo->addWidget(chkPresente, 1, 0);
    sexo->addWidget(chkReprod, 1, 1);
    sexo->addWidget(chkPajilla, 2, 0);
    sexo->addWidget(chkCastrado, 3, 0);
    sexo->addWidget(dtFechaCastrado, 3, 1);
    sexo->addWidget(lblParto, 4, 0);
    auto* parto = new QHBoxLayout;
    parto->addWidget(txtNumeroParto);
    parto->addWidget(dtFechaParto, 1);
    sexo->addLayout(parto, 4, 1);

    frmEdad = control<QGroupBox>(p, QStringLiteral("frmEdad"));
    frmEdad->setTitle(QStringLiteral("Edad"));
    txtEdadAnios = caja(frmEdad, QStringLiteral("txtEdadAños"), true);
    txtEdadMeses = caja(frmEdad, QStringLiteral("txtEdadMeses"), true);
    for (QLineEdit* e : {txtEdadAnios, txtEdadMeses})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto* edad = new QHBoxLayout(frmEdad);
    edad->addWidget(txtEdadAnios);
    edad->addWidget(new QLabel(QStringLiteral("años"), frmEdad));
    edad->addWidget(txtEdadMeses);
    edad->addWidget(new QLabel(QStringLiteral("meses"), frmEdad));
    edad->addStretch(1);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraSexo);
    derecha->addWidget(frmEdad);
    derecha->addStretch(1);

    ComdHistoria = boton(p, QStringLiteral("ComdHistoria"), QStringLiteral("Historia"));
    cmdEpdAcc = boton(p, QStringLiteral("cmdEpdAcc"), QStringLiteral("EPD y ACC"));
    cmdTrazabilidad = boton(p, QStringLiteral("cmdTrazabilidad"), QStringLiteral("Trazabilidad"));
    cmdGrupos = boton(p, QStringLiteral("cmdGrupos"), QStringLiteral("Grupos"));
    cmdGenealogia = boton(p, QStringLiteral("cmdGenealogia"), QStringLiteral("Genealogía"));
    cmdValor = boton(p, QStringLiteral("cmdValor"), QStringLiteral("Valor"));
    cmdIdentifica = boton(p, QStringLiteral("cmdIdentifica"), QStringLiteral("Foto"));
    cmdEliminar = boton(p, QStringLiteral("cmdEliminar"), QStringLiteral("Borrar"));
    cmdFenotipo = boton(p, QStringLiteral("cmdFenotipo"), QStringLiteral("Fenotipo"));
    cmdHijos = boton(p, QStringLiteral("cmdHijos"), QStringLiteral("Hijos"));
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {ComdHistoria, cmdEpdAcc, cmdTrazabilidad, cmdGrupos, cmdGenealogia, cmdValor, cmdIdentifica,
                           cmdFenotipo, cmdHijos, cmdEliminar})
        botones->addWidget(b);
    botones->addStretch(1);

    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 3);
    columnas->addSpacing(12);
    columnas->addLayout(centro, 3);
    columnas->addSpacing(12);
    columnas->addLayout(derecha, 2);
    auto* capa = new QVBoxLayout(p);
    capa->addLayout(columnas, 1);
    capa->addLayout(botones);
    return p;
}

QWidget* frmAnimal::crearCriador()
{
    auto* p = new QWidget;
    txtCriador = caja(p, QStringLiteral("txtCriador"));
    txtFincaCriador = caja(p, QStringLiteral("txtFincaCriador"));
    cboPaisNacimiento = lista(p, QStringLiteral("cboPaisNacimiento"), true);
    cboDeptoNacimiento = lista(p, QStringLiteral("cboDeptoNacimiento"), true);
    cboCiudadNacimiento = lista(p, QStringLiteral("cboCiudadNacimiento"), true);
    txtNumeroSINIGA = caja(p, QStringLiteral("txtNumeroSINIGA"));
    txtCertificadoADN = caja(p, QStringLiteral("txtCertificadoADN"));
    txtTecnicoRegistrador = caja(p, QStringLiteral("txtTecnicoRegistrador"));

    auto* rejilla = new QGridLayout;
    fila(rejilla, QStringLiteral("Criador"), txtCriador);
    fila(rejilla, QStringLiteral("Granja"), txtFincaCriador);
    fila(rejilla, QStringLiteral("País"), cboPaisNacimiento);
    fila(rejilla, QStringLiteral("Estado (Depto)"), cboDeptoNacimiento);
    fila(rejilla, QStringLiteral("Localidad (Mpio)"), cboCiudadNacimiento);
    fila(rejilla, QStringLiteral("Número SINIGA Animal"), txtNumeroSINIGA);
    fila(rejilla, QStringLiteral("Certificado ADN Animal"), txtCertificadoADN);
    fila(rejilla, QStringLiteral("Técnico Registrador"), txtTecnicoRegistrador);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(rejilla->rowCount(), 1);
    auto* capa = new QHBoxLayout(p);
    capa->addLayout(rejilla, 2);
    capa->addStretch(1);
    return p;
}

void frmAnimal::agregarPestanasFijas()
{
    static const std::pair<const char*, const char*> Fijas[] = {
        {"Resena", "Reseña"},        {"DatosCriador", "Datos Criador"}, {"Localiza", "Localización"},
        {"Preventiva", "Preventiva"}, {"Curativa", "Curativa"},         {"AlturaSacro", "Altura al sacro"}};
    for (const auto& [clave, titulo] : Fijas)
        if (tabHistoria->indiceDeClave(QString::fromLatin1(clave)) < 0)
            tabHistoria->TabsAdd(QString::fromLatin1(clave), QString::fromUtf8(titulo));
}

#include "listings/rebano/frmFiltroLeche.h"

#include "common/basCombos.h"
#include "data/Trampa.h"
#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/rebano/FiltroLeche.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmFiltroLeche");

controls::DatePicker* fecha(const char* nombre, QWidget* padre)
{
    auto* d = new controls::DatePicker(padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setFormat(QStringLiteral("dd/MMM/yyyy"));
    return d;
}

QLineEdit* caja(const char* nombre, QWidget* padre)
{
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    return t;
}

} // namespace

frmFiltroLeche::frmFiltroLeche(QWidget* padre) : QDialog(padre)
{
    using controls::etiqueta;
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Filtro Listado Leche"));
    dpFechaInicio = fecha("dpFechaInicio", this);
    dpFechaFinal = fecha("dpFechaFinal", this);
    cboCliente = controls::nombrado<controls::ComboBox>(QStringLiteral("cboCliente"), this);
    lstBonificaciones = controls::nombrado<controls::ListBox>(QStringLiteral("lstBonificaciones"), this);
    lstBonificaciones->setCasillas(true);
    txtMayorQue = caja("txtMayorQue", this);
    txtMenorQue = caja("txtMenorQue", this);
    txtIgualA = caja("txtIgualA", this);
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* fechas = new QGroupBox(QStringLiteral("Fecha de Proyección"), this);
    auto* rejillaFechas = new QGridLayout(fechas);
    rejillaFechas->addWidget(etiqueta("lblInicio", QStringLiteral("Inicio del Intervalo"), this), 0, 0);
    rejillaFechas->addWidget(dpFechaInicio, 0, 1);
    rejillaFechas->addWidget(etiqueta("lblFinal", QStringLiteral("Final del Intervalo"), this), 1, 0);
    rejillaFechas->addWidget(dpFechaFinal, 1, 1);

    auto* cliente = new QHBoxLayout();
    cliente->addWidget(etiqueta("lblCliente", QStringLiteral("Cliente"), this));
    cliente->addWidget(cboCliente, 1);

    auto* criterios = new QGroupBox(QStringLiteral("Criterios Bonificaciones"), this);
    auto* rejillaCriterios = new QGridLayout(criterios);
    rejillaCriterios->addWidget(etiqueta("lblMayor", QStringLiteral("Mayor que"), this), 0, 0);
    rejillaCriterios->addWidget(txtMayorQue, 0, 1);
    rejillaCriterios->addWidget(etiqueta("lblMenor", QStringLiteral("Menor que"), this), 1, 0);
    rejillaCriterios->addWidget(txtMenorQue, 1, 1);
    rejillaCriterios->addWidget(etiqueta("lblIgual", QStringLiteral("Igual a"), this), 2, 0);
    rejillaCriterios->addWidget(txtIgualA, 2, 1);

    auto* izquierda = new QVBoxLayout();
    izquierda->addWidget(fechas);
    izquierda->addLayout(cliente);
    izquierda->addWidget(criterios);
    izquierda->addStretch(1);
    auto* derecha = new QVBoxLayout();
    derecha->addWidget(etiqueta("lblBonificaciones", QStringLiteral("Bonificaciones"), this));
    derecha->addWidget(lstBonificaciones, 1);

    auto* rejilla = new QGridLayout(this);
    rejilla->addLayout(izquierda, 0, 0);
    rejilla->addLayout(derecha, 0, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    rejilla->addLayout(botones, 1, 0, 1, 2);
    rejilla->setRowStretch(0, 1);
    resize(560, 360);

    connect(aceptar, &QPushButton::clicked, this, &frmFiltroLeche::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmFiltroLeche::cmdCancelar_Click);
}

void frmFiltroLeche::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada)
        IniciarObjetos(Fecha::hoy().date());
}

void frmFiltroLeche::IniciarObjetos(const QDate& hoy)
{
    m_cargada = true;
    Trampa t(QStringLiteral("IniciarObjetos"), Objeto);
    if (!t.paso(1, [&] {
            basFunciones::CargarComboGral(*cboCliente, QStringLiteral("ListaCompradores"), QStringLiteral("Descripcion"),
                                          QStringLiteral("IDComprador"), QStringLiteral("Descripcion"), false,
                                          QStringLiteral("1"));
            cboCliente->AddItem(QStringLiteral("(Seleccione)"), 0);
            cboCliente->setItemData(0, 0);
            cboCliente->setCurrentIndex(-1);
        }))
        return;
    if (!t.paso(2, [&] {
            dpFechaFinal->setValue(Variant(Fecha::crear(hoy)));
            dpFechaInicio->setValue(Variant(Fecha::crear(hoy.addDays(-365))));
        }))
        return;
    t.paso(3, [&] {
        Trampa carga(QStringLiteral("CargarListaBonificaciones"), Objeto);
        carga.paso(1, [&] {
            lstBonificaciones->Clear();
            for (const QString& b : filtroLeche::bonificaciones())
                lstBonificaciones->AddItem(b);
        });
    });
}

void frmFiltroLeche::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), Objeto);
    filtroLeche::Eleccion e;
    if (!t.paso(1, [&] {
            e.inicio = dpFechaInicio->Value().toDate().date();
            e.final = dpFechaFinal->Value().toDate().date();
            const int i = cboCliente->ListIndex();
            e.comprador = i > 0 ? cboCliente->ItemData(i) : 0;
            for (int b = 0; b < lstBonificaciones->ListCount(); ++b)
                if (lstBonificaciones->Selected(b))
                    e.bonificaciones << lstBonificaciones->List(b);
            e.mayorQue = txtMayorQue->text();
            e.menorQue = txtMenorQue->text();
            e.igualA = txtIgualA->text();
        }))
        return;
    QString errores;
    if (!t.paso(2, [&] { errores = filtroLeche::validar(e, Fecha::hoy().date()); }))
        return;
    if (!errores.isEmpty()) {
        dialogs::MsgBox("Hubo errores en los siguientes campos:" + errores, dialogs::vbOKOnly | dialogs::vbInformation,
                        QStringLiteral("Error en Datos"));
        return;
    }
    if (!t.paso(3, [] { basListados::GenerarTabla(44); }))
        return;
    // A failed insert that the user passes over leaves the listing without sales.
    if (!t.paso(4, [&] { filtroLeche::agregarVentas(e); }))
        return;
    if (!t.paso(5, [] { gPersonalizado().LlenarTotales(QString()); }))
        return;
    if (!t.paso(6, [] {
            if (frmListado* ventana = basListados::MostrarListado(44))
                ventana->activateWindow();
        }))
        return;
    accept();
}

void frmFiltroLeche::cmdCancelar_Click()
{
    reject();
}

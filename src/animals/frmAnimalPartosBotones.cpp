// What the parity panel of the animal window answers: the litter date selector, the offspring
// selector, the small arrows that open the lists, the buttons that hand fostering, weaning and
// body condition to the data-entry grid window, and the deletion of the parity on show.
#include "animals/frmAnimal.h"

#include "animals/ControlesParto.h"
#include "animals/EliminacionParto.h"
#include "animals/PanelParto.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "farm/VentanasVecinas.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
const QString Ventana = QStringLiteral("frmAnimal");
}

void frmAnimal::conectarPanelParto()
{
    ControlesParto& c = *m_parto;
    connect(c.cboCamada, qOverload<int>(&QComboBox::activated), this, &frmAnimal::cboCamada_Click);
    connect(c.cboCriaParto, qOverload<int>(&QComboBox::activated), this, &frmAnimal::cboCriaParto_Click);
    connect(c.cmdBorrar, &QPushButton::clicked, this, &frmAnimal::cmdBorrar_Click);
    connect(c.cmdCamadaAtetes, &QPushButton::clicked, this, &frmAnimal::cmdCamadaAtetes_Click);
    connect(c.cmdDestetes, &QPushButton::clicked, this, &frmAnimal::cmdDestetes_Click);
    connect(c.cmdCondicionesCorporales, &QPushButton::clicked, this, &frmAnimal::cmdCondicionesCorporales_Click);
    connect(c.cmdCriaGrafPeso, &QPushButton::clicked, this, &frmAnimal::cmdCriaGrafPeso_Click);
    connect(c.cmdGrafPeso, &QPushButton::clicked, this, &frmAnimal::cmdGrafPeso_Click);
    connect(c.cmdGrafCondicion, &QPushButton::clicked, this, &frmAnimal::cmdGrafCondicion_Click);
    connect(c.cmdGrafLeche, &QPushButton::clicked, this, &frmAnimal::cmdGrafLeche_Click);
    connect(c.cmdGrafDispersionLeche, &QPushButton::clicked, this, &frmAnimal::cmdGrafDispersionLeche_Click);
    connect(c.cmdGrafLecheActual, &QPushButton::clicked, this, &frmAnimal::cmdGrafLecheActual_Click);
    connect(c.cmdGrafPersistencia, &QPushButton::clicked, this, &frmAnimal::cmdGrafPersistencia_Click);
    connect(c.cmdGrafReproduccion, &QPushButton::clicked, this, &frmAnimal::cmdGrafReproduccion_Click);
    // Each arrow opens its list; the offspring's only while the offspring selector is shown.
    const std::pair<QToolButton*, controls::ComboBox*> Flechas[] = {
        {c.imgCboServicioParto, c.cboServicioParto}, {c.imgCboPalpacionParto, c.cboPalpacionParto}, {c.imgCboAbortos, c.cboAbortos},
        {c.imgCboPeso, c.cboPeso},                   {c.imgCboCondicion, c.cboCondicion},         {c.imgCboCriaPeso, c.cboCriaPeso},
        {c.imgCboCriaParto, c.cboCriaParto},         {c.imgCboLeche, c.cboLeche}};
    for (const auto& [flecha, lista] : Flechas)
        connect(flecha, &QToolButton::clicked, this, [lista] {
            if (lista->isHidden())
                return;
            lista->setFocus();
            lista->Desplegar();
        });
}

void frmAnimal::cboCamada_Click()
{
    ControlesParto& c = *m_parto;
    Trampa t(QStringLiteral("cboCamada_Click"), Ventana);
    t.paso(1, [&] {
        if (c.txtIDPartoCamada->text().isEmpty())
            return;
        CargarDatosCamada(c.txtIDPartoCamada->text().toInt(), PanelParto::LeerFecha(c.cboCamada->Text()));
    });
}

void frmAnimal::cboCriaParto_Click()
{
    ControlesParto& c = *m_parto;
    Trampa t(QStringLiteral("cboCriaParto_Click"), Ventana);
    t.paso(0, [&] {
        const int i = c.cboCriaParto->ListIndex();
        const db::Resultado r = ConexionesAbiertas::ado().conexion()->consultar(
            QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {i < 0 ? 0 : c.cboCriaParto->ItemData(i)});
        if (r.filas.empty())
            c.txtSexoParto->clear();
        else
            c.txtSexoParto->setText(!r.filas.front()[0].sinValor() && r.filas.front()[0].toBool() ? QStringLiteral("Hembra")
                                                                                                  : QStringLiteral("Macho"));
    });
}

void frmAnimal::cmdBorrar_Click()
{
    ControlesParto& c = *m_parto;
    if (dialogs::MsgBox(QStringLiteral("Al borrar este parto se borra toda la información asociada. Desea continuar ?."), dialogs::vbYesNo)
        != dialogs::vbYes)
        return;
    Trampa t(QStringLiteral("cmdBorrar_Click"), Ventana);
    EliminacionParto::Parto parto;
    if (!t.paso(2, [&] {
            parto.fecha = PanelParto::LeerFecha(c.txtFechaParto->text());
            parto.hembra = idSeleccionado();
            parto.parto = partoSeleccionado();
            parto.idCamada = c.txtIdCamada->text();
        }))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool borrado = EliminacionParto::Eliminar(parto);
    QApplication::restoreOverrideCursor();
    if (!borrado)
        return;
    t.paso(17, [&] {
        // The parity's tab goes; the one before it is shown, and the female is chosen again.
        const int indice = tabHistoria->SelectedIndex();
        {
            const QSignalBlocker bloqueo(tabHistoria);
            tabHistoria->TabsRemove(indice);
        }
        const int32_t numero = txtNumero->text().toInt();
        LeeIdentificaciones();
        seleccionarAnimal(numero);
        tabHistoria->setSelectedIndex(std::max(0, indice - 1));
    });
}

void frmAnimal::DimensionarFrmDatos(int arriba, int izquierda, int ancho, int alto)
{
    Trampa t(QStringLiteral("DimensionarFrmDatos"), Ventana);
    t.paso(1, [&] {
        VentanasVecinas::abrir(QStringLiteral("DimensionarFrmDatos"),
                               {{QStringLiteral("Top"), twips::desdePixeles(y()) + arriba},
                                {QStringLiteral("Left"), twips::desdePixeles(x()) + izquierda},
                                {QStringLiteral("Width"), ancho},
                                {QStringLiteral("Height"), alto}});
    });
}

void frmAnimal::abrirGrillaDatos(const QString& clave, const QString& titulo, const QString& ayuda, int arriba, int izquierda,
                                 int ancho, int alto)
{
    VentanasVecinas::abrir(QStringLiteral("frmDatos"),
                           {{QStringLiteral("clave"), clave}, {QStringLiteral("titulo"), titulo}, {QStringLiteral("ayuda"), ayuda}});
    DimensionarFrmDatos(arriba, izquierda, ancho, alto);
}

void frmAnimal::cmdCamadaAtetes_Click()
{
    abrirGrillaDatos(QStringLiteral("Atetes"), QStringLiteral("Atetes"), QString(), 1450, 500, 12000, 4000);
}

void frmAnimal::cmdDestetes_Click()
{
    abrirGrillaDatos(QStringLiteral("DesteteCamada"), QStringLiteral("Destetes"), QString(), 1450, 500, 10000, 4000);
}

void frmAnimal::cmdCondicionesCorporales_Click()
{
    abrirGrillaDatos(QStringLiteral("CondicionCorporal"), QStringLiteral("Condición corporal"), QStringLiteral("Condición corporal"), 5150,
                     4000, 6000, 4000);
}

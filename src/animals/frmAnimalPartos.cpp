// The parity panel of the animal window filled for one parity of the female shown: the
// farrowing header and its offspring, the lists of the parity's window and of her life, the
// lactation, the litter frame, the dry-off and the open days, in the order in which each reads
// what the one before it showed. What the panel shows is read by `PanelParto` and
// `CamadaPanel`; this wing only puts it into the controls.
#include "animals/frmAnimal.h"

#include "animals/CamadaPanel.h"
#include "animals/ControlesParto.h"
#include "animals/PanelParto.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// Fills a list with its lines and their numbers and selects the first line.
void llenar(controls::ComboBox* lista, const PanelParto::Lista& lineas)
{
    const QSignalBlocker bloqueo(lista);
    lista->Clear();
    for (const auto& l : lineas) {
        lista->AddItem(l.texto);
        lista->setItemData(lista->NewIndex(), l.dato);
    }
    lista->setListIndex(lineas.empty() ? -1 : 0);
}

// The hourglass while the panel loads, the default pointer afterwards whatever happened.
class Reloj {
public:
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
};

} // namespace

int frmAnimal::partoSeleccionado() const
{
    const QString clave = tabHistoria->SelectedKey();
    if (!clave.startsWith(QLatin1String("Parto")))
        return -1;
    bool ok = false;
    const int parto = clave.mid(5, 2).toInt(&ok);
    return ok ? parto : -1;
}

void frmAnimal::limpiarCriaYCamada()
{
    ControlesParto& c = *m_parto;
    for (controls::ComboBox* l : {c.cboCriaParto, c.cboCriaPeso, c.cboCrias})
        l->Clear();
    for (QLineEdit* e : {c.txtCriaParto, c.txtSexoParto, c.txtPesoNacimientoCria})
        e->clear();
    c.txtCriaParto->setProperty("Tag", QString());
}

void frmAnimal::CargarDatosParto(int parto)
{
    ControlesParto& c = *m_parto;
    Trampa t(QStringLiteral("CargarDatosParto"), Ventana);
    Reloj reloj;
    if (!t.paso(1, [&] {
            if (cmdApply->text() == QLatin1String("C&errar"))
                cmdApply->setText(QStringLiteral("Aplicar"));
            c.txtFechaPartoAnterior->clear();
        }))
        return;
    const int32_t id = idSeleccionado();
    const QDate nacimiento = dtpNacimiento->date();

    // The farrowing, its window and its offspring.
    const PanelParto::Cabecera cab = PanelParto::LeerCabecera(t, id, parto, nacimiento);
    if (!t.paso(8, [&] {
            c.fraDatosParto->setVisible(cab.conMarcos);
            c.fraLeche->setVisible(cab.conMarcos);
            limpiarCriaYCamada();
            // Without a dated farrowing the boxes of the farrowing are left empty: a deletion
            // or a chart must never take the date of a parity shown before.
            c.txtFechaParto->setText(cab.fechaParto);
            c.txtTipoParto->setText(cab.tipoParto);
            c.txtFechaPartoAnterior->setText(cab.fechaAnterior);
            c.LabelPartoAnterior->setText(cab.tituloAnterior);
            c.txtInterparto->setText(cab.interparto);
            c.txtCriaParto->setText(cab.cria);
            c.txtCriaParto->setProperty("Tag", cab.idCria ? QString::number(cab.idCria) : QString());
            c.txtSexoParto->setText(cab.sexoCria);
            c.txtPesoNacimientoCria->setText(cab.pesoCria);
            llenar(c.cboCriaPeso, cab.pesosCria);
            llenar(c.cboCrias, cab.crias);
            c.cboCriaParto->setVisible(!cab.criasParto.empty());
            c.txtCriaParto->setVisible(cab.criasParto.empty());
            llenar(c.cboCriaParto, cab.criasParto);
            // Parity 0 is the row every female carries: it is never deleted.
            c.cmdBorrar->setEnabled(cab.borrable && parto >= 1);
        }))
        return;
    if (t.salio())
        return;

    // The lists.
    const PanelParto::Ventana& v = cab.ventana;
    llenar(c.cboServicioParto, PanelParto::Servicios(t, id, v));
    if (t.salio())
        return;
    const PanelParto::Palpaciones palpaciones = PanelParto::ListaPalpaciones(t, id, v);
    if (t.salio())
        return;
    llenar(c.cboPalpacionParto, palpaciones.lineas);
    c.txtFechaEsperada->setText(palpaciones.fechaEsperada);
    c.txtPalpServ->setText(palpaciones.palpServ);
    llenar(c.cboAbortos, PanelParto::Abortos(t, id));
    t.setPaso(93);
    llenar(c.cboPeso, PanelParto::Pesajes(t, id, QStringLiteral("No hay pesajes registrados para esta cerda")));
    llenar(c.cboCondicion, PanelParto::Condiciones(t, id));
    if (t.salio())
        return;
    PanelParto::Lactancia lactancia = PanelParto::LeerLactancia(t, id, v);
    if (t.salio())
        return;

    // The litter, then the dry-off and the open days.
    t.setPaso(118);
    if (!t.paso([&] { CargarDatosCamada(parto, QDate()); }))
        return;
    PanelParto::LeerSecado(t, id, v, lactancia);
    if (t.salio())
        return;
    llenar(c.cboLeche, lactancia.controles);
    c.txtOrdeno->setText(lactancia.primerOrdeno);
    c.txtSecado->setText(lactancia.secado);
    c.txtDuracion->setText(lactancia.duracion);
    c.txtLitros->setText(lactancia.litros);
    c.txtPromedio->setText(lactancia.promedio);
    c.txtProduccion305Dias->setText(lactancia.produccion305);
    c.txtPromedio305Dias->setText(lactancia.promedio305);
    for (QLineEdit* e : {c.txtOrdeno, c.txtLitros, c.txtPromedio, c.txtDuracion})
        e->setEnabled(false);
    // Two boxes mark what the lactation reached: the cut at day 305 and a dry-off.
    c.txtProduccion305Dias->setEnabled(lactancia.corte305);
    c.txtSecado->setEnabled(lactancia.conSecado);
    if (const auto dias = PanelParto::DiasAbiertos(t, id, parto, v, nacimiento, palpaciones.esperada))
        c.txtDiasAbiertos->setText(*dias);
}

void frmAnimal::CargarDatosCamada(int parto, const QDate& fecha)
{
    ControlesParto& c = *m_parto;
    Trampa t(QStringLiteral("CargarDatosCamada"), Ventana);
    QLineEdit* const Cajas[] = {c.txtIdCamada,    c.txtIDPartoCamada, c.txtNacidos,     c.txtMomias,       c.txtMortinatos,
                                c.txtNacidosVivos, c.txtPesoAlNacer,  c.txtAtetesMas,   c.txtAtetesMenos,  c.txtDestetos,
                                c.txtPesoDestete,  c.txtFechaDestete, c.txtEdadDestete, c.txtMuertos,      c.txtPesoAj21Dias,
                                c.txtRazaCamada};
    if (!t.paso(1, [&] {
            for (QLineEdit* e : Cajas)
                e->clear();
        }))
        return;
    const CamadaPanel::Datos d = CamadaPanel::Cargar(t, idSeleccionado(), parto, fecha);
    if (d.conLista) {
        // Without a chosen date: every litter of the parity in the selector, which replaces the
        // date box when there are two or more.
        llenar(c.cboCamada, d.fechas);
        c.cboCamada->setVisible(d.variasCamadas);
        c.txtFechaCamada->setVisible(!d.variasCamadas);
        c.txtFechaCamada->clear();
    }
    if (!d.conCamada)
        return;
    c.txtFechaCamada->setText(d.fecha);
    if (d.conLista) {
        const QSignalBlocker bloqueo(c.cboCamada);
        c.cboCamada->setListIndex(0);
    }
    c.txtIdCamada->setText(d.idCamada);
    c.txtIDPartoCamada->setText(d.idParto);
    c.txtNacidos->setText(d.nacidos);
    c.txtMomias->setText(d.momias);
    c.txtMortinatos->setText(d.mortinatos);
    c.txtNacidosVivos->setText(d.nacidosVivos);
    c.txtPesoAlNacer->setText(d.pesoAlNacer);
    c.txtRazaCamada->setText(d.raza);
    c.txtAtetesMas->setText(d.atetesMas);
    c.txtAtetesMenos->setText(d.atetesMenos);
    c.txtMuertos->setText(d.muertos);
    c.txtDestetos->setText(d.destetos);
    c.txtPesoDestete->setText(d.pesoDestete);
    c.txtFechaDestete->setText(d.fechaDestete);
    c.txtEdadDestete->setText(d.edadDestete);
    c.txtPesoAj21Dias->setText(d.pesoAjustado);
}

QString frmAnimal::CargarDatosRazaCamada(int32_t idCamada)
{
    return CamadaPanel::TextoRaza(idCamada);
}

// The controls of the animal window's parity panel (`picHistoria(5)`): its five frames, their
// lists with the fixed headings over them, the boxes and the buttons. Only the wings of the
// window that fill or read the panel include this header.
#pragma once

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace controls {
class ComboBox;
}

struct ControlesParto {
    // The farrowing.
    QGroupBox* fraDatosParto;
    QLineEdit* txtFechaParto;
    QLabel* LabelPartoAnterior;
    QLineEdit* txtFechaPartoAnterior;
    QLineEdit* txtInterparto;
    QLineEdit* txtTipoParto;

    // The litter frame "Camada": the offspring of the farrowing and the litter.
    QGroupBox* Frame3;
    QLabel* lblCria;
    QLineEdit* txtCriaParto;
    controls::ComboBox* cboCriaParto;
    QToolButton* imgCboCriaParto;
    QLineEdit* txtSexoParto;
    QLineEdit* txtPesoNacimientoCria;
    controls::ComboBox* cboCriaPeso;
    QToolButton* imgCboCriaPeso;
    QLabel* lblCrias;
    controls::ComboBox* cboCrias;
    QLineEdit* txtFechaCamada;
    controls::ComboBox* cboCamada;
    QLineEdit* txtIdCamada;
    QLineEdit* txtIDPartoCamada;
    QLineEdit* txtNacidos;
    QLineEdit* txtNacidosVivos;
    QLineEdit* txtMomias;
    QLineEdit* txtMortinatos;
    QLineEdit* txtPesoAlNacer;
    QLineEdit* txtRazaCamada;
    QLineEdit* txtAtetesMas;
    QLineEdit* txtAtetesMenos;
    QLineEdit* txtMuertos;
    QLineEdit* txtDestetos;
    QLineEdit* txtPesoDestete;
    QLineEdit* txtFechaDestete;
    QLineEdit* txtEdadDestete;
    QLineEdit* txtPesoAj21Dias;
    QPushButton* cmdCriaGrafPeso;
    QPushButton* cmdDestetes;
    QPushButton* cmdMuertos;
    QPushButton* cmdCamadaAtetes;

    // "Reproducción": services, pregnancy checks, abortions.
    QGroupBox* Frame1;
    controls::ComboBox* cboServicioParto;
    QToolButton* imgCboServicioParto;
    controls::ComboBox* cboPalpacionParto;
    QToolButton* imgCboPalpacionParto;
    QLineEdit* txtFechaEsperada;
    QLineEdit* txtPalpServ;
    QLineEdit* txtDiasAbiertos;
    controls::ComboBox* cboAbortos;
    QToolButton* imgCboAbortos;
    QPushButton* cmdServicios;
    QPushButton* cmdPalpaciones;
    QPushButton* cmdPartos;
    QPushButton* cmdGrafReproduccion;

    // "Pesajes y condiciones corporales".
    QGroupBox* Frame2;
    controls::ComboBox* cboPeso;
    QToolButton* imgCboPeso;
    controls::ComboBox* cboCondicion;
    QToolButton* imgCboCondicion;
    QPushButton* cmdPesajes;
    QPushButton* cmdCondicionesCorporales;
    QPushButton* cmdGrafPeso;
    QPushButton* cmdGrafCondicion;

    // The milk recording of the lactation.
    QGroupBox* fraLeche;
    controls::ComboBox* cboLeche;
    QToolButton* imgCboLeche;
    QLineEdit* txtOrdeno;
    QLineEdit* txtSecado;
    QLineEdit* txtDuracion;
    QLineEdit* txtLitros;
    QLineEdit* txtPromedio;
    QLineEdit* txtProduccion305Dias;
    QLineEdit* txtPromedio305Dias;
    QPushButton* cmdGrafLeche;
    QPushButton* cmdGrafDispersionLeche;
    QPushButton* cmdGrafPersistencia;
    QPushButton* cmdGrafLecheActual;

    QPushButton* cmdBorrar;
};

// The layout of the animal window's parity panel: the farrowing frame across the top, the
// reproduction frame beside the litter frame, the weighings frame beside the milk frame, and the
// button that deletes the parity. The event lists are drop-down lists of lines whose columns are
// lined up with blanks under fixed headings, so they use a font of fixed width.
#include "animals/frmAnimal.h"

#include "animals/ControlesFicha.h"
#include "animals/ControlesParto.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace ControlesFicha;

QGroupBox* marco(QWidget* padre, const QString& nombre, const QString& titulo)
{
    auto* m = control<QGroupBox>(padre, nombre);
    m->setTitle(titulo);
    return m;
}

// An event list with the small arrow beside it that opens it.
controls::ComboBox* listaEventos(QWidget* padre, const QString& nombre, QToolButton*& imagen)
{
    auto* c = lista(padre, nombre);
    c->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    c->setMinimumContentsLength(24);
    imagen = control<QToolButton>(padre, QStringLiteral("img") + nombre.left(1).toUpper() + nombre.mid(1));
    imagen->setArrowType(Qt::DownArrow);
    imagen->setAutoRaise(true);
    return c;
}

// The headings over a list, spread as its columns are.
QHBoxLayout* encabezados(std::initializer_list<std::pair<QLabel*, int>> etiquetas)
{
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    for (const auto& [e, estirar] : etiquetas)
        fila->addWidget(e, estirar);
    return fila;
}

QHBoxLayout* conImagen(QWidget* lista, QWidget* imagen)
{
    auto* fila = new QHBoxLayout;
    fila->setSpacing(2);
    fila->addWidget(lista, 1);
    fila->addWidget(imagen);
    return fila;
}

QHBoxLayout* botones(std::initializer_list<QWidget*> b)
{
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (QWidget* w : b)
        fila->addWidget(w);
    return fila;
}

// A box of a few characters.
QLineEdit* corta(QWidget* padre, const QString& nombre, int caracteres = 8)
{
    auto* c = caja(padre, nombre, true);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 12);
    return c;
}

} // namespace

QWidget* frmAnimal::crearPanelParto()
{
    auto* p = new QWidget;
    m_parto = std::make_unique<ControlesParto>();
    ControlesParto& c = *m_parto;

    // The farrowing.
    c.fraDatosParto = marco(p, QStringLiteral("fraDatosParto"), QString());
    c.txtFechaParto = corta(c.fraDatosParto, QStringLiteral("txtFechaParto"), 11);
    c.LabelPartoAnterior = etiqueta(c.fraDatosParto, QStringLiteral("LabelPartoAnterior"), QStringLiteral("Fecha parto anterior"));
    c.LabelPartoAnterior->setMinimumWidth(c.LabelPartoAnterior->fontMetrics().horizontalAdvance(QStringLiteral("Edad al primer parto")));
    c.txtFechaPartoAnterior = corta(c.fraDatosParto, QStringLiteral("txtFechaPartoAnterior"), 11);
    c.txtInterparto = corta(c.fraDatosParto, QStringLiteral("txtInterparto"), 5);
    c.txtTipoParto = corta(c.fraDatosParto, QStringLiteral("txtTipoParto"), 14);
    auto* parto = new QHBoxLayout(c.fraDatosParto);
    parto->addWidget(etiqueta(c.fraDatosParto, QStringLiteral("Label14"), QStringLiteral("Fecha parto")));
    parto->addWidget(c.txtFechaParto, 2);
    parto->addSpacing(8);
    parto->addWidget(c.LabelPartoAnterior);
    parto->addWidget(c.txtFechaPartoAnterior, 2);
    parto->addSpacing(8);
    parto->addWidget(etiqueta(c.fraDatosParto, QStringLiteral("Label4"), QStringLiteral("Interparto")));
    parto->addWidget(c.txtInterparto, 1);
    parto->addSpacing(8);
    parto->addWidget(etiqueta(c.fraDatosParto, QStringLiteral("Label64"), QStringLiteral("Tipo Parto")));
    parto->addWidget(c.txtTipoParto, 3);

    // Reproduction.
    c.Frame1 = marco(p, QStringLiteral("Frame1"), QStringLiteral("Reproducción"));
    QWidget* f1 = c.Frame1;
    c.cboServicioParto = listaEventos(f1, QStringLiteral("cboServicioParto"), c.imgCboServicioParto);
    c.cboPalpacionParto = listaEventos(f1, QStringLiteral("cboPalpacionParto"), c.imgCboPalpacionParto);
    c.cboAbortos = listaEventos(f1, QStringLiteral("cboAbortos"), c.imgCboAbortos);
    c.txtFechaEsperada = corta(f1, QStringLiteral("txtFechaEsperada"), 11);
    c.txtPalpServ = corta(f1, QStringLiteral("txtPalpServ"), 9);
    c.txtDiasAbiertos = corta(f1, QStringLiteral("txtDiasAbiertos"), 5);
    c.cmdServicios = boton(f1, QStringLiteral("cmdServicios"), QStringLiteral("..."));
    c.cmdPalpaciones = boton(f1, QStringLiteral("cmdPalpaciones"), QStringLiteral("..."));
    c.cmdPartos = boton(f1, QStringLiteral("cmdPartos"), QStringLiteral("..."));
    c.cmdGrafReproduccion = boton(f1, QStringLiteral("cmdGrafReproduccion"), QStringLiteral("Graf. Rep."));
    auto* reproduccion = new QVBoxLayout(f1);
    reproduccion->setSpacing(2);
    reproduccion->addLayout(encabezados({{etiqueta(f1, QStringLiteral("lblServicios"), QStringLiteral("Servicios")), 2},
                                         {etiqueta(f1, QStringLiteral("lblSemental"), QStringLiteral("Semental")), 2},
                                         {etiqueta(f1, QStringLiteral("lblRaza"), QStringLiteral("Raza")), 3},
                                         {etiqueta(f1, QStringLiteral("lblResponsable"), QStringLiteral("Responsable")), 2}}));
    reproduccion->addLayout(conImagen(c.cboServicioParto, c.imgCboServicioParto));
    reproduccion->addLayout(encabezados({{etiqueta(f1, QStringLiteral("lblControlRep"), QStringLiteral("Control Reproductivo")), 3},
                                         {etiqueta(f1, QStringLiteral("lblDiasGes"), QStringLiteral("Días gest.")), 1},
                                         {etiqueta(f1, QStringLiteral("lblEstatus"), QStringLiteral("Estatus")), 2},
                                         {etiqueta(f1, QStringLiteral("lblTratamiento"), QStringLiteral("Tratamiento")), 2}}));
    reproduccion->addLayout(conImagen(c.cboPalpacionParto, c.imgCboPalpacionParto));
    auto* esperado = new QHBoxLayout;
    esperado->addWidget(etiqueta(f1, QStringLiteral("Label29"), QStringLiteral("Parto esperado:")));
    esperado->addWidget(c.txtFechaEsperada, 2);
    esperado->addWidget(etiqueta(f1, QStringLiteral("Label30"), QStringLiteral("Serv/Control")));
    esperado->addWidget(c.txtPalpServ, 2);
    reproduccion->addLayout(esperado);
    auto* abiertos = new QHBoxLayout;
    abiertos->addWidget(etiqueta(f1, QStringLiteral("Label18"), QStringLiteral("Días Abiertos")));
    abiertos->addWidget(c.txtDiasAbiertos);
    abiertos->addStretch(1);
    reproduccion->addLayout(abiertos);
    reproduccion->addLayout(encabezados({{etiqueta(f1, QStringLiteral("lblAbortos"), QStringLiteral("Abortos")), 1},
                                         {etiqueta(f1, QStringLiteral("lblObservaciones"), QStringLiteral("Observaciones")), 3}}));
    reproduccion->addLayout(conImagen(c.cboAbortos, c.imgCboAbortos));
    reproduccion->addLayout(botones({c.cmdServicios, c.cmdPalpaciones, c.cmdPartos, c.cmdGrafReproduccion}));

    // Weighings and body condition.
    c.Frame2 = marco(p, QStringLiteral("Frame2"), QStringLiteral("Pesajes y condiciones corporales"));
    QWidget* f2 = c.Frame2;
    c.cboPeso = listaEventos(f2, QStringLiteral("cboPeso"), c.imgCboPeso);
    c.cboCondicion = listaEventos(f2, QStringLiteral("cboCondicion"), c.imgCboCondicion);
    c.cmdPesajes = boton(f2, QStringLiteral("cmdPesajes"), QStringLiteral("..."));
    c.cmdCondicionesCorporales = boton(f2, QStringLiteral("cmdCondicionesCorporales"), QStringLiteral("..."));
    c.cmdGrafPeso = boton(f2, QStringLiteral("cmdGrafPeso"), QStringLiteral("Graf. Peso"));
    c.cmdGrafCondicion = boton(f2, QStringLiteral("cmdGrafCondicion"), QStringLiteral("Graf. C.C."));
    auto* pesos = new QVBoxLayout(f2);
    pesos->setSpacing(2);
    pesos->addLayout(encabezados({{etiqueta(f2, QStringLiteral("lblFechaPeso"), QStringLiteral("Fecha")), 2},
                                  {etiqueta(f2, QStringLiteral("lblPeso"), QStringLiteral("Peso")), 2},
                                  {etiqueta(f2, QStringLiteral("lblGananciaDia"), QStringLiteral("Gan. diaria")), 2}}));
    pesos->addLayout(conImagen(c.cboPeso, c.imgCboPeso));
    pesos->addLayout(encabezados({{etiqueta(f2, QStringLiteral("lblFechaAborto"), QStringLiteral("Fecha")), 1},
                                  {etiqueta(f2, QStringLiteral("lblCondicionCorp"), QStringLiteral("Condición corporal")), 2}}));
    pesos->addLayout(conImagen(c.cboCondicion, c.imgCboCondicion));
    pesos->addStretch(1);
    pesos->addLayout(botones({c.cmdPesajes, c.cmdCondicionesCorporales, c.cmdGrafPeso, c.cmdGrafCondicion}));

    // The litter.
    c.Frame3 = marco(p, QStringLiteral("Frame3"), QStringLiteral("Camada"));
    QWidget* f3 = c.Frame3;
    c.lblCria = etiqueta(f3, QStringLiteral("lblCria"), QStringLiteral("Identificación"));
    c.txtCriaParto = caja(f3, QStringLiteral("txtCriaParto"), true);
    c.cboCriaParto = lista(f3, QStringLiteral("cboCriaParto"));
    c.imgCboCriaParto = control<QToolButton>(f3, QStringLiteral("imgCboCriaParto"));
    c.imgCboCriaParto->setArrowType(Qt::DownArrow);
    c.imgCboCriaParto->setAutoRaise(true);
    c.txtSexoParto = corta(f3, QStringLiteral("txtSexoParto"));
    c.txtPesoNacimientoCria = corta(f3, QStringLiteral("txtPesoNacimientoCria"), 6);
    c.cboCriaPeso = listaEventos(f3, QStringLiteral("cboCriaPeso"), c.imgCboCriaPeso);
    c.cboCriaPeso->setMinimumContentsLength(16);
    c.cboCrias = lista(f3, QStringLiteral("cboCrias"));
    c.txtFechaCamada = corta(f3, QStringLiteral("txtFechaCamada"), 11);
    c.cboCamada = lista(f3, QStringLiteral("cboCamada"));
    c.cboCamada->setMinimumContentsLength(11);
    c.txtIdCamada = corta(f3, QStringLiteral("txtIdCamada"), 6);
    c.txtIDPartoCamada = caja(f3, QStringLiteral("txtIDPartoCamada"), true);
    c.txtIDPartoCamada->hide();
    c.txtNacidos = corta(f3, QStringLiteral("txtNacidos"), 4);
    c.txtNacidosVivos = corta(f3, QStringLiteral("txtNacidosVivos"), 4);
    c.txtMomias = corta(f3, QStringLiteral("txtMomias"), 4);
    c.txtMortinatos = corta(f3, QStringLiteral("txtMortinatos"), 4);
    c.txtPesoAlNacer = corta(f3, QStringLiteral("txtPesoAlNacer"), 6);
    c.txtRazaCamada = caja(f3, QStringLiteral("txtRazaCamada"), true);
    c.txtAtetesMas = corta(f3, QStringLiteral("txtAtetesMas"), 4);
    c.txtAtetesMenos = corta(f3, QStringLiteral("txtAtetesMenos"), 4);
    c.txtMuertos = corta(f3, QStringLiteral("txtMuertos"), 4);
    c.txtDestetos = corta(f3, QStringLiteral("txtDestetos"), 4);
    c.txtPesoDestete = corta(f3, QStringLiteral("txtPesoDestete"), 6);
    c.txtFechaDestete = corta(f3, QStringLiteral("txtFechaDestete"), 10);
    c.txtEdadDestete = corta(f3, QStringLiteral("txtEdadDestete"), 4);
    c.txtPesoAj21Dias = corta(f3, QStringLiteral("txtPesoAj21Dias"), 6);
    c.cmdCriaGrafPeso = boton(f3, QStringLiteral("cmdCriaGrafPeso"), QStringLiteral("Graf. Peso"));
    c.cmdDestetes = boton(f3, QStringLiteral("cmdDestetes"), QStringLiteral("..."));
    c.cmdMuertos = boton(f3, QStringLiteral("cmdMuertos"), QStringLiteral("..."));
    c.cmdCamadaAtetes = boton(f3, QStringLiteral("cmdCamadaAtetes"), QStringLiteral("..."));

    auto* camada = new QGridLayout(f3);
    camada->setVerticalSpacing(3);
    // The offspring: its name box, or the selector over it when the farrowing named two.
    auto* cria = new QHBoxLayout;
    cria->setSpacing(2);
    cria->addWidget(c.txtCriaParto, 1);
    cria->addWidget(c.cboCriaParto, 1);
    cria->addWidget(c.imgCboCriaParto);
    c.cboCriaParto->hide();
    camada->addWidget(c.lblCria, 0, 0);
    camada->addLayout(cria, 0, 1);
    camada->addWidget(etiqueta(f3, QStringLiteral("Label16"), QStringLiteral("Sexo")), 0, 2);
    camada->addWidget(c.txtSexoParto, 0, 3);
    camada->addWidget(etiqueta(f3, QStringLiteral("Label68"), QStringLiteral("Peso al Nacer")), 0, 4);
    camada->addWidget(c.txtPesoNacimientoCria, 0, 5);
    camada->addLayout(encabezados({{etiqueta(f3, QStringLiteral("Label67"), QStringLiteral("Fecha")), 2},
                                   {etiqueta(f3, QStringLiteral("Label66"), QStringLiteral("Peso")), 2},
                                   {etiqueta(f3, QStringLiteral("Label65"), QStringLiteral("Gan. diaria")), 2}}),
                      1, 1, 1, 3);
    camada->addLayout(conImagen(c.cboCriaPeso, c.imgCboCriaPeso), 2, 1, 1, 3);
    c.lblCrias = etiqueta(f3, QStringLiteral("lblCrias"), QStringLiteral("Crías"));
    camada->addWidget(c.lblCrias, 2, 4);
    camada->addWidget(c.cboCrias, 2, 5);
    auto* fecha = new QHBoxLayout;
    fecha->setSpacing(0);
    fecha->addWidget(c.txtFechaCamada);
    fecha->addWidget(c.cboCamada);
    c.cboCamada->hide();
    // The litter's figures, three pairs of label and box to a row.
    const std::pair<const char*, const char*> Etiquetas[] = {
        {"lblFechaCamada", "Fecha Camada"},   {"lblIdCamada", "Id Camada"},           {"lblPesoNacer", "Peso al Nacer"},
        {"lblNacidos", "Nacidos"},            {"lblNacidosVivos", "Nacidos Vivos"},   {"lblMomias", "Momias"},
        {"lblMortinatos", "Mortinatos"},      {"lblAtetesMas", "Atetes ( + )"},       {"lblAtetesMenos", "Atetes ( - )"},
        {"lblMuertosCamada", "Muertos"},      {"lblDestetosCamada", "Destetos"},      {"lblPesoDestete", "Peso al Destete"},
        {"lblFechaDestete", "Fecha Destete"}, {"lblEdadDestete", "Edad Destete"},     {"lblPesoAjustado", "Peso Aj. 21 Días"},
    };
    QWidget* const Cajas[] = {nullptr,          c.txtIdCamada,  c.txtPesoAlNacer,  c.txtNacidos,     c.txtNacidosVivos,
                              c.txtMomias,      c.txtMortinatos, c.txtAtetesMas,   c.txtAtetesMenos, c.txtMuertos,
                              c.txtDestetos,    c.txtPesoDestete, c.txtFechaDestete, c.txtEdadDestete, c.txtPesoAj21Dias};
    int i = 0;
    for (const auto& [nombre, titulo] : Etiquetas) {
        const int fila = 3 + i / 3;
        const int col = (i % 3) * 2;
        camada->addWidget(etiqueta(f3, QString::fromLatin1(nombre), QString::fromUtf8(titulo)), fila, col);
        if (Cajas[i])
            camada->addWidget(Cajas[i], fila, col + 1);
        else
            camada->addLayout(fecha, fila, col + 1);
        ++i;
    }
    const int ultima = 3 + (i + 2) / 3;
    camada->addWidget(etiqueta(f3, QStringLiteral("lblRazaCamada"), QStringLiteral("Raza Camada")), ultima, 0);
    camada->addWidget(c.txtRazaCamada, ultima, 1, 1, 5);
    camada->addLayout(botones({c.cmdCriaGrafPeso, c.cmdDestetes, c.cmdMuertos, c.cmdCamadaAtetes}), ultima + 1, 0, 1, 6);
    for (int k : {1, 3, 5})
        camada->setColumnStretch(k, 1);

    // Milk recording of the lactation.
    c.fraLeche = marco(p, QStringLiteral("fraLeche"), QString());
    QWidget* fl = c.fraLeche;
    c.cboLeche = listaEventos(fl, QStringLiteral("cboLeche"), c.imgCboLeche);
    c.txtOrdeno = corta(fl, QStringLiteral("txtOrdeño"), 11);
    c.txtSecado = corta(fl, QStringLiteral("txtSecado"), 11);
    c.txtDuracion = corta(fl, QStringLiteral("txtDuracion"), 5);
    c.txtLitros = corta(fl, QStringLiteral("txtLitros"), 6);
    c.txtPromedio = corta(fl, QStringLiteral("txtPromedio"), 6);
    c.txtProduccion305Dias = corta(fl, QStringLiteral("txtProduccion305Dias"), 6);
    c.txtPromedio305Dias = corta(fl, QStringLiteral("txtPromedio305Dias"), 6);
    c.cmdGrafLeche = boton(fl, QStringLiteral("cmdGrafLeche"), QStringLiteral("Varias Línea"));
    c.cmdGrafDispersionLeche = boton(fl, QStringLiteral("cmdGrafDispersionLeche"), QStringLiteral("Varias Punto"));
    c.cmdGrafPersistencia = boton(fl, QStringLiteral("cmdGrafPersistencia"), QStringLiteral("Graf. Pers."));
    c.cmdGrafLecheActual = boton(fl, QStringLiteral("cmdGrafLecheActual"), QStringLiteral("Graf. Act."));
    auto* leche = new QGridLayout(fl);
    leche->setVerticalSpacing(3);
    leche->addWidget(etiqueta(fl, QStringLiteral("Label39"), QStringLiteral("    Controles lecheros:")), 0, 0);
    leche->addLayout(conImagen(c.cboLeche, c.imgCboLeche), 0, 1, 1, 3);
    const std::pair<const char*, const char*> Leche[] = {
        {"Label34", "1er ordeño"},           {"Label35", "Secado"},
        {"Label36", "Días lact."},           {"Label37", "Producción Lactancia"},
        {"Label38", "Promedio Dia/Lactancia"}, {"Label45", "Producción en 305 días"},
        {"Label69", "Promedio en 305 días"},
    };
    QWidget* const CajasLeche[] = {c.txtOrdeno, c.txtSecado, c.txtDuracion, c.txtLitros, c.txtPromedio, c.txtProduccion305Dias,
                                   c.txtPromedio305Dias};
    i = 0;
    for (const auto& [nombre, titulo] : Leche) {
        leche->addWidget(etiqueta(fl, QString::fromLatin1(nombre), QString::fromUtf8(titulo)), 1 + i / 2, (i % 2) * 2);
        leche->addWidget(CajasLeche[i], 1 + i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    leche->addLayout(botones({c.cmdGrafLeche, c.cmdGrafDispersionLeche, c.cmdGrafPersistencia, c.cmdGrafLecheActual}), 5, 0, 1, 4);
    leche->setColumnStretch(1, 1);
    leche->setColumnStretch(3, 1);

    c.cmdBorrar = boton(p, QStringLiteral("cmdBorrar"), QStringLiteral("Borrar Parto ..."));

    auto* rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(c.fraDatosParto, 0, 0, 1, 2);
    rejilla->addWidget(c.Frame1, 1, 0);
    rejilla->addWidget(c.Frame3, 1, 1);
    rejilla->addWidget(c.Frame2, 2, 0);
    rejilla->addWidget(c.fraLeche, 2, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(c.cmdBorrar);
    rejilla->addLayout(abajo, 3, 0, 1, 2);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(2, 1);
    return p;
}

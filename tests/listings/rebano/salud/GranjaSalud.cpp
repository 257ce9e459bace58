#include "GranjaSalud.h"


#include "data/ConexionFinca.h"
#include "installations/frmLaboresFiltro.h"
#include "listings/CorridaListado.h"
#include "listings/GuardarPeriodo.h"
#include "listings/RegistroListados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/Guion.h"

using dialogs::Guion;

GranjaSalud::GranjaSalud()
    : PruebaCorrida("rebano/salud/datos")
{
}

void GranjaSalud::SetUp()
{
    PruebaCorrida::SetUp();
    rebano::registrarSaludCrecimiento();
    parametro("FilasPorListado", "54");
}

void GranjaSalud::poblarGranja()
{
    auto c = conexion();
    // Rosa has farrowed (a sow); Lila, ten months old in June 2024, has not; Tomás is a boar of
    // five months; Iris left the farm. Rosa is the dam of Lila and Tomás.
    c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, IDMadre, Presente) VALUES "
                "(1, 'Rosa', 'R-1', -1, '2020-01-10 00:00:00', NULL, -1), "
                "(2, 'Lila', 'L-2', -1, '2023-09-01 00:00:00', 1, -1), "
                "(3, 'Tomás', NULL, 0, '2024-02-01 00:00:00', 1, -1), "
                "(4, 'Iris', NULL, -1, '2022-01-01 00:00:00', NULL, 0)");
    c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2021-05-01 00:00:00')");
    // Lots: L-Norte entered on 2024-03-01 at 30 days of age (born 2024-01-31), 20 pigs, on the
    // plan "Plan Ceba"; L-Sur entered on 2024-04-01 at 60 days (born 2024-02-01), 10 pigs of
    // which 2 left; L-Viejo closed on 2024-02-01.
    c->ejecutar("INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (1001, 'Plan Ceba')");
    c->ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin, IDPlanAlimentacion) VALUES "
                "(10, 'L-Norte', '2024-03-01 00:00:00', NULL, 1001), (11, 'L-Sur', '2024-04-01 00:00:00', NULL, NULL), "
                "(12, 'L-Viejo', '2023-10-01 00:00:00', '2024-02-01 00:00:00', NULL)");
    c->ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, CantidadAnimales) VALUES "
                "(10, '2024-03-01 00:00:00', 30, 20), (11, '2024-04-01 00:00:00', 60, 10), (12, '2023-10-01 00:00:00', 20, 5)");
    c->ejecutar("INSERT INTO LoteSalida (IDLote, Fecha, CantidadAnimales) VALUES (11, '2024-05-15 00:00:00', 2)");

    // The catalogues.
    c->ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES "
                "(501, 'Vacuna Parvovirus'), (502, 'Desparasitante')");
    c->ejecutar("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (601, 'Botiquín')");
    c->ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (701, 'Cojera'), (702, 'Diarrea')");

    // Preventive treatments applied: two to animals in June, one to Rosa in May (outside the
    // period), one to each open lot (L-Sur's on the period's last day).
    c->ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor, IDListaCuentasKardex) VALUES "
                "(1, 501, '2024-06-05 00:00:00', 2, 601), (2, 502, '2024-06-20 00:00:00', 1.5, NULL), "
                "(1, 502, '2024-05-20 00:00:00', 1, NULL), (10, 501, '2024-06-10 00:00:00', 20, 601), "
                "(11, 502, '2024-06-30 00:00:00', 10, NULL)");
    // The health plan: at 125 days of age, at 30 days of age, on 2024-06-15, and 10 days after a
    // farrowing (not a lot's).
    c->ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Edad, Sexo, Fecha, Dias) VALUES "
                "(501, 125, 2, NULL, NULL), (501, 30, 2, NULL, NULL), (502, NULL, 2, '2024-06-15 00:00:00', NULL), "
                "(502, NULL, NULL, NULL, 10)");

    // Clinical cases: Rosa and Iris in June, Lila in July (outside), and L-Norte in June.
    c->ejecutar("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, TipoAnimal, IDTratamiento, "
                "IDListaCuentasKardex) VALUES "
                "(1, 701, '2024-06-03 00:00:00', 'Antibiótico <forte>', 3, -1, 0, 601), "
                "(4, 702, '2024-06-12 00:00:00', '', 1, 0, 502, NULL), "
                "(2, 701, '2024-07-02 00:00:00', 'Antibiótico', 1, -1, 0, NULL), "
                "(10, 702, '2024-06-08 00:00:00', NULL, 5, 0, 501, NULL)");
    // Mastitis tests: scores 1, -, 3, 2 (total 6); Lila's without any score (total 0); 2, 2, 2, 2.
    c->ejecutar("INSERT INTO ControlMastitis (IDAnimal, Fecha, Ade_Izq, Ade_Der, Det_Izq, Det_Der) VALUES "
                "(1, '2024-06-02 00:00:00', 1, NULL, 3, 2), (2, '2024-06-09 00:00:00', NULL, NULL, NULL, NULL), "
                "(1, '2024-06-20 00:00:00', 2, 2, 2, 2), (1, '2024-05-02 00:00:00', 4, 4, 4, 4)");

    // Weighings: Lila and Tomás from birth; Tomás again after the end of June; the two open lots.
    c->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES "
                "(2, '2023-09-01 00:00:00', 1.5), (2, '2024-05-01 00:00:00', 90), (2, '2024-06-01 00:00:00', 105), "
                "(3, '2024-02-01 00:00:00', 1.4), (3, '2024-06-10 00:00:00', 60), (3, '2024-07-10 00:00:00', 80), "
                "(10, '2024-05-01 00:00:00', 40), (10, '2024-06-01 00:00:00', 55), (11, '2024-06-20 00:00:00', 70)");
    c->ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES "
                "(2, '2024-06-15 00:00:00', 3.5), (2, '2024-07-01 00:00:00', 4)");

    // Feeding: the reference curve (kg a pig a day from an age) and the plan's feeds by age band.
    c->ejecutar("INSERT INTO DatoNormalAlimento (Edad, Alimento) VALUES (0, 0.5), (120, 2), (160, 2.5)");
    c->ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES "
                "(951, 'Cal viva'), (952, 'Concentrado Inicio'), (953, 'Concentrado Ceba')");
    c->ejecutar("INSERT INTO AlimentoCosto (IDPlanAlimentacion, IDReferencia, EdadInicial, EdadFinal) VALUES "
                "(1001, 952, 0, 100), (1001, 953, 100, 200)");

    // Labours in two installations: three in June, one in July.
    c->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto, Activo) VALUES "
                "(801, 'Galpón A', 'Galpón A', -1), (802, 'Corral 1', 'Corral 1', -1)");
    c->ejecutar("INSERT INTO ListaLabores (IDLabor, Descripcion) VALUES (901, 'Limpieza'), (902, 'Encalado')");
    c->ejecutar("INSERT INTO Labores (IDPotrero, Fecha, Detalle, IDElemento, Cantidad, Unidades, Valor) VALUES "
                "(801, '2024-06-03 00:00:00', 901, NULL, 2, 4, 30000), (802, '2024-06-10 00:00:00', 902, 951, 50, 1, 45000), "
                "(801, '2024-07-05 00:00:00', 902, NULL, 10, 1, 9000), (802, '2024-06-20 00:00:00', 901, NULL, 1.5, 4, 15000)");
}

void GranjaSalud::poblarCerdas()
{
    auto c = conexion();
    // Born 2021-01-01: at 2024-06-30, 1276 days, 41.95 months (the view's age 3.05, class 3; the
    // farrowings' rule rounds to 42 months, 3 productive years after 6 months).
    c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente) VALUES "
                "(21, 'Ana', -1, '2021-01-01 00:00:00', -1), (22, 'Bea', -1, '2021-01-01 00:00:00', -1), "
                "(23, 'Cora', -1, '2021-01-01 00:00:00', -1), (24, 'Dora', -1, '2021-01-01 00:00:00', -1)");
    for (int id : {21, 22, 23})
        c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, 1, '2022-06-01 00:00:00'), "
                    "(?, 2, '2023-01-01 00:00:00'), (?, 3, '2024-02-01 00:00:00')",
                    {id, id, id});
    c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (24, 1, '2023-01-01 00:00:00')");
    // Each litter of 2024: 1.5 kg at birth, 6.5 kg at 21 days: adjusted 6.5 kg a piglet.
    c->ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, PesoAlNacer, FechaCamada) VALUES "
                "(1, 21, 3, 1.5, '2024-02-01 00:00:00'), (2, 22, 3, 1.5, '2024-02-01 00:00:00'), "
                "(3, 23, 3, 1.5, '2024-02-01 00:00:00')");
    c->ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) VALUES "
                "(21, 1, '2024-02-22 00:00:00', 10, 6.5), (22, 2, '2024-02-22 00:00:00', 20, 6.5), "
                "(23, 3, '2024-02-22 00:00:00', 30, 6.5)");
    parametro("EdadAptaNovillas", "6");
    parametro("PrecioVentaKgCarne", "50");
    parametro("CostoProdKgCarne", "30");
}

void GranjaSalud::correr(int numero, const QDate& inicio, const QDate& fin, const QString& guion)
{
    PruebaCorrida::correr(numero, {inicio, fin, fin}, guion);
}

void GranjaSalud::correrLabores(const QDate& inicio, const QDate& fin, const QStringList& labores,
                                const std::vector<int>& respuestas)
{
    Guion::encolar("Ventana", "cmdAceptar");
    for (int r : respuestas)
        Guion::responder(r);
    Guion::alPreguntar([=](const dialogs::Pregunta& p) {
        auto* f = apoyo_corrida::abierta<frmLaboresFiltro>();
        if (p.tipo != QLatin1String("Ventana") || !f)
            return;
        f->DPInicial->setDate(inicio);
        f->DPProyeccion->setDate(fin);
        for (int i = 0; i < f->lstEventos->ListCount(); ++i)
            f->lstEventos->setSelected(i, labores.contains(f->lstEventos->List(i)));
    });
    basListados::PasosListados(25);
}

void GranjaSalud::correrLote(int numero, const QDate& inicio, const QDate& fin)
{
    GuardarPeriodo::guardar(inicio, fin, fin);
    PruebaCorrida::correrLote(numero);
}

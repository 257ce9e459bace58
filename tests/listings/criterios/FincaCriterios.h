// A small farm worked by lots for the criteria tests: five lots with their attributes, breeds,
// groups, stays in an installation tree with loggers, entries, exits and treatments, a work
// table of the five lots and the listing period 2024-01-01 to 2024-03-31, projected to
// 2024-03-15. What each lot has, as the cases of the tests read it:
//
//   lot  name  technician  plan     origin (own / entries)  colour  family  breeds          mean age at 15 Mar
//   1    L1    Ana         Inicio   Granja Sur / Granja Este  Rojo   F1      Landrace        20 + 70 = 90
//   2    L2    Beto        Engorde  - / Granja Sur            Azul   F2      Duroc, Landrace 30 + 65 = 95
//   3    l1    Ana         Engorde  Granja Este / -           rojo   F1      Pietrain        60 + 43 = 103
//   4    L4    -           -        - / -                     Rojo   -       (no row)        1 + 5 = 6
//   5    (no row of its own: every attribute empty, no entries)                               0
//
//   groups: Cuarentena: lot 1 from 1 Mar (open), lot 2 1 Jan to 15 Mar, lot 3 from 15 Mar, lot 4
//   from 16 Mar; Venta: lot 2 from 1 Feb, lot 4 1 Jan to 20 Mar, lot 5 1 Jan to 16 Mar.
//   installations: farm "Granja Norte" (GN, logger IMEI-A) > shed "Galpon A" (GN-GA) > pen
//   "Corral 1" (GN-GA-C1, logger IMEI-B); farm > shed "Galpon B" (GN-GB). Stays: lot 1 in Corral 1
//   from 1 Feb (open); lot 2 in Galpon A 10 Jan to 15 Mar, then in Galpon B from 15 Mar; lot 3 in
//   Galpon B from 31 Mar; lot 4 in Galpon B 1 Mar to 16 Mar. IMEI-C is a logger of another device type.
//   entries: lot 1 on 5 Jan (Compra, 100 kg), lot 2 on 10 Jan (Nacimiento, 200 kg), lot 3 on 1 Feb
//   (Compra, 300 kg), lot 4 on 10 Mar (no motive, 50 kg).
//   exits: lot 1 on 1 Mar (Venta, to Matadero, 90 kg), lot 2 on 20 Mar (Transferencia, to Granja Este).
//   curative: Ivermectina to lot 1 on 1 Jan (Farmacia), lot 2 on 31 Mar (no account), lot 3 on
//   31 Dec 2023 (Farmacia). Preventive: Vacuna PRRS to lot 4 on 10 Feb (Vacunas), lot 3 on 1 Apr.
#pragma once

#include "../MotorPrueba.h"
#include "listings/CFechasListados.h"
#include "listings/TablaFiltro.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QStringList>

class FincaCriterios : public MotorPrueba {
protected:
    void SetUp() override
    {
        MotorPrueba::SetUp();
        gInvertirSeleccion = false;
        gNumeroListado = 1;
        gFiltroListado = true;
        periodo(Fecha::crear(2024, 3, 15));
    }

    void TearDown() override
    {
        gInvertirSeleccion = false;
        gNumeroListado = 0;
        gFiltroListado = false;
        MotorPrueba::TearDown();
    }

    // The listing period 2024-01-01 to 2024-03-31 projected to the day.
    void periodo(const QDateTime& proyeccion)
    {
        CFechasListados::Instancia().Init(Fecha::crear(2024, 1, 1), Fecha::crear(2024, 3, 31), proyeccion);
    }

    void sql(const QString& texto) { conexion()->ejecutarScript(texto); }

    void cargarLotes()
    {
        sql(R"(
INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Ana'), (2, 'Beto');
INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (1, 'Inicio'), (2, 'Engorde');
INSERT INTO Proveedores (IDProveedores, Nombre) VALUES (1, 'Granja Sur'), (2, 'Granja Este'), (3, 'Matadero');
INSERT INTO ListaMotivoEntradaLote (IDListaMotivoEntradaLote, Nombre) VALUES (1, 'Compra'), (2, 'Nacimiento');
INSERT INTO Lote (IDLote, Nombre, IDTecnico, IDPlanAlimentacion, IDOrigen, Color, Familia) VALUES
  (1, 'L1', 1, 1, 1, 'Rojo', 'F1'), (2, 'L2', 2, 2, NULL, 'Azul', 'F2'), (3, 'l1', 1, 2, 2, 'rojo', 'F1'),
  (4, 'L4', NULL, NULL, NULL, 'Rojo', NULL);
INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (101, 'Landrace', 'LD'), (102, 'Duroc', 'DU'), (103, 'Pietrain', 'PI');
INSERT INTO RazaAnimales (IDAnimal, IDRaza1, IDRaza2, IDRaza3, IDRaza4) VALUES
  (1, 101, 0, 0, 0), (2, 102, 101, 0, 0), (3, 103, 0, 0, 0);
INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Cuarentena'), (2, 'Venta');
INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES
  (1, 1, '2024-03-01 00:00:00', NULL), (1, 2, '2024-01-01 00:00:00', '2024-03-15 00:00:00'),
  (1, 3, '2024-03-15 08:00:00', NULL), (1, 4, '2024-03-16 00:00:00', NULL),
  (2, 2, '2024-02-01 00:00:00', NULL), (2, 4, '2024-01-01 00:00:00', '2024-03-20 00:00:00'),
  (2, 5, '2024-01-01 00:00:00', '2024-03-16 00:00:00');
INSERT INTO TolvaneDispositivo (IDTolvaneDispositivo, Imei, TipoDispositivo) VALUES
  (100, 'IMEI-A', 6), (101, 'IMEI-B', 6), (102, 'IMEI-C', 5);
INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto, TipoInstalacion, IDPotreroPadre, IDDispositivoITH) VALUES
  (10, 'Granja Norte', 'GN', 1, NULL, 100), (11, 'Galpon A', 'GN-GA', 2, 10, NULL),
  (12, 'Corral 1', 'GN-GA-C1', 3, 11, 101), (13, 'Galpon B', 'GN-GB', 2, 10, NULL);
INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES
  (12, 1, '2024-02-01 00:00:00', NULL), (11, 2, '2024-01-10 00:00:00', '2024-03-15 00:00:00'),
  (13, 2, '2024-03-15 00:00:00', NULL), (13, 3, '2024-03-31 00:00:00', NULL),
  (13, 4, '2024-03-01 00:00:00', '2024-03-16 00:00:00');
INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, PesoEntrada, IDMotivoEntrada, IDOrigen) VALUES
  (1, '2024-01-05 00:00:00', 20, 100, 1, 2), (2, '2024-01-10 00:00:00', 30, 200, 2, 1),
  (3, '2024-02-01 00:00:00', 60, 300, 1, NULL), (4, '2024-03-10 00:00:00', 1, 50, NULL, NULL);
INSERT INTO LoteSalida (IDLote, Fecha, PesoSalida, IDMotivoSalida, IDDestino) VALUES
  (1, '2024-03-01 00:00:00', 90, 1, 3), (2, '2024-03-20 00:00:00', 180, 5, 2);
INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (1, 'Ivermectina'), (2, 'Vacuna PRRS');
INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (1, 'Farmacia'), (2, 'Vacunas');
INSERT INTO Curativa (IDAnimal, Fecha, IDTratamiento, IDListaCuentasKardex) VALUES
  (1, '2024-01-01 00:00:00', 1, 1), (2, '2024-03-31 18:00:00', 1, NULL), (3, '2023-12-31 00:00:00', 1, 1);
INSERT INTO PreventivaAplicada (IDAnimal, Fecha, IDPreventiva, IDListaCuentasKardex) VALUES
  (4, '2024-02-10 00:00:00', 2, 2), (3, '2024-04-01 00:00:00', 2, 2);
)");
        trabajo({"1", "2", "3", "4", "5"});
    }

    // The work table with one row per key, and its copy as the listing engine leaves it.
    void trabajo(const QStringList& claves)
    {
        sql("DROP TABLE IF EXISTS Personalizado; DROP TABLE IF EXISTS PersonalizadoTmp;"
            "CREATE TABLE Personalizado (Animal VARCHAR(255), \"Nombre Lote\" VARCHAR(255));");
        for (const QString& c : claves)
            conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, ?)", {c, "Lote " + c});
        sql("CREATE TABLE PersonalizadoTmp AS SELECT * FROM Personalizado;");
    }

    // The criteria of a case, replacing those in `Filtro`.
    void criterios(const std::vector<TablaFiltro::Fila>& filas)
    {
        TablaFiltro::Vaciar();
        for (const auto& f : filas)
            TablaFiltro::Agregar(f.subsistema, f.item, f.valor, f.tipo);
    }

    // The selected ids, in ascending order, joined by spaces.
    QString incluidos() { return unidos("SELECT IDAnimal FROM Incluidos ORDER BY IDAnimal"); }
    QString claves() { return unidos("SELECT Animal FROM Personalizado ORDER BY CAST(Animal AS INTEGER)"); }

    QString unidos(const QString& consulta)
    {
        QStringList l;
        for (const auto& f : conexion()->consultar(consulta).filas)
            l << (f[0].esNull() ? QStringLiteral("NULL") : f[0].toString());
        return l.join(' ');
    }
};

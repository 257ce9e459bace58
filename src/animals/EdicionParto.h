// What the animal window's grids edit, without the window: for the parity event edit grid the
// parity's window (its farrowing and the next one), the statement of each event kind with the
// layout of its columns and its value lists, and what a deleted row takes with it; for the
// history grids the statement and layout of each history tab. The window binds the statements'
// rows to its grids and lays the columns out as described here.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace grid {
class DataGrid;
}

namespace EdicionParto {

// The eleven event kinds of the edit grid, compared exactly.
const QStringList& Tipos();

// The dates that bound a parity's events: its farrowing and the nearest later dated one
// (invalid for none).
struct Ventana {
    QDate parto;
    QDate siguiente;
};
Ventana VentanaDelParto(int32_t idAnimal, int parto);

// A value list of a column.
enum class Lista {
    Ninguna,
    Animales,      // every animal by name (value field 0, text field 1)
    Empleados,     // ListaEmpleados by name
    Diagnosticos,  // ListaDiagnosticos by description
    DiagnosticosHistoria, // the same, appended to the column's list as a drop-down in order
    Hallazgos,     // ListaHallazgos of the column's organ part, by description (text field 4)
    Sementales,    // the males that breed, "Calor no servido" first
    EstimarPor,    // -1 "Estimar por Ctrl. Rep.", 0 "Estimar por Servicio"
    Sexo,          // 0 "Macho", -1 "Hembra"
    Preventivas,   // every preventive product (value field 0, text field 1) by name
    Tratamientos,  // the active products (IDPreventiva, DescripcionTratamiento)
    Cuentas,       // ListaCuentasKardex (IDListaCuentasKardex, Descripcion) in its order
    Instalaciones, // Potreros (value field 0, text field 13) by composed name
};

// How one column of a grid shows. Unset fields keep the grid's own.
struct Columna {
    int indice = 0;
    QString titulo;
    int ancho = -1;         // twips
    int alineacion = -1;    // of the cells (grid::Alineacion)
    int encabezado = -1;    // of the heading
    QString formato;
    bool oculta = false;
    bool casilla = false;   // shown as a check box
    bool bloqueada = false; // a computed value
    Lista lista = Lista::Ninguna;
    int parte = 0;          // the organ part of a findings list
    Variant porDefecto;     // what a new row starts with
};

struct Diseno {
    QString sql;
    db::Parametros parametros;
    std::vector<Columna> columnas;
};

// The edit grid's rows of a kind for a parity; none for a litter kind without a litter.
// Binds the rows to the grid, laying out its columns and filling their value lists.
void Aplicar(grid::DataGrid& grilla, const Diseno& d);

std::optional<Diseno> Edicion(const QString& tipo, int32_t idAnimal, const Ventana& v, const QString& idCamada);

// What the edit grid does before a row of a kind goes: its deletion record (table number and
// the GUID column's position; number -1 for none), the service's semen exit, the litter's piglet
// records.
struct Borrado {
    int numeroTabla = -1;
    int columnaGuid = -1;
    bool salidaSemen = false;
    bool criasCamada = false;
};
Borrado BorradoDe(const QString& tipo);

// The history grids by the key of their tab ("Peso", "AlturaSacro", "Perimetro", "Fertilidad",
// "Localiza", "Preventiva", "Curativa").
Diseno Historia(const QString& clave, int32_t idAnimal);

} // namespace EdicionParto

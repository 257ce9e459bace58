// The listings of an animal's descendants and path on the benchmarks' farm, each beside a
// hand-written SQL over the farm's own tables that gives the same rows:
// - the offspring inventory of the sow with the most offspring, as her card builds its work
//   table and writes its page;
// - the traceability page of every animal the picker offers (those with an entry into the farm,
//   all selected), with the farms each came through; the reference farm keeps no such farms, so
//   the copy gets one or two for most of those animals first. The picker is loaded and filled as
//   the listing does it; the page is written as the listing writes it, without the window that
//   shows it.
#include "ListadosBanco.h"

#include "FincaBanco.h"
#include "animals/frmAnimalesTrazabilidad.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/EscritoresListado.h"
#include "listings/basListados.h"
#include "listings/historia/PaginaHistoria.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/controls/ListView.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QLocale>
#include <cstdio>

namespace {

// ---- The offspring inventory

// The sow whose offspring are listed, kept on the copy so that both sides read the same one.
void prepararHijos()
{
    banco::periodoUltimoAnio();
    banco::ejecutar("CREATE TABLE IF NOT EXISTS BancoCerda (IDAnimal INTEGER)");
    banco::ejecutar("DELETE FROM BancoCerda");
    banco::ejecutar("INSERT INTO BancoCerda (IDAnimal) SELECT IDMadre FROM Animales WHERE IDMadre IS NOT NULL "
                    "GROUP BY IDMadre ORDER BY count(*) DESC, IDMadre LIMIT 1");
}

// What the sow's card does before it shows the page: the work table of her offspring, its
// calculated cells and its totals table.
void tablaHijos()
{
    CPersonalizado& motor = gPersonalizado();
    auto c = gBaseDatos->conexion();
    const Variant cerda = c->valorEscalar(QStringLiteral("SELECT IDAnimal FROM BancoCerda"));
    motor.EliminarTablaPersonalizado();
    c->ejecutar(QStringLiteral("CREATE TABLE Personalizado AS SELECT CAST(IdHijo AS TEXT) AS Animal, NombreHijo AS Nombre,"
                               " Madre, Padre, Raza, CAST(EdadHijo AS TEXT) AS Edad, CAST(SexoHijo AS TEXT) AS Sexo, Color,"
                               " UltPesaje, Kg, 'Calculado' AS Categoria"
                               " FROM vw_ListHijosInventario WHERE IDAnimal = ? ORDER BY NombreHijo, IdHijo"),
                {cerda});
    motor.VolverCadenaCamposPersonalizado();
    motor.Calcular(QStringLiteral("Personalizado"));
    QString campos;
    motor.GeneraTablaTotales(QStringLiteral("Personalizado"), campos);
}

void paginaHijos()
{
    EscritoresListado::llamarProcedimiento(QStringLiteral("ListInventarioHijos"));
}

// Each child by its dam or its sire (each found by its own index), with its parents, its age at the projection date, its sex
// and its last weighing.
const std::string kHijos =
    "SELECT h.IDAnimal, h.Nombre, m.Nombre, p.Nombre, 'Calculado',"
    " CASE WHEN h.Nacimiento IS NULL THEN NULL ELSE printf('%d.%02d',"
    "  CAST((julianday(fl.Proyeccion) - julianday(h.Nacimiento)) / 30.416 AS INTEGER) / 12,"
    "  CAST((julianday(fl.Proyeccion) - julianday(h.Nacimiento)) / 30.416 AS INTEGER) % 12) END,"
    " h.Sexo, h.Color, strftime('%d/%m/%Y', u.Fecha), CASE WHEN u.Peso IS NULL THEN NULL ELSE printf('%g', u.Peso) END,"
    " 'Calculado'"
    " FROM (SELECT h1.IDAnimal AS IDHijo FROM BancoCerda x JOIN Animales h1 ON h1.IDMadre = x.IDAnimal UNION"
    "  SELECT h2.IDAnimal FROM BancoCerda x JOIN Animales h2 ON h2.IDPadre = x.IDAnimal) c"
    " JOIN Animales h ON h.IDAnimal = c.IDHijo CROSS JOIN FechasListados fl"
    " LEFT JOIN Animales m ON m.IDAnimal = h.IDMadre LEFT JOIN Animales p ON p.IDAnimal = h.IDPadre"
    " LEFT JOIN Pesajes u ON u.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = h.IDAnimal AND q.Fecha IS NOT NULL"
    "  ORDER BY q.Fecha DESC LIMIT 1)"
    " ORDER BY h.Nombre, h.IDAnimal";

// ---- The traceability page

// The farms the entered animals came through: none for every fourth one, the breeder's farm for
// the others and a second farm before it for every other one.
void prepararTrazabilidad()
{
    banco::ejecutar("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento) VALUES (9001, 'Norte'), (9002, 'Sur')");
    banco::ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (9001, 1, 'Alto'), "
                    "(9002, 1, 'Bajo')");
    banco::ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
                    "FechaEntrada, FechaSalida) "
                    "SELECT e.IDAnimal, 'Criadero ' || (e.IDAnimal % 20), 'criadero.fin', 9001 + e.IDAnimal % 2, 1, 'La Vega', "
                    "datetime(min(e.Fecha), '-120 days'), min(e.Fecha) FROM EntradaAnimales e WHERE e.IDAnimal % 4 <> 0 "
                    "GROUP BY e.IDAnimal");
    banco::ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
                    "FechaEntrada, FechaSalida) "
                    "SELECT e.IDAnimal, 'Maternidad', NULL, 9001, 1, NULL, datetime(min(e.Fecha), '-200 days'), "
                    "datetime(min(e.Fecha), '-120 days') FROM EntradaAnimales e WHERE e.IDAnimal % 2 = 0 "
                    "AND e.IDAnimal % 4 <> 0 GROUP BY e.IDAnimal");
}

// The farm's name and owner as the page's head shows them.
std::pair<QString, QString> fincaYPropietario()
{
    QString finca, propietario;
    const auto r = historia::leer(QStringLiteral("SELECT Control, Valor FROM DatosFinca WHERE Control IN (?, ?)"),
                                  {QStringLiteral("txtNomFinca"), QStringLiteral("txtNomProp0")});
    for (const auto& f : r.filas) {
        const QString valor = f[1].esNull() ? QString() : basListados::TextoDato(f[1].toString());
        if (f[0].toString().compare(QLatin1String("txtNomFinca"), Qt::CaseInsensitive) == 0)
            finca = f[1].esNull() ? QStringLiteral("Sin Nombre") : valor;
        else
            propietario = f[1].esNull() ? QStringLiteral("No especificado") : valor;
    }
    return {finca, propietario};
}

// The listing with every animal of its picker selected: the picker loaded, the page written.
// Returns the animal of each row of the page (an animal without farms has one, its "no data"
// line).
std::vector<std::string> escribirTrazabilidad()
{
    using historia::linea;
    std::vector<std::string> claves;
    Trampa t(QStringLiteral("ListTrazabilidad"), QStringLiteral("banco"));
    frmAnimalesTrazabilidad picker;
    picker.Form_Load();
    // The user selects the whole list at once (Ctrl+A).
    picker.lvwAnimales->selectAll();
    ArchivoListado::abrir();
    const auto [finca, propietario] = fincaYPropietario();
    const QString fin = QStringLiteral("\r\n");
    linea("<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'></HEAD>" + fin);
    linea("<BODY><H1>Finca: " + finca + "</H1>" + fin);
    linea("<P>Propietario: " + propietario + "</P>" + fin);
    linea("<TABLE border='0' width='85%'>" + fin);
    linea("<TR valign='top'><TD width='70%'>" + fin);
    linea("<TABLE border='1' width='50%'>" + fin);
    linea(QString::fromUtf8("<TR><TH width='50%' align='right'>Fecha de impresión :</TH>") + fin);
    linea("<TD width='50%' align='right'>" + QLocale().toString(Fecha::hoy().date(), QStringLiteral("dd-MMM-yyyy")) +
          "</TD></TR>" + fin);
    linea(QStringLiteral("</TABLE>"));
    linea(QStringLiteral("</TD>"));
    linea(QStringLiteral("</TR></TABLE>"));
    linea(QStringLiteral("<H2>Trazabilidad</H2>"));
    for (const auto& [id, nombre] : picker.seleccionados()) {
        const db::Resultado filas = historia::filasTrazabilidad(id);
        linea("<H1>" + basListados::TextoDato(nombre) + "</H1>");
        if (filas.filas.empty())
            linea(historia::sinDatos());
        else
            historia::tablaTrazabilidad(t, 6, filas);
        claves.insert(claves.end(), std::max<size_t>(filas.filas.size(), 1), std::to_string(id));
    }
    ArchivoListado::cerrar();
    return claves;
}

// The head's farm and owner, then each offered animal (by name) with the farms it came through
// in order; one row with no farm for an animal without any.
const char* const kFinca = "SELECT Control, Valor FROM DatosFinca WHERE Control IN ('txtNomFinca', 'txtNomProp0')";
const char* const kTrazabilidad =
    "SELECT a.IDAnimal, a.Nombre, t.NombreFinca, t.NombreBaseDatos, d.NombreDepartamento, m.NombreMunicipio, t.Vereda,"
    " t.FechaEntrada, t.FechaSalida FROM Animales a LEFT JOIN Trazabilidad t ON t.IDAnimal = a.IDAnimal"
    " LEFT JOIN Departamentos d ON d.IDDepartamento = t.Departamento"
    " LEFT JOIN Municipios m ON m.IDDepartamento = t.Departamento AND m.IDMunicipio = t.Municipio"
    " WHERE a.IDAnimal IN (SELECT IDAnimal FROM EntradaAnimales) ORDER BY a.Nombre, a.IDAnimal, t.FechaEntrada, t.IDTrazabilidad";

// Reads every row and column of a statement; the first column of each row into `claves` if given.
void leer(sqlite3* db, const char* sql, std::vector<std::string>* claves)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const int columnas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columnas; ++c)
            sqlite3_column_text(st, c);
        if (claves)
            claves->push_back(banco::textoColumna(st, 0).toStdString());
    }
    sqlite3_finalize(st);
}

// The first run of both sides: the same animals row by row, or the reason they differ.
const std::string& comprobarTrazabilidad()
{
    static const std::string error = [] {
        banco::abrirComoFinca();
        prepararTrazabilidad();
        const auto nuestras = escribirTrazabilidad();
        ConexionFinca::cerrar();
        sqlite3* db = banco::conexionCruda();
        std::vector<std::string> suyas;
        leer(db, kTrazabilidad, &suyas);
        sqlite3_close(db);
        std::printf("traceability of every entered animal: %zu rows\n", nuestras.size());
        if (nuestras != suyas)
            return "rows differ: listing " + std::to_string(nuestras.size()) + ", hand SQL " + std::to_string(suyas.size());
        return std::string();
    }();
    return error;
}

void TrazabilidadListado(benchmark::State& state)
{
    if (!comprobarTrazabilidad().empty()) {
        state.SkipWithError(comprobarTrazabilidad().c_str());
        return;
    }
    banco::abrirComoFinca();
    for (auto _ : state)
        benchmark::DoNotOptimize(escribirTrazabilidad());
    ConexionFinca::cerrar();
}

void TrazabilidadMano(benchmark::State& state)
{
    if (!comprobarTrazabilidad().empty()) {
        state.SkipWithError(comprobarTrazabilidad().c_str());
        return;
    }
    sqlite3* db = banco::conexionCruda();
    for (auto _ : state) {
        leer(db, kFinca, nullptr);
        leer(db, kTrazabilidad, nullptr);
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("Trazabilidad/Listado", TrazabilidadListado)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Trazabilidad/Mano", TrazabilidadMano)->Unit(benchmark::kMillisecond)->Iterations(3);
    const std::vector<banco::ParListado> pares = {
        {"offspring inventory of a sow", 102, kHijos, prepararHijos, true, tablaHijos, paginaHijos},
    };
    return banco::correrListados(argc, argv, pares, [](const banco::InformeConTiempos& informe) {
        informe.imprimirRazon("traceability, every entered animal", "Trazabilidad/Listado/iterations:3",
                              "Trazabilidad/Mano/iterations:3");
    });
}

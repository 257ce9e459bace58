// The member catalogue, the technicians' inventory, the EPD and accuracy listing, the milk
// market, the abortions and the weanings of a period, each through the listing run beside a
// hand-written SQL over the farm's own tables that gives the same rows. The reference farm has
// no members, EPD values nor milk sales: each of those listings first adds its own (2,000
// members, EPD values for one animal in ten and accuracies for one in fifteen, partly the same
// animals, 1,200 milk sales of 12 buyers).
#include "ListadosBanco.h"

#include "data/ConexionFinca.h"
#include "listings/CorridaListado.h"
#include "listings/rebano/FiltroLeche.h"
#include "platform/db/Conexion.h"

#include <QDate>

namespace {

using banco::ejecutar;

void socios()
{
    ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (90, 1, 'Ciudad Banco')");
    ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
             "INSERT INTO Persona (IDPersona, TipoPersona, Nombre, Cedula, Domicilio, IDMunicipio, IDDepartamento, Telefono, "
             "Vereda, FechaAlta, Finca) SELECT 900000 + i, CASE WHEN i % 50 = 0 THEN 'Técnico' ELSE 'Ganadero' END, "
             "'Socio ' || i, 'S-' || i, 'Calle ' || i, 1, 90, '555' || i, 'Vereda', date('2000-01-01', '+' || i || ' days'), "
             "'Rancho ' || i FROM n");
    ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, Activo) SELECT IDPersona, Nombre, CASE WHEN IDPersona % 7 = 0 THEN 0 "
             "ELSE -1 END FROM Persona WHERE IDPersona > 900000");
}

void epd()
{
    ejecutar("INSERT INTO AnimalEPD (IDAnimal, PesoNacimiento, PesoDestete, PesoAlAno, FacilidadPartoInd, TotalMaternal, "
             "PesoDesteteMaternal) SELECT IDAnimal, 1.5, 10, 20, 0.5, 8, 4 FROM Animales WHERE (IDAnimal / 1000) % 10 = 0");
    ejecutar("INSERT INTO AnimalACC (IDAnimal, PesoNacimiento, PesoDestete, PesoAlAno, FacilidadPartoInd, TotalMaternal, "
             "PesoDesteteMaternal) SELECT IDAnimal, 0.3, 0.4, 0.5, 0.2, 0.1, 0.6 FROM Animales WHERE (IDAnimal / 1000) % 15 = 0");
}

void leche()
{
    ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
             "INSERT INTO ListaCompradores (IDComprador, Descripcion) SELECT i, 'Comprador ' || i FROM n");
    ejecutar("INSERT INTO ListaMotivosBonificacionLeche (IDMotivoBonificacion, Descripcion) VALUES (1, 'Calidad')");
    ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
             "INSERT INTO Mercado (IDComprador, Fecha, Numero, PrecioBase, LitrosLeche, BonifVolumen, PtgeGrasa, BonifGrasa, "
             "FrecRecoleccion, Otros, BonifOtros, PrecioTotal, PromedioTotal) "
             "SELECT i % 13, datetime('2015-01-01', '+' || (i * 3) || ' days'), 'F-' || i, 0.5, 1000 + i, i % 3, 3.5, i % 5, "
             "i % 4, CASE WHEN i % 2 = 0 THEN 1 END, i % 2, 500 + i, 0.5 FROM n");
}

void tablaLeche()
{
    basListados::GenerarTabla(44);
    filtroLeche::Eleccion e;
    e.inicio = QDate(2014, 1, 1);
    e.final = QDate(2025, 12, 31);
    filtroLeche::agregarVentas(e);
}

} // namespace

int main(int argc, char** argv)
{
    return banco::correrListados(
        argc, argv,
        {
            {"member catalogue", 38,
             "SELECT p.IDPersona, p.TipoPersona, p.Cedula, p.Nombre, r.Activo, p.Vereda, p.Domicilio, p.FechaAlta, "
             "m.NombreMunicipio, p.Finca, p.Telefono FROM Persona p LEFT JOIN Potreros r ON r.IDPotrero = p.IDPersona "
             "LEFT JOIN Municipios m ON m.IDDepartamento = p.IDDepartamento AND m.IDMunicipio = p.IDMunicipio "
             "WHERE p.TipoPersona IS NULL OR p.TipoPersona <> 'Técnico'",
             [] {
                 socios();
                 banco::periodoUltimoAnio();
             }},
            {"technicians' inventory", 42,
             "SELECT a.IDAnimal, a.Nombre, m.Nombre, p.Nombre, "
             "CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER), a.Sexo, a.Color, "
             "date(w.Fecha), w.Peso FROM Animales a CROSS JOIN FechasListados fl "
             "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre "
             "LEFT JOIN Pesajes w ON w.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal "
             "AND q.Fecha IS NOT NULL ORDER BY q.Fecha DESC LIMIT 1) WHERE a.Presente <> 0 ORDER BY a.Nombre",
             banco::periodoUltimoAnio},
            {"EPD and accuracy", 43,
             "SELECT a.IDAnimal, a.Nombre, e.PesoNacimiento, e.PesoDestete, e.PesoAlAno, e.FacilidadPartoInd, e.TotalMaternal, "
             "e.PesoDesteteMaternal, c.PesoNacimiento, c.PesoDestete, c.PesoAlAno, c.FacilidadPartoInd, c.TotalMaternal, "
             "c.PesoDesteteMaternal FROM Animales a LEFT JOIN AnimalEPD e ON e.IDAnimal = a.IDAnimal "
             "LEFT JOIN AnimalACC c ON c.IDAnimal = a.IDAnimal WHERE e.IDAnimal IS NOT NULL OR c.IDAnimal IS NOT NULL",
             [] {
                 epd();
                 banco::periodoUltimoAnio();
             }},
            {"milk market", 44,
             "SELECT m.IDMercado, b.Descripcion, m.Fecha, m.Numero, m.PrecioBase, m.LitrosLeche, m.BonifVolumen, m.PtgeGrasa, "
             "m.BonifGrasa, m.FrecRecoleccion, o.Descripcion, m.BonifOtros, m.PrecioTotal, m.PromedioTotal FROM Mercado m "
             "INNER JOIN ListaCompradores b ON b.IDComprador = m.IDComprador "
             "LEFT JOIN ListaMotivosBonificacionLeche o ON o.IDMotivoBonificacion = m.Otros "
             "WHERE m.Fecha >= '2014-01-01' AND m.Fecha < '2026-01-01' ORDER BY b.Descripcion, m.Fecha DESC, m.IDMercado DESC",
             leche, true, tablaLeche},
            {"abortions", 46,
             "SELECT ab.IDAnimal, a.Nombre, CAST((julianday(ab.Fecha) - julianday(a.Nacimiento)) / 30.416 AS INTEGER), "
             "s.Fecha, t.Nombre, ab.Fecha, ab.EdadFeto, ab.Observaciones FROM FechasListados fl "
             "INNER JOIN Abortos ab ON ab.Fecha >= date(fl.Inicial) AND ab.Fecha < date(fl.Final, '+1 day') "
             "INNER JOIN Animales a ON a.IDAnimal = ab.IDAnimal "
             "LEFT JOIN CaloresServicios s ON s.rowid = (SELECT u.rowid FROM CaloresServicios u WHERE u.IDAnimal = ab.IDAnimal "
             "AND u.EsServicio <> 0 AND u.Fecha <= ab.Fecha ORDER BY u.Fecha DESC LIMIT 1) "
             "LEFT JOIN Animales t ON t.IDAnimal = s.IDToro ORDER BY ab.Fecha",
             banco::periodoUltimoAnio},
            {"weanings of a period", 47,
             "SELECT x.IDAnimal, a.Nombre, m.Nombre, p.Nombre, "
             "CAST((julianday(x.FechaDestete) - julianday(a.Nacimiento)) / 30.416 AS INTEGER), c.IDParto, c.FechaCamada, "
             "c.Nacidos, c.Momias, c.Mortinatos, c.NacidosVivos, c.PesoAlNacer, "
             "(SELECT total(t.NumeroLechones) FROM Atetes t WHERE t.IDCamadaRecibe = x.IDCamada) "
             "- (SELECT total(t.NumeroLechones) FROM Atetes t WHERE t.IDCamadaEntrega = x.IDCamada), "
             "(SELECT total(d.NumeroLechonesMuertos) FROM MuerteCamada d WHERE d.IDCamada = x.IDCamada "
             "AND d.FechaMuerte <= x.FechaDestete), x.FechaDestete, x.NumeroLechonesDestetos, x.PesoDestete, "
             "julianday(x.FechaDestete) - julianday(c.FechaCamada), "
             "(SELECT min(s.Fecha) FROM CaloresServicios s WHERE s.IDAnimal = x.IDAnimal AND s.EsServicio <> 0 "
             "AND s.Fecha > c.FechaCamada), k.Fecha, k.Condicion "
             "FROM FechasListados fl INNER JOIN DesteteCamada x "
             "ON x.FechaDestete >= date(fl.Inicial) AND x.FechaDestete < date(fl.Final, '+1 day') "
             "INNER JOIN Animales a ON a.IDAnimal = x.IDAnimal LEFT JOIN Camada c ON c.IDCamada = x.IDCamada "
             "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre "
             "LEFT JOIN CondicionCorporal k ON k.rowid = (SELECT q.rowid FROM CondicionCorporal q WHERE q.IDAnimal = x.IDAnimal "
             "AND q.Fecha IS NOT NULL ORDER BY q.Fecha DESC LIMIT 1) ORDER BY x.FechaDestete",
             banco::periodoUltimoAnio},
        });
}

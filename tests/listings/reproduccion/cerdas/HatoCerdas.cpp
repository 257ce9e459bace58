#include "HatoCerdas.h"

namespace hato {

namespace {

void animal(db::Conexion& c, int id, const char* nombre, bool hembra, const char* nacimiento, const Variant& madre = {},
            const Variant& padre = {}, const char* salida = nullptr, bool rep = true)
{
    c.ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, IDMadre, IDPadre, Rep, Presente,"
               " Fechadesalida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {id, nombre, QStringLiteral("ALT-%1").arg(id), hembra ? -1 : 0, QString(nacimiento) + " 00:00:00", madre,
                padre, rep ? -1 : 0, salida ? 0 : -1, salida ? Variant(QString(salida) + " 00:00:00") : Variant()});
    if (hembra)
        c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
}

void parto(db::Conexion& c, int id, int numero, const char* fecha)
{
    c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {id, numero, QString(fecha) + " 00:00:00"});
}

void camada(db::Conexion& c, int camada, int id, int numero, const char* fecha, int nacidos, int momias, int mortinatos,
            int vivos, double peso)
{
    parto(c, id, numero, fecha);
    c.ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer,"
               " FechaCamada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {camada, id, numero, nacidos, momias, mortinatos, vivos, peso, QString(fecha) + " 00:00:00"});
}

void destete(db::Conexion& c, int camada, int id, const char* fecha, int lechones, double peso)
{
    c.ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete)"
               " VALUES (?, ?, ?, ?, ?)",
               {id, camada, QString(fecha) + " 00:00:00", lechones, peso});
}

void servicio(db::Conexion& c, int id, const char* fecha, int toro)
{
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, ?, ?, -1)",
               {id, toro, QString(fecha) + " 00:00:00"});
}

void palpacion(db::Conexion& c, int id, const char* fecha, int dias)
{
    c.ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)",
               {id, QString(fecha) + " 00:00:00", dias});
}

void condicion(db::Conexion& c, int id, const char* fecha, double valor)
{
    c.ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, ?)",
               {id, QString(fecha) + " 00:00:00", valor});
}

void pesaje(db::Conexion& c, int id, const char* fecha, double peso)
{
    c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {id, QString(fecha) + " 00:00:00", peso});
}

void parametro(db::Conexion& c, const char* nombre, const char* valor)
{
    c.ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    c.ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
}

} // namespace

void crear(db::Conexion& c)
{
    parametro(c, "DiasGestacion", "114");
    parametro(c, "EdadAptaNovillas", "7");

    // Boars: two working, one culled before the period, a young male not kept for breeding.
    animal(c, Verraco1, "V-501", false, "2023-01-01");
    // 200 kg on 1 Jan, 230 kg on 1 May: 30 kg in 120 days, 0.25 kg a day.
    pesaje(c, Verraco1, "2026-01-01", 200);
    pesaje(c, Verraco1, "2026-05-01", 230);
    animal(c, Verraco2, "V-502", false, "2024-02-01");
    animal(c, VerracoDescarte, "V-503", false, "2022-01-01", {}, {}, "2026-03-01");
    animal(c, MachoJoven, "M-504", false, "2026-03-01", {}, {}, nullptr, false);

    // 101: litter of 1 Jan weaned on 7 Feb, served 12 Feb, found empty on 10 Mar: open since the
    // weaning, 143 days on 30 June (83 on 1 May).
    animal(c, VacaVacia, "C-101", true, "2023-01-10", VacaPreniada, Verraco1);
    camada(c, 1, VacaVacia, 1, "2026-01-10", 12, 1, 1, 10, 1.4);
    c.ejecutar("INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, NumeroLechonesMuertos)"
               " VALUES ('2026-01-15 00:00:00', ?, 1, 1)", {VacaVacia});
    destete(c, 1, VacaVacia, "2026-02-07", 9, 6.6);
    servicio(c, VacaVacia, "2026-02-12", Verraco1);
    palpacion(c, VacaVacia, "2026-03-10", 0);
    condicion(c, VacaVacia, "2026-03-01", 3.0);
    condicion(c, VacaVacia, "2026-06-01", 3.5);

    // 102: second litter weaned on 29 March, served on 3 and 25 April, no check yet: served, 27
    // open days, expected to farrow 114 days after 25 April, on 17 August.
    animal(c, VacaServida, "C-102", true, "2023-02-01");
    camada(c, 2, VacaServida, 1, "2025-06-01", 11, 0, 1, 10, 1.3);
    destete(c, 2, VacaServida, "2025-06-29", 10, 6.0);
    camada(c, 3, VacaServida, 2, "2026-03-01", 13, 0, 0, 13, 1.5);
    destete(c, 3, VacaServida, "2026-03-29", 12, 7.1);
    servicio(c, VacaServida, "2026-04-03", Verraco1);
    servicio(c, VacaServida, "2026-04-25", Verraco2);

    // 103: third litter weaned on 17 Feb, served 10 April, found pregnant on 8 May: 52 open days,
    // expected on 2 August. On 1 May, before the check, she is served.
    animal(c, VacaPreniada, "C-103", true, "2022-05-01");
    parto(c, VacaPreniada, 1, "2024-07-01");
    parto(c, VacaPreniada, 2, "2025-06-15");
    camada(c, 4, VacaPreniada, 3, "2026-01-20", 10, 1, 0, 9, 1.2);
    destete(c, 4, VacaPreniada, "2026-02-17", 8, 6.2);
    // Served by the inseminator Ana; the check found a "Cuerpo lúteo" with "Útero grávido".
    c.ejecutar("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (7, 'Ana')");
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, EsServicio)"
               " VALUES (?, ?, 7, '2026-04-10 00:00:00', -1)", {VacaPreniada, Verraco2});
    c.ejecutar("INSERT INTO ListaHallazgos (IDHallazgo, Descripcion) VALUES (31, 'Cuerpo lúteo'), (32, 'Útero grávido')");
    c.ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, IDHallazgoOvarico, IDHallazgoUtero, Tratamiento)"
               " VALUES (?, '2026-05-08 00:00:00', 28, 31, 32, 'Ninguno')", {VacaPreniada});
    condicion(c, VacaPreniada, "2026-05-08", 4.0);

    // 104 and 105: in milk; 104 fostered two piglets to 105 on 12 June. 105 weaned her first
    // litter on 29 Aug 2025; on 1 May she is served (18 Feb), expected on 12 June.
    // 104 was fit on 1 Oct 2025 and served on 16 Feb: her open days are those of that cycle,
    // 138. 105 was served on 18 Feb, 173 days after her weaning of 29 Aug 2025.
    animal(c, VacaLactante, "C-104", true, "2025-03-01");
    servicio(c, VacaLactante, "2026-02-16", Verraco1);
    camada(c, 5, VacaLactante, 1, "2026-06-10", 11, 0, 0, 11, 1.4);
    animal(c, VacaLactante2, "C-105", true, "2022-11-15");
    camada(c, 10, VacaLactante2, 1, "2025-08-01", 10, 0, 0, 10, 1.4);
    destete(c, 10, VacaLactante2, "2025-08-29", 10, 6.6);
    servicio(c, VacaLactante2, "2026-02-18", Verraco2);
    camada(c, 6, VacaLactante2, 2, "2026-06-12", 9, 0, 1, 8, 1.5);
    c.ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe,"
               " NumeroLechones) VALUES ('2026-06-12 00:00:00', ?, 5, ?, 6, 2)",
               {VacaLactante, VacaLactante2});

    // 106: farrowed on 1 May (in milk on 1 May), weaned on 26 May: 35 open days on 30 June.
    animal(c, VacaDestetada, "C-106", true, "2024-06-01");
    camada(c, 7, VacaDestetada, 1, "2026-05-01", 10, 0, 0, 10, 1.3);
    destete(c, 7, VacaDestetada, "2026-05-26", 10, 6.8);

    // 107: dried off on 1 March without a litter weaning: 121 open days on 30 June.
    animal(c, VacaSeca, "C-107", true, "2023-09-01");
    parto(c, VacaSeca, 1, "2025-03-01");
    camada(c, 8, VacaSeca, 2, "2026-02-01", 9, 0, 0, 9, 1.4);
    c.ejecutar("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (?, '2026-03-01 00:00:00', 28)", {VacaSeca});

    // 108: weaned on 26 Dec, culled on 15 May: open 126 days on 1 May, gone on 30 June.
    animal(c, VacaDescarte, "C-108", true, "2022-01-01", {}, {}, "2026-05-15");
    camada(c, 9, VacaDescarte, 1, "2025-12-01", 10, 0, 0, 10, 1.3);
    destete(c, 9, VacaDescarte, "2025-12-26", 9, 6.0);

    // Gilts, fit for service at 7 months.
    // 201: fit since 1 April, never served: 90 open days on 30 June.
    animal(c, NulVacia, "N-201", true, "2025-09-01");
    // Weighed 80 kg on 1 Jan and 120 kg on 1 June: 40 kg in 151 days, 0.265 kg a day; a
    // weighing after the listing date does not count.
    pesaje(c, NulVacia, "2026-01-01", 80);
    pesaje(c, NulVacia, "2026-06-01", 120);
    pesaje(c, NulVacia, "2026-07-15", 130);
    // 202: fit since 15 March, served 20 June: 97 open days, expected on 12 October.
    animal(c, NulServida, "N-202", true, "2025-08-15");
    servicio(c, NulServida, "2026-06-20", Verraco1);
    // 203: fit since 1 Feb, served 5 April, pregnant on 3 May: 63 open days, expected on 28 July.
    animal(c, NulPreniada, "N-203", true, "2025-07-01");
    servicio(c, NulPreniada, "2026-04-05", Verraco2);
    palpacion(c, NulPreniada, "2026-05-03", 28);
    // 204: fit since 1 Jan, served 1 March, found empty 29 March: open 180 days on 30 June.
    animal(c, NulFallida, "N-204", true, "2025-06-01");
    servicio(c, NulFallida, "2026-03-01", Verraco1);
    palpacion(c, NulFallida, "2026-03-29", 0);
    // 205: fit only on 1 September: no open days yet.
    animal(c, NulJoven, "N-205", true, "2026-02-01");
    // 206: fit since 1 Dec, 151 open days on 1 May; leaves on 30 June, so gone that day.
    animal(c, NulDescarte, "N-206", true, "2025-05-01", {}, {}, "2026-06-30");
}

void periodo(db::Conexion& c, const QDate& inicial, const QDate& final)
{
    c.ejecutar("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?", {inicial, final, final});
}

} // namespace hato

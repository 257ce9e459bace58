#include "animals/EdicionParto.h"

#include "data/ConexionesAbiertas.h"
#include "events/DiaEvento.h"
#include "platform/grid/Column.h"

namespace EdicionParto {

namespace {

using grid::dbgCenter;
using grid::dbgLeft;
using grid::dbgRight;

const QString Dia = QStringLiteral("dd-MMM-yyyy");

// The condition of the services (and checks) on the parity's window: both ends included; with
// only the next farrowing, the services end the day before it and the checks on it; with only
// the farrowing, both start the day after it.
QString condicionVentana(const Ventana& v, bool hastaSiguiente, db::Parametros& p)
{
    if (v.parto.isValid() && v.siguiente.isValid()) {
        p.push_back(DiaEvento::desde(v.parto));
        p.push_back(DiaEvento::hasta(v.siguiente));
        return QStringLiteral(" AND Fecha >= ? AND Fecha < ?");
    }
    if (v.siguiente.isValid()) {
        p.push_back(hastaSiguiente ? DiaEvento::hasta(v.siguiente) : DiaEvento::desde(v.siguiente));
        return QStringLiteral(" AND Fecha < ?");
    }
    if (v.parto.isValid()) {
        p.push_back(DiaEvento::hasta(v.parto));
        return QStringLiteral(" AND Fecha >= ?");
    }
    return QString();
}

Columna oculta(int i)
{
    Columna c;
    c.indice = i;
    c.oculta = true;
    return c;
}

// A date column of the litter kinds and the weighings: heading centred, cells left, width 1500.
Columna fecha(int i, const QString& titulo)
{
    Columna c;
    c.indice = i;
    c.titulo = titulo;
    c.encabezado = dbgCenter;
    c.alineacion = dbgLeft;
    c.formato = Dia;
    c.ancho = 1500;
    return c;
}

Columna centrada(int i, const QString& titulo, int ancho, Lista lista = Lista::Ninguna)
{
    Columna c;
    c.indice = i;
    c.titulo = titulo;
    c.encabezado = dbgCenter;
    c.ancho = ancho;
    c.lista = lista;
    return c;
}

Columna col(int i, const QString& titulo = QString(), int ancho = -1, int alineacion = -1, Lista lista = Lista::Ninguna)
{
    Columna c;
    c.indice = i;
    c.titulo = titulo;
    c.ancho = ancho;
    c.alineacion = alineacion;
    c.lista = lista;
    return c;
}

Columna hallazgo(int i, int parte, bool visible, const QString& titulo = QString())
{
    Columna c = col(i, titulo, -1, -1, Lista::Hallazgos);
    c.parte = parte;
    c.oculta = !visible;
    return c;
}

} // namespace

const QStringList& Tipos()
{
    static const QStringList t = {"Servicios", "Palpaciones", "Abortos",      "Peso",          "Condicion", "Camada",
                                  "CamadaDestetos", "CamadaMuertos", "CamadaAtetes", "Leche", "Secado"};
    return t;
}

Ventana VentanaDelParto(int32_t idAnimal, int parto)
{
    Ventana v;
    const db::Resultado filas = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY IDParto DESC"), {idAnimal});
    for (const auto& f : filas.filas) {
        const long long numero = f[0].sinValor() ? 0 : f[0].toLong();
        if (f[1].sinValor())
            continue;
        const QDate dia = f[1].toDate().date();
        if (numero > parto)
            v.siguiente = dia;
        else if (numero == parto)
            v.parto = dia;
        else
            break;
    }
    return v;
}

std::optional<Diseno> Edicion(const QString& tipo, int32_t idAnimal, const Ventana& v, const QString& idCamada)
{
    Diseno d;
    d.parametros = {idAnimal};
    const db::Parametros camada{idCamada.trimmed().toLongLong()};
    const bool deCamada = tipo.startsWith(QLatin1String("Camada"));
    if (deCamada && idCamada.trimmed().isEmpty())
        return std::nullopt;
    if (tipo == QLatin1String("Servicios")) {
        d.sql = QStringLiteral("SELECT Fecha, EsServicio, IDToro, IDEmpleado, Observaciones, Modificado, GuidCalorServicio "
                               "FROM CaloresServicios WHERE IDAnimal = ?")
            + condicionVentana(v, false, d.parametros) + QStringLiteral(" ORDER BY Fecha DESC");
        Columna esServicio = col(1, QStringLiteral("Es Servicio"), 1000, dbgCenter);
        esServicio.casilla = true;
        d.columnas = {col(0, QStringLiteral("Fecha"), 1000), esServicio,
                      col(2, QStringLiteral("IDSemental"), 2000, dbgLeft, Lista::Sementales),
                      col(3, QStringLiteral("Encargado"), 2000, dbgLeft, Lista::Empleados), oculta(5), oculta(6)};
    } else if (tipo == QLatin1String("Palpaciones")) {
        d.sql = QStringLiteral("SELECT Fecha, DiasGestacion, EstimarPorPalpacion, FechaPartoEsperado, IDHallazgoOvarico, "
                               "IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, Tratamiento, Modificado, GuidPalpacion "
                               "FROM Palpaciones WHERE IDAnimal = ?")
            + condicionVentana(v, true, d.parametros) + QStringLiteral(" ORDER BY Fecha DESC");
        d.columnas = {col(0, QString(), 1000, dbgCenter),
                      col(1, QStringLiteral("Dias gestación"), -1, dbgCenter),
                      col(2, QStringLiteral("Estimar por"), -1, dbgLeft, Lista::EstimarPor),
                      col(3, QStringLiteral("Parto Esperado"), 1500, dbgLeft),
                      hallazgo(4, 0, true, QStringLiteral("Hallazgos")),
                      hallazgo(5, 0, false),
                      hallazgo(6, 1, false),
                      hallazgo(7, 2, false),
                      col(8, QStringLiteral("Tratamiento")),
                      oculta(9),
                      oculta(10)};
    } else if (tipo == QLatin1String("Abortos")) {
        d.sql = QStringLiteral("SELECT Fecha, EdadFeto, Sexo, Observaciones, Modificado, GuidAborto FROM Abortos WHERE IDAnimal = ? "
                               "ORDER BY Fecha DESC");
        d.columnas = {col(0, QString(), 1000), col(1, QStringLiteral("Edad feto"), -1, dbgCenter),
                      col(2, QString(), -1, dbgLeft, Lista::Sexo), oculta(5)};
    } else if (tipo == QLatin1String("Peso") || tipo == QLatin1String("Condicion")) {
        const bool peso = tipo == QLatin1String("Peso");
        d.sql = peso ? QStringLiteral("SELECT Fecha, Peso, Modificado, GuidPesaje FROM Pesajes WHERE IDAnimal = ? ORDER BY Fecha DESC")
                     : QStringLiteral("SELECT Fecha, Condicion, Modificado, GuidCondicionCorporal FROM CondicionCorporal "
                                      "WHERE IDAnimal = ? ORDER BY Fecha DESC");
        d.columnas = {fecha(0, QStringLiteral("Fecha")), centrada(1, QString(), 1500), oculta(3)};
    } else if (tipo == QLatin1String("Camada")) {
        d.sql = QStringLiteral("SELECT FechaCamada, IDAnimal, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer, Modificado, "
                               "GuidCamada FROM Camada WHERE IDCamada = ? ORDER BY IDCamada DESC");
        d.parametros = camada;
        d.columnas = {fecha(0, QStringLiteral("Fecha Camada")), centrada(1, QStringLiteral("Madre"), 1000, Lista::Animales),
                      centrada(2, QString(), 1000), centrada(3, QString(), 1000), centrada(4, QString(), 1000),
                      centrada(5, QStringLiteral("Nacidos Vivos"), 1500), centrada(6, QStringLiteral("Peso al Nacer"), 1500),
                      oculta(7), oculta(8)};
    } else if (tipo == QLatin1String("CamadaDestetos")) {
        d.sql = QStringLiteral("SELECT FechaDestete, IDAnimal, IDCamada, PesoDestete, NumeroLechonesDestetos, Modificado, "
                               "GuidDesteteCamada FROM DesteteCamada WHERE IDCamada = ? ORDER BY FechaDestete");
        d.parametros = camada;
        d.columnas = {fecha(0, QStringLiteral("Fecha Destete")), centrada(1, QStringLiteral("Madre"), 1500, Lista::Animales),
                      centrada(2, QStringLiteral("Id camada"), 1500), centrada(3, QStringLiteral("Peso Destete"), 1500),
                      centrada(4, QStringLiteral("N° Lechones Destetos"), 1900), oculta(5), oculta(6)};
    } else if (tipo == QLatin1String("CamadaMuertos")) {
        d.sql = QStringLiteral("SELECT FechaMuerte, IDAnimal, IDCamada, IDDiagnostico, NumeroLechonesMuertos, Modificado, "
                               "GuidMuerteCamada FROM MuerteCamada WHERE IDCamada = ? ORDER BY FechaMuerte");
        d.parametros = camada;
        d.columnas = {fecha(0, QStringLiteral("Fecha Muerte")), centrada(1, QStringLiteral("Madre"), 1500, Lista::Animales),
                      centrada(2, QStringLiteral("Id camada"), 1500),
                      centrada(3, QStringLiteral("Diagnóstico"), 1500, Lista::Diagnosticos),
                      centrada(4, QStringLiteral("N° Lechones Muertos"), 1900), oculta(5), oculta(6)};
    } else if (tipo == QLatin1String("CamadaAtetes")) {
        d.sql = QStringLiteral("SELECT FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones, "
                               "Modificado, GuidAtete FROM Atetes WHERE IDCamadaRecibe = ?1 OR IDCamadaEntrega = ?1 "
                               "ORDER BY FechaAtete");
        d.parametros = camada;
        d.columnas = {fecha(0, QStringLiteral("Fecha Atete")), centrada(1, QStringLiteral("Animal entrega"), 1500, Lista::Animales),
                      centrada(2, QStringLiteral("Id camada entrega"), 1500),
                      centrada(3, QStringLiteral("Animal recibe"), 1500, Lista::Animales),
                      centrada(4, QStringLiteral("Id camada recibe"), 1500), centrada(5, QStringLiteral("N° Lechones"), 1000), oculta(6),
                      oculta(7)};
    } else if (tipo == QLatin1String("Leche")) {
        // The lactation's day of each recording counts the farrowing day as 1; a parity without
        // a farrowing date has no day count.
        const Variant parto = v.parto.isValid() ? DiaEvento::desde(v.parto) : Variant::null();
        d.sql = QStringLiteral("SELECT Fecha, litros, EsPrimero, CAST(julianday(date(Fecha)) - julianday(date(?1)) AS INTEGER) + 1 "
                               "AS DiasLactancia, Modificado, GuidControlLechero FROM ControlLechero WHERE IDAnimal = ?2");
        d.parametros = {parto, idAnimal};
        if (v.siguiente.isValid() && v.parto.isValid()) {
            d.sql += QStringLiteral(" AND Fecha >= ?3 AND Fecha < ?4");
            d.parametros.push_back(DiaEvento::desde(v.parto.addDays(-1)));
            d.parametros.push_back(DiaEvento::hasta(v.siguiente));
        } else if (v.siguiente.isValid()) {
            d.sql += QStringLiteral(" AND Fecha < ?3");
            d.parametros.push_back(DiaEvento::hasta(v.siguiente));
        } else if (v.parto.isValid()) {
            d.sql += QStringLiteral(" AND Fecha >= ?3");
            d.parametros.push_back(DiaEvento::desde(v.parto));
        }
        d.sql += QStringLiteral(" ORDER BY Fecha DESC");
        Columna primero = col(2, QStringLiteral("Primer Ordeño"), 2000, dbgCenter);
        primero.casilla = true;
        Columna dias = col(3, QStringLiteral("Dias lactancia"), -1, dbgCenter);
        dias.bloqueada = true;
        d.columnas = {col(0, QString(), 1000, dbgCenter), col(1, QStringLiteral("Litros"), -1, dbgCenter), primero, dias, oculta(4),
                      oculta(5)};
    } else if (tipo == QLatin1String("Secado")) {
        d.sql = QStringLiteral("SELECT Fecha, DiasLactancia, Modificado, GuidSecado FROM Secado WHERE IDAnimal = ? ORDER BY Fecha DESC");
        d.columnas = {oculta(3)};
    } else {
        return std::nullopt;
    }
    return d;
}

Borrado BorradoDe(const QString& tipo)
{
    struct Entrada {
        const char* tipo;
        Borrado borrado;
    };
    static const Entrada Mapa[] = {
        {"Servicios", {19, 6, true, false}},  {"Palpaciones", {96, 10, false, false}}, {"Abortos", {0, 5, false, false}},
        {"Peso", {102, 3, false, false}},     {"Condicion", {29, 3, false, false}},    {"Leche", {31, 5, false, false}},
        {"Secado", {113, 3, false, false}},   {"Camada", {20, 8, false, true}},
        // The litter's weanings, deaths and fosterings are synchronised rows too: the service
        // hears of their deletion like any other.
        {"CamadaDestetos", {22, 6, false, false}}, {"CamadaMuertos", {23, 6, false, false}}, {"CamadaAtetes", {16, 7, false, false}},
    };
    for (const Entrada& e : Mapa)
        if (tipo == QLatin1String(e.tipo))
            return e.borrado;
    return {};
}

Diseno Historia(const QString& clave, int32_t idAnimal)
{
    Diseno d;
    d.parametros = {idAnimal};
    // The measure grids give a new row the animal; the fertility row gets it from its row check.
    Columna animal = oculta(0);
    if (clave != QLatin1String("Fertilidad"))
        animal.porDefecto = idAnimal;
    if (clave == QLatin1String("Peso")) {
        // The daily gain to each weighing from the latest earlier one, computed by the statement.
        d.sql = QStringLiteral(
            "SELECT p.IDAnimal, p.Fecha, p.Peso, (p.Peso - (SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = p.IDAnimal AND q.Fecha = "
            "a.Anterior ORDER BY q.IDPesaje LIMIT 1)) / (julianday(p.Fecha) - julianday(a.Anterior)) AS \"Gan Diaria\" "
            "FROM Pesajes p JOIN (SELECT r.IDPesaje, (SELECT max(s.Fecha) FROM Pesajes s WHERE s.IDAnimal = r.IDAnimal "
            "AND s.Fecha < r.Fecha) AS Anterior FROM Pesajes r) a ON a.IDPesaje = p.IDPesaje WHERE p.IDAnimal = ? ORDER BY p.Fecha");
        Columna ganancia = col(3, QStringLiteral("Gan Diaria"), 1000);
        ganancia.formato = QStringLiteral("#0.###");
        ganancia.bloqueada = true;
        Columna dia = col(1, QStringLiteral("Fecha"), 1000);
        dia.formato = Dia;
        d.columnas = {animal, dia, col(2, QStringLiteral("Peso"), 500), ganancia};
    } else if (clave == QLatin1String("AlturaSacro") || clave == QLatin1String("Perimetro")) {
        d.sql = clave == QLatin1String("AlturaSacro") ? QStringLiteral("SELECT IDAnimal, Fecha, Altura FROM ASacro WHERE IDAnimal = ?")
                                                      : QStringLiteral("SELECT IDAnimal, Fecha, PEscrotal AS Perimetro FROM PEscrotal "
                                                                       "WHERE IDAnimal = ?");
        Columna dia = col(1);
        dia.formato = Dia;
        d.columnas = {animal, dia};
    } else if (clave == QLatin1String("Fertilidad")) {
        d.sql = QStringLiteral("SELECT IDAnimal, Fecha, Descripcion FROM Fertilidad WHERE IDAnimal = ?");
        Columna dia = col(1, QStringLiteral("Fecha"), 1500, dbgCenter);
        dia.encabezado = dbgCenter;
        dia.formato = Dia;
        d.columnas = {animal, dia, col(2, QStringLiteral("Descripción"), 5000)};
    } else if (clave == QLatin1String("Localiza")) {
        d.sql = QStringLiteral("SELECT * FROM cns_Pastoreo WHERE IDAnimal = ?");
        Columna entrada = col(1, QStringLiteral("Fecha Entrada"));
        entrada.formato = Dia;
        Columna salida = col(2, QStringLiteral("Fecha Salida"));
        salida.formato = Dia;
        d.columnas = {col(0, QStringLiteral("Instalación"), 3500, -1, Lista::Instalaciones), entrada, salida, oculta(3), oculta(4),
                      oculta(5), oculta(7)};
    } else if (clave == QLatin1String("Preventiva")) {
        d.sql = QStringLiteral("SELECT Fecha, IDPreventiva, Valor, IDListaCuentasKardex, IDAnimal, GuidPreventivaAplicada, Modificado "
                               "FROM PreventivaAplicada WHERE IDAnimal = ? ORDER BY Fecha");
        Columna dia = col(0, QStringLiteral("Fecha"), -1, dbgLeft);
        dia.encabezado = dbgCenter;
        dia.formato = Dia;
        Columna producto = col(1, QStringLiteral("Tratamiento"), 2000, dbgLeft, Lista::Preventivas);
        producto.encabezado = dbgLeft;
        Columna cantidad = col(2, QStringLiteral("Cantidad"), -1, dbgRight);
        cantidad.encabezado = dbgCenter;
        Columna cuenta = col(3, QStringLiteral("Cuenta kardex"), 2000, dbgLeft, Lista::Cuentas);
        cuenta.encabezado = dbgLeft;
        d.columnas = {dia, producto, cantidad, cuenta, oculta(4), oculta(5), oculta(6)};
    } else if (clave == QLatin1String("Curativa")) {
        d.sql = QStringLiteral("SELECT Fecha, IDDiagnostico, IDTratamiento, Valor, IDListaCuentasKardex, Tratamiento, IDAnimal, "
                               "GuidCurativa, Modificado FROM Curativa WHERE IDAnimal = ? ORDER BY Fecha");
        Columna dia = col(0, QStringLiteral("Fecha"), 1200, dbgLeft);
        dia.encabezado = dbgCenter;
        dia.formato = Dia;
        Columna diagnostico = col(1, QStringLiteral("Diagnóstico"), 1700, dbgLeft, Lista::DiagnosticosHistoria);
        diagnostico.encabezado = dbgCenter;
        Columna tratamiento = col(2, QStringLiteral("Tratamiento"), 1500, -1, Lista::Tratamientos);
        tratamiento.encabezado = dbgCenter;
        Columna cantidad = col(3, QStringLiteral("Cantidad"), 800, dbgRight);
        cantidad.encabezado = dbgCenter;
        Columna cuenta = col(4, QStringLiteral("Cuenta kardex"), 1500, dbgLeft, Lista::Cuentas);
        cuenta.encabezado = dbgCenter;
        Columna detalle = col(5, QStringLiteral("Detalle"), 1177, dbgRight);
        detalle.encabezado = dbgCenter;
        d.columnas = {dia, diagnostico, tratamiento, cantidad, cuenta, detalle, oculta(6), oculta(7), oculta(8)};
    }
    return d;
}

} // namespace EdicionParto

// Column rules that hand the animal to an operation of the records and write its answer, or
// read a small table of the farm: notes, category and breeds, dry-off date and body condition,
// the mean daily milk of the latest lactation, the latest milk yield since farrowing, the feed and salt rations of a lactating sow, the open
// group memberships, the twelve grandparents and great-grandparents, and the status of gilts
// and sows.
#include "animals/CAnimal.h"
#include "animals/CAnimalRaza.h"
#include "animals/CCategoriaAnimal.h"
#include "events/CCondicionCorporal.h"
#include "events/CReproduccion.h"
#include "events/CSecado.h"
#include "events/DiaEvento.h"
#include "listings/ProduccionLechera.h"
#include "listings/personalizado/CalculosPorAnimal.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/ReglaPorAnimal.h"
#include "listings/personalizado/RegistroReglas.h"
#include "listings/personalizado/ReglaPorFila.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QLocale>
#include <QStringList>

namespace ReglasCalculo {

namespace {

std::optional<Variant> categoria(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    if (const auto it = p.categorias.constFind(id); it != p.categorias.constEnd())
        return Variant(*it);
    const auto fila = p.conexion.consultar(QStringLiteral("SELECT Sexo, Nacimiento FROM Animales WHERE IDAnimal = ?"), {id});
    QString nombre = QStringLiteral("  -");
    if (!fila.filas.empty() && !fila.filas[0][0].esNull() && !fila.filas[0][1].esNull()) {
        // The category reads what it needs of the animal itself: its id and sex are enough.
        CCategoriaAnimal c;
        c.IDAnimal = id;
        c.Sexo = fila.filas[0][0].toBool() ? -1 : 0;
        nombre = c.CalculaNombreCategoria(p.proyeccion);
    }
    p.categorias.insert(id, nombre);
    return Variant(nombre);
}

std::optional<Variant> raza(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    auto it = p.razas.constFind(id);
    if (it == p.razas.constEnd())
        it = p.razas.insert(id, CAnimalRaza().RazaAnimal(id));
    return Variant(*it);
}

// The mean litres a day of the animal's latest lactation up to the projection date ("-" without
// one). The lactation is measured once per animal in the pass, whichever of the mean's columns
// asks first.
std::optional<Variant> lecheDiaria(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    auto it = p.lecheDiaria.constFind(id);
    if (it == p.lecheDiaria.constEnd())
        it = p.lecheDiaria.insert(id, basListados::ProduccionLechera(id, p.proyeccion).litrosDia);
    return Variant(*it);
}

// The litres of the latest milk control since the female's last farrowing up to the projection
// date; a blank for a male.
std::optional<Variant> lecheUltimoParto(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto sexo = primerValor(p, QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
    if (sexo && !sexo->esNull() && !sexo->toBool())
        return Variant(QStringLiteral("&nbsp;"));
    const QDate dp = dia(valorRequerido(p, QStringLiteral("SELECT Proyeccion FROM FechasListados")));
    const auto parto = primerValor(p, QStringLiteral("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?"),
                                   {id, DiaEvento::hasta(dp)});
    if (!parto || parto->esNull())
        return Variant(QStringLiteral("-"));
    const auto litros = primerValor(
        p, QStringLiteral("SELECT Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? ORDER BY Fecha DESC"),
        {id, DiaEvento::desde(dia(*parto)), DiaEvento::hasta(dp)});
    if (!litros)
        return Variant(QStringLiteral("-"));
    if (litros->esNull())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return Variant(general(litros->toDouble()));
}

// The first row of the supplementation parameters, by column name.
std::optional<QHash<QString, Variant>> suplemento(PasadaCalculo& p)
{
    const auto r = p.conexion.consultar(QStringLiteral("SELECT * FROM ParamSup LIMIT 1"));
    if (r.filas.empty())
        return std::nullopt;
    QHash<QString, Variant> valores;
    for (size_t i = 0; i < r.columnas.size(); ++i)
        valores.insert(r.columnas[i].nombre.toLower(), r.filas[0][i]);
    return valores;
}

// The band of a number against increasing limits: the first limit above it or equal to 0 (a
// Null limit never matches); one past the last when none matches. From 1.
int banda(double x, const QList<Variant>& limites)
{
    for (int k = 0; k < limites.size(); ++k) {
        if (limites[k].esNull())
            continue;
        const double l = limites[k].toDouble();
        if (l > x || l == 0.0)
            return k + 1;
    }
    return static_cast<int>(limites.size()) + 1;
}

double numeroDeCelda(const Variant& v)
{
    return LecturasTexto::numeroInicial(v.toString());
}

std::optional<Variant> kgAlimento(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    if (f.celda(QStringLiteral("DestetosEsperados")).esNull())
        return Variant(QStringLiteral("-"));
    const auto parto = primerValor(
        p, QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC"),
        {f.animal(), DiaEvento::hasta(p.proyeccion.date())});
    if (!parto)
        return Variant(QStringLiteral("-"));
    if (f.celda(QStringLiteral("DiasLactancia")).esNull())
        return Variant(QStringLiteral("-"));
    const auto ps = suplemento(p);
    if (!ps)
        return Variant(QStringLiteral("-"));
    auto v = [&](const char* nombre) { return numero(ps->value(QString::fromLatin1(nombre).toLower())); };
    const double base = parto->toLong() == 1 ? v("LtsSal1") * 1.2 : v("LtsSal1");
    const double d = numeroDeCelda(f.celda(QStringLiteral("DiasLactancia")));
    const double e = numeroDeCelda(f.celda(QStringLiteral("DestetosEsperados")));
    const int b = banda(d, {ps->value("diaspostparto1"), ps->value("diaspostparto2"), ps->value("diaspostparto3")});
    double cantidad = -1;
    switch (b) {
    case 1:
        if (v("DiasPostParto1") != 0.0)
            cantidad = e * v("LtsXKg1") + base;
        break;
    case 2:
        cantidad = e * (v("LtsXKg2") == 0.0 ? v("LtsXKg1") : v("LtsXKg2")) + base;
        break;
    case 3:
        cantidad = e * (v("LtsXKg3") == 0.0 ? v("LtsXKg2") : v("LtsXKg3")) + base;
        break;
    default:
        cantidad = e * v("LtsXKg4") + base;
    }
    return Variant(cantidad == -1 ? QStringLiteral("-") : general(cantidad));
}

std::optional<Variant> alimento(FilaCalculo& f)
{
    if (f.celda(QStringLiteral("DestetosEsperados")).esNull())
        return Variant(QStringLiteral("-"));
    const auto ps = suplemento(f.pasada);
    if (!ps)
        return Variant(QStringLiteral("-"));
    QList<Variant> limites;
    for (int k = 1; k <= 5; ++k)
        limites << ps->value("ltsalim" + QString::number(k));
    const int b = banda(numeroDeCelda(f.celda(QStringLiteral("DestetosEsperados"))), limites);
    auto cantidad = [&](int k) { return ps->value("alim" + QString::number(k)); };
    auto cero = [&](int k) { return !limites[k - 1].esNull() && limites[k - 1].toDouble() == 0.0; };
    if (b == 1)
        return cero(1) ? Variant(QStringLiteral("-")) : cantidad(1);
    if (b == 6)
        return cantidad(5);
    return cero(b) ? cantidad(b - 1) : cantidad(b);
}

// The open memberships of the animal, oldest first: their entry dates or their groups' names.
std::optional<Variant> grupos(FilaCalculo& f, bool nombres)
{
    const QString sql =
        nombres ? QStringLiteral("SELECT l.Descripcion FROM Grupos g INNER JOIN ListaGrupo l ON g.IDGrupo = l.IDGrupo "
                                 "WHERE g.FechaSalida IS NULL AND g.IDAnimal = ? ORDER BY g.FechaEntrada")
                : QStringLiteral("SELECT FechaEntrada FROM Grupos WHERE IDAnimal = ? AND FechaSalida IS NULL ORDER BY FechaEntrada");
    const auto r = f.pasada.conexion.consultar(sql, {f.animal()});
    if (r.filas.empty() || r.filas[0][0].esNull())
        return Variant(QStringLiteral("-"));
    QStringList partes;
    for (const auto& fila : r.filas) {
        if (nombres || fila[0].esNull())
            partes << fila[0].toString();
        else
            partes << QLocale().toString(dia(fila[0]), QStringLiteral("d/MMM/yyyy"));
    }
    return Variant(partes.join(", "));
}

} // namespace

void registrarVarias(Registro& r)
{
    r.insert(QStringLiteral("Columna_para_anotaciones"), porFila([](FilaCalculo&) -> std::optional<Variant> {
                 return Variant(QStringLiteral(".") + QString(28, ' ') + QStringLiteral("."));
             }));
    r.insert(QStringLiteral("Categoria"), porAnimal(CalculosPorAnimal::categorias, categoria));
    r.insert(QStringLiteral("Categoría"), porAnimal(CalculosPorAnimal::categorias, categoria));
    const auto razas = [](CalculosPorAnimal::DeQuien deQuien) {
        return [deQuien](PasadaCalculo& p, const std::vector<int32_t>& animales) {
            return CalculosPorAnimal::razas(p, animales, deQuien);
        };
    };
    r.insert(QStringLiteral("Raza"), porAnimal(razas(CalculosPorAnimal::DeQuien::Animal), raza));
    r.insert(QStringLiteral("Raza padre"), porAnimal(razas(CalculosPorAnimal::DeQuien::Padre), [](FilaCalculo& f) -> std::optional<Variant> {
                 return Variant(CAnimalRaza().RazaPadre(f.animal()));
             }));
    r.insert(QStringLiteral("Raza madre"), porAnimal(razas(CalculosPorAnimal::DeQuien::Madre), [](FilaCalculo& f) -> std::optional<Variant> {
                 return Variant(CAnimalRaza().RazaMadre(f.animal()));
             }));
    r.insert(QStringLiteral("FechaSecado"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const QDate d = CSecado().ObtenerFechaProyectadaSecado(f.animal(), f.pasada.proyeccion.date());
                 return Variant(d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QStringLiteral("-"));
             }));
    r.insert(QStringLiteral("CondicionCorporal"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const QString s = general(CCondicionCorporal().ObtenerCondicionCorporalPorFecha(f.animal(), f.pasada.proyeccion.date()));
                 return Variant(s == QLatin1String("0") ? QStringLiteral("-") : s);
             }));
    for (const char* nombre : {"Lactancia Promedio Acumulado", "Promedio Acumulado Leche", "Lactancia Prom Acumulado"})
        r.insert(QString::fromUtf8(nombre), porFila(lecheDiaria));
    r.insert(QStringLiteral("Leche Ult Prod Posparto"), porFila(lecheUltimoParto));
    r.insert(QStringLiteral("KgAlimento"), porFila(kgAlimento));
    r.insert(QStringLiteral("Alimento"), porFila(alimento));
    r.insert(QStringLiteral("Grupos fechas"), porFila([](FilaCalculo& f) { return grupos(f, false); }));
    r.insert(QStringLiteral("Grupos nombres"), porFila([](FilaCalculo& f) { return grupos(f, true); }));
    const char* const ancestros[] = {"AbueloPaterno",           "AbuelaPaterna",           "AbueloMaterno",
                                     "AbuelaMaterna",           "BisabueloPaternoPaterno", "BisabuelaPaternaPaterna",
                                     "BisabueloMaternoPaterno", "BisabuelaMaternaPaterna", "BisabueloPaternoMaterno",
                                     "BisabuelaPaternaMaterna", "BisabueloMaternoMaterno", "BisabuelaMaternaMaterna"};
    for (int codigo = 1; codigo <= 12; ++codigo)
        r.insert(QString::fromLatin1(ancestros[codigo - 1]), porFila([codigo](FilaCalculo& f) -> std::optional<Variant> {
                     return Variant(CAnimal().buscarAntepasado(f.animal(), codigo));
                 }));
    r.insert(QStringLiteral("Estatus nulípara"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 return Variant(CReproduccion().ObtenerEstatusNulipara(f.animal(), f.pasada.proyeccion.date()));
             }));
    r.insert(QStringLiteral("Estatus cerda"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 return Variant(CReproduccion().ObtenerEstatusCerda(f.animal(), f.pasada.proyeccion.date()));
             }));
}

} // namespace ReglasCalculo

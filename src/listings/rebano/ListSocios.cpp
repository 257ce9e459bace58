// The member catalogue and the inventory that the technicians' visits go through: plain tables
// (no sorting, no charting totals) with fixed headers.
#include "listings/rebano/ListadosVarios.h"

#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

std::vector<marco::Celda> celdasSocios()
{
    std::vector<marco::Celda> r;
    const std::pair<const char*, const char*> columnas[] = {
        {"10", "Tipo"},  {"10", "Número"},        {"10", "Nombre"}, {"10", "Activo"}, {"10", "Ubicación"},
        {"10", "Domicilio"}, {"10", "Fecha de Alta"}, {"30", "Ciudad"}, {"10", "Rancho"}, {"10", "Teléfono"},
    };
    for (const auto& [ancho, texto] : columnas)
        r.push_back(marco::simple("width='" + QString::fromLatin1(ancho) + "%' rowspan='1'", QString::fromUtf8(texto)));
    return r;
}

// The inventory's columns: caption, width, and whether it stands under "Pesaje".
struct ColumnaInventario {
    const char* texto;
    const char* ancho;
    bool pesaje;
};
const ColumnaInventario kInventario[] = {
    {"Nombre", "10", false}, {"Madre", "6", false}, {"Padre", "6", false}, {"Raza(%)", "10", false},
    {"Edad", "13", false},   {"Sexo", "6", false},  {"Color", "10", false}, {"Fecha", "10", true},
    {"kg.", "6", true},      {"Categoría", "21", false},
};

} // namespace

void ListSocios(const QString&)
{
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListSocios");
    p.titulo = QStringLiteral("Catálogo de Socios");
    // The catalogue is not a herd record: its head dates the page today.
    p.actualizacion = [] { return QDateTime::currentDateTime(); };
    p.plana = true;
    p.encabezado = {celdasSocios()};
    p.totales = {celdasSocios()};
    p.anchoEsquina = QStringLiteral("10");
    p.prefijoId = QStringLiteral("IDSocio");
    p.claveTalCual = true;
    marco::escribir(p);
}

void ListVisitasTec(const QString&)
{
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListVisitasTec");
    p.titulo = QStringLiteral("Inventario");
    p.plana = true;
    std::vector<marco::Celda> primera, segunda, totales;
    bool grupo = false;
    for (const auto& c : kInventario) {
        const QString ancho = "width='" + QString::fromLatin1(c.ancho) + "%'";
        const QString texto = QString::fromUtf8(c.texto);
        if (c.pesaje) {
            if (!grupo)
                primera.push_back(marco::simple(QStringLiteral("width='10%' colspan='2'"), QStringLiteral("Pesaje")));
            grupo = true;
            segunda.push_back(marco::simple(ancho, texto));
        } else {
            primera.push_back(marco::simple(ancho + " rowspan='2'", texto));
        }
        totales.push_back(marco::simple(ancho, texto));
    }
    p.encabezado = {primera, segunda};
    p.totales = {totales};
    p.anchoEsquina = QStringLiteral("6");
    marco::escribir(p);
}

} // namespace rebano

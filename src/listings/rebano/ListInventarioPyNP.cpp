// The inventory of present and gone animals: a hand-built page where both kinds of row are
// written alike, in the work table's order, told apart only by their "Presente" cell. Row ids
// carry the key as it stands; the tables carry no ids, so a totals heading charts nothing.
#include "listings/marco/MarcoListado.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

namespace {

struct ColumnaPyNP {
    const char* encabezado;
    const char* ancho;
    bool numero;
};

const ColumnaPyNP kColumnas[] = {
    {"Animal", "8", false},     {"Presente", "8", false}, {"Instalación", "8", false}, {"Madre", "8", false},
    {"Padre", "8", false},      {"Raza", "9", false},     {"Edad", "8", true},         {"Sexo", "9", false},
    {"Color", "8", false},      {"Ult. Pesaje", "8", false}, {"Kg.", "9", true},       {"Categoría", "9", false},
};

const QString UnaFila = QStringLiteral("rowspan='1'");

} // namespace

void ListInventarioPyNP(const QString&)
{
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListInventarioPyNP");
    p.titulo = QStringLiteral("Inventario de Animales Presentes y No Presentes");
    p.periodo = false;
    p.actualizacion = [] { return QDateTime::currentDateTime(); };
    p.claveTalCual = true;
    p.idTablas = false;
    p.anchoEsquina = QStringLiteral("8");
    std::vector<marco::Celda> encabezado, totales;
    int columna = 0;
    for (const ColumnaPyNP& c : kColumnas) {
        const QString texto = QString::fromUtf8(c.encabezado);
        const QString ancho = QString::fromLatin1(c.ancho);
        encabezado.push_back(marco::orden(ancho, columna++, c.numero ? QStringLiteral("numero") : QStringLiteral("Cadena"),
                                          texto, UnaFila));
        totales.push_back(marco::simple("width='" + ancho + "%' " + UnaFila, texto));
        if (columna == 1) {
            encabezado.push_back(marco::alterna(QStringLiteral("8"), UnaFila));
            totales.push_back(marco::alterna(QStringLiteral("8"), UnaFila));
        }
    }
    p.encabezado = {encabezado};
    p.totales = {totales};
    marco::escribir(p);
}

} // namespace rebano

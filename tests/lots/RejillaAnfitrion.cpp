#include "RejillaAnfitrion.h"

#include "data/CParametrosVarios.h"
#include "lots/IGrid.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

#include <QVBoxLayout>

Anfitrion::Anfitrion()
{
    auto* capa = new QVBoxLayout(this);
    grilla = new grid::DataGrid(this);
    grilla->setObjectName("grdDatos");
    capa->addWidget(grilla);
    resize(900, 300);
}

void RejillaAnfitrion::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
}

void RejillaAnfitrion::TearDown()
{
    controlador.reset();
    CParametrosVarios::NullInstancia();
    dialogs::Guion::limpiar();
    FincaPrueba::TearDown();
}

void RejillaAnfitrion::entregar(std::shared_ptr<IGrid> c, int lote)
{
    anfitrion.lote = lote;
    controlador = std::move(c);
    controlador->setGrid(anfitrion.grilla);
    controlador->setContext(&anfitrion);
    anfitrion.grilla->setAllowAddNew(true);
    anfitrion.grilla->setAllowDelete(true);
}

bool RejillaAnfitrion::escribir(int col, const QString& texto)
{
    return g().editarCelda(col, texto.isEmpty() ? 0 : texto.at(0).unicode()) && g().terminarCelda(Variant(texto));
}

bool RejillaAnfitrion::elegir(int col, const QString& texto)
{
    if (!g().editarCelda(col))
        return false;
    g().seleccionarEnLista();
    return g().terminarCelda(Variant(texto));
}

bool RejillaAnfitrion::salirDeFila()
{
    return g().confirmarFila();
}

void RejillaAnfitrion::filaNueva()
{
    g().setRow(g().RecordCount());
}

void RejillaAnfitrion::abandonar()
{
    g().cancelarEdicion();
    g().cancelarEdicion();
}

QDate RejillaAnfitrion::fechaCelda()
{
    const Variant v = g().Columns(0).Value();
    return v.sinValor() ? QDate() : v.toDate().date();
}

qint64 RejillaAnfitrion::contar(const QString& sql, const std::vector<Variant>& valores)
{
    return conexion()->valorEscalar(sql, valores).toLong();
}

void RejillaAnfitrion::ejecutar(const QString& sql, const std::vector<Variant>& valores)
{
    conexion()->ejecutar(sql, valores);
}

QString RejillaAnfitrion::ultimaPregunta()
{
    const auto& todas = dialogs::Guion::preguntas();
    return todas.empty() ? QString() : todas.back().texto;
}

QStringList RejillaAnfitrion::lista(int col)
{
    QStringList textos;
    for (const auto& item : g().Columns(col).ValueItems().itemsEnLista())
        textos << item.DisplayValue;
    return textos;
}

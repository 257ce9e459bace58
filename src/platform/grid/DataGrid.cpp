#include "platform/grid/DataGrid.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/ArrayModel.h"
#include "platform/grid/Column.h"
#include "platform/grid/DelegadoColumna.h"
#include "platform/grid/FormatoCelda.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/grid/XArrayDB.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace grid {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new DelegadoColumna(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { clicEncabezado(col); });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
    // An unbound grid until a data source is given, so that columns can be set up first.
    instalarModelo(new ArrayModel(std::make_shared<XArrayDB>(), this));
}

DataGrid::~DataGrid() = default;

void DataGrid::instalarModelo(ModeloGrid* nuevo)
{
    ModeloGrid* viejo = m_modelo;
    if (viejo && m_conservarColumnas && nuevo != viejo) {
        nuevo->quitarColumnas();
        for (int i = 0; i < viejo->columnas(); ++i) {
            Column& c = nuevo->agregarColumna();
            c.copiarAjustesDe(viejo->columna(i));
        }
    }
    nuevo->setParent(this);
    nuevo->setPermiteAgregar(m_permiteAgregar);
    nuevo->setPermiteActualizar(m_permiteActualizar);
    nuevo->buscarNoEnlazada = [this](int marca, int col, Variant& valor) { emit UnboundColumnFetch(marca, col, valor); };
    connect(nuevo, &ModeloGrid::columnaModificada, this, [this](int i) { aplicarColumna(i); });
    connect(nuevo, &QAbstractItemModel::modelReset, this, [this] { aplicarColumnas(); });
    connect(nuevo, &QAbstractItemModel::columnsInserted, this, [this] { aplicarColumnas(); });
    m_modelo = nuevo;
    m_sincronizando = true;
    setModel(nuevo);
    m_sincronizando = false;
    if (viejo && viejo != nuevo)
        viejo->deleteLater();
    m_editandoCelda = false;
    m_colEditada = -1;
    m_fila = 0;
    m_col = 0;
    m_modelo->setFilaActual(0);
    m_modelo->posicionar(0);
    aplicarColumnas();
    mostrarActual();
}

void DataGrid::setDataSource(std::shared_ptr<db::Recordset> rs)
{
    instalarModelo(new RecordsetModel(std::move(rs), this));
}

std::shared_ptr<db::Recordset> DataGrid::DataSource() const
{
    auto* m = qobject_cast<RecordsetModel*>(m_modelo);
    return m ? m->recordset() : nullptr;
}

void DataGrid::setArray(std::shared_ptr<XArrayDB> arreglo)
{
    instalarModelo(new ArrayModel(std::move(arreglo), this));
}

std::shared_ptr<XArrayDB> DataGrid::Array() const
{
    auto* m = qobject_cast<ArrayModel*>(m_modelo);
    return m ? m->arreglo() : nullptr;
}

void DataGrid::setModelo(ModeloGrid* modelo)
{
    instalarModelo(modelo);
}

void DataGrid::ClearFields()
{
    m_conservarColumnas = false;
    m_modelo->quitarColumnas();
}

void DataGrid::ReBind()
{
    m_editandoCelda = false;
    m_modelo->refrescar();
    m_fila = std::min(m_fila, std::max(0, m_modelo->rowCount() - 1));
    m_modelo->setFilaActual(m_fila);
    m_modelo->posicionar(m_fila);
    mostrarActual();
}

void DataGrid::ReRead()
{
    m_editandoCelda = false;
    m_modelo->releer();
    m_fila = std::min(m_fila, std::max(0, m_modelo->rowCount() - 1));
    m_modelo->setFilaActual(m_fila);
    m_modelo->posicionar(m_fila);
    mostrarActual();
}

void DataGrid::Refresh()
{
    viewport()->update();
}

int DataGrid::ColumnsCount() const
{
    return m_modelo->columnas();
}

Column& DataGrid::Columns(int indice)
{
    return m_modelo->columna(indice);
}

Column& DataGrid::Columns(const QString& nombre)
{
    return m_modelo->columna(nombre);
}

Column& DataGrid::ColumnsAdd(int indice)
{
    return m_modelo->agregarColumna(indice);
}

void DataGrid::ColumnsRemove(int indice)
{
    m_modelo->quitarColumna(indice);
    if (m_col >= m_modelo->columnas())
        m_col = std::max(0, m_modelo->columnas() - 1);
}

bool DataGrid::AllowAddNew() const
{
    return m_permiteAgregar;
}

void DataGrid::setAllowAddNew(bool v)
{
    m_permiteAgregar = v;
    m_modelo->setPermiteAgregar(v);
}

bool DataGrid::AllowUpdate() const
{
    return m_permiteActualizar;
}

void DataGrid::setAllowUpdate(bool v)
{
    m_permiteActualizar = v;
    m_modelo->setPermiteActualizar(v);
}

int DataGrid::RowHeight() const
{
    return twips::desdePixeles(verticalHeader()->defaultSectionSize());
}

void DataGrid::setRowHeight(int t)
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twips::aPixeles(t));
}

void DataGrid::setFontSize(double puntos)
{
    QFont f = font();
    f.setPointSizeF(puntos);
    setFont(f);
}

void DataGrid::setHeadFontSize(double puntos)
{
    QFont f = horizontalHeader()->font();
    f.setPointSizeF(puntos);
    horizontalHeader()->setFont(f);
}

void DataGrid::aplicarColumna(int i)
{
    if (i < 0 || i >= m_modelo->columnas())
        return;
    const Column& c = m_modelo->columna(i);
    setColumnHidden(i, !c.Visible());
    setColumnWidth(i, twips::aPixeles(c.Width()));
}

void DataGrid::aplicarColumnas()
{
    for (int i = 0; i < m_modelo->columnas(); ++i)
        aplicarColumna(i);
}

void DataGrid::mostrarActual()
{
    if (!m_modelo || m_modelo->columnas() == 0 || m_modelo->rowCount() == 0)
        return;
    const QModelIndex i = m_modelo->index(std::min(m_fila, m_modelo->rowCount() - 1), std::min(m_col, m_modelo->columnas() - 1));
    if (currentIndex() == i)
        return;
    m_sincronizando = true;
    setCurrentIndex(i);
    m_sincronizando = false;
}

bool DataGrid::setRow(int fila)
{
    if (!m_modelo)
        return false;
    fila = std::clamp(fila, 0, std::max(0, m_modelo->rowCount() - 1));
    if (fila == m_fila)
        return true;
    if (m_editandoCelda)
        cerrarCelda();
    if (!confirmarFila())
        return false;
    const int filaAnterior = m_fila;
    fila = std::clamp(fila, 0, std::max(0, m_modelo->rowCount() - 1));
    m_fila = fila;
    m_modelo->setFilaActual(fila);
    m_modelo->posicionar(fila);
    mostrarActual();
    emit RowColChange(filaAnterior, m_col);
    return true;
}

void DataGrid::setCol(int col)
{
    if (col == m_col || col < 0 || col >= m_modelo->columnas())
        return;
    if (m_editandoCelda)
        cerrarCelda();
    const int colAnterior = m_col;
    m_col = col;
    mostrarActual();
    emit RowColChange(m_fila, colAnterior);
}

Variant DataGrid::Bookmark() const
{
    if (m_fila < m_modelo->filasDatos())
        return Variant(m_modelo->marca(m_fila));
    return Variant::null();
}

bool DataGrid::setBookmark(const Variant& marca)
{
    return setRow(m_modelo->filaDeMarca(static_cast<int>(marca.toLong())));
}

int DataGrid::RecordCount() const
{
    return m_modelo->filasDatos();
}

DataGrid::Estado DataGrid::estado() const
{
    if (m_confirmando)
        return Estado::Confirmando;
    if (m_editandoCelda)
        return Estado::EditandoCelda;
    if (m_modelo && m_modelo->filaModificada())
        return Estado::FilaModificada;
    return Estado::Inactivo;
}

bool DataGrid::DataChanged() const
{
    return m_modelo->filaModificada();
}

bool DataGrid::AddNewMode() const
{
    return m_modelo->agregando() || m_modelo->esLineaNueva(m_fila);
}

QString DataGrid::Text() const
{
    return m_modelo->columna(m_col).Text();
}

Variant DataGrid::Value() const
{
    return m_modelo->valor(m_fila, m_col);
}

bool DataGrid::informarError(int numero, const QString& descripcion)
{
    int respuesta = 1;
    emit Error(numero, respuesta);
    if (respuesta != 0)
        dialogs::MsgBox(descripcion, dialogs::vbExclamation);
    return respuesta != 0;
}

bool DataGrid::editarCelda(int col, int tecla)
{
    if (!m_modelo || col < 0 || col >= m_modelo->columnas())
        return false;
    if (m_editandoCelda) {
        if (col == m_colEditada)
            return true;
        cerrarCelda();
    }
    if (col != m_col)
        setCol(col);
    const Column& c = m_modelo->columna(col);
    if (!m_modelo->actualizable() || c.Locked())
        return false;
    const bool lineaNueva = m_modelo->esLineaNueva(m_fila);
    if (lineaNueva ? !(m_permiteAgregar || m_modelo->agregando()) : !m_permiteActualizar)
        return false;
    if (lineaNueva && !m_modelo->agregando()) {
        bool cancelarNueva = false;
        emit BeforeInsert(cancelarNueva);
        if (cancelarNueva)
            return false;
        emit OnAddNew();
        m_modelo->iniciarNueva();
    }
    bool cancelar = false;
    emit BeforeColEdit(col, tecla, cancelar);
    if (cancelar)
        return false;
    m_editandoCelda = true;
    m_colEditada = col;
    return true;
}

void DataGrid::seleccionarEnLista()
{
    if (m_editandoCelda)
        emit ComboSelect(m_colEditada);
}

void DataGrid::terminarEdicionCelda(int col)
{
    m_editandoCelda = false;
    m_colEditada = -1;
    emit AfterColEdit(col);
}

bool DataGrid::terminarCelda(const Variant& valor)
{
    if (!m_editandoCelda && !editarCelda(m_col))
        return false;
    const int col = m_colEditada;
    const Variant anterior = m_modelo->valor(m_fila, col);
    // A value that does not fit the field still reaches BeforeColUpdate as typed (a value item's
    // text already made its value), so that the window's own check can refuse it with its
    // message; it is converted once the check lets it through.
    Variant nuevo;
    bool convertido = true;
    try {
        nuevo = m_modelo->convertirEntrada(col, valor);
    } catch (const ErrorEjecucion&) {
        convertido = false;
        nuevo = valor;
        if (valor.tipo() == Variant::Tipo::String && m_modelo->columna(col).ValueItems().Translate())
            nuevo = m_modelo->columna(col).ValueItems().valorDe(valor.toString());
    }
    if (convertido && mismoValor(nuevo, anterior) && nuevo.tipo() == anterior.tipo()) {
        terminarEdicionCelda(col);
        return true;
    }
    const ModeloGrid::Pendiente antes = m_modelo->instantanea();
    m_modelo->asignar(m_fila, col, nuevo);
    const int cambios = m_modelo->contadorCambios();
    bool cancelar = false;
    emit BeforeColUpdate(col, anterior, cancelar);
    const bool otrosCambios = m_modelo->contadorCambios() != cambios;
    if (cancelar) {
        // The cell keeps its old value; what the handler set in other cells stays.
        m_modelo->deshacerCelda(col, antes, otrosCambios);
        terminarEdicionCelda(col);
        return false;
    }
    // The handler may have put another value in the cell: that one is stored.
    try {
        const Variant final = m_modelo->convertirEntrada(col, m_modelo->valor(m_fila, col));
        if (!(mismoValor(final, m_modelo->valor(m_fila, col)) && final.tipo() == m_modelo->valor(m_fila, col).tipo()))
            m_modelo->asignar(m_fila, col, final);
    } catch (const ErrorEjecucion& e) {
        m_ultimoNumero = e.numero();
        m_ultimaDescripcion = e.descripcion();
        m_modelo->deshacerCelda(col, antes, otrosCambios);
        terminarEdicionCelda(col);
        informarError(ErrorGrid::ValorNoValido, e.descripcion());
        return false;
    }
    emit AfterColUpdate(col);
    terminarEdicionCelda(col);
    return true;
}

void DataGrid::cerrarCelda()
{
    if (m_editandoCelda)
        terminarEdicionCelda(m_colEditada);
}

void DataGrid::cancelarEdicion()
{
    if (!m_modelo)
        return;
    if (m_editandoCelda) {
        terminarEdicionCelda(m_colEditada);
        if (m_modelo->agregando() && !m_modelo->filaModificada())
            m_modelo->descartarPendiente();
        return;
    }
    if (m_modelo->hayFilaPendiente()) {
        m_modelo->descartarPendiente();
        m_fila = std::min(m_fila, std::max(0, m_modelo->rowCount() - 1));
        m_modelo->setFilaActual(m_fila);
        mostrarActual();
    }
}

bool DataGrid::escribirFila(bool desdeCodigo)
{
    if (!m_modelo)
        return true;
    if (m_editandoCelda)
        cerrarCelda();
    if (!m_modelo->hayFilaPendiente())
        return true;
    if (!m_modelo->filaModificada()) {
        m_modelo->descartarPendiente();
        return true;
    }
    const bool nueva = m_modelo->agregando();
    bool cancelar = false;
    emit BeforeUpdate(cancelar);
    if (cancelar) {
        if (desdeCodigo)
            throw ErrorEjecucion(ErrorGrid::ActualizacionCancelada, "Se canceló la actualización de la fila.");
        return false;
    }
    // The handler dropped the row (it read the source again): nothing is left to write.
    if (!m_modelo->hayFilaPendiente())
        return true;
    m_confirmando = true;
    try {
        m_modelo->escribirPendiente();
    } catch (const ErrorEjecucion& e) {
        m_confirmando = false;
        m_ultimoNumero = e.numero();
        m_ultimaDescripcion = e.descripcion();
        if (desdeCodigo)
            throw ErrorEjecucion(ErrorGrid::ActualizacionCancelada, e.descripcion());
        informarError(ErrorGrid::ActualizacionCancelada, e.descripcion());
        return false;
    }
    m_confirmando = false;
    m_ultimoNumero = 0;
    m_ultimaDescripcion.clear();
    m_modelo->posicionar(m_fila);
    emit AfterUpdate();
    if (nueva)
        emit AfterInsert();
    return true;
}

bool DataGrid::confirmarFila()
{
    return escribirFila(false);
}

void DataGrid::Update()
{
    escribirFila(true);
}

bool DataGrid::eliminarFila()
{
    if (!m_modelo)
        return false;
    if (m_editandoCelda)
        terminarEdicionCelda(m_colEditada);
    if (m_modelo->esLineaNueva(m_fila) || m_modelo->agregando()) {
        m_modelo->descartarPendiente();
        return false;
    }
    bool cancelar = false;
    emit BeforeDelete(cancelar);
    if (cancelar)
        return false;
    try {
        m_modelo->eliminar(m_fila);
    } catch (const ErrorEjecucion& e) {
        m_ultimoNumero = e.numero();
        m_ultimaDescripcion = e.descripcion();
        informarError(e.numero(), e.descripcion());
        return false;
    }
    m_fila = std::min(m_fila, std::max(0, m_modelo->rowCount() - 1));
    m_modelo->setFilaActual(m_fila);
    m_modelo->posicionar(m_fila);
    mostrarActual();
    emit AfterDelete();
    return true;
}

bool DataGrid::alternarCasilla(int col)
{
    if (!editarCelda(col))
        return false;
    const Variant v = m_modelo->valor(m_fila, col);
    bool marcado = false;
    try {
        marcado = !v.sinValor() && v.toBool();
    } catch (const ErrorEjecucion&) {
    }
    return terminarCelda(Variant(!marcado));
}

void DataGrid::clicEncabezado(int col)
{
    emit HeadClick(col);
}

void DataGrid::clicBoton(int col)
{
    emit ButtonClick(col);
}

bool DataGrid::edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento)
{
    if (!indice.isValid() || !m_modelo)
        return false;
    const bool abre = disparador == QAbstractItemView::AllEditTriggers || (disparador & editTriggers());
    const bool casilla = m_modelo->columna(indice.column()).ValueItems().Presentation() == dbgCheckBox;
    if (!abre || casilla || m_sincronizando)
        return QTableView::edit(indice, disparador, evento);
    if (indice.row() != m_fila && !setRow(indice.row()))
        return false;
    if (!(m_editandoCelda && m_colEditada == indice.column())) {
        int tecla = 0;
        if (evento && evento->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(evento)->text();
            tecla = t.isEmpty() ? 0 : t.at(0).unicode();
        }
        if (!editarCelda(indice.column(), tecla))
            return false;
    }
    const bool abierto = QTableView::edit(indice, disparador, evento);
    if (!abierto && m_editandoCelda && disparador != QAbstractItemView::SelectedClicked)
        cerrarCelda();
    return abierto;
}

void DataGrid::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    if (m_sincronizando || !m_modelo || !actual.isValid())
        return;
    if (actual.row() != m_fila) {
        const int col = actual.column();
        if (!setRow(actual.row())) {
            mostrarActual();
            return;
        }
        setCol(col);
    } else if (actual.column() != m_col) {
        setCol(actual.column());
    }
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista)
{
    // An editor closed without handing over its value (Escape) abandons the cell.
    if (m_editandoCelda)
        cancelarEdicion();
    QTableView::closeEditor(editor, pista);
}

void DataGrid::keyPressEvent(QKeyEvent* evento)
{
    if (!evento->text().isEmpty() || evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        int tecla = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ? 13 : evento->text().at(0).unicode();
        emit KeyPress(tecla);
        // A handler that sets the code to 0 swallows the key.
        if (tecla == 0)
            return;
    }
    if (evento->key() == Qt::Key_Escape) {
        cancelarEdicion();
        return;
    }
    if (evento->key() == Qt::Key_Delete && m_permiteBorrar && !m_editandoCelda) {
        eliminarFila();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* evento)
{
    emit DblClick();
    QTableView::mouseDoubleClickEvent(evento);
}

void DataGrid::focusOutEvent(QFocusEvent* evento)
{
    QTableView::focusOutEvent(evento);
    QWidget* foco = QApplication::focusWidget();
    if (!foco || (foco != this && !isAncestorOf(foco)))
        emit LostFocus();
}

} // namespace grid

#include "platform/grid/ModeloGrid.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"

#include <QLocale>

namespace grid {

namespace {

ErrorEjecucion noCabe(const QString& texto)
{
    return ErrorEjecucion(6156, "El valor \"" + texto + "\" no es válido para este campo.");
}

bool esTipoEntero(int t) { return t == 2 || t == 3 || t == 4; }
bool esTipoReal(int t) { return t == 5 || t == 6 || t == 7; }

QDateTime leerFecha(const QString& texto, const QString& formato)
{
    QDateTime d = Fecha::desdeTexto(texto);
    if (d.isValid())
        return d;
    const QLocale local;
    QStringList formatos;
    if (!formato.isEmpty())
        formatos << formato;
    formatos << "dd/MM/yyyy HH:mm:ss" << "dd/MM/yyyy HH:mm" << "dd/MM/yyyy" << "d/M/yyyy" << "dd-MM-yyyy"
             << "dd/MMM/yyyy" << "dd-MMM-yyyy" << local.dateFormat(QLocale::ShortFormat);
    for (const QString& f : formatos) {
        d = local.toDateTime(texto, f);
        if (d.isValid())
            return Fecha::normalizar(d);
        const QDate s = local.toDate(texto, f);
        if (s.isValid())
            return Fecha::crear(s);
    }
    return QDateTime();
}

} // namespace

ModeloGrid::ModeloGrid(QObject* parent) : QAbstractTableModel(parent) {}

ModeloGrid::~ModeloGrid() = default;

Column& ModeloGrid::columna(int indice)
{
    if (indice < 0 || indice >= columnas())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    return *m_columnas[static_cast<size_t>(indice)];
}

const Column& ModeloGrid::columna(int indice) const
{
    return const_cast<ModeloGrid*>(this)->columna(indice);
}

Column& ModeloGrid::columna(const QString& nombre)
{
    for (auto& c : m_columnas)
        if (c->Caption().compare(nombre, Qt::CaseInsensitive) == 0)
            return *c;
    for (auto& c : m_columnas)
        if (c->DataField().compare(nombre, Qt::CaseInsensitive) == 0)
            return *c;
    throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo: " + nombre);
}

int ModeloGrid::indiceDe(const Column* c) const
{
    for (size_t i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].get() == c)
            return static_cast<int>(i);
    return -1;
}

Column& ModeloGrid::agregarColumna(int posicion)
{
    if (posicion < 0 || posicion > columnas())
        posicion = columnas();
    auto c = std::make_unique<Column>(this);
    Column* r = c.get();
    // A column added from code waits hidden until its caller has set it up.
    r->setVisible(false);
    beginInsertColumns(QModelIndex(), posicion, posicion);
    m_columnas.insert(m_columnas.begin() + posicion, std::move(c));
    endInsertColumns();
    return *r;
}

void ModeloGrid::quitarColumna(int indice)
{
    columna(indice);
    beginRemoveColumns(QModelIndex(), indice, indice);
    m_columnas.erase(m_columnas.begin() + indice);
    endRemoveColumns();
}

void ModeloGrid::quitarColumnas()
{
    if (m_columnas.empty())
        return;
    beginRemoveColumns(QModelIndex(), 0, columnas() - 1);
    m_columnas.clear();
    endRemoveColumns();
}

void ModeloGrid::columnasDesdeCampos()
{
    beginResetModel();
    m_columnas.clear();
    const int n = camposFuente();
    for (int i = 0; i < n; ++i) {
        // Set up before it joins the layout, so that it reports nothing during the reset.
        auto c = std::make_unique<Column>(this);
        c->setCaption(nombreCampo(i));
        c->setDataField(enlazaPorPosicion() ? QString() : nombreCampo(i));
        m_columnas.push_back(std::move(c));
    }
    endResetModel();
}

void ModeloGrid::columnaCambiada(Column* c)
{
    const int i = indiceDe(c);
    if (i < 0)
        return;
    emit headerDataChanged(Qt::Horizontal, i, i);
    if (rowCount() > 0)
        emit dataChanged(index(0, i), index(rowCount() - 1, i));
    emit columnaModificada(i);
}

int ModeloGrid::indiceCampo(const QString& nombre) const
{
    if (nombre.isEmpty())
        return -1;
    const int n = camposFuente();
    for (int i = 0; i < n; ++i)
        if (nombreCampo(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloGrid::campoDe(int col) const
{
    const Column& c = columna(col);
    if (!c.DataField().isEmpty())
        return indiceCampo(c.DataField());
    if (enlazaPorPosicion() && col < camposFuente())
        return col;
    return -1;
}

void ModeloGrid::setPermiteAgregar(bool v)
{
    if (v == m_permiteAgregar)
        return;
    if (agregando()) {
        m_permiteAgregar = v;
        return;
    }
    if (v) {
        beginInsertRows(QModelIndex(), m_filas, m_filas);
        m_permiteAgregar = true;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), m_filas, m_filas);
        m_permiteAgregar = false;
        endRemoveRows();
    }
}

void ModeloGrid::tomarFilas()
{
    m_filas = filasFuente();
}

void ModeloGrid::comenzarFila(int fila)
{
    if (m_p.fila == fila)
        return;
    if (filaModificada())
        throw ErrorEjecucion(NumError::LlamadaInvalida, "La fila en edición tiene cambios sin guardar.");
    const bool nueva = fila >= m_filas;
    if (fila < 0 || fila > m_filas)
        throw ErrorEjecucion(NumError::RegistroActualNoExiste, "No hay un registro actual.");
    const bool agregaFila = nueva && !m_permiteAgregar;
    descartarPendiente();
    if (agregaFila)
        beginInsertRows(QModelIndex(), m_filas, m_filas);
    Pendiente p;
    p.fila = fila;
    p.nueva = nueva;
    const int campos = camposFuente();
    p.valores.assign(static_cast<size_t>(campos), nueva ? Variant::null() : Variant());
    p.cambiados.assign(static_cast<size_t>(campos), false);
    if (nueva) {
        for (int c = 0; c < columnas(); ++c) {
            const int campo = campoDe(c);
            const Variant defecto = columna(c).DefaultValue();
            if (campo >= 0 && !defecto.esEmpty()) {
                p.valores[static_cast<size_t>(campo)] = defecto;
                p.cambiados[static_cast<size_t>(campo)] = true;
            }
        }
    } else {
        for (int campo = 0; campo < campos; ++campo)
            p.valores[static_cast<size_t>(campo)] = leer(fila, campo);
    }
    m_p = std::move(p);
    if (agregaFila)
        endInsertRows();
    avisarFila(fila);
}

void ModeloGrid::iniciarNueva()
{
    comenzarFila(m_filas);
}

void ModeloGrid::avisarFila(int fila)
{
    if (fila >= 0 && fila < rowCount() && columnas() > 0)
        emit dataChanged(index(fila, 0), index(fila, columnas() - 1));
}

Variant ModeloGrid::valor(int fila, int col) const
{
    if (col < 0 || col >= columnas())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    const int campo = campoDe(col);
    const bool pendiente = m_p.fila >= 0 && m_p.fila == fila;
    if (campo < 0) {
        if (pendiente) {
            const auto it = m_p.noEnlazadas.find(col);
            if (it != m_p.noEnlazadas.end())
                return it->second;
        }
        Variant v;
        if (fila >= 0 && fila < m_filas && buscarNoEnlazada)
            buscarNoEnlazada(marca(fila), col, v);
        return v;
    }
    if (pendiente)
        return m_p.valores[static_cast<size_t>(campo)];
    if (fila >= 0 && fila < m_filas)
        return leer(fila, campo);
    return Variant();
}

void ModeloGrid::asignar(int fila, int col, const Variant& v)
{
    columna(col);
    comenzarFila(fila);
    const int campo = campoDe(col);
    if (campo >= 0) {
        m_p.valores[static_cast<size_t>(campo)] = v;
        m_p.cambiados[static_cast<size_t>(campo)] = true;
    } else {
        m_p.noEnlazadas[col] = v;
    }
    m_p.modificada = true;
    ++m_cambios;
    avisarFila(fila);
}

void ModeloGrid::deshacerCelda(int col, const Pendiente& antes, bool otrosCambios)
{
    if (m_p.fila < 0)
        return;
    const int fila = m_p.fila;
    const bool mismaFila = antes.fila == fila;
    if (!mismaFila && !otrosCambios) {
        descartarPendiente();
        return;
    }
    const int campo = campoDe(col);
    if (campo >= 0) {
        const size_t i = static_cast<size_t>(campo);
        m_p.valores[i] = mismaFila ? antes.valores[i] : leer(fila, campo);
        m_p.cambiados[i] = mismaFila ? antes.cambiados[i] : false;
    } else {
        const auto it = antes.noEnlazadas.find(col);
        if (mismaFila && it != antes.noEnlazadas.end())
            m_p.noEnlazadas[col] = it->second;
        else
            m_p.noEnlazadas.erase(col);
    }
    m_p.modificada = otrosCambios || (mismaFila && antes.modificada);
    avisarFila(fila);
}

void ModeloGrid::escribirPendiente()
{
    if (m_p.fila < 0)
        return;
    if (!m_p.modificada) {
        descartarPendiente();
        return;
    }
    const int fila = m_p.fila;
    if (m_p.nueva) {
        escribir(-1, m_p.valores, m_p.cambiados);
        m_p = Pendiente();
        if (m_permiteAgregar) {
            // The written row takes the add-new line's place and a new line follows it.
            beginInsertRows(QModelIndex(), m_filas, m_filas);
            ++m_filas;
            endInsertRows();
        } else {
            ++m_filas;
        }
    } else {
        escribir(fila, m_p.valores, m_p.cambiados);
        m_p = Pendiente();
    }
    avisarFila(fila);
}

void ModeloGrid::descartarPendiente()
{
    if (m_p.fila < 0)
        return;
    const int fila = m_p.fila;
    if (m_p.nueva && !m_permiteAgregar) {
        beginRemoveRows(QModelIndex(), m_filas, m_filas);
        m_p = Pendiente();
        endRemoveRows();
        return;
    }
    m_p = Pendiente();
    avisarFila(fila);
}

void ModeloGrid::eliminar(int fila)
{
    if (fila < 0 || fila >= m_filas)
        throw ErrorEjecucion(NumError::RegistroActualNoExiste, "No hay un registro actual.");
    if (m_p.fila == fila)
        m_p = Pendiente();
    borrar(fila);
    beginRemoveRows(QModelIndex(), fila, fila);
    quitarFila(fila);
    --m_filas;
    if (m_p.fila > fila)
        --m_p.fila;
    endRemoveRows();
}

void ModeloGrid::releer()
{
    beginResetModel();
    m_p = Pendiente();
    recargar();
    m_filas = filasFuente();
    endResetModel();
}

void ModeloGrid::refrescar()
{
    beginResetModel();
    m_p = Pendiente();
    alRefrescar();
    m_filas = filasFuente();
    endResetModel();
}

Variant ModeloGrid::convertirEntrada(int col, const Variant& entrada) const
{
    const Column& c = columna(col);
    Variant v = entrada;
    if (v.tipo() == Variant::Tipo::String && c.ValueItems().Translate()) {
        v = c.ValueItems().valorDe(v.toString());
        if (v.tipo() == Variant::Tipo::String && !v.toString().isEmpty() && c.ValueItems().TextoLibre())
            return v;
    }
    const int campo = campoDe(col);
    const int tipo = campo >= 0 ? tipoCampo(campo) : 0;
    if (v.tipo() != Variant::Tipo::String) {
        if (tipo == 1 && (v.tipo() == Variant::Tipo::Long || v.tipo() == Variant::Tipo::Double))
            return Variant(v.toDouble() != 0.0);
        return v;
    }
    const QString texto = v.toString();
    if (texto.isEmpty()) {
        if (tipo == 0 || tipo == 10 || tipo == 12)
            return c.EmptyAsNull() ? Variant::null() : Variant(QString());
        return Variant::null();
    }
    if (tipo == 0)
        return v;
    if (esTipoEntero(tipo) || esTipoReal(tipo)) {
        bool ok = false;
        double d = QLocale().toDouble(texto.trimmed(), &ok);
        if (!ok)
            d = texto.trimmed().toDouble(&ok);
        if (!ok)
            throw noCabe(texto);
        if (esTipoEntero(tipo)) {
            if (d != static_cast<double>(static_cast<long long>(d)))
                throw noCabe(texto);
            const double limite = tipo == 2 ? 255 : tipo == 3 ? 32767 : 2147483647.0;
            const double minimo = tipo == 2 ? 0 : tipo == 3 ? -32768 : -2147483648.0;
            if (d > limite || d < minimo)
                throw noCabe(texto);
            return Variant(static_cast<long long>(d));
        }
        return Variant(d);
    }
    if (tipo == 8) {
        const QDateTime d = leerFecha(texto.trimmed(), c.NumberFormat());
        if (!d.isValid())
            throw noCabe(texto);
        return Variant(d);
    }
    if (tipo == 1) {
        try {
            return Variant(Variant(texto).toBool());
        } catch (const ErrorEjecucion&) {
            throw noCabe(texto);
        }
    }
    if (tipo == 10 || tipo == 12) {
        const int largo = c.DataWidth() > 0 ? c.DataWidth() : tamanoCampo(campo);
        if (largo > 0 && texto.length() > largo)
            throw noCabe(texto);
    }
    return v;
}

int ModeloGrid::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : m_filas + lineasExtra();
}

int ModeloGrid::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : columnas();
}

QVariant ModeloGrid::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnas())
        return QVariant();
    const Column& c = columna(indice.column());
    const bool casilla = c.ValueItems().Presentation() == dbgCheckBox;
    switch (rol) {
    case Qt::DisplayRole: {
        if (casilla)
            return QVariant();
        return c.textoDe(valor(indice.row(), indice.column()));
    }
    case Qt::EditRole: {
        const Variant v = valor(indice.row(), indice.column());
        if (c.ValueItems().Translate() && c.ValueItems().indiceDeValor(v) >= 0)
            return c.ValueItems().textoDe(v);
        if (v.tipo() == Variant::Tipo::Date)
            return c.textoDe(v).isEmpty() || c.NumberFormat().isEmpty() ? QLocale().toString(v.toDate(), "dd/MM/yyyy")
                                                                         : c.textoDe(v);
        return v.toString();
    }
    case RolValor:
        return QVariant::fromValue(valor(indice.row(), indice.column()));
    case Qt::CheckStateRole: {
        if (!casilla)
            return QVariant();
        const Variant v = valor(indice.row(), indice.column());
        bool marcado = false;
        try {
            marcado = !v.sinValor() && v.toBool();
        } catch (const ErrorEjecucion&) {
        }
        return marcado ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole: {
        int a = c.Alignment();
        if (a == dbgGeneral) {
            const int campo = campoDe(indice.column());
            const int t = campo >= 0 ? tipoCampo(campo) : 0;
            a = (t >= 2 && t <= 7) ? dbgRight : dbgLeft;
        }
        const Qt::Alignment h = a == dbgRight ? Qt::AlignRight : a == dbgCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default:
        return QVariant();
    }
}

bool ModeloGrid::setData(const QModelIndex& indice, const QVariant& valor, int rol)
{
    if (!indice.isValid() || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    try {
        Variant v;
        if (rol == RolValor && valor.canConvert<Variant>())
            v = valor.value<Variant>();
        else if (rol == Qt::CheckStateRole)
            v = Variant(valor.toInt() == Qt::Checked);
        else if (rol == Qt::EditRole)
            v = valor.isNull() ? Variant(QString()) : Variant(valor.toString());
        else
            return false;
        asignar(indice.row(), indice.column(), convertirEntrada(indice.column(), v));
        return true;
    } catch (const ErrorEjecucion&) {
        return false;
    }
}

Qt::ItemFlags ModeloGrid::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Column& c = columna(indice.column());
    const bool fila = indice.row() < m_filas ? m_permiteActualizar : true;
    if (actualizable() && fila && !c.Locked()) {
        f |= Qt::ItemIsEditable;
        if (c.ValueItems().Presentation() == dbgCheckBox)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QVariant ModeloGrid::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal) {
        if (seccion < 0 || seccion >= columnas())
            return QVariant();
        const Column& c = columna(seccion);
        if (rol == Qt::DisplayRole)
            return c.Caption();
        if (rol == Qt::TextAlignmentRole && c.HeadAlignment() != dbgGeneral) {
            const int a = c.HeadAlignment();
            return QVariant::fromValue((a == dbgRight ? Qt::AlignRight : a == dbgCenter ? Qt::AlignHCenter : Qt::AlignLeft)
                                       | Qt::AlignVCenter);
        }
        return QVariant();
    }
    if (rol == Qt::DisplayRole && seccion >= 0 && seccion < rowCount()) {
        if (m_p.fila == seccion && m_p.modificada)
            return QStringLiteral("✎");
        if (seccion == m_filas)
            return QStringLiteral("*");
        return QString();
    }
    return QVariant();
}

} // namespace grid

#include "platform/db/Recordset.h"

#include "platform/core/ErrorEjecucion.h"

#include <QMap>

namespace db {

namespace {

ErrorEjecucion sinFilaActual()
{
    return ErrorEjecucion(NumError::RegistroActualNoExiste, "No hay un registro actual.");
}

bool contiene(const QString& tipo, std::initializer_list<const char*> partes)
{
    for (const char* p : partes)
        if (tipo.contains(QLatin1String(p)))
            return true;
    return false;
}

// Declared length of a VARCHAR(n) column, 0 when it has none.
int longitudDeclarada(const QString& tipo)
{
    const int a = tipo.indexOf('(');
    const int b = tipo.indexOf(')');
    if (a < 0 || b <= a)
        return 0;
    return tipo.mid(a + 1, b - a - 1).trimmed().toInt();
}

} // namespace

int codigoTipoDAO(const QString& tipo, const Variant& muestra)
{
    if (contiene(tipo, {"BOOL", "YESNO", "BIT"})) return 1;          // dbBoolean
    if (contiene(tipo, {"DATE", "TIME"})) return 8;                  // dbDate
    if (contiene(tipo, {"GUID"})) return 15;                         // dbGUID
    if (contiene(tipo, {"BYTE", "TINYINT"})) return 2;               // dbByte
    if (contiene(tipo, {"SMALLINT"})) return 3;                      // dbInteger
    if (contiene(tipo, {"INT", "COUNTER", "LONG"})) return 4;        // dbLong
    if (contiene(tipo, {"CURRENCY", "MONEY"})) return 5;             // dbCurrency
    if (contiene(tipo, {"SINGLE"})) return 6;                        // dbSingle
    if (contiene(tipo, {"REAL", "DOUB", "FLOA", "NUMERIC", "DECIMAL"})) return 7; // dbDouble
    if (contiene(tipo, {"CHAR"})) return 10;                         // dbText
    if (contiene(tipo, {"TEXT", "MEMO", "CLOB"})) return 12;         // dbMemo
    if (contiene(tipo, {"BLOB", "BINARY", "OLE", "IMAGE"})) return 11; // dbLongBinary
    switch (muestra.tipo()) {                                       // expressions: by value
    case Variant::Tipo::Boolean: return 1;
    case Variant::Tipo::Long: return 4;
    case Variant::Tipo::Double: return 7;
    case Variant::Tipo::Date: return 8;
    case Variant::Tipo::Blob: return 11;
    default: return 10;
    }
}

int codigoTipoADO(const QString& tipo, const Variant& muestra)
{
    switch (codigoTipoDAO(tipo, muestra)) {
    case 1: return 11;    // adBoolean
    case 2: return 17;    // adUnsignedTinyInt
    case 3: return 2;     // adSmallInt
    case 4: return 3;     // adInteger
    case 5: return 6;     // adCurrency
    case 6: return 4;     // adSingle
    case 7: return 5;     // adDouble
    case 8: return 7;     // adDate
    case 10: return 202;  // adVarWChar
    case 11: return 205;  // adLongVarBinary
    case 12: return 203;  // adLongVarWChar
    case 15: return 72;   // adGUID
    default: return 202;
    }
}

QString Campo::Name() const
{
    return m_rs->columna(m_indice).nombre;
}

int Campo::Type() const
{
    const Columna& c = m_rs->columna(m_indice);
    Variant muestra;
    if (!m_rs->Eof() && !m_rs->Bof())
        muestra = m_rs->valor(m_indice);
    return m_rs->lado() == Lado::DAO ? codigoTipoDAO(c.tipoDeclarado, muestra) : codigoTipoADO(c.tipoDeclarado, muestra);
}

int Campo::DefinedSize() const
{
    return longitudDeclarada(m_rs->columna(m_indice).tipoDeclarado);
}

Variant Campo::Value() const
{
    return m_rs->valor(m_indice);
}

void Campo::setValue(const Variant& valor)
{
    m_rs->asignar(m_indice, valor);
}

Recordset::Recordset(std::shared_ptr<Conexion> conexion, const QString& sql, const Parametros& parametros, Lado lado)
    : m_conexion(std::move(conexion)), m_sql(sql), m_parametros(parametros), m_lado(lado)
{
    if (!m_conexion || !m_conexion->abierta())
        throw ErrorEjecucion(NumError::ObjetoInvalido, "El objeto no es válido o ya no está establecido.");
    m_datos = std::make_shared<Datos>();
    leer();
}

void Recordset::leer()
{
    Resultado r = m_conexion->consultar(m_sql, m_parametros);
    auto datos = std::make_shared<Datos>();
    datos->columnas = std::move(r.columnas);
    datos->filas.reserve(r.filas.size());
    for (auto& valores : r.filas) {
        Fila f;
        f.id = datos->siguienteId++;
        if (m_lado == Lado::ADO)
            f.originales = valores;
        f.valores = std::move(valores);
        datos->filas.push_back(std::move(f));
    }
    m_datos = std::move(datos);
    m_abierto = true;
    m_pos = m_datos->filas.empty() ? -1 : 0;
}

void Recordset::comprobarAbierto() const
{
    if (!m_abierto)
        throw ErrorEjecucion(NumError::AdoObjetoCerrado, "No se permite la operación si el objeto está cerrado.");
}

void Recordset::comprobarActualizable() const
{
    comprobarAbierto();
    if (m_lado != Lado::ADO)
        throw ErrorEjecucion(NumError::NoActualizable, "No se puede actualizar. La base de datos o el objeto es de sólo lectura.");
}

void Recordset::comprobarFilaActual() const
{
    comprobarAbierto();
    if (Eof() || Bof())
        throw sinFilaActual();
}

void Recordset::Close()
{
    m_abierto = false;
    m_pos = -1;
}

bool Recordset::Eof() const
{
    comprobarAbierto();
    const int n = static_cast<int>(m_datos->filas.size());
    return n == 0 || m_pos >= n;
}

bool Recordset::Bof() const
{
    comprobarAbierto();
    return m_datos->filas.empty() || m_pos < 0;
}

void Recordset::MoveFirst()
{
    comprobarAbierto();
    if (editando())
        Update();
    if (m_datos->filas.empty()) {
        if (m_lado == Lado::DAO)
            throw sinFilaActual();
        return;
    }
    m_pos = 0;
}

void Recordset::MoveLast()
{
    comprobarAbierto();
    if (editando())
        Update();
    if (m_datos->filas.empty()) {
        if (m_lado == Lado::DAO)
            throw sinFilaActual();
        return;
    }
    m_pos = static_cast<int>(m_datos->filas.size()) - 1;
}

void Recordset::MoveNext()
{
    comprobarAbierto();
    if (editando())
        Update();
    const int n = static_cast<int>(m_datos->filas.size());
    if (m_pos >= n)
        throw sinFilaActual();
    ++m_pos;
}

void Recordset::MovePrevious()
{
    comprobarAbierto();
    if (editando())
        Update();
    if (m_pos < 0)
        throw sinFilaActual();
    --m_pos;
}

void Recordset::Move(int filas)
{
    comprobarAbierto();
    if (editando())
        Update();
    const int n = static_cast<int>(m_datos->filas.size());
    const int destino = m_pos + filas;
    if (n == 0 || destino < -1 || destino > n)
        throw sinFilaActual();
    m_pos = destino;
}

int Recordset::RecordCount() const
{
    comprobarAbierto();
    return static_cast<int>(m_datos->filas.size());
}

int Recordset::Bookmark() const
{
    comprobarFilaActual();
    return m_datos->filas[static_cast<size_t>(m_pos)].id;
}

int Recordset::posicionDeId(int id) const
{
    for (size_t i = 0; i < m_datos->filas.size(); ++i)
        if (m_datos->filas[i].id == id)
            return static_cast<int>(i);
    return -1;
}

void Recordset::setBookmark(int marca)
{
    comprobarAbierto();
    const int p = posicionDeId(marca);
    if (p < 0)
        throw ErrorEjecucion(NumError::BookmarkInvalido, "Marcador no válido.");
    m_pos = p;
}

int Recordset::indiceCampo(const QString& nombre) const
{
    const auto& cols = m_datos->columnas;
    // Callers mostly spell the name as the query does: that costs one comparison per column.
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nombre == nombre)
            return static_cast<int>(i);
    auto& indice = m_datos->indicePorNombre;
    if (indice.isEmpty()) {
        // The first column of a name wins, as a search in order would find it.
        for (int i = static_cast<int>(cols.size()) - 1; i >= 0; --i)
            indice.insert(cols[static_cast<size_t>(i)].nombre.toLower(), i);
    }
    const auto it = indice.constFind(nombre.toLower());
    if (it != indice.constEnd())
        return it.value();
    // "tabla.columna" names the column of that table in a join.
    const int punto = nombre.indexOf('.');
    if (punto > 0) {
        const QString tabla = nombre.left(punto);
        const QString col = nombre.mid(punto + 1);
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].tabla.compare(tabla, Qt::CaseInsensitive) == 0
                && cols[i].columnaOrigen.compare(col, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
    }
    return -1;
}

int Recordset::indiceRequerido(const QString& nombre) const
{
    comprobarAbierto();
    const int i = indiceCampo(nombre);
    if (i < 0)
        throw ErrorEjecucion(NumError::CampoNoEncontrado, "Elemento no encontrado en esta colección: " + nombre);
    return i;
}

const Columna& Recordset::columna(int indice) const
{
    if (indice < 0 || indice >= FieldsCount())
        throw ErrorEjecucion(NumError::CampoNoEncontrado, "Elemento no encontrado en esta colección.");
    return m_datos->columnas[static_cast<size_t>(indice)];
}

Campo Recordset::Fields(const QString& nombre)
{
    return crearCampo(indiceRequerido(nombre));
}

Campo Recordset::Fields(int indice)
{
    comprobarAbierto();
    columna(indice);
    return crearCampo(indice);
}

Variant Recordset::valor(int col) const
{
    comprobarAbierto();
    columna(col);
    if (m_datos->edicion == Edicion::Agregando)
        return m_datos->pendiente.valores[static_cast<size_t>(col)];
    comprobarFilaActual();
    if (m_datos->edicion == Edicion::Editando && m_datos->filaEditada == m_pos)
        return m_datos->pendiente.valores[static_cast<size_t>(col)];
    return m_datos->filas[static_cast<size_t>(m_pos)].valores[static_cast<size_t>(col)];
}

void Recordset::asignar(int col, const Variant& v)
{
    comprobarActualizable();
    columna(col);
    if (m_datos->edicion == Edicion::Ninguna)
        Edit();
    m_datos->pendiente.valores[static_cast<size_t>(col)] = v;
    m_datos->cambiados[static_cast<size_t>(col)] = true;
}

void Recordset::AddNew()
{
    comprobarActualizable();
    if (editando())
        Update();
    Datos& d = *m_datos;
    d.edicion = Edicion::Agregando;
    d.pendiente = Fila{0, std::vector<Variant>(d.columnas.size(), Variant::null()), {}};
    d.cambiados.assign(d.columnas.size(), false);
    d.filaEditada = -1;
}

void Recordset::Edit()
{
    comprobarActualizable();
    comprobarFilaActual();
    Datos& d = *m_datos;
    if (d.edicion != Edicion::Ninguna)
        return;
    d.edicion = Edicion::Editando;
    d.pendiente = d.filas[static_cast<size_t>(m_pos)];
    d.cambiados.assign(d.columnas.size(), false);
    d.filaEditada = m_pos;
}

void Recordset::CancelUpdate()
{
    comprobarAbierto();
    m_datos->edicion = Edicion::Ninguna;
    m_datos->filaEditada = -1;
}

void Recordset::Update()
{
    comprobarActualizable();
    Datos& d = *m_datos;
    if (d.edicion == Edicion::Ninguna)
        return;
    Fila fila = d.pendiente;
    const bool nueva = d.edicion == Edicion::Agregando;
    // The pending edit stays pending when the write fails, as the grids expect.
    escribirFila(fila, nueva);
    fila.originales = fila.valores;
    if (nueva) {
        fila.id = d.siguienteId++;
        d.filas.push_back(std::move(fila));
        m_pos = static_cast<int>(d.filas.size()) - 1;
    } else {
        d.filas[static_cast<size_t>(d.filaEditada)] = std::move(fila);
    }
    d.edicion = Edicion::Ninguna;
    d.filaEditada = -1;
}

QMap<QString, std::vector<int>> Recordset::columnasPorTabla() const
{
    // Columns grouped by the base table they come from; a join writes each of its tables.
    QMap<QString, std::vector<int>> porTabla;
    const auto& cols = m_datos->columnas;
    for (size_t i = 0; i < cols.size(); ++i)
        if (!cols[i].tabla.isEmpty() && !cols[i].columnaOrigen.isEmpty())
            porTabla[cols[i].tabla].push_back(static_cast<int>(i));
    if (porTabla.isEmpty())
        throw ErrorEjecucion(NumError::NoActualizable, "No se puede actualizar: la consulta no tiene tablas base.");
    return porTabla;
}

QString Recordset::condicionDeFila(const QString& tabla, const std::vector<int>& cols, const Fila& fila,
                                   Parametros& valores) const
{
    // The row is found by its table's key when the key was selected, else by all its values
    // as they were read.
    const auto& columnas = m_datos->columnas;
    const QStringList clave = m_conexion->columnasClave(tabla);
    std::vector<int> condicion;
    for (const QString& k : clave)
        for (int i : cols)
            if (columnas[static_cast<size_t>(i)].columnaOrigen.compare(k, Qt::CaseInsensitive) == 0)
                condicion.push_back(i);
    if (clave.isEmpty() || static_cast<int>(condicion.size()) != clave.size())
        condicion = cols;
    QStringList partes;
    for (int i : condicion) {
        partes << citarIdentificador(columnas[static_cast<size_t>(i)].columnaOrigen) + " IS ?";
        valores.push_back(fila.originales[static_cast<size_t>(i)]);
    }
    return partes.join(" AND ");
}

void Recordset::escribirFila(Fila& fila, bool nueva)
{
    Datos& d = *m_datos;
    const auto porTabla = columnasPorTabla();

    for (auto it = porTabla.cbegin(); it != porTabla.cend(); ++it) {
        const QString& tabla = it.key();
        const std::vector<int>& cols = it.value();
        if (nueva) {
            QStringList nombres, marcas;
            Parametros valores;
            for (int i : cols) {
                if (!d.cambiados[static_cast<size_t>(i)])
                    continue;
                nombres << citarIdentificador(d.columnas[static_cast<size_t>(i)].columnaOrigen);
                marcas << "?";
                valores.push_back(fila.valores[static_cast<size_t>(i)]);
            }
            if (nombres.isEmpty() && porTabla.size() > 1)
                continue;
            const QString sql = nombres.isEmpty()
                ? "INSERT INTO " + citarIdentificador(tabla) + " DEFAULT VALUES"
                : "INSERT INTO " + citarIdentificador(tabla) + " (" + nombres.join(',') + ") VALUES (" + marcas.join(',') + ")";
            m_conexion->ejecutar(sql, valores);
            // A key the table numbered itself is read back into the row.
            const QStringList clave = m_conexion->columnasClave(tabla);
            if (clave.size() == 1) {
                for (int i : cols) {
                    if (d.columnas[static_cast<size_t>(i)].columnaOrigen.compare(clave.first(), Qt::CaseInsensitive) == 0
                        && fila.valores[static_cast<size_t>(i)].sinValor())
                        fila.valores[static_cast<size_t>(i)] = Variant(static_cast<long long>(m_conexion->ultimoIdInsertado()));
                }
            }
            continue;
        }
        QStringList asignaciones;
        Parametros valores;
        for (int i : cols) {
            if (!d.cambiados[static_cast<size_t>(i)])
                continue;
            asignaciones << citarIdentificador(d.columnas[static_cast<size_t>(i)].columnaOrigen) + " = ?";
            valores.push_back(fila.valores[static_cast<size_t>(i)]);
        }
        if (asignaciones.isEmpty())
            continue;
        const QString condicion = condicionDeFila(tabla, cols, fila, valores);
        m_conexion->ejecutar("UPDATE " + citarIdentificador(tabla) + " SET " + asignaciones.join(',') + " WHERE " + condicion,
                             valores);
    }
}

void Recordset::borrarFila(const Fila& fila)
{
    const auto porTabla = columnasPorTabla();
    for (auto it = porTabla.cbegin(); it != porTabla.cend(); ++it) {
        Parametros valores;
        const QString condicion = condicionDeFila(it.key(), it.value(), fila, valores);
        m_conexion->ejecutar("DELETE FROM " + citarIdentificador(it.key()) + " WHERE " + condicion, valores);
    }
}

void Recordset::Delete()
{
    comprobarActualizable();
    if (agregando()) {
        CancelUpdate();
        return;
    }
    comprobarFilaActual();
    CancelUpdate();
    borrarFila(m_datos->filas[static_cast<size_t>(m_pos)]);
    m_datos->filas.erase(m_datos->filas.begin() + m_pos);
    // The cursor stays just before the row that followed, so the caller's MoveNext reaches it.
    --m_pos;
    if (m_datos->filas.empty())
        m_pos = -1;
}

void Recordset::Requery()
{
    comprobarAbierto();
    leer();
}

std::shared_ptr<Recordset> Recordset::Clone() const
{
    comprobarAbierto();
    std::shared_ptr<Recordset> c(new Recordset());
    c->m_conexion = m_conexion;
    c->m_sql = m_sql;
    c->m_parametros = m_parametros;
    c->m_lado = m_lado;
    c->m_abierto = true;
    c->m_datos = m_datos;
    c->m_pos = m_datos->filas.empty() ? -1 : 0;
    return c;
}

} // namespace db

#include "data/CListaGenerica.h"

#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/RegistroEliminadoFila.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <vector>

namespace {

struct DefinicionLista {
    const char* tabla;
    const char* campoId;
    const char* campoDescripcion;
    const char* campoGuid;
    int numeroSincronizacion;
    // The name the synchronisation catalogue gives to that number: the table's own name, or
    // empty for a number the catalogue does not name. This layer sits below the catalogue, so
    // the name is kept here; a test holds the two in agreement.
    const char* tablaEliminado;
};

constexpr DefinicionLista Listas[] = {
    {"ListaElementos", "IDElemento", "Descripcion", "GuidListaElementoKardex", 67, "ListaElementos"},
    {"ListaPreventiva", "IDPreventiva", "DescripcionTratamiento", "GuidListaTratamientoPreventivo", 87, "ListaPreventiva"},
    {"ListaEmpleados", "IDEmpleado", "Nombre", "GuidListaEmpleado", 68, "ListaEmpleados"},
    {"ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "GuidListaCuentasKardex", 63, "ListaCuentasKardex"},
    {"ListaMotivosCompraKardex", "IDListaMotivosCompraKardex", "Descripcion", "GuidListaMotivosCompraKardex", 75,
     "ListaMotivosCompraKardex"},
    {"ListaMotivosSalidaKardex", "IDListaMotivosSalidaKardex", "Descripcion", "GuidListaMotivosSalidaKardex", 76,
     "ListaMotivosSalidaKardex"},
    {"ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", "GuidListaMotivoSalida", 74, "ListaMotivosSalida"},
    {"ListaDestino", "IDDestino", "Descripcion", "GuidListaDestino", 65, "ListaDestino"},
    {"ListaDiagnosticos", "IDDiagnostico", "Descripcion", "GuidListaDiagnostico", 66, "ListaDiagnosticos"},
    {"ListaMotivosVenta", "IDMotivoVenta", "Descripcion", "GuidListaMotivoVenta", 77, "ListaMotivosVenta"},
    {"ListaSemen", "IDElemento", "Descripcion", "GuidListaSemen", 86, "ListaSemen"},
    // The lot entry reasons are not carried by the synchronisation: their records keep no name.
    {"ListaMotivoEntradaLote", "IDListaMotivoEntradaLote", "Nombre", "GuidListaMotivoEntradaLote", 73, ""},
    {"ListaOrigen", "IDOrigen", "Descripcion", "GuidListaOrigen", 80, "ListaOrigen"},
    {"PlanAlimentacion", "IDPlanAlimentacion", "Nombre", "GuidPlanAlimentacion", 95, "PlanAlimentacion"},
    {"Proveedores", "IDProveedores", "Nombre", "GuidProveedores", 110, "Proveedores"},
};

const QString Objeto = QStringLiteral("CListaGenerica");
constexpr int ErrorSintaxisFrom = 3131;

// Blanks off both ends, as typed texts are compared.
QString recortar(const QString& texto)
{
    int inicio = 0;
    int fin = static_cast<int>(texto.size());
    while (inicio < fin && texto[inicio] == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto[fin - 1] == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

} // namespace

CListaGenerica::CListaGenerica()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
}

CListaGenerica::~CListaGenerica() = default;

void CListaGenerica::nuevaBaseDatos(int tipoConexion)
{
    m_tipoConexion = tipoConexion;
    auto conexion = m_conexionPropia;
    m_bd = basFactories::ObtenerBaseDatos(tipoConexion, conexion ? &conexion : nullptr);
}

void CListaGenerica::setTipoConexion(int tipoConexion)
{
    m_conexionPropia.reset();
    nuevaBaseDatos(tipoConexion);
}

void CListaGenerica::setBaseDeDatos(std::shared_ptr<db::Conexion> conexion)
{
    m_conexionPropia = conexion;
    m_bd->setDatabase(std::move(conexion));
}

void CListaGenerica::setListaActual(int lista)
{
    m_lista = lista;
    if (lista < 1 || lista > static_cast<int>(std::size(Listas))) {
        m_tabla.clear();
        m_campoId.clear();
        m_campoDescripcion.clear();
        m_campoGuid.clear();
        m_tablaEliminado.clear();
        return;
    }
    const DefinicionLista& d = Listas[lista - 1];
    m_tabla = QString::fromLatin1(d.tabla);
    m_campoId = QString::fromLatin1(d.campoId);
    m_campoDescripcion = QString::fromLatin1(d.campoDescripcion);
    m_campoGuid = QString::fromLatin1(d.campoGuid);
    m_numeroSincronizacion = d.numeroSincronizacion;
    m_tablaEliminado = QString::fromLatin1(d.tablaEliminado);
}

void CListaGenerica::comprobarLista() const
{
    if (m_tabla.isEmpty())
        // What the engine answers to a statement without its table.
        throw ErrorEjecucion(ErrorSintaxisFrom, QStringLiteral("Error de sintaxis en la cláusula FROM (lista %1).").arg(m_lista));
}

void CListaGenerica::cargarFila()
{
    basFunciones::CargarPropiedad(m_id, *m_bd, m_campoId);
    basFunciones::CargarPropiedad(m_descripcion, *m_bd, m_campoDescripcion);
    basFunciones::CargarPropiedad(m_modificado, *m_bd, QStringLiteral("Modificado"));
    basFunciones::CargarPropiedad(m_creado, *m_bd, QStringLiteral("Creado"));
    basFunciones::CargarPropiedad(m_guid, *m_bd, m_campoGuid);
}

void CListaGenerica::Init(const QString& texto, int tipoConexion)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    t.paso(1, [&] {
        nuevaBaseDatos(tipoConexion);
        m_descripcion = texto;
        comprobarLista();
        // Compared here rather than in SQL so that accented capitals match as users expect.
        const QString buscado = recortar(texto).toUpper();
        m_bd->OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(db::citarIdentificador(m_tabla)));
        while (!m_bd->Eof()) {
            if (recortar(m_bd->valor(m_campoDescripcion).toString()).toUpper() == buscado) {
                cargarFila();
                break;
            }
            m_bd->MoveNext();
        }
        m_bd->CloseRecordset();
    });
}

void CListaGenerica::InitById(int idLista)
{
    Trampa t(QStringLiteral("InitById"), Objeto);
    t.paso(1, [&] {
        m_id = idLista;
        comprobarLista();
        m_bd->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                .arg(db::citarIdentificador(m_tabla), db::citarIdentificador(m_campoId)),
                            {idLista});
    });
    if (!t.salio())
        CargarPropiedades();
}

void CListaGenerica::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (!m_bd->Eof())
            cargarFila();
    });
    m_bd->CloseRecordset();
}

bool CListaGenerica::Guardar()
{
    Trampa t(QStringLiteral("Guardar"), Objeto);
    // The new row and its text and stamp land together or not at all.
    AccionUsuario accion(*m_bd);
    bool hecho = true;
    bool existe = false;
    const QString tabla = db::citarIdentificador(m_tabla);
    const QString campoId = db::citarIdentificador(m_campoId);
    const QString campo = db::citarIdentificador(m_campoDescripcion);
    if (!t.paso(1, [&] {
            comprobarLista();
            m_bd->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? OR %3 = ?").arg(tabla, campo, campoId),
                                {m_descripcion, m_id});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return false;
    if (!existe) {
        // Key, GUID and stamps come from the table's defaults.
        if (!t.paso(1, [&] {
                if (!m_bd->Execute(QStringLiteral("INSERT INTO %1(%2) VALUES(?)").arg(tabla, campo), {m_descripcion}))
                    hecho = false;
            }))
            return false;
        if (!t.paso(1, [&] {
                m_bd->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(campoId, tabla, campo),
                                    {m_descripcion});
                if (!m_bd->Eof())
                    basFunciones::CargarPropiedad(m_id, *m_bd, m_campoId);
                m_bd->CloseRecordset();
            }))
            return false;
    }
    if (!t.paso(1, [&] {
            if (!m_bd->Execute(QStringLiteral("UPDATE %1 SET %2 = ?, Modificado = ? WHERE %3 = ?").arg(tabla, campo, campoId),
                               {m_descripcion, Fecha::ahora(), m_id}))
                hecho = false;
        }))
        return false;
    return hecho && accion.confirmar(t, 1);
}

bool CListaGenerica::Eliminar(const QString& texto, int tipoConexion)
{
    Trampa t(QStringLiteral("Eliminar"), Objeto);
    std::vector<QString> guids;
    const QString tabla = db::citarIdentificador(m_tabla);
    const QString campo = db::citarIdentificador(m_campoDescripcion);
    if (!t.paso(1, [&] {
            guids.clear();
            nuevaBaseDatos(tipoConexion);
            comprobarLista();
            m_bd->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, campo), {texto});
            while (!m_bd->Eof()) {
                QString guid;
                basFunciones::CargarPropiedad(guid, *m_bd, m_campoGuid);
                guids.push_back(guid);
                m_bd->MoveNext();
            }
            m_bd->CloseRecordset();
        }))
        return false;
    if (guids.empty())
        return true;
    // Every row that the statement below removes leaves its record first, in the same farm file;
    // records and deletion land together, so a refused deletion keeps no record of rows that stay.
    AccionUsuario accion(*m_bd);
    for (QString& guid : guids)
        basFunciones::RegistrarEliminadoEnTabla(m_tablaEliminado, guid, tipoConexion, m_bd->Database());
    bool borrado = false;
    if (!t.paso(1, [&] {
            borrado = basDatos::EjecutarEnAccion(*m_bd, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, campo),
                                                 {texto});
        })
        || !borrado)
        return false;
    return accion.confirmar(t, 1);
}

QString CListaGenerica::VerificarListaGenericaExiste(const QString& texto)
{
    QString mensaje;
    Trampa t(QStringLiteral("VerificarListaGenericaExiste"), Objeto);
    t.paso(1, [&] {
        Init(texto, 1);
        if (m_id != 0)
            return;
        m_descripcion = texto;
        if (Guardar()) {
            Init(texto, 1);
            mensaje = QStringLiteral("El proveedor ") + texto + QStringLiteral(" no existía y se creó satisfactoriamente.");
        } else {
            mensaje = QStringLiteral("El proveedor ") + texto + QStringLiteral(" no existe y no se pudo crear.");
        }
    });
    return mensaje;
}

QString CListaGenerica::ObtenerDescripcionPorID(int idLista, int lista)
{
    if (idLista <= 0)
        return QString();
    QString texto;
    Trampa t(QStringLiteral("ObtenerDescripcionPorID"), Objeto);
    t.paso(1, [&] {
        CListaGenerica otra;
        otra.setListaActual(lista);
        otra.InitById(idLista);
        // A key that no row has leaves the text as it was: empty on a new object.
        texto = otra.Descripcion();
    });
    return texto;
}

int CListaGenerica::ObtenerCrearIDPorDescripcion(const QString& texto, int lista)
{
    if (texto.isEmpty())
        return 0;
    int resultado = 0;
    Trampa t(QStringLiteral("ObtenerCrearIDPorDescripcion"), Objeto);
    t.paso(1, [&] {
        CListaGenerica otra;
        otra.setListaActual(lista);
        otra.Init(texto, 1);
        if (otra.IDLista() == 0)
            otra.Guardar();
        resultado = otra.IDLista();
    });
    return resultado;
}

namespace basFactories {

std::unique_ptr<CListaGenerica> ObtenerListaGenerica(int lista, int tipoConexion)
{
    auto l = std::make_unique<CListaGenerica>();
    l->setListaActual(lista);
    l->setTipoConexion(tipoConexion);
    return l;
}

} // namespace basFactories

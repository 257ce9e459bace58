#include "lots/CPrecioVentaLechon.h"

#include "data/CParametrosVarios.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "lots/FilaPorClave.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CPrecioVentaLechon");
const QString Fin = QStringLiteral("\r\n");
} // namespace

CPrecioVentaLechon::CPrecioVentaLechon() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CPrecioVentaLechon::~CPrecioVentaLechon() = default;

void CPrecioVentaLechon::setTipoCon(int tipoConexion)
{
    m_bd = basFactories::ObtenerBaseDatos(tipoConexion == 0 ? 0 : 1);
}

void CPrecioVentaLechon::setDatabase(std::unique_ptr<IDataBase> bd)
{
    m_bd = std::move(bd);
}

void CPrecioVentaLechon::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (!m_bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDPrecioVentaLechon, *m_bd, QStringLiteral("IDPrecioVentaLechon"));
            CargarPropiedad(EdadInicial, *m_bd, QStringLiteral("EdadInicial"));
            CargarPropiedad(EdadFinal, *m_bd, QStringLiteral("EdadFinal"));
            CargarPropiedad(Precio, *m_bd, QStringLiteral("Precio"));
            CargarPropiedad(Modificado, *m_bd, QStringLiteral("Modificado"));
            CargarPropiedad(Creado, *m_bd, QStringLiteral("Creado"));
            CargarPropiedad(GuidPrecioVentaLechon, *m_bd, QStringLiteral("GuidPrecioVentaLechon"));
        }
    });
    m_bd->CloseRecordset();
}

void CPrecioVentaLechon::Init(int32_t id)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    if (t.paso(1, [&] { m_bd->OpenRecordset(QStringLiteral("SELECT * FROM PrecioVentaLechon WHERE IDPrecioVentaLechon = ?"), {id}); }))
        CargarPropiedades();
}

bool CPrecioVentaLechon::Guardar()
{
    const Variant ahora(Fecha::ahora());
    return FilaPorClave::guardar(
        *m_bd, QStringLiteral("Guardar"), Objeto, IDPrecioVentaLechon,
        {QStringLiteral("PrecioVentaLechon"), QStringLiteral("IDPrecioVentaLechon"),
         QStringLiteral("INSERT INTO PrecioVentaLechon (EdadInicial, EdadFinal, Precio, Modificado, Creado) VALUES (?, ?, ?, ?, ?)"),
         {EdadInicial, EdadFinal, Precio, ahora, ahora},
         QStringLiteral("UPDATE PrecioVentaLechon SET EdadInicial = ?, EdadFinal = ?, Precio = ?, Modificado = ? "
                        "WHERE IDPrecioVentaLechon = ?"),
         {EdadInicial, EdadFinal, Precio, ahora}});
}

double CPrecioVentaLechon::ObtenerPrecioVentaPorEdad(double edad)
{
    double precio = 0;
    bool enBanda = false;
    Trampa t(QStringLiteral("ObtenerPrecioVentaPorEdad"), Objeto);
    // Of bands that both hold the age, the one stored first answers.
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT Precio FROM PrecioVentaLechon WHERE EdadInicial <= ? AND EdadFinal > ? "
                                               "ORDER BY IDPrecioVentaLechon LIMIT 1"),
                                {edad, edad});
            if (!m_bd->Eof()) {
                precio = m_bd->valor(QStringLiteral("Precio")).toDouble();
                enBanda = true;
            }
        }))
        return precio;
    if (!enBanda) {
        // The farm's single price, written with "." for decimals; anything else is no price.
        bool ok = false;
        const double general = CParametrosVarios::Instancia()->PrecioVentaKgCerdo().trimmed().toDouble(&ok);
        precio = ok ? general : 0;
    }
    m_bd->CloseRecordset();
    return precio;
}

bool CPrecioVentaLechon::Validar()
{
    m_error.clear();
    if (EdadInicial <= 0)
        m_error += QStringLiteral("La edad inicial debe ser mayor a 0") + Fin;
    if (EdadFinal <= 0)
        m_error += QStringLiteral("La edad final debe ser mayor a 0") + Fin;
    if (EdadInicial >= EdadFinal)
        m_error += QStringLiteral("La edad final debe ser mayor a la edad inicial") + Fin;
    if (!(Precio > 0))
        m_error += QStringLiteral("El precio debe ser mayor a 0") + Fin;
    Trampa t(QStringLiteral("Validar"), Objeto);
    const bool leido = t.paso(1, [&] {
        // The band being edited never meets itself; the others in the order of their ages.
        m_bd->OpenRecordset(QStringLiteral("SELECT EdadInicial, EdadFinal FROM PrecioVentaLechon WHERE IDPrecioVentaLechon <> ? "
                                           "ORDER BY EdadInicial, IDPrecioVentaLechon"),
                            {IDPrecioVentaLechon});
        const int64_t a = EdadInicial, b = EdadFinal;
        while (!m_bd->Eof()) {
            const int64_t A = m_bd->valor(QStringLiteral("EdadInicial")).toLong();
            const int64_t B = m_bd->valor(QStringLiteral("EdadFinal")).toLong();
            if ((A < a && a < B) || (A < b && b < B) || (a < A && B < b) || (a == A && b == B))
                m_error += QStringLiteral("El rango de edad ingresado se cruza con el rango de edad existente (Edad inicial: %1, "
                                          "Edad final: %2)")
                               .arg(A)
                               .arg(B)
                           + Fin;
            m_bd->MoveNext();
        }
        m_bd->CloseRecordset();
    });
    return leido && m_error.isEmpty();
}

#include "installations/CPotrero.h"

#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <optional>
#include <vector>

namespace {

const QString Objeto = QStringLiteral("CPotrero");

// What a composite name needs of a row.
struct FilaJerarquia {
    QString nombre;
    Variant padre;
    Variant tipo;
};

std::optional<FilaJerarquia> leerFila(IDataBase& bd, int32_t id)
{
    bd.OpenRecordset(QStringLiteral("SELECT Nombre, IDPotreroPadre, TipoInstalacion FROM Potreros WHERE IDPotrero = ?"), {id});
    if (bd.Eof())
        return std::nullopt;
    FilaJerarquia f{bd.valor(QStringLiteral("Nombre")).toString(), bd.valor(QStringLiteral("IDPotreroPadre")),
                    bd.valor(QStringLiteral("TipoInstalacion"))};
    bd.CloseRecordset();
    return f;
}

int64_t numero(const Variant& v)
{
    return v.sinValor() ? -1 : v.toLong();
}

// An id as stored: none below 1.
Variant idOpcional(int32_t id)
{
    return id > 0 ? Variant(id) : Variant::null();
}

// A number as stored: the loader's -1 for a null goes back as null.
Variant numeroOpcional(int32_t n)
{
    return n >= 0 ? Variant(n) : Variant::null();
}

} // namespace

CPotrero::CPotrero() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CPotrero::~CPotrero() = default;

void CPotrero::Init(int32_t idPotrero)
{
    IDPotrero = idPotrero;
    Trampa t(QStringLiteral("Init"), Objeto);
    if (t.paso(1, [&] { m_bd->OpenRecordset(QStringLiteral("SELECT * FROM Potreros WHERE IDPotrero = ?"), {idPotrero}); }))
        CargarPropiedades();
}

void CPotrero::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (m_bd->Eof())
            return;
        using basFunciones::CargarPropiedad;
        IDataBase& bd = *m_bd;
        CargarPropiedad(IDPotrero, bd, QStringLiteral("IDPotrero"));
        CargarPropiedad(Nombre, bd, QStringLiteral("Nombre"));
        CargarPropiedad(Area, bd, QStringLiteral("Area"));
        CargarPropiedad(FuentesDeAgua, bd, QStringLiteral("FuentesDeAgua"));
        CargarPropiedad(TipoPasto, bd, QStringLiteral("TipoPasto"));
        CargarPropiedad(Topografia, bd, QStringLiteral("Topografia"));
        CargarPropiedad(IDPastoreo, bd, QStringLiteral("IDPastoreo"));
        CargarPropiedad(Activo, bd, QStringLiteral("Activo"));
        CargarPropiedad(IDPersona, bd, QStringLiteral("IDPersona"));
        CargarPropiedad(Persona, bd, QStringLiteral("Persona"));
        CargarPropiedad(Ubicacion, bd, QStringLiteral("Ubicacion"));
        CargarPropiedad(IDPotreroPadre, bd, QStringLiteral("IDPotreroPadre"));
        CargarPropiedad(IDDispositivoITH, bd, QStringLiteral("IDDispositivoITH"));
        CargarPropiedad(TipoInstalacion, bd, QStringLiteral("TipoInstalacion"));
        CargarPropiedad(NombreCompuesto, bd, QStringLiteral("IDNombreCompuesto"));
        CargarPropiedad(TipoPiso, bd, QStringLiteral("TipoPiso"));
        CargarPropiedad(Modificado, bd, QStringLiteral("Modificado"));
        CargarPropiedad(Creado, bd, QStringLiteral("Creado"));
        CargarPropiedad(GuidListaPotrero, bd, QStringLiteral("GuidListaPotrero"));
    });
    m_bd->CloseRecordset();
}

bool CPotrero::Guardar()
{
    AccionUsuario accion(*m_bd);
    Trampa t(QStringLiteral("Guardar"), Objeto);
    bool hecho = true;
    const db::Parametros columnas = {Nombre,
                                     Area >= 0 ? Variant(Area) : Variant::null(),
                                     FuentesDeAgua,
                                     TipoPasto,
                                     Topografia,
                                     numeroOpcional(IDPastoreo),
                                     Activo,
                                     numeroOpcional(IDPersona),
                                     Persona,
                                     Ubicacion,
                                     idOpcional(IDPotreroPadre),
                                     numeroOpcional(TipoInstalacion),
                                     NombreCompuesto,
                                     numeroOpcional(IDDispositivoITH),
                                     TipoPiso};
    bool existe = false;
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE IDPotrero = ?"), {IDPotrero});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return false;
    if (!existe) {
        if (!t.paso(2, [&] {
                const QDateTime ahora = Fecha::ahora();
                db::Parametros valores = columnas;
                valores.push_back(ahora);
                valores.push_back(ahora);
                hecho = m_bd->Execute(QStringLiteral("INSERT INTO Potreros (Nombre, Area, FuentesDeAgua, TipoPasto, Topografia, "
                                                     "IDPastoreo, Activo, IDPersona, Persona, Ubicacion, IDPotreroPadre, "
                                                     "TipoInstalacion, IDNombreCompuesto, IDDispositivoITH, TipoPiso, "
                                                     "Modificado, Creado) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                                      valores);
            }) || !hecho)
            return false;
        if (!t.paso(3, [&] {
                m_bd->OpenRecordset(QStringLiteral("SELECT max(IDPotrero) as Id FROM POTREROS"));
                if (!m_bd->Eof())
                    IDPotrero = m_bd->valor(QStringLiteral("Id")).toInt32();
                m_bd->CloseRecordset();
            }))
            return false;
    }
    if (!t.paso(4, [&] {
            db::Parametros valores = columnas;
            valores.push_back(Fecha::ahora());
            valores.push_back(IDPotrero);
            hecho = m_bd->Execute(QStringLiteral("UPDATE Potreros SET Nombre = ?, Area = ?, FuentesDeAgua = ?, TipoPasto = ?, "
                                                 "Topografia = ?, IDPastoreo = ?, Activo = ?, IDPersona = ?, Persona = ?, "
                                                 "Ubicacion = ?, IDPotreroPadre = ?, TipoInstalacion = ?, IDNombreCompuesto = ?, "
                                                 "IDDispositivoITH = ?, TipoPiso = ?, Modificado = ? WHERE IDPotrero = ?"),
                                  valores);
        }) || !hecho)
        return false;
    return accion.confirmar(t, 5);
}

QString CPotrero::ArmarJerarquia(const QString& nombre, int32_t idPadre)
{
    QString resultado;
    Trampa t(QStringLiteral("ArmarJerarquia"), Objeto);
    t.paso(1, [&] {
        // A data-access object of its own, so that a caller's open rows are left alone.
        auto bd = basFactories::ObtenerBaseDatos(m_bd->ObtenerTipoConexion());
        const auto padre = leerFila(*bd, idPadre);
        if (!padre)
            return;
        const QString sep = QString::fromLatin1(Separador);
        const int64_t tipo = numero(padre->tipo);
        if (tipo == 1) {
            resultado = padre->nombre + sep + nombre;
            return;
        }
        if (tipo != 2 && tipo != 3)
            return;
        const int32_t principal = ObtenerIDPotreroPrincipal();
        const auto granja = principal < 0 ? std::nullopt : leerFila(*bd, principal);
        if (!granja)
            return;
        QString nombres = granja->nombre + sep;
        if (tipo == 3 && !padre->padre.sinValor()) {
            if (const auto abuelo = leerFila(*bd, padre->padre.toInt32()))
                nombres += abuelo->nombre + sep;
        }
        resultado = nombres + padre->nombre + sep + nombre;
    });
    return resultado;
}

bool CPotrero::ActualizarJerarquias()
{
    AccionUsuario accion(*m_bd);
    Trampa t(QStringLiteral("ActualizarJerarquias"), Objeto);
    struct Fila {
        int32_t id;
        QString nombre;
        int32_t padre;
        Variant compuesto;
    };
    std::vector<Fila> filas;
    if (!t.paso(1, [&] {
            filas.clear();
            auto escaneo = basFactories::ObtenerBaseDatos(m_bd->ObtenerTipoConexion());
            escaneo->OpenRecordset(QStringLiteral("SELECT IDPotrero, Nombre, IDPotreroPadre, IDNombreCompuesto FROM Potreros"));
            for (; !escaneo->Eof(); escaneo->MoveNext()) {
                const Variant padre = escaneo->valor(QStringLiteral("IDPotreroPadre"));
                // Roots keep whatever composite name they have.
                if (padre.sinValor())
                    continue;
                filas.push_back({escaneo->valor(QStringLiteral("IDPotrero")).toInt32(),
                                 escaneo->valor(QStringLiteral("Nombre")).toString(), padre.toInt32(),
                                 escaneo->valor(QStringLiteral("IDNombreCompuesto"))});
            }
            escaneo->CloseRecordset();
        }))
        return false;
    bool todas = true;
    for (const Fila& f : filas) {
        const QString armado = ArmarJerarquia(f.nombre, f.padre);
        if (f.compuesto.esNull() || f.compuesto.toString() == armado)
            continue;
        bool hecho = false;
        if (!t.paso(2, [&] {
                hecho = m_bd->Execute(QStringLiteral("UPDATE Potreros SET IDNombreCompuesto = ?, Modificado = ? WHERE IDPotrero = ?"),
                                      {armado, Fecha::ahora(), f.id});
            }))
            return false;
        todas = todas && hecho;
    }
    return accion.confirmar(t, 3) && todas;
}

QString CPotrero::ObtenerNombreCompuestoPotreroById(int32_t idPotrero)
{
    CPotrero otro;
    otro.Init(idPotrero);
    return otro.NombreCompuesto;
}

int32_t CPotrero::ObtenerIDPotreroPrincipal()
{
    int32_t id = -1;
    Trampa t(QStringLiteral("ObtenerIDPotreroPrincipal"), Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        // Several farms: the lowest id, so that the answer never depends on the engine's order.
        bd->OpenRecordset(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE TipoInstalacion = 1 ORDER BY IDPotrero LIMIT 1"));
        if (!bd->Eof())
            id = bd->valor(QStringLiteral("IDPotrero")).toInt32();
        bd->CloseRecordset();
    });
    return id;
}

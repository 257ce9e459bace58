#include "animals/CSalidaAnimal.h"

#include "animals/FechaTexto.h"
#include "common/BusquedaValores.h"
#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "installations/PastoreoAnimal.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

namespace {

const QString Objeto = QStringLiteral("CSalidaAnimal");

} // namespace

CSalidaAnimal::CSalidaAnimal() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CSalidaAnimal::~CSalidaAnimal() = default;

QString CSalidaAnimal::MotivoSalida() const
{
    return basFunciones::ObtenerDescripcion("ListaMotivosSalida", "NombreMotivo", "IDMotivoSalida", IDMotivoSalida);
}

void CSalidaAnimal::setMotivoSalida(const QString& nombre)
{
    IDMotivoSalida = basFunciones::ObtenerIDPorDescripcion("ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", nombre);
}

QString CSalidaAnimal::Diagnostico() const
{
    return basFunciones::ObtenerDescripcion("ListaDiagnosticos", "Descripcion", "IDDiagnostico", IDDiagnostico);
}

void CSalidaAnimal::setDiagnostico(const QString& nombre)
{
    IDDiagnostico = basFunciones::ObtenerIDPorDescripcion("ListaDiagnosticos", "IDDiagnostico", "Descripcion", nombre);
}

QString CSalidaAnimal::DestinoDescripcion() const
{
    return basFunciones::ObtenerDescripcion("ListaDestino", "Descripcion", "IDDestino", Destino);
}

void CSalidaAnimal::setDestinoDescripcion(const QString& nombre)
{
    Destino = basFunciones::ObtenerIDPorDescripcion("ListaDestino", "IDDestino", "Descripcion", nombre);
}

QDate CSalidaAnimal::dia() const
{
    return DiaEvento::dia(Fecha);
}

void CSalidaAnimal::Init(int32_t idAnimal)
{
    IDAnimal = idAnimal;
    Trampa t(QStringLiteral("Init"), Objeto);
    t.paso(1, [&] {
        // An animal that left more than once (the mass grid adds a row per exit) has its latest.
        m_bd->OpenRecordset("SELECT * FROM SalidaAnimales WHERE IDAnimal = ? ORDER BY Fecha DESC, IDSalidaAnimales DESC",
                            {idAnimal});
        CargarPropiedades();
    });
}

void CSalidaAnimal::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    using basFunciones::CargarPropiedad;
    // The exit date is held in the animal record's own date text.
    auto cargarFecha = [&](const QString& columna) {
        const auto campo = m_bd->Fields(columna);
        if (!campo)
            return;
        const Variant v = campo->Value();
        Fecha = v.sinValor() ? QString() : FechaTexto::aTexto(DiaEvento::dia(v.toString()));
    };
    bool hayFila = false;
    if (!t.paso(1, [&] { hayFila = !m_bd->Eof(); }))
        return;
    if (hayFila) {
        t.paso(1, [&] {
            CargarPropiedad(IDSalidaAnimales, *m_bd, "IDSalidaAnimales");
            cargarFecha("Fecha");
            CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
            CargarPropiedad(IDMotivoSalida, *m_bd, "IDMotivoSalida");
            CargarPropiedad(IDDiagnostico, *m_bd, "IDDiagnostico");
            CargarPropiedad(IDTransaccion, *m_bd, "IDTransaccion");
            CargarPropiedad(Destino, *m_bd, "Destino");
            CargarPropiedad(GuiaMovilizacion, *m_bd, "GuiaMovilizacion");
            CargarPropiedad(ActaDefuncion, *m_bd, "ActaDefuncion");
            CargarPropiedad(Observaciones, *m_bd, "Observaciones");
            CargarPropiedad(Peso, *m_bd, "Peso");
            CargarPropiedad(Valor, *m_bd, "Valor");
            CargarPropiedad(Modificado, *m_bd, "Modificado");
            CargarPropiedad(Creado, *m_bd, "Creado");
            CargarPropiedad(GuidAnimalSalida, *m_bd, "GuidAnimalSalida");
        });
    } else {
        // No exit row: the exit date and motive that the animal's record holds, if any.
        t.paso(1, [&] {
            m_bd->CloseRecordset();
            m_bd->OpenRecordset("SELECT IDAnimal, Fechadesalida, Motivosalida FROM Animales WHERE IDAnimal = ?", {IDAnimal});
            if (m_bd->Eof())
                return;
            cargarFecha("Fechadesalida");
            CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
            CargarPropiedad(IDMotivoSalida, *m_bd, "Motivosalida");
        });
    }
    t.paso(1, [&] { m_bd->CloseRecordset(); });
}

bool CSalidaAnimal::Guardar()
{
    Trampa t(QStringLiteral("Guardar"), Objeto);
    db::Conexion& c = *m_bd->Database();
    if (!t.paso(1, [&] {
            const bool tiene =
                c.valorEscalar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {IDAnimal}).toLong() > 0;
            if (!tiene)
                c.ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (?, ?)",
                           {IDAnimal, DiaEvento::valorDia(Fecha)});
        }))
        return false;
    // A step passed over after a failure has not stored the exit as asked.
    bool actualizado = false;
    t.paso(1, [&] {
        c.ejecutar("UPDATE SalidaAnimales SET Modificado = ?, Fecha = ?, IDMotivoSalida = ?, IDDiagnostico = ?, "
                   "IDTransaccion = ?, Destino = ?, GuiaMovilizacion = ?, ActaDefuncion = ?, Observaciones = ?, "
                   "Peso = ?, Valor = ? WHERE IDSalidaAnimales = (SELECT IDSalidaAnimales FROM SalidaAnimales "
                   "WHERE IDAnimal = ? ORDER BY Fecha DESC, IDSalidaAnimales DESC LIMIT 1)",
                   {Fecha::ahora(), DiaEvento::valorDia(Fecha), IDMotivoSalida, IDDiagnostico, IDTransaccion, Destino,
                    GuiaMovilizacion, ActaDefuncion, Observaciones, Peso, Valor, IDAnimal});
        actualizado = true;
    });
    return actualizado && t.fallos() == 0;
}

bool CSalidaAnimal::GuardarSalidaPastoreo()
{
    // The exit row, the stays and the animal land together or not at all.
    AccionUsuario accion(*m_bd);
    Trampa t(QStringLiteral("GuardarSalidaPastoreo"), Objeto);
    if (!Guardar())
        return false;
    db::Conexion& c = *m_bd->Database();
    if (!t.paso(1, [&] { PastoreoAnimal::CerrarAbiertos(c, IDAnimal, dia()); }))
        return false;
    if (!t.paso(1, [&] {
            c.ejecutar("UPDATE Animales SET Fechadesalida = ?, Modificado = ?, Motivosalida = ?, Presente = 0 "
                       "WHERE IDAnimal = ?",
                       {DiaEvento::valorDia(Fecha), Fecha::ahora(), IDMotivoSalida, IDAnimal});
        }))
        return false;
    // Steps passed over after a failure stay passed over, but the exit was not stored as asked.
    return accion.confirmar(t, 1) && t.fallos() == 0;
}

int16_t CSalidaAnimal::BuscarMotivoSalida(const QString& strNomMotSal)
{
    int16_t id = 0;
    Trampa t(QStringLiteral("BuscarMotivoSalida"), Objeto);
    t.paso(1, [&] {
        const Variant v = m_bd->Database()->valorEscalar(
            "SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = ? LIMIT 1", {strNomMotSal});
        if (!v.sinValor())
            id = static_cast<int16_t>(v.toInt32());
    });
    return id;
}

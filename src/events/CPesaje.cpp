// The weighing record itself: loading, storing, validating and deleting one row.
#include "events/CPesaje.h"

#include "common/RegistroEliminado.h"
#include "common/ValoresSentencia.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "lots/CLote.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CPesaje");
const QString Fin = QStringLiteral("\r\n");
constexpr int TablaPesajes = 102;
} // namespace

CPesaje::CPesaje() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CPesaje::~CPesaje() = default;

CPesaje& CPesaje::Predeterminado()
{
    static auto* unico = new CPesaje();
    return *unico;
}

void CPesaje::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

void CPesaje::CargarPropiedades()
{
    if (!m_bd->Eof()) {
        using basFunciones::CargarPropiedad;
        CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
        CargarPropiedad(Fecha, *m_bd, "Fecha");
        CargarPropiedad(Peso, *m_bd, "Peso");
        CargarPropiedad(Edad, *m_bd, "Edad");
        CargarPropiedad(Condicion, *m_bd, "Condicion");
        CargarPropiedad(Modificado, *m_bd, "Modificado");
        CargarPropiedad(Creado, *m_bd, "Creado");
        CargarPropiedad(GuidPesaje, *m_bd, "GuidPesaje");
    }
    m_bd->CloseRecordset();
}

void CPesaje::abrirYCargar(const QString& procedimiento, const QString& sql, const std::vector<Variant>& valores)
{
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset(sql, valores);
        CargarPropiedades();
    });
}

void CPesaje::Init(int32_t id, const QString& fecha)
{
    const QDate d = DiaEvento::dia(fecha);
    if (!d.isValid())
        return;
    abrirYCargar("Init", "SELECT * FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                 {id, DiaEvento::desde(d), DiaEvento::hasta(d)});
}

bool CPesaje::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        const Variant dia = DiaEvento::valorDia(Fecha);
        const QDate d = DiaEvento::dia(Fecha);
        const Variant desde = DiaEvento::desde(d);
        const Variant hasta = DiaEvento::hasta(d);
        m_bd->OpenRecordset("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {IDAnimal, desde, hasta});
        const bool existe = m_bd->Fields(0)->Value().toLong() > 0;
        m_bd->CloseRecordset();
        const Variant ahora(Fecha::ahora());
        if (!existe)
            escrito = m_bd->Execute("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad, Condicion, Modificado, Creado) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                    {IDAnimal, dia, Peso, Edad, Condicion, ahora, ahora});
        escrito = m_bd->Execute("UPDATE Pesajes SET Peso = ?, Edad = ?, Condicion = ?, Modificado = ? "
                                "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                                {Peso, Edad, Condicion, ahora, IDAnimal, desde, hasta})
                  && escrito;
        return escrito;
    });
}

bool CPesaje::ValidarPesaje()
{
    Error.clear();
    if (!DiaEvento::dia(Fecha).isValid())
        Error += QString::fromUtf8("La fecha del pesaje no es válida.") + Fin;
    if (IDAnimal <= 0)
        Error += "Debe seleccionar un animal para el pesaje." + Fin;
    if (Peso <= 0)
        Error += QString::fromUtf8("El pesaje es inválido.") + Fin;
    if (Condicion < 0)
        Error += QString::fromUtf8("La condición corporal es inválida.") + Fin;
    return Error.isEmpty();
}

bool CPesaje::ValidarPesajeLote()
{
    Error.clear();
    Trampa t("ValidarPesajeLote", Objeto);
    const bool hecho = t.paso(1, [&] {
        CLote lote;
        lote.Init(IDAnimal);
        Error += basFunciones::ValidarFechaCompleta(Fecha);
        if (IDAnimal <= 0)
            Error += "Debe seleccionar un lote para el pesaje." + Fin;
        if (Peso <= 0)
            Error += QString::fromUtf8("El pesaje es inválido.") + Fin;
        if (Edad <= 0)
            Error += "La edad es requerida." + Fin;
        if (Condicion < 0)
            Error += QString::fromUtf8("La condición corporal es inválida.") + Fin;
        Error += RegistroEvento::loteInactivo(lote, DiaEvento::dia(Fecha));
    });
    return hecho && Error.isEmpty();
}

bool CPesaje::GuardarValidando()
{
    return ValidarPesaje() && Guardar();
}

bool CPesaje::Eliminar(int32_t id, const QDate& fecha, int tipoConexion)
{
    setTipoConexion(tipoConexion);
    return RegistroEvento::escribir("Eliminar", Objeto, [&] {
        bool borrado = true;
        const db::Parametros valores{id, DiaEvento::desde(fecha), DiaEvento::hasta(fecha)};
        const QString condicion = QStringLiteral("IDAnimal = ? AND Fecha >= ? AND Fecha < ?");
        basFunciones::RegistrarEliminadosPorCondicion(TablaPesajes, "GuidPesaje", condicion, *m_bd, valores);
        borrado = m_bd->Execute("DELETE FROM Pesajes WHERE " + condicion, valores);
        return borrado;
    });
}

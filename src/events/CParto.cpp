// The farrowing record itself: loading, numbering, storing and validating one row of `Partos`.
#include "events/CParto.h"

#include "common/ValoresSentencia.h"
#include "common/basValoresArreglos.h"
#include "data/CargarPropiedad.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CPARTOS");
const QString Fin = QStringLiteral("\r\n");
const QString Columnas =
    QStringLiteral("IDAnimal, IDParto, IDObservacion, Fecha, FechaPrimerControl, IDCria, Sexo, Peso, "
                   "IDCria2, SexoCria2, PesoCria2, Modificado, Creado, GuidParto");
// A yes/no column of a row written by the program is never empty; one of an older row may be,
// and reads as no.
void cargarSiNo(bool& destino, IDataBase& bd, const QString& columna)
{
    if (bd.valor(columna).esNull())
        destino = false;
    else
        basFunciones::CargarPropiedad(destino, bd, columna);
}

} // namespace

CParto::CParto() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CParto::~CParto() = default;

void CParto::CargarPropiedades()
{
    if (m_bd->Eof())
        return;
    using basFunciones::CargarPropiedad;
    CargarPropiedad(IDAnimal, *m_bd, "IDAnimal");
    CargarPropiedad(idParto, *m_bd, "IDParto");
    CargarPropiedad(IDObservacion, *m_bd, "IDObservacion");
    CargarPropiedad(Fecha, *m_bd, "Fecha");
    CargarPropiedad(FechaPrimerControl, *m_bd, "FechaPrimerControl");
    CargarPropiedad(IDCria, *m_bd, "IDCria");
    cargarSiNo(Sexo, *m_bd, "Sexo");
    CargarPropiedad(Peso, *m_bd, "Peso");
    CargarPropiedad(IDCria2, *m_bd, "IDCria2");
    cargarSiNo(SexoCria2, *m_bd, "SexoCria2");
    CargarPropiedad(PesoCria2, *m_bd, "PesoCria2");
    CargarPropiedad(Modificado, *m_bd, "Modificado");
    CargarPropiedad(Creado, *m_bd, "Creado");
    CargarPropiedad(GuidParto, *m_bd, "GuidParto");
}

void CParto::Init(int32_t idHembra)
{
    IDAnimal = idHembra;
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT " + Columnas + " FROM Partos WHERE IDAnimal = ? ORDER BY IDParto LIMIT 1",
                            {idHembra});
        CargarPropiedades();
        m_bd->CloseRecordset();
    });
}

int32_t CParto::BuscarIdPartoPorFecha(int32_t idHembra, const QString& fecha)
{
    int32_t numero = -1;
    Trampa t("BuscarIdPartoPorFecha", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT max(IDParto) FROM Partos WHERE IDAnimal = ? AND Fecha < ?",
                            {idHembra, DiaEvento::valorDia(fecha)});
        const Variant mayor = m_bd->Fields(0)->Value();
        m_bd->CloseRecordset();
        if (!mayor.sinValor())
            numero = mayor.toInt32();
    });
    return numero;
}

bool CParto::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        const Variant dia = DiaEvento::valorDia(Fecha);
        const QDate d = DiaEvento::dia(Fecha);
        const Variant primerControl =
            FechaPrimerControl.isEmpty() ? Variant::null() : DiaEvento::valorDia(FechaPrimerControl);
        const db::Parametros delDia{IDAnimal, DiaEvento::desde(d), DiaEvento::hasta(d)};
        m_bd->OpenRecordset("SELECT IDParto FROM Partos WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?", delDia);
        const bool existe = !m_bd->Eof();
        m_bd->CloseRecordset();
        // A refused insert ends the save: the update below would otherwise find no row of the day.
        if (!existe
            && !m_bd->Execute(
                "INSERT INTO Partos (IDAnimal, IDParto, Fecha, FechaPrimerControl, IDCria, Sexo, Peso, IDCria2, "
                "SexoCria2, PesoCria2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {IDAnimal, idParto, dia, primerControl, IDCria, Sexo, Peso, IDCria2, SexoCria2, PesoCria2}))
            return false;
        db::Parametros valores{dia, primerControl, IDCria, Sexo, Peso, IDCria2, SexoCria2, PesoCria2, Fecha::ahora()};
        valores.insert(valores.end(), delDia.begin(), delDia.end());
        return m_bd->Execute("UPDATE Partos SET Fecha = ?, FechaPrimerControl = ?, IDCria = ?, Sexo = ?, Peso = ?, "
                             "IDCria2 = ?, SexoCria2 = ?, PesoCria2 = ?, Modificado = ? "
                             "WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                             valores);
    });
}

bool CParto::CrearPartoCero()
{
    Trampa t("CrearPartoCero", Objeto);
    // A row the file refuses is reported, not passed over: the female would be left without
    // the row every female carries while her save counted as done.
    // The answer is that of the last attempt: a failure mended by a retry is no failure.
    bool hecho = false;
    t.paso(1, [&] {
        hecho = false;
        m_bd->OpenRecordset("SELECT IDAnimal FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {IDAnimal});
        const bool existe = !m_bd->Eof();
        m_bd->CloseRecordset();
        if (!existe)
            basDatos::EjecutarEnAccion(*m_bd, "INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {IDAnimal});
        hecho = true;
    });
    return hecho;
}

void CParto::BuscarUltimoParto(int32_t idHembra, const QDate& fecha)
{
    Trampa t("BuscarUltimoParto", QStringLiteral("CParto"));
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT " + Columnas
                                + " FROM Partos WHERE IDAnimal = ?1 AND IDParto = "
                                  "(SELECT max(IDParto) FROM Partos WHERE IDAnimal = ?1 AND Fecha < ?2) "
                                  "ORDER BY Fecha DESC LIMIT 1",
                            {idHembra, DiaEvento::hasta(fecha)});
        CargarPropiedades();
        m_bd->CloseRecordset();
    });
}

QString CParto::ValidarDatos() const
{
    QString mensajes;
    if (IDAnimal == 0)
        mensajes += "No se ha ingresado a la madre." + Fin;
    if (!basFunciones::EsFechaValida(Fecha)) {
        mensajes += "El valor " + Fecha + " no es una fecha." + Fin;
    } else {
        // Any time of day today is later than today at midnight.
        const QDateTime valor = basFunciones::LeerFechaTexto(Fecha);
        if (valor > Fecha::hoy())
            mensajes += "La fecha no puede ser mayor a hoy." + Fin;
        if (valor == Fecha::crear(1899, 12, 30))
            mensajes += "La fecha no puede ser cero." + Fin;
    }
    if (idParto == 0)
        mensajes += QString::fromUtf8("Se debe ingresar el número del parto.") + Fin;
    return mensajes;
}

#include "entrygrid/FichaAnimalGrilla.h"

#include "animals/CAnimal.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "events/CCalorServicio.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"

namespace FichaAnimalGrilla {

namespace {

const QString Objeto = QStringLiteral("frmDatos");

db::BaseDatosDAO& dao()
{
    return ConexionesAbiertas::dao();
}

void ejecutar(const QString& sql, const db::Parametros& valores)
{
    dao().Execute(sql, valores, db::BaseDatosDAO::dbFailOnError);
}

// The first column of the first row; Null when none.
Variant primero(const QString& sql, const db::Parametros& valores)
{
    const auto rs = dao().OpenRecordset(sql, valores);
    return rs->Eof() ? Variant::null() : rs->valor(0);
}

QString datoFinca(const QString& control)
{
    return primero(QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {control}).toString();
}

} // namespace

int32_t CrearFichaAnimal(QString& nombre, int sexo, const QDate& nacimiento, int32_t madre, int32_t& padre, int motivo,
                         QString* textoRaza)
{
    AccionUsuario accion;
    Trampa t(QStringLiteral("CrearFichaAnimal"), Objeto);
    QString criador, tecnico, finca, pais, depto, mpio;
    Variant idPais = Variant::null(), idDepto = Variant::null(), idMpio = Variant::null();
    int32_t id = 0;
    const Variant nace = DiaEvento::desde(nacimiento);
    if (!t.paso(1, [&] {
            criador = datoFinca(QStringLiteral("txtNomProp0"));
            tecnico = datoFinca(QStringLiteral("txtNomProp1"));
            finca = datoFinca(QStringLiteral("txtNomFinca"));
            // Only the country's name counts, not the code after it.
            pais = datoFinca(QStringLiteral("cboPais")).section(QLatin1Char('('), 0, 0).trimmed();
            depto = datoFinca(QStringLiteral("cboDepto"));
            mpio = datoFinca(QStringLiteral("cboMpio"));
            idPais = primero(QStringLiteral("SELECT IDPais FROM Paises WHERE Nombre = ?"), {pais});
            if (!idPais.sinValor())
                idDepto = primero(QStringLiteral("SELECT IDDepartamento FROM Departamentos WHERE NombreDepartamento = ? AND IDPais = ?"),
                                  {depto, idPais});
            if (!idDepto.sinValor())
                idMpio = primero(QStringLiteral("SELECT IDMunicipio FROM Municipios WHERE NombreMunicipio = ? AND IDDepartamento = ?"),
                                 {mpio, idDepto});
            ejecutar(QStringLiteral("INSERT INTO Animales (Nombre, Sexo, Nacimiento, IngresoSistema, FechaIngresoGranja, "
                                    "Motivodeingreso, Presente, Vivo, NumeroMicrochip, Criador, FincaNacimiento, IDPaisNacimiento, "
                                    "IDDepartamentoNacimiento, IDMunicipioNacimiento, TecnicoRegistrador) "
                                    "VALUES (?, ?, ?, ?, ?, ?, -1, -1, ?, ?, ?, ?, ?, ?, ?)"),
                     {nombre, sexo != 0, nace, Variant(Fecha::hoy()), nace, motivo, nombre, criador, finca, idPais, idDepto, idMpio,
                      tecnico});
        }))
        return 0;
    if (!t.paso(2, [&] {
            id = static_cast<int32_t>(dao().conexion()->ultimoIdInsertado());
            nombre = QString::number(id);
        }))
        return 0;
    const Variant ahora = Variant(Fecha::ahora());
    const auto transferencia = dao().OpenRecordset(
        QStringLiteral("SELECT EdadEmbrion, IDMadreGenetica, IDPadre FROM TransferenciaEmbriones WHERE IDAnimal = ?"), {madre});
    if (!transferencia->Eof()) {
        // A transferred embryo: its genetic parents, and the recipient as its carrier.
        if (!t.paso(3, [&] {
                ejecutar(QStringLiteral("UPDATE Animales SET TransferenciaEmbrion = -1, MadreReceptora = ?, EdadEmbrion = ?, IDMadre = ?, "
                                        "IDPadre = ?, Modificado = ? WHERE IDAnimal = ?"),
                         {madre, transferencia->valor(0), transferencia->valor(1), transferencia->valor(2), ahora, id});
                ejecutar(QStringLiteral("DELETE FROM TransferenciaEmbriones WHERE IDAnimal = ?"), {madre});
            }))
            return 0;
    } else {
        if (!t.paso(4, [&] {
                const auto dam = dao().OpenRecordset(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = ?"), {madre});
                if (madre <= 0 || dam->Eof())
                    return;
                ejecutar(QStringLiteral("UPDATE Animales SET IDMadre = ?, NumAsocMadre = ?, Modificado = ? WHERE IDAnimal = ?"),
                         {madre, dam->valor(0), ahora, id});
                CAnimal cria;
                cria.IDAnimal = id;
                ejecutar(QStringLiteral("UPDATE Animales SET Familia = ?, Modificado = ? WHERE IDAnimal = ?"),
                         {cria.ObtenerFamiliaAnimal(QString()), ahora, id});
            }))
            return 0;
        if (motivo == 1 && !t.paso(5, [&] { padre = CCalorServicio::Predeterminado().BuscarPadreUltimoServicio(madre, nacimiento); }))
            return 0;
        if (padre > 0 && !t.paso(6, [&] {
                const auto sire = dao().OpenRecordset(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = ?"), {padre});
                if (sire->Eof())
                    ejecutar(QStringLiteral("UPDATE Animales SET IDPadre = ?, Modificado = ? WHERE IDAnimal = ?"), {padre, ahora, id});
                else
                    ejecutar(QStringLiteral("UPDATE Animales SET IDPadre = ?, NumAsocPadre = ?, Modificado = ? WHERE IDAnimal = ?"),
                             {padre, sire->valor(0), ahora, id});
            }))
            return 0;
    }
    if (!t.paso(15, [&] {
            if (sexo == -1)
                ejecutar(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDCria) VALUES (?, 0, 0)"), {id});
            ejecutar(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, ?)"), {id, nace});
            ejecutar(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada, Origen) VALUES (?, ?, 1, 'Nacimiento')"),
                     {nace, id});
        }))
        return 0;
    QString raza;
    if (!t.paso(19, [&] { raza = basDatos::DefineRazaAnimal(id, padre, madre).toString(); }))
        return 0;
    if (textoRaza)
        *textoRaza = raza;
    if (raza.isEmpty())
        dialogs::MsgBox(QStringLiteral("No se puede definir la raza de la cría porque no se tiene dato de servicio dentro del rango "
                                       "esperado (Duración de la Gestación), o  no se encontró la raza de la madre."),
                        dialogs::vbInformation);
    return accion.confirmar(t, 20) ? id : 0;
}

} // namespace FichaAnimalGrilla

#include "data/ControlErrores.h"

#include "data/ConexionFinca.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The fixed rules for numbers known to the handler, applied while a farm file is open.
struct Regla {
    int numero;
    const char* mensaje;  // nullptr: nothing is shown
    int respuesta;
};

constexpr Regla Reglas[] = {
    {381, "Faltan Datos,(Por ejemplo los datos del Criador en el formualrio del botón de la casita!!)", 5},
    {53, "No se encontró el archivo", 3},
    {5, "No se encontraron datos.  Repita la operación\ny si el problema persiste reinicie el programa.", 5},
    {91, nullptr, 5},
    {3022, "Por Favor Revise Las Razas De los Animales Transferidos. Se Encontró Una Incompatibilidad Menor Entre Las Razas De Las Bases De Datos", 5},
    {3021, nullptr, 5},
    {3061, nullptr, 5},
    {3075, nullptr, 5},
    {3076, nullptr, 5},
    {3371, nullptr, 5},
    {3376, nullptr, 5},
    {3705, nullptr, 5},
    {6156, "Error en el dato o en el formato", 5},
    {1004, nullptr, 5},
    {3113, "Por Favor Borre  y Reingrese el Dato, Hubo una Incompatibilidad Menor.", 5},
    {13, nullptr, 5},
};

int preguntar()
{
    return dialogs::MsgBox("Error en los Datos Ingresados por el Usuario.",
                           dialogs::vbAbortRetryIgnore | dialogs::vbInformation | dialogs::vbDefaultButton3,
                           "Inconsistencias en la Información Ingresada");
}

// One line group appended to the crash log; a failure to write it is passed over.
void escribirRegistroCritico(int numero, const QString& descripcion, int pasoPropio, int idAnimal)
{
    const QString ruta = fs::AppPaths::enCarpetaPrograma("ErrCrit.txt");
    const bool nuevo = !QFileInfo::exists(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString texto;
    if (nuevo) {
        const QDate hoy = QDate::currentDate();
        texto += "Registro de errores críticos iniciado en: " + QLocale().monthName(hoy.month(), QLocale::LongFormat)
                 + QString(" %1 de %2").arg(hoy.day()).arg(hoy.year()) + "\r\n";
        texto += "COD.ERR    DESCRIPCION            OBJETO    PROCEDIMIENTO    PASO    IDANIMAL    FECHA-HORA\r\n";
    }
    const QString fechaHora = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QStringList campos = {QString::number(numero), descripcion, "ControlErrores", "ManejoErrores",
                                QString::number(pasoPropio), QString::number(idAnimal), fechaHora};
    texto += campos.join(";    ") + "\r\n";
    f.write(Cp1252::codificar(texto));
}

enum class Desenlace { Continuar, Preguntar, Ignorar };

// A log row written inside a user action would be undone with the action it reports. The rows
// written while an action is open are kept here and written again once the action is undone.
struct FilaRegistro {
    int numero;
    QString descripcion, objeto, procedimiento;
    int paso, idAnimal;
    Variant fechaHora;
};
std::vector<FilaRegistro> gFilasEnAccion;

void reponerFilasDeshechas(bool confirmada)
{
    auto filas = std::move(gFilasEnAccion);
    gFilasEnAccion.clear();
    if (confirmada || !gBaseDatos || !gBaseDatos->abierta())
        return;
    for (const FilaRegistro& f : filas) {
        try {
            gBaseDatos->conexion()->ejecutar(
                "INSERT INTO RegistroErrores (Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, Fecha_Hora) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {f.numero, f.descripcion, f.objeto, f.procedimiento, f.paso, f.idAnimal, f.fechaHora});
        } catch (const ErrorEjecucion& e) {
            escribirRegistroCritico(e.numero(), e.descripcion(), 5, f.idAnimal);
        }
    }
}

void recordarSiHayAccion(const FilaRegistro& fila)
{
    if (!gBaseDatos || !gBaseDatos->abierta() || gBaseDatos->conexion()->accionesAbiertas() == 0)
        return;
    if (gFilasEnAccion.empty())
        gBaseDatos->conexion()->alTerminarAccion(reponerFilasDeshechas);
    gFilasEnAccion.push_back(fila);
}

// Writes the log row, statement by statement, so that a failure of each statement is recorded
// in the crash log and the following ones still run. `paso` and `idAnimal` are the row's values;
// a crash-log line always carries the animal that the caller passed.
Desenlace registrar(int numero, const QString& descripcion, const QString& procedimiento, const QString& objeto,
                    int paso, int idAnimal, int pasoPropio, int idAnimalLlamador)
{
    std::shared_ptr<db::Recordset> rs;
    std::optional<Desenlace> fin;
    auto intentar = [&](const std::function<void()>& instruccion) {
        if (fin)
            return;
        try {
            instruccion();
        } catch (const ErrorEjecucion& e) {
            // While logging an error (own steps 4 and 5) a database that went away ends the
            // logging and leads to the question; a disk failure ends the handler with ignore.
            const bool registrandoError = pasoPropio == 4 || pasoPropio == 5;
            if (registrandoError && e.numero() == NumError::ObjetoInvalido) {
                fin = Desenlace::Preguntar;
                return;
            }
            escribirRegistroCritico(e.numero(), e.descripcion(), pasoPropio, idAnimalLlamador);
            if (registrandoError && e.numero() == NumError::ErrorDisco)
                fin = Desenlace::Ignorar;
        }
    };
    auto objetoNoEstablecido = [] {
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
    };
    auto asignar = [&](const char* columna, const Variant& valor) {
        intentar([&] {
            if (!rs)
                objetoNoEstablecido();
            rs->asignar(columna, valor);
        });
    };

    const Variant fechaHora = Fecha::ahora();
    recordarSiHayAccion({numero, descripcion.left(255), objeto.left(50), procedimiento.left(50), paso, idAnimal, fechaHora});
    intentar([&] {
        if (!gBaseDatos || !gBaseDatos->abierta())
            throw ErrorEjecucion(NumError::ObjetoInvalido, "El objeto no es válido o ya no está establecido.");
        rs = std::make_shared<db::Recordset>(gBaseDatos->conexion(),
                                             "SELECT Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, Fecha_Hora "
                                             "FROM RegistroErrores WHERE 0",
                                             db::Parametros{}, db::Lado::ADO);
    });
    intentar([&] {
        if (!rs)
            objetoNoEstablecido();
        rs->AddNew();
    });
    asignar("Numero", numero);
    asignar("Descripcion", descripcion.left(255));
    asignar("Objeto", objeto.left(50));
    asignar("Procedimiento", procedimiento.left(50));
    asignar("Paso", paso);
    asignar("IDAnimal", idAnimal);
    asignar("Fecha_Hora", fechaHora);
    intentar([&] {
        if (!rs)
            objetoNoEstablecido();
        rs->Update();
    });
    return fin.value_or(Desenlace::Continuar);
}

} // namespace

int ManejoErrores(int numero, const QString& descripcion, const QString& procedimiento, const QString& objeto,
                  int paso, int idAnimal)
{
    // Without a farm file every number leads to the question and nothing is logged. A database
    // object that is still set but no longer valid is not "no farm file": the fixed rules apply,
    // and the logging fails with 3420, which leads to the question (see `registrar`).
    if (!gBaseDatos)
        return preguntar();

    for (const Regla& r : Reglas) {
        if (r.numero != numero)
            continue;
        if (r.mensaje)
            dialogs::MsgBox(QString::fromUtf8(r.mensaje));
        return r.respuesta;
    }
    if (numero == NumError::ValorPropiedadInvalido)
        return preguntar();

    if (numero == ControlErrores::SinError) {
        const Desenlace d = registrar(0, "Falta un \"Exit Sub\" o un \"Exit Function\" en el procedimiento", procedimiento,
                                      objeto, 0, 0, 4, idAnimal);
        if (d == Desenlace::Preguntar)
            return preguntar();
        return d == Desenlace::Ignorar ? ControlErrores::Ignorar : ControlErrores::Salir;
    }
    if (numero == ControlErrores::Nota) {
        registrar(-1, descripcion, procedimiento, objeto, 0, 0, 104, idAnimal);
        return ControlErrores::Salir;
    }
    const Desenlace d = registrar(numero, descripcion, procedimiento, objeto, paso, idAnimal, 5, idAnimal);
    if (d == Desenlace::Ignorar)
        return ControlErrores::Ignorar;
    return preguntar();
}

// Saving an animal without its window, and the small saves of single columns.
#include "animals/CAnimal.h"

#include "animals/FechaTexto.h"

#include "animals/CIdentificacion.h"
#include "animals/CRazaAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "data/basFactories.h"
#include "common/RegistroEliminado.h"
#include "events/CParto.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CAnimal");
// Synchronisation number of `SalidaAnimales`.
constexpr int TablaSalidaAnimales = 13;

// A date text of the record as a statement value: the date, or no date when empty or unreadable.
Variant fechaSQL(const QString& texto)
{
    const QDate d = FechaTexto::desdeTexto(texto);
    return d.isValid() ? Variant(d) : Variant::null();
}

// Two dates compared by their day, an empty or unreadable one giving an empty form.
QString formaFecha(const Variant& v)
{
    return v.tipo() == Variant::Tipo::Date ? v.toDate().toString("yyyy-MM-dd") : QString();
}

QString formaFecha(const QString& texto)
{
    const QDate d = FechaTexto::desdeTexto(texto);
    return d.isValid() ? d.toString("yyyy-MM-dd") : QString();
}

// An empty stored value counts as equal in the plain comparisons.
bool difiere(const Variant& guardado, const Variant& valor)
{
    if (guardado.sinValor())
        return false;
    if (guardado.esNumero() || valor.esNumero())
        return guardado.toDouble() != valor.toDouble();
    return guardado.toString() != valor.toString();
}

} // namespace

bool CAnimal::GrabarAnimal()
{
    Trampa t("GrabarAnimal", Objeto);
    auto paso = [&](int n, const std::function<void()>& cuerpo) { return t.paso(n, cuerpo); };
    // The whole save is one user action: a leave anywhere in it undoes every row written so far.
    AccionUsuario accion(*m_ado);
    const SentenciaPendiente pendienteAntes = gSQLRazaPendiente;
    // A statement the data access refused (reported there, and passed over by the user) means
    // the animal was not stored as asked.
    bool rechazada = false;
    auto ejecutar = [&](const QString& sql, const db::Parametros& valores) {
        if (!m_ado->Execute(sql, valores))
            rechazada = true;
    };
    bool cambio = false;
    FechaSalidaTemp = Variant::null();

    if (!paso(7, [&] {
            if (IDAnimal == -1)
                IDAnimal = BuscarConsecutivoAnimal();
        }))
        return false;
    if (!paso(8, [&] {
            if (IDAnimal == -1 || !EsNuevoAnimal)
                return;
            const db::Parametros valores = {NombreAnimal, Presente, fechaSQL(m_fechaNacimiento), idMotivoIngreso, IDAnimal};
            // A number that already has a row is reported by the data layer; the update then
            // gives that row the new animal's values.
            m_ado->Execute("INSERT INTO Animales (Nombre, Presente, Nacimiento, Motivodeingreso, IDAnimal) VALUES (?,?,?,?,?)",
                           valores);
            ejecutar("UPDATE Animales SET Nombre = ?, Presente = ?, Nacimiento = ?, Motivodeingreso = ? WHERE IDAnimal = ?",
                     valores);
        }))
        return false;

    db::Resultado guardado;
    if (!paso(9, [&] {
            guardado = gBaseDatos->conexion()->consultar(
                "SELECT a.Motivodeingreso, a.MotivoSalida, a.NumAsoc, a.Nacimiento, a.FechaIngresoGranja, a.IngresoSistema, "
                "a.Nombre, a.Fechadesalida, a.Puntaje, a.IDPadre, a.IDMadre, a.IDTipoDestete, a.ValorIngreso, a.ValorActual, "
                "a.ValorSalida, a.idPosicionPrefijo, a.idPosConsLetra, a.idPosIdentif, a.Comentarios, a.PosicionTatuaje, "
                "(SELECT i.Orejera FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal ORDER BY i.IDIdentificacion LIMIT 1), "
                "a.Familia FROM Animales a WHERE a.IDAnimal = ?",
                {IDAnimal});
        }))
        return false;
    const bool hayFila = !guardado.filas.empty();
    auto col = [&](int i) { return hayFila ? guardado.filas.front()[static_cast<size_t>(i)] : Variant::null(); };
    const bool cargado = esCargado();
    // A short load read neither the ear tag nor the breed: what the caller left of them since is
    // not the animal's, and is taken from the file before the save compares or writes it.
    if (cargado && !m_carga.completa && hayFila
        && !paso(9, [&] {
               if (NombreFamiliar == m_carga.orejera)
                   m_carga.orejera = NombreFamiliar = col(20).toString();
               if (!razaCambiada()) {
                   IDRaza = {-1, -1, -1, -1};
                   Num = {0, 0, 0, 0};
                   Den = {0, 0, 0, 0};
                   BuscarRaza();
                   m_carga.idRaza = IDRaza;
                   m_carga.num = Num;
                   m_carga.den = Den;
               }
               m_carga.completa = true;
           }))
        return false;
    const Variant motivoSalidaGuardado = col(1);
    const double motivoSalidaNum = motivoSalidaGuardado.sinValor() ? 0 : motivoSalidaGuardado.toDouble();

    if (hayFila || EsNuevoAnimal) {
        // The entry record.
        if (!paso(10, [&] {
                if (idMotivoIngreso <= 0)
                    return;
                const db::Parametros entrada = {fechaSQL(m_fechaIngresoGranja), IDAnimal, idMotivoIngreso};
                if (EsNuevoAnimal && Presente) {
                    ejecutar("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?,?,?)", entrada);
                    return;
                }
                if (!difiere(col(0), idMotivoIngreso))
                    return;
                const Variant ultima = gBaseDatos->conexion()->valorEscalar(
                    "SELECT IDEntradaAnimales FROM EntradaAnimales WHERE IDAnimal = ? ORDER BY IDEntradaAnimales DESC LIMIT 1",
                    {IDAnimal});
                if (ultima.esNull()) {
                    ejecutar("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?,?,?)", entrada);
                    return;
                }
                // The newest entry is the one the motive belongs to.
                ejecutar("UPDATE EntradaAnimales SET IDMotivoEntrada = ?, Fecha = ? WHERE IDEntradaAnimales = ?",
                         {idMotivoIngreso, fechaSQL(m_fechaIngresoGranja), ultima});
                cambio = true;
            }))
            return false;

        // Comparisons with the stored row, with the exit edits where they fall.
        if (!paso(19, [&] {
                if (IDMotivoSalida != -1 && motivoSalidaNum != IDMotivoSalida) {
                    cambio = true;
                    if (formaFecha(col(7)) == formaFecha(sFechaSalidaGranja))
                        ejecutar("UPDATE Animales SET Fechadesalida = ?, MotivoSalida = ?, Presente = 0, Modificado = ? "
                                 "WHERE IDAnimal = ?",
                                 {fechaSQL(sFechaSalidaGranja), IDMotivoSalida, Fecha::ahora(), IDAnimal});
                }
                if (IDMotivoSalida == 0)
                    sFechaSalidaGranja.clear();
                cambio = cambio || col(2).toString() != NumeroRegistro || formaFecha(col(3)) != formaFecha(m_fechaNacimiento)
                         || formaFecha(col(4)) != formaFecha(m_fechaIngresoGranja)
                         || formaFecha(col(5)) != formaFecha(sIngresoSistema) || difiere(col(6), NombreAnimal);
                if (hayFila && formaFecha(col(7)) != formaFecha(sFechaSalidaGranja)) {
                    cambio = true;
                    if (sFechaSalidaGranja.trimmed().isEmpty()) {
                        // The exit is undone: its record goes (announced to the synchronisation
                        // first), the stays it closed open again and the animal is present again.
                        const Variant anterior = col(7);
                        if (!anterior.sinValor()) {
                            const db::Parametros deLaSalida = {IDAnimal, anterior};
                            basFunciones::RegistrarEliminadosPorCondicion(TablaSalidaAnimales, QStringLiteral("GuidAnimalSalida"),
                                                                          QStringLiteral("IDAnimal = ? AND Fecha = ?"), *m_ado,
                                                                          deLaSalida);
                            ejecutar("DELETE FROM SalidaAnimales WHERE IDAnimal = ? AND Fecha = ?", deLaSalida);
                            ejecutar("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = ? WHERE IDAnimal = ? AND "
                                     "FechaSalida = ?",
                                     {Fecha::ahora(), IDAnimal, anterior});
                        }
                        ejecutar("UPDATE Animales SET Fechadesalida = NULL, MotivoSalida = NULL, Presente = -1, "
                                 "Modificado = ? WHERE IDAnimal = ?",
                                 {Fecha::ahora(), IDAnimal});
                    } else if (motivoSalidaNum == IDMotivoSalida) {
                        // The exit moved to another date: its record and the closed stay move too.
                        const Variant anterior = col(7);
                        const Variant nueva = fechaSQL(sFechaSalidaGranja);
                        ejecutar("UPDATE SalidaAnimales SET Fecha = ?, Modificado = ? WHERE IDAnimal = ? AND Fecha = ?",
                                 {nueva, Fecha::ahora(), IDAnimal, anterior});
                        ejecutar("UPDATE Pastoreo SET FechaSalida = ?, Modificado = ? WHERE IDAnimal = ? AND FechaSalida = ?",
                                 {nueva, Fecha::ahora(), IDAnimal, anterior});
                        ejecutar("UPDATE Animales SET Fechadesalida = ?, MotivoSalida = ?, Presente = 0, Modificado = ? "
                                 "WHERE IDAnimal = ?",
                                 {nueva, IDMotivoSalida, Fecha::ahora(), IDAnimal});
                    }
                }
                const std::pair<int, double> opcionales[] = {{9, IDPadre},          {10, IDMadre},         {11, idTipoDestete},
                                                             {12, ValorIngreso},    {13, ValorActual},     {14, ValorSalida},
                                                             {15, idPosicionPrefijo}, {16, IdPosConsLetra}, {17, idPosicIdentif}};
                for (const auto& [i, v] : opcionales)
                    if (v != -1 && difiere(col(i), v))
                        cambio = true;
                cambio = cambio || difiere(col(8), Puntaje) || difiere(col(18), Comentarios) || difiere(col(19), PosicionTatuaje);
            }))
            return false;

        if (!paso(20, [&] {
                if ((IDMotivoSalida > 0 && motivoSalidaNum != IDMotivoSalida) || EsNuevoAnimal || motivoSalidaGuardado.sinValor()) {
                    gRegistroGrabado = true;
                    gTipoMovimiento = 1;
                }
            }))
            return false;
    }

    // Name and ear tag.
    if (!paso(24, [&] { GrabarNombre(); }))
        return false;
    // Without a stored row its ear tag cannot be read: the failure makes the save answer false,
    // and going on after it counts the ear tag as differing.
    bool orejeraDifiere = true;
    if (!paso(24, [&] {
            if (!hayFila)
                throw ErrorEjecucion(NumError::RegistroActualNoExiste, "No hay un registro actual.");
            orejeraDifiere = col(20).toString() != NombreFamiliar;
        }))
        return false;
    if (!paso(24, [&] {
            if (orejeraDifiere)
                GrabarIdentificacion();
            else if (NombreFamiliar.isEmpty())
                NombreFamiliar = NombreAnimal;
        }))
        return false;
    if (!paso(25, [&] {
            if (!EsPajilla)
                cargarLocalizacion();
        }))
        return false;

    if (!paso(37, [&] {
            // A loaded animal gets only the columns whose property its caller changed.
            QStringList asignaciones;
            db::Parametros valores;
            bool chipEscrito = false;
            for (const auto& [columna, valor] : columnasGrabadas()) {
                if (cargado) {
                    const auto antes = m_carga.columnas.find(columna);
                    if (antes != m_carga.columnas.end() && antes->second == valor)
                        continue;
                }
                asignaciones << columna + " = ?";
                valores.push_back(columna == QLatin1String("Puntaje") ? puntajeComoNumero() : valor);
                chipEscrito = chipEscrito || columna == QLatin1String("NumeroMicrochip");
            }
            asignaciones << QStringLiteral("Modificado = ?");
            valores.push_back(Fecha::ahora());
            if (gMicrochipModificado && (!cargado || chipEscrito)) {
                asignaciones << QStringLiteral("FechaAsignMicro = ?");
                valores.push_back(Microchip.isEmpty() ? Variant::null() : Variant(Fecha::ahora()));
            }
            valores.push_back(IDAnimal);
            ejecutar("UPDATE Animales SET " + asignaciones.join(", ") + " WHERE IDAnimal = ?", valores);
            // The family is looked up on the shared object, never on this one: a lookup whose
            // data access is no longer valid starts its object afresh, which would wipe the
            // animal in the middle of its save. A loaded animal that already has the family
            // the rule gives keeps its row as it is (no family counting as an empty one).
            const int id = static_cast<int>(std::lround(IDAnimal));
            if (!cargado || Predeterminado().ObtenerFamiliaAnimalPorIDAnimal(id, Familia) != col(21).toString())
                Predeterminado().AsignarFamilia(id, Familia);
            if (!EsPajilla)
                cargarLocalizacion();
        }))
        return false;

    // Parity rows of a female.
    if (Sexo && !m_fechaParto.isEmpty()) {
        if (!paso(40, [&] {
                const bool sinPartos =
                    gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {IDAnimal}).toLong() == 0;
                if (sinPartos)
                    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?,?,?)",
                             {IDAnimal, NumeroParto, NumeroParto == "0" ? Variant::null() : fechaSQL(m_fechaParto)});
            }))
            return false;
    } else if (Sexo) {
        if (!paso(41, [&] {
                CParto parto;
                parto.IDAnimal = static_cast<int32_t>(std::lround(IDAnimal));
                if (!parto.CrearPartoCero())
                    rechazada = true;
            }))
            return false;
        // An unchanged female handed a parity number without its date gets that parity, undated.
        // Partos has no key on the parity, so a parity she already has is not written twice.
        if (!cambio && !NumeroParto.isEmpty()
            && !paso(41, [&] {
                   const bool tiene = gBaseDatos->conexion()
                                          ->valorEscalar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = ?",
                                                         {IDAnimal, NumeroParto})
                                          .toLong()
                                      > 0;
                   if (!tiene)
                       ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?,?,NULL)", {IDAnimal, NumeroParto});
               }))
            return false;
    }

    if (!paso(46, [&] {
            // A parent's registry number is written only when the caller gave one: an animal
            // saved without it (a piglet of a farrowing) or with the one it was loaded with
            // leaves its parents' numbers as they are.
            const auto actualizar = [&](double id, const QString& numero, const char* columna) {
                if (id == -1 || id == 0 || numero.isEmpty())
                    return;
                if (cargado) {
                    const auto antes = m_carga.columnas.find(QString::fromLatin1(columna));
                    if (antes != m_carga.columnas.end() && antes->second == Variant(numero))
                        return;
                }
                ejecutar("UPDATE Animales SET NumAsoc = ?, Modificado = ? WHERE IDAnimal = ?", {numero, Fecha::ahora(), id});
            };
            actualizar(IDPadre, NumeroAsociacionPadre, "NumAsocPadre");
            actualizar(IDMadre, NumeroAsociacionMadre, "NumAsocMadre");
        }))
        return false;
    // With a parent unknown the stored composition is the object's own: a loaded animal whose
    // composition its caller left keeps the one it has (or none). A composition the file
    // refused is a failure of the save, reported like any other.
    const bool razaPropia = IDPadre <= 0 || IDMadre <= 0;
    if (!paso(47, [&] {
            if (cargado && razaPropia && !razaCambiada())
                return;
            if (!GrabarRaza())
                throw ErrorEjecucion(NumError::NoActualizable, "Error guardando la raza del animal.");
        }))
        return false;
    if (!paso(50, [&] {
            if (!gSQLRazaPendiente.vacia()) {
                ejecutar(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
                gSQLRazaPendiente.limpiar();
            }
        }))
        return false;
    if (!accion.confirmar(t, 49)) {
        // Undone: the breed write that was pending before the save is pending again.
        gSQLRazaPendiente = pendienteAntes;
        return false;
    }
    // The row now holds what the object holds: a later save compares with that.
    if (cargado)
        recordarCarga(true);
    return t.fallos() == 0 && !rechazada;
}

std::vector<std::pair<QString, Variant>> CAnimal::columnasGrabadas() const
{
    std::vector<std::pair<QString, Variant>> c = {
        {"Nombre", NombreAnimal},
        {"NumAsoc", NumeroRegistro},
        {"Sexo", Sexo},
        {"EsPajilla", EsPajilla},
        {"Nacimiento", fechaSQL(m_fechaNacimiento)},
        {"IngresoSistema", fechaSQL(sIngresoSistema)},
        {"Color", Color},
        {"NumAsocPadre", NumeroAsociacionPadre},
        {"NumAsocMadre", NumeroAsociacionMadre},
        {"Puntaje", Puntaje},
        {"Rep", EsReproductor},
        {"TransferenciaEmbrion", EsEmbrion},
        {"MadreReceptora", EsEmbrion ? Variant(IdMadreReceptora) : Variant(0)},
        {"EdadEmbrion", EsEmbrion ? Variant(EdadEmbrion) : Variant(0)},
        {"FechaIngresoGranja", fechaSQL(m_fechaIngresoGranja)},
        {"Motivodeingreso", idMotivoIngreso == -1 ? 0.0 : idMotivoIngreso},
        {"FechaDestete", fechaSQL(sFechaDestete)},
        {"Comentarios", Comentarios},
        {"PosicionTatuaje", PosicionTatuaje},
        {"NumeroMicrochip", Microchip},
    };
    // -1 is "not given": such a value is not written.
    const std::pair<const char*, double> opcionales[] = {{"IDPadre", IDPadre},           {"IDMadre", IDMadre},
                                                         {"MotivoSalida", IDMotivoSalida}, {"ValorIngreso", ValorIngreso},
                                                         {"ValorActual", ValorActual},   {"ValorSalida", ValorSalida}};
    for (const auto& [columna, v] : opcionales)
        if (v != -1)
            c.emplace_back(columna, v);
    if (!sFechaSalidaGranja.trimmed().isEmpty())
        c.emplace_back("Fechadesalida", fechaSQL(sFechaSalidaGranja));
    if (EsCastrado)
        c.emplace_back("FechaCastracion", fechaSQL(m_fechaCastrado));
    return c;
}

void CAnimal::recordarCarga(bool completa)
{
    m_carga.idAnimal = IDAnimal;
    m_carga.completa = completa;
    m_carga.columnas.clear();
    for (const auto& [columna, valor] : columnasGrabadas())
        m_carga.columnas[columna] = valor;
    m_carga.orejera = NombreFamiliar;
    m_carga.idRaza = IDRaza;
    m_carga.num = Num;
    m_carga.den = Den;
}

bool CAnimal::razaCambiada() const
{
    return IDRaza != m_carga.idRaza || Num != m_carga.num || Den != m_carga.den;
}

bool CAnimal::esCargado() const
{
    return m_carga.idAnimal != -1 && m_carga.idAnimal == IDAnimal && !EsNuevoAnimal;
}

bool CAnimal::GrabarRaza()
{
    return RegistrarRazaAnimal();
}

void CAnimal::GrabarSoloNombre()
{
    Trampa t("GrabarSoloNombre", Objeto);
    t.paso(1, [&] { gBaseDatos->Execute("UPDATE Animales SET Nombre = ? WHERE IDAnimal = ?", {NombreAnimal, IDAnimal}); });
}

void CAnimal::GrabarMicrochip()
{
    ConexionesAbiertas::dao().Execute("UPDATE Animales SET NumeroMicrochip = ?, Modificado = ? WHERE IDAnimal = ?",
                                      {Microchip, Fecha::ahora(), IDAnimal}, db::BaseDatosDAO::dbFailOnError);
}

void CAnimal::GrabarFamilia()
{
    gBaseDatos->Execute("UPDATE Animales SET Familia = ?, Modificado = ? WHERE IDAnimal = ?",
                        {Familia, Fecha::ahora(), IDAnimal});
}

void CAnimal::GrabarNombre()
{
    guardarIdentificacion([this](CIdentificacion& i) { i.Nombre = NombreAnimal; });
}

void CAnimal::GrabarIdentificacion()
{
    guardarIdentificacion([this](CIdentificacion& i) { i.Orejera = NombreFamiliar; });
}

void CAnimal::guardarIdentificacion(const std::function<void(CIdentificacion&)>& cambiar)
{
    Trampa t("GrabarIdentificacion", Objeto);
    t.paso(1, [&] {
        CIdentificacion identificacion;
        identificacion.Init(static_cast<int32_t>(std::lround(IDAnimal)));
        cambiar(identificacion);
        identificacion.Guardar();
    });
}

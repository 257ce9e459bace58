// Finding animals by number, microchip, name, ear tag or dam, proposing the number of a new
// animal, loading a stored animal into a record, and its first stay.
#include "animals/CAnimal.h"

#include "animals/FechaTexto.h"

#include "animals/EstadoVentanaAnimal.h"
#include "data/ConexionFinca.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "installations/CPotrero.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CAnimal");
// Every column of `Animales` that a property stands for and the save writes or compares: an
// animal loaded and saved again must keep what it holds.
const char* const ColumnasCargadas[] = {
    "IDAnimal", "Nombre", "Sexo", "EsPajilla", "Nacimiento", "IngresoSistema", "Color", "IDPadre", "IDMadre",
    "Presente", "FechaIngresoGranja", "Motivodeingreso", "Fechadesalida", "FechaCastracion", "Comentarios",
    "NumeroMicrochip", "NumAsoc", "NumAsocPadre", "NumAsocMadre", "Puntaje", "Rep", "TransferenciaEmbrion",
    "MadreReceptora", "EdadEmbrion", "MotivoSalida", "ValorIngreso", "ValorActual", "ValorSalida", "FechaDestete",
    "IDTipoDestete", "idPosicionPrefijo", "idPosConsLetra", "idPosIdentif", "PosicionTatuaje", "Familia"};

// The select list, each column of the table under its own name (`a.` for a joined query).
QString columnas(const QString& alias = QString())
{
    QStringList lista;
    for (const char* c : ColumnasCargadas)
        lista << (alias.isEmpty() ? QString::fromLatin1(c) : alias + "." + c + " AS " + c);
    return lista.join(", ");
}

// The name followed by a blank and any text in parentheses at its end ("Luna (2)").
const QString SufijoParentesis = QStringLiteral(
    "(substr(Nombre, 1, length(?1) + 2) COLLATE NOCASE = ?1 || ' (' AND substr(Nombre, -1) = ')')");
// The name itself, or with such an ending.
const QString NombreOSufijo = "(Nombre = ?1 OR " + SufijoParentesis + ")";
// Every name that begins with the text `inicio` (compared as the name column compares, without
// regard to letter case), as a range the name's index can answer; the conditions above then
// pick among those names.
QString empiezaCon(const QString& inicio)
{
    return "(Nombre >= " + inicio + " AND Nombre < " + inicio + " || char(1114111))";
}

QString textoFechaDe(const Variant& v)
{
    return v.tipo() == Variant::Tipo::Date ? FechaTexto::aTexto(v.toDate().date()) : QString();
}

} // namespace

double CAnimal::siguienteNumero()
{
    // The largest number the table ever held counts as well as the largest it holds now: a
    // deleted animal's number is never given again.
    const Variant mayor = gBaseDatos->conexion()->valorEscalar(
        "SELECT max(coalesce((SELECT max(IDAnimal) FROM Animales), -1), "
        "coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'Animales'), -1))");
    return mayor.toDouble() < 0 ? -1 : mayor.toDouble() + 1000;
}

void CAnimal::CargarPropiedades(const std::shared_ptr<db::Recordset>& rs, CAnimal& destino, bool BuscarPadre,
                                bool cargaCompleta)
{
    Trampa t("CargarPropiedades", Objeto);
    t.setPaso(m_paso);
    // Each column is its own statement: on a set without a current row every read fails with
    // 3021, which the handler passes over, and the record keeps its other values.
    auto leer = [&](const char* columna, const std::function<void(const Variant&)>& asignar) {
        t.paso(m_paso, [&] { asignar(rs->valor(columna)); });
    };
    auto numero = [](const Variant& v) { return v.esNull() ? -1.0 : v.toDouble(); };
    leer("IDAnimal", [&](const Variant& v) { destino.IDAnimal = numero(v); });
    leer("Nombre", [&](const Variant& v) { destino.NombreAnimal = v.toString(); });
    leer("Sexo", [&](const Variant& v) { destino.Sexo = !v.esNull() && v.toBool(); });
    leer("EsPajilla", [&](const Variant& v) { destino.EsPajilla = !v.esNull() && v.toBool(); });
    leer("Nacimiento", [&](const Variant& v) { destino.m_fechaNacimiento = textoFechaDe(v); });
    leer("IngresoSistema", [&](const Variant& v) { destino.sIngresoSistema = textoFechaDe(v); });
    leer("Color", [&](const Variant& v) { destino.Color = v.toString(); });
    leer("IDPadre", [&](const Variant& v) { destino.IDPadre = numero(v); });
    leer("IDMadre", [&](const Variant& v) { destino.IDMadre = numero(v); });
    leer("Presente", [&](const Variant& v) { destino.Presente = !v.esNull() && v.toBool(); });
    leer("FechaIngresoGranja", [&](const Variant& v) { destino.m_fechaIngresoGranja = textoFechaDe(v); });
    leer("Motivodeingreso", [&](const Variant& v) { destino.idMotivoIngreso = numero(v); });
    leer("Fechadesalida", [&](const Variant& v) { destino.sFechaSalidaGranja = textoFechaDe(v); });
    leer("FechaCastracion", [&](const Variant& v) { destino.m_fechaCastrado = textoFechaDe(v); });
    leer("Comentarios", [&](const Variant& v) { destino.Comentarios = v.toString(); });
    leer("NumeroMicrochip", [&](const Variant& v) { destino.Microchip = v.toString(); });
    destino.EsNuevoAnimal = false;
    destino.EsCastrado = !destino.m_fechaCastrado.isEmpty();
    leer("NumAsoc", [&](const Variant& v) { destino.NumeroRegistro = v.toString(); });
    leer("NumAsocPadre", [&](const Variant& v) { destino.NumeroAsociacionPadre = v.toString(); });
    leer("NumAsocMadre", [&](const Variant& v) { destino.NumeroAsociacionMadre = v.toString(); });
    leer("Puntaje", [&](const Variant& v) { destino.Puntaje = v.toString(); });
    leer("Rep", [&](const Variant& v) { destino.EsReproductor = !v.esNull() && v.toBool(); });
    leer("TransferenciaEmbrion", [&](const Variant& v) { destino.EsEmbrion = !v.esNull() && v.toBool(); });
    leer("MadreReceptora", [&](const Variant& v) { destino.IdMadreReceptora = numero(v); });
    leer("EdadEmbrion", [&](const Variant& v) { destino.EdadEmbrion = v.toString(); });
    // A motive of 0 is no motive: held as "not given", so that a save leaves the stored exit
    // as it is instead of undoing it.
    leer("MotivoSalida", [&](const Variant& v) { destino.IDMotivoSalida = numero(v) == 0 ? -1 : numero(v); });
    leer("ValorIngreso", [&](const Variant& v) { destino.ValorIngreso = numero(v); });
    leer("ValorActual", [&](const Variant& v) { destino.ValorActual = numero(v); });
    leer("ValorSalida", [&](const Variant& v) { destino.ValorSalida = numero(v); });
    leer("FechaDestete", [&](const Variant& v) { destino.sFechaDestete = textoFechaDe(v); });
    leer("IDTipoDestete", [&](const Variant& v) { destino.idTipoDestete = numero(v); });
    leer("idPosicionPrefijo", [&](const Variant& v) { destino.idPosicionPrefijo = numero(v); });
    leer("idPosConsLetra", [&](const Variant& v) { destino.IdPosConsLetra = numero(v); });
    leer("idPosIdentif", [&](const Variant& v) { destino.idPosicIdentif = numero(v); });
    leer("PosicionTatuaje", [&](const Variant& v) { destino.PosicionTatuaje = v.toString(); });
    leer("Familia", [&](const Variant& v) { destino.Familia = v.toString(); });
    if (BuscarPadre) {
        for (const bool padre : {true, false}) {
            const double id = padre ? destino.IDPadre : destino.IDMadre;
            if (id == -1 || id == 0)
                continue;
            auto p = BuscarAnimal(static_cast<int>(id), false);
            if (p)
                (padre ? destino.Padre : destino.Madre) = p->NombreAnimal;
        }
    }
    if (cargaCompleta) {
        t.paso(m_paso, [&] {
            const Variant orejera = gBaseDatos->conexion()->valorEscalar(
                "SELECT Orejera FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion LIMIT 1", {destino.IDAnimal});
            destino.NombreFamiliar = orejera.toString();
        });
        t.paso(m_paso, [&] { destino.BuscarRaza(); });
    }
    // Only a row that was there is remembered as the object's animal.
    if (rs && !rs->Eof())
        destino.recordarCarga(cargaCompleta);
    else
        destino.m_carga = Carga();
}

std::unique_ptr<CAnimal> CAnimal::buscar(const QString& procedimiento, const QString& sql,
                                         const db::Parametros& parametros, bool BuscarPadre, bool cargaCompleta)
{
    auto resultado = std::make_unique<CAnimal>();
    Trampa t(procedimiento, Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] { rs = gBaseDatos->OpenRecordset(sql, parametros); }))
        return nullptr;
    if (rs && !rs->Eof()) {
        CargarPropiedades(rs, *resultado, BuscarPadre, cargaCompleta);
        EsNuevoAnimal = false;
        gAnimalNuevo = false;
        return resultado;
    }
    if (NombreAnimal.isEmpty())
        return resultado;
    if (!t.paso(2, [&] { resultado->IDAnimal = siguienteNumero(); }))
        return nullptr;
    EsNuevoAnimal = true;
    gAnimalNuevo = true;
    return resultado;
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimal(int id, bool BuscarPadre)
{
    return buscar("BuscarAnimal", "SELECT " + columnas() + " FROM Animales WHERE IDAnimal = ?", {id}, BuscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalCorto(int id, bool BuscarPadre)
{
    return buscar("BuscarAnimalCorto", "SELECT " + columnas() + " FROM Animales WHERE IDAnimal = ?", {id}, BuscarPadre, false);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalChip(const QString& chip, bool BuscarPadre)
{
    return buscar("BuscarAnimalChip", "SELECT " + columnas() + " FROM Animales WHERE NumeroMicrochip = ?", {chip},
                  BuscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombre(const QString& nombre, bool BuscarPadre)
{
    return buscar("BuscarAnimalNombre", "SELECT " + columnas() + " FROM Animales WHERE Nombre = ?", {nombre}, BuscarPadre,
                  true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombreYNombreFamiliar(const QString& pNombre, const QString& pNombreFamiliar,
                                                                    bool BuscarPadre)
{
    QString condicion = NombreOSufijo;
    condicion.replace("Nombre", "a.Nombre");
    return buscar("BuscarAnimalNombreYNombreFamiliar",
                  "SELECT " + columnas("a") + " FROM Animales a JOIN Identificacion i ON i.IDAnimal = a.IDAnimal WHERE "
                      + condicion + " AND i.Orejera = ?2",
                  {pNombre, pNombreFamiliar}, BuscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombreYMicrochip(const QString& pNombre, const QString& pMicrochip,
                                                               bool BuscarPadre)
{
    if (pMicrochip.isEmpty())
        return buscar("BuscarAnimalNombreYMicrochip", "SELECT " + columnas() + " FROM Animales WHERE Nombre = ?", {pNombre},
                      BuscarPadre, true);
    return buscar("BuscarAnimalNombreYMicrochip",
                  "SELECT " + columnas() + " FROM Animales WHERE Nombre = ? OR NumeroMicrochip = ?", {pNombre, pMicrochip},
                  BuscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombreYMadre(const QString& nombre, int idMadre, bool BuscarPadre)
{
    return buscar("BuscarAnimalNombreYMadre",
                  "SELECT " + columnas() + " FROM Animales WHERE IDMadre = ?2 AND " + NombreOSufijo, {nombre, idMadre},
                  BuscarPadre, true);
}

bool CAnimal::BuscarAnimalNombreExiste(const QString& pNombre)
{
    bool existe = false;
    Trampa t("BuscarAnimalNombreExiste", Objeto);
    t.paso(1, [&] {
        existe = gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Animales WHERE Nombre = ?", {pNombre}).toLong() > 0;
    });
    return existe;
}

int CAnimal::BuscarAnimalNombreExisteCuenta(const QString& pNombre)
{
    int resultado = 0;
    Trampa t("BuscarAnimalNombreExisteCuenta", Objeto);
    int cuenta = 0;
    if (!t.paso(1, [&] {
            cuenta = static_cast<int>(gBaseDatos->conexion()
                                          ->valorEscalar("SELECT count(*) FROM Animales WHERE " + empiezaCon("?1") + " AND ("
                                                             + NombreOSufijo
                                                             + " OR (substr(Nombre, 1, length(?1)) COLLATE NOCASE = ?1 "
                                                               "AND substr(Nombre, -1) = '-'))",
                                                         {pNombre})
                                          .toLong());
        }))
        return 0;
    resultado = cuenta;
    t.paso(2, [&] {
        auto rs = gBaseDatos->OpenRecordset(
            "SELECT Nombre FROM Identificacion WHERE " + empiezaCon("(?1 || ' (')") + " AND " + SufijoParentesis, {pNombre});
        if (rs->Eof())
            return;
        const QString nombre = rs->valor(0).toString();
        const int a = nombre.indexOf('('), b = nombre.indexOf(')');
        bool esNumero = false;
        const double n = nombre.mid(a + 1, b - a - 1).toDouble(&esNumero);
        if (a >= 0 && b > a && esNumero)
            resultado = static_cast<int>(n) + 1;
    });
    return resultado;
}

double CAnimal::BuscarConsecutivoAnimal()
{
    double resultado = 0;
    Trampa t("BuscarConsecutivoAnimal", Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] { rs = gBaseDatos->OpenRecordset("SELECT IDAnimal FROM Animales WHERE Nombre = ?", {NombreAnimal}); }))
        return resultado;
    if (!rs->Eof()) {
        resultado = rs->valor(0).toDouble();
        EsNuevoAnimal = false;
        gAnimalNuevo = false;
        return resultado;
    }
    if (NombreAnimal.isEmpty())
        return 0;
    t.paso(2, [&] {
        const double siguiente = siguienteNumero();
        resultado = siguiente < 0 ? 1 : siguiente;
    });
    EsNuevoAnimal = true;
    gAnimalNuevo = true;
    return resultado;
}

void CAnimal::Init(int pIDAnimal)
{
    auto rs = gBaseDatos->OpenRecordset("SELECT " + columnas() + " FROM Animales WHERE IDAnimal = ?", {pIDAnimal});
    CargarPropiedades(rs, *this, false, false);
}

bool CAnimal::cargarLocalizacion()
{
    bool resultado = false;
    Trampa t("cargarLocalizacion", Objeto, static_cast<int>(IDAnimal));
    auto conexion = gBaseDatos->conexion();
    bool presente = false;
    if (!t.paso(1, [&] {
            const Variant p = conexion->valorEscalar("SELECT Presente FROM Animales WHERE IDAnimal = ?", {IDAnimal});
            presente = !p.esNull() && p.toBool();
        }) || !presente)
        return false;
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(2, [&] {
        const Variant primera = conexion->valorEscalar(
            "SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada LIMIT 1", {IDAnimal});
        if (primera.esNull()) {
            // A farm without its main installation has nowhere to put the stay.
            const int principal = CPotrero::ObtenerIDPotreroPrincipal();
            if (principal < 0)
                return;
            // A stay the file refuses is reported: the save that places the animal must not
            // count as done without it.
            resultado = basDatos::EjecutarEnAccion(*bd, "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (?,?,?)",
                                                   {principal, IDAnimal, FechaEntrada()});
            return;
        }
        const QDate dia = primera.toDate().date();
        resultado = basDatos::EjecutarEnAccion(*bd,
                                               "UPDATE Pastoreo SET FechaEntrada = ?, Modificado = ? WHERE IDAnimal = ? AND "
                                               "FechaEntrada >= ? AND FechaEntrada < ?",
                                               {FechaIngresoGranja(), Fecha::ahora(), IDAnimal, dia, dia.addDays(1)});
    });
    return resultado;
}

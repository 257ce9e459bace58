#include "animals/CAnimal.h"

#include "animals/FechaTexto.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/CRazaAnimal.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/basDatosRaza.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>

bool gAnimalNuevo = false;
bool gMicrochipModificado = false;
bool gRegistroGrabado = false;
int gTipoMovimiento = 0;

namespace {

const QString Objeto = QStringLiteral("CAnimal");

int indiceRaza(int n)
{
    if (n < 1 || n > 4)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    return n - 1;
}

// The first value of a one-column lookup through a data-access object; Null when no row.
Variant primerValor(IDataBase& bd, const QString& sql, const db::Parametros& parametros)
{
    bd.OpenRecordset(sql, parametros);
    Variant v = Variant::null();
    if (!bd.Eof()) {
        if (auto c = bd.Fields(0))
            v = c->Value();
    }
    bd.CloseRecordset();
    return v;
}

} // namespace

CAnimal::CAnimal()
    : m_ado(basFactories::ObtenerBaseDatos(0)), m_dao(basFactories::ObtenerBaseDatos(1))
{
    const QString hoy = FechaTexto::aTexto(QDate::currentDate());
    m_fechaEntrada = hoy;
    m_fechaIngresoGranja = hoy;
    gAnimalNuevo = true;
}

CAnimal::~CAnimal() = default;

QString CAnimal::textoFecha(const QDateTime& f)
{
    return f.isValid() ? FechaTexto::aTexto(f.date()) : QString();
}

QDate CAnimal::leerFecha(const QString& texto)
{
    const QDate d = FechaTexto::desdeTexto(texto);
    if (!d.isValid())
        throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos");
    return d;
}

QString CAnimal::SexoNombre() const
{
    return Sexo ? QStringLiteral("Hembra") : QStringLiteral("Macho");
}

void CAnimal::setPresenteTexto(const QString& texto)
{
    const QString t = texto.toUpper();
    Presente = t == "P" || t == "PRESENTE";
}

QString CAnimal::MotivoIngreso()
{
    return primerValor(*m_dao, "SELECT NombreMotivo FROM ListaMotivosEntrada WHERE IDMotivoEntrada = ?",
                       {idMotivoIngreso})
        .toString();
}

void CAnimal::setMotivoIngreso(const QString& nombre)
{
    const Variant v = primerValor(*m_dao, "SELECT IDMotivoEntrada FROM ListaMotivosEntrada WHERE NombreMotivo = ?", {nombre});
    idMotivoIngreso = v.esNull() ? -1 : v.toDouble();
}

QString CAnimal::TipoDestete()
{
    const Variant v = primerValor(*m_dao, "SELECT TipoDestete FROM TipoDestete WHERE idTipoDestete = ?", {idTipoDestete});
    return v.esNull() ? QStringLiteral("-1") : v.toString();
}

void CAnimal::setTipoDestete(const QString& nombre)
{
    const Variant v = primerValor(*m_dao, "SELECT idTipoDestete FROM TipoDestete WHERE TipoDestete = ?", {nombre});
    idTipoDestete = v.esNull() ? -1 : v.toDouble();
}

QString CAnimal::Raza(int n)
{
    return primerValor(*m_dao, "SELECT Nombre FROM Razas WHERE IDRaza = ?", {IDRaza[indiceRaza(n)]}).toString();
}

void CAnimal::setRaza(int n, const QString& nombre)
{
    const int i = indiceRaza(n);
    const Variant v = primerValor(*m_dao, "SELECT IDRaza FROM Razas WHERE Nombre = ? OR NombreCorto = ?", {nombre, nombre});
    IDRaza[i] = v.esNull() ? -1 : v.toDouble();
}

QString CAnimal::RazaPrefijo(int n)
{
    return primerValor(*m_dao, "SELECT Prefijo FROM Prefijo WHERE IDRaza = ?", {IDRaza[indiceRaza(n)]}).toString();
}

void CAnimal::setRazaPrefijo(int n, const QString& prefijo)
{
    const int i = indiceRaza(n);
    auto buscar = [&] {
        const Variant v = primerValor(*m_dao, "SELECT IDRaza FROM Prefijo WHERE upper(Prefijo) = ?", {prefijo.toUpper()});
        IDRaza[i] = v.esNull() ? -1 : v.toDouble();
    };
    if (n != 1) {
        buscar();
        return;
    }
    // Only the first breed's prefix keeps its failure for the caller and reports it.
    Trampa t("RazaPrefijo1", Objeto);
    for (;;) {
        try {
            buscar();
            return;
        } catch (const ErrorEjecucion& e) {
            m_mensajeError = QString::number(e.numero()) + "-" + e.descripcion();
            const int r = t.reportar(e);
            if (r != 4)
                return;
        }
    }
}

double CAnimal::PorcentajeRaza(int n) const
{
    return m_porcentaje[indiceRaza(n)];
}

void CAnimal::setPorcentajeRaza(int n, double porcentaje)
{
    const int i = indiceRaza(n);
    m_porcentaje[i] = porcentaje;
    Num[i] = porcentaje;
    Den[i] = 100;
}

std::shared_ptr<db::Recordset> CAnimal::AnimalesInventarioUNO()
{
    std::shared_ptr<db::Recordset> rs;
    Trampa t("AnimalesInventarioUNO", Objeto);
    t.paso(1, [&] {
        m_ado->OpenRecordset("SELECT * FROM Personalizado");
        rs = m_ado->rs();
    });
    return rs;
}

std::shared_ptr<db::Recordset> CAnimal::AnimalesParaRegistroUNO()
{
    std::shared_ptr<db::Recordset> rs;
    Trampa t("AnimalesParaRegistroUNO", Objeto);
    const QDate hoy = QDate::currentDate();
    // A count of days, not five calendar years.
    if (!t.paso(1, [&] {
            if (!gConexionADO)
                throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
            gConexionADO->Execute("UPDATE FechasListados SET Inicial = ?, Final = ?", {hoy.addDays(-1825), hoy});
        }))
        return rs;
    t.paso(1, [&] {
        m_ado->OpenRecordset("SELECT * FROM Personalizado");
        rs = m_ado->rs();
    });
    return rs;
}

QString CAnimal::validarDatosAnimal(const QString& strNombre, bool esPajilla, const QString& strRaza,
                                    const QString& strFechaDestete, bool /*bolSexo*/)
{
    QString resultado;
    Trampa t("validarDatosAnimal", Objeto);
    double numero = 0;
    bool seguir = true;
    auto paso = [&](int n, const std::function<void()>& cuerpo) {
        if (!seguir)
            return;
        m_paso = n;
        if (!t.paso(1, cuerpo))
            seguir = false;
    };
    auto fallo = [&](const QString& mensaje) {
        resultado = mensaje + "\r\n";
        seguir = false;
    };
    paso(1, [&] { numero = BuscarConsecutivoAnimal(); });
    paso(2, [&] {
        if (numero == 0)
            fallo("Debe asignar un número al animal.");
    });
    paso(3, [&] {
        const QString nombre = strNombre.trimmed();
        auto rs = gBaseDatos->OpenRecordset("SELECT IDAnimal FROM Animales WHERE Nombre = ?", {nombre});
        if (!rs->Eof())
            fallo("Ya Existe un animal con el nombre " + nombre + " en la finca.");
    });
    paso(6, [&] {
        auto rs = gBaseDatos->OpenRecordset("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?", {numero});
        if (!rs->Eof())
            fallo("Ya Existe un animal con este número en la finca.");
    });
    paso(7, [&] {
        if (!esPajilla)
            return;
        if (strRaza.isEmpty())
            fallo("Debe especificar la raza del animal.");
        else
            GrabarPajilla();
    });
    paso(11, [&] {
        if (esPajilla)
            return;
        if (!strFechaDestete.isEmpty() && !FechaTexto::desdeTexto(strFechaDestete).isValid()
            && !Fecha::desdeTexto(strFechaDestete).isValid())
            fallo("La fecha de destete no es válida.");
        else if (strRaza.isEmpty())
            fallo("Debe especificar la raza del animal para poderlo crear o modificar.");
    });
    if (seguir) {
        m_paso = 18;
        gAnimalNuevo = false;
        EsNuevoAnimal = false;
        gDatosModificados = false;
        gMicrochipModificado = false;
    }
    return resultado;
}

void CAnimal::BuscarRaza()
{
    Trampa t("BuscarRaza", Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(0, [&] {
            rs = ConexionesAbiertas::dao().OpenRecordset(
                "SELECT IDRaza1, IDRaza2, IDRaza3, IDRaza4, Num1, Den1, Num2, Den2, Num3, Den3, Num4, Den4 "
                "FROM cns_Razas WHERE IDAnimal = ?",
                {IDAnimal});
        }))
        return;
    if (!rs || rs->Eof())
        return;
    auto leer = [&](const QString& columna, double& destino) {
        return t.paso(0, [&] {
            const Variant v = rs->valor(columna);
            destino = v.esNull() ? -1 : v.toDouble();
        });
    };
    for (int i = 0; i < 4; ++i)
        if (!leer("IDRaza" + QString::number(i + 1), IDRaza[i]))
            return;
    for (int i = 0; i < 4; ++i)
        if (!leer("Num" + QString::number(i + 1), Num[i]) || !leer("Den" + QString::number(i + 1), Den[i]))
            return;
    rs->Close();
}

bool CAnimal::GrabarPajilla()
{
    Trampa t("GrabarPajilla", Objeto);
    auto fecha = [](const QString& texto) -> Variant {
        const QDate d = FechaTexto::desdeTexto(texto);
        // An unset date cannot be stored: the statement fails and reaches the handler.
        if (!d.isValid())
            throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos");
        return Variant(d);
    };
    auto ejecutar = [](const QString& sql, const db::Parametros& valores) {
        ConexionesAbiertas::dao().Execute(sql, valores, db::BaseDatosDAO::dbFailOnError);
    };

    if (IDAnimal == -1 && !t.paso(1, [&] { IDAnimal = BuscarConsecutivoAnimal(); }))
        return false;
    // Without a name no number is proposed; 0 is never an animal's number.
    if (IDAnimal <= 0)
        return false;
    // The record, its parents' numbers and its breed land together or not at all.
    AccionUsuario accion;
    if (IDAnimal != -1 && EsNuevoAnimal) {
        if (!t.paso(2, [&] {
                const Variant ingreso = fecha(sIngresoSistema);
                ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, Vivo, Nacimiento, IngresoSistema, "
                         "FechaIngresoGranja, Sexo, EsPajilla, Rep) VALUES (?,?,0,0,?,?,?,0,-1,-1)",
                         {IDAnimal, NombreAnimal, ingreso, ingreso, ingreso});
            }))
            return false;
    }
    if (!t.paso(3, [&] {
            QStringList columnas = {"Presente", "Nombre", "NumAsoc", "Sexo", "EsPajilla", "Nacimiento", "IngresoSistema",
                                    "Color"};
            db::Parametros valores = {false,
                                      NombreAnimal.trimmed().isEmpty() ? Variant(QString::number(IDAnimal, 'f', 0))
                                                                       : Variant(NombreAnimal),
                                      NumeroRegistro,
                                      Sexo,
                                      EsPajilla,
                                      fecha(m_fechaNacimiento),
                                      fecha(sIngresoSistema),
                                      Color};
            auto anadir = [&](const char* columna, const Variant& v) {
                columnas << columna;
                valores.push_back(v);
            };
            if (IDPadre != -1)
                anadir("IDPadre", IDPadre);
            anadir("NumAsocPadre", NumeroAsociacionPadre);
            if (IDMadre != -1)
                anadir("IDMadre", IDMadre);
            anadir("NumAsocMadre", NumeroAsociacionMadre);
            anadir("Puntaje", puntajeComoNumero());
            anadir("Rep", EsReproductor);
            anadir("FechaIngresoGranja", fecha(m_fechaIngresoGranja));
            anadir("Motivodeingreso", idMotivoIngreso == -1 ? 0.0 : idMotivoIngreso);
            if (!sFechaSalidaGranja.trimmed().isEmpty())
                anadir("Fechadesalida", fecha(sFechaSalidaGranja));
            if (IDMotivoSalida != -1)
                anadir("MotivoSalida", IDMotivoSalida);
            if (EsCastrado)
                anadir("FechaCastracion", fecha(m_fechaCastrado));
            anadir("Comentarios", Comentarios);
            anadir("Modificado", Fecha::ahora());
            QStringList asignaciones;
            for (const QString& c : columnas)
                asignaciones << c + " = ?";
            valores.push_back(IDAnimal);
            ejecutar("UPDATE Animales SET " + asignaciones.join(", ") + " WHERE IDAnimal = ?", valores);
        }))
        return false;
    if (IDPadre != -1 && !t.paso(14, [&] {
            ejecutar("UPDATE Animales SET NumAsoc = ?, Modificado = ? WHERE IDAnimal = ?",
                     {NumeroAsociacionPadre, Fecha::ahora(), IDPadre});
        }))
        return false;
    if (IDMadre != -1 && !t.paso(15, [&] {
            ejecutar("UPDATE Animales SET NumAsoc = ?, Modificado = ? WHERE IDAnimal = ?",
                     {NumeroAsociacionMadre, Fecha::ahora(), IDMadre});
        }))
        return false;
    // A composition written in the breed dialog before the sire had a number names it -1.
    auto ejecutarPendiente = [&](int paso) {
        const bool ok = t.paso(paso, [&] {
            SentenciaPendiente pendiente = gSQLRazaPendiente;
            // Only the animal is renamed: the insert names it first, the update last; a -1
            // among the fractions is a value of the composition and stays as it is.
            if (!pendiente.valores.empty()) {
                Variant& animal = pendiente.sql.trimmed().startsWith(QStringLiteral("INSERT"), Qt::CaseInsensitive)
                                      ? pendiente.valores.front()
                                      : pendiente.valores.back();
                if (animal.esNumero() && animal.toDouble() == -1)
                    animal = Variant(IDAnimal);
            }
            ejecutar(pendiente.sql, pendiente.valores);
        });
        // Run or given up: it is never run a second time.
        gSQLRazaPendiente.limpiar();
        return ok;
    };
    if (!gSQLRazaPendiente.vacia()) {
        if (!ejecutarPendiente(16))
            return false;
    } else {
        if (!t.paso(16, [&] {
                if (!RegistrarRazaAnimal())
                    throw ErrorEjecucion(NumError::NoActualizable, "Error guardando la raza del animal.");
            }))
            return false;
        if (!gSQLRazaPendiente.vacia() && !ejecutarPendiente(16))
            return false;
    }
    if (!accion.confirmar(t, 16))
        return false;
    // A statement passed over after a failure means the record was not stored as asked.
    return t.fallos() == 0;
}

Variant CAnimal::puntajeComoNumero() const
{
    const QString texto = Puntaje.trimmed();
    if (texto.isEmpty())
        return Variant(0.0);
    bool esNumero = false;
    const double valor = texto.toDouble(&esNumero);
    if (!esNumero || !std::isfinite(valor))
        throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos");
    return Variant(valor);
}

bool CAnimal::RegistrarRazaAnimal()
{
    // Numbers are taken to the nearest whole number, halves to even.
    auto entero = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    CRazaAnimal raza;
    raza.Init(entero(IDAnimal));
    raza.Den = Den;
    raza.Num = Num;
    for (size_t i = 0; i < 4; ++i)
        raza.IDRaza[i] = IDRaza[i] == -1 ? -1 : entero(IDRaza[i]);
    QString mensaje;
    raza.RegistraRaza(entero(IDAnimal), entero(IDPadre), entero(IDMadre), mensaje);
    return !raza.RegistroFallido() || !raza.Error.isEmpty();
}

void CAnimal::reiniciar()
{
    *this = CAnimal();
}

CAnimal& CAnimal::Predeterminado()
{
    static CAnimal* unico = new CAnimal();
    return *unico;
}

#include "animals/CAnimal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

bool gAnimalNuevo = false;
bool gDatosModificados = false;
bool gMicrochipModificado = false;
bool gRegistroGrabado = false;
int gTipoMovimiento = 0;

namespace {

const QString Objeto = QStringLiteral("CAnimal");
constexpr const char* FormatoFecha = "dd/MM/yyyy";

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
    const QString hoy = QDate::currentDate().toString(FormatoFecha);
    m_fechaEntrada = hoy;
    m_fechaIngresoGranja = hoy;
    gAnimalNuevo = true;
}

CAnimal::~CAnimal() = default;

QString CAnimal::textoFecha(const QDateTime& f)
{
    return f.isValid() ? f.date().toString(FormatoFecha) : QString();
}

QDate CAnimal::leerFecha(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), FormatoFecha);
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
    t.paso(2, [&] {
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
        if (!strFechaDestete.isEmpty() && !QDate::fromString(strFechaDestete.trimmed(), FormatoFecha).isValid()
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
    m_dao->OpenRecordset("SELECT IDRaza1, IDRaza2, IDRaza3, IDRaza4, Num1, Num2, Num3, Num4, Den1, Den2, Den3, Den4 "
                         "FROM RazaAnimales WHERE IDAnimal = ?",
                         {IDAnimal});
    if (!m_dao->Eof()) {
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            const Variant id = m_dao->valor("IDRaza" + n);
            IDRaza[i] = id.esNull() ? -1 : id.toDouble();
            const Variant num = m_dao->valor("Num" + n);
            const Variant den = m_dao->valor("Den" + n);
            Num[i] = num.esNull() ? 0 : num.toDouble();
            Den[i] = den.esNull() ? 0 : den.toDouble();
        }
    }
    m_dao->CloseRecordset();
}

bool CAnimal::GrabarPajilla()
{
    bool ok = false;
    Trampa t("GrabarPajilla", Objeto, static_cast<int>(IDAnimal));
    t.paso(1, [&] {
        auto fecha = [](const QString& texto) -> Variant {
            const QDate d = QDate::fromString(texto, FormatoFecha);
            return d.isValid() ? Variant(d) : Variant::null();
        };
        if (EsNuevoAnimal) {
            // A straw without a number takes the next free one; none is ever stored as -1.
            if (IDAnimal <= 0)
                IDAnimal = BuscarConsecutivoAnimal();
            gBaseDatos->Execute("INSERT INTO Animales (IDAnimal, Nombre, Presente, Vivo, Nacimiento, IngresoSistema, "
                                "FechaIngresoGranja, Sexo, EsPajilla, Rep) VALUES (?,?,0,0,?,?,?,0,-1,-1)",
                                {IDAnimal, NombreAnimal, fecha(m_fechaNacimiento), fecha(sIngresoSistema),
                                 fecha(m_fechaIngresoGranja)},
                                db::BaseDatosDAO::dbFailOnError);
        } else {
            gBaseDatos->Execute(
                "UPDATE Animales SET Nombre = ?, NumAsoc = ?, Sexo = ?, EsPajilla = ?, Nacimiento = ?, IngresoSistema = ?, "
                "Color = ?, IDPadre = ?, IDMadre = ?, NumAsocPadre = ?, NumAsocMadre = ?, Puntaje = ?, Rep = ?, "
                "FechaIngresoGranja = ?, Motivodeingreso = ?, ValorIngreso = ?, Fechadesalida = ?, MotivoSalida = ?, "
                "ValorSalida = ?, FechaCastracion = ?, Comentarios = ?, Modificado = ? WHERE IDAnimal = ?",
                {NombreAnimal, NumeroRegistro, Sexo, EsPajilla, fecha(m_fechaNacimiento), fecha(sIngresoSistema), Color,
                 IDPadre, IDMadre, NumeroAsociacionPadre, NumeroAsociacionMadre, Puntaje, EsReproductor,
                 fecha(m_fechaIngresoGranja), idMotivoIngreso, ValorIngreso, fecha(sFechaSalidaGranja), IDMotivoSalida,
                 ValorSalida, fecha(m_fechaCastrado), Comentarios, Fecha::ahora(), IDAnimal},
                db::BaseDatosDAO::dbFailOnError);
            if (!NumeroAsociacionPadre.isEmpty() && IDPadre > 0)
                gBaseDatos->Execute("UPDATE Animales SET NumAsoc = ? WHERE IDAnimal = ?", {NumeroAsociacionPadre, IDPadre});
            if (!NumeroAsociacionMadre.isEmpty() && IDMadre > 0)
                gBaseDatos->Execute("UPDATE Animales SET NumAsoc = ? WHERE IDAnimal = ?", {NumeroAsociacionMadre, IDMadre});
        }
        ok = true;
    });
    return ok;
}

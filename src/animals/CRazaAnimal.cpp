#include "animals/CRazaAnimal.h"

#include "animals/CRaza.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CRazaAnimal");
const QString Fin = QStringLiteral("\r\n");

QString sinRaza(int k)
{
    return QStringLiteral("Esta ingresando en numerador o denominador de la raza %1, pero no asignó la raza. Revise si la "
                          "raza %1 existe.")
        .arg(k);
}

QString capturar(int k)
{
    return QStringLiteral("Debe capturar el numerador y el denominador de la raza %1.").arg(k);
}

QString mayorAUno(int k)
{
    return QStringLiteral("La relación entre el numerador y el denominador de la raza %1 no puede ser mayor a 1.").arg(k);
}

QString repetida(int k)
{
    return QStringLiteral("Debe seleccionar una raza diferente a las ya seleccionadas en la raza %1.").arg(k);
}

} // namespace

CRazaAnimal::CRazaAnimal() : FilaRazaAnimales(Objeto) {}

void CRazaAnimal::setRaza(int n, const QString& nombre)
{
    if (n < 1 || n > 4)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
    IDRaza[n - 1] = CRaza::Compartido().ObtenerIDRaza(nombre, TipoConexion());
}

void CRazaAnimal::Init(int32_t id)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    t.paso(1, [&] {
        abrir(id);
        copiarFila();
    });
    bd().CloseRecordset();
}

bool CRazaAnimal::Guardar()
{
    return guardar(false);
}

bool CRazaAnimal::Validar()
{
    // Shares are compared exactly, as doubles added in slot order: thirds pass, while 7/10,
    // 2/10, 1/10 fall just short of 1 and are refused.
    Error.clear();
    double suma = 0;
    const auto agregar = [&](const QString& m) { Error += m + Fin; };

    if (!m_lote && IDAnimal == 0)
        agregar(QStringLiteral("Debe asignar el lote a la raza."));

    for (int k = 0; k < 4; ++k) {
        const int n = k + 1;
        if (IDRaza[k] < 1) {
            if (Num[k] > 0 || Den[k] > 0)
                agregar(sinRaza(n));
            continue;
        }
        if (k > 0) {
            bool distintos = false;
            for (int j = 1; j <= k; ++j)
                distintos = distintos || Den[j] != Den[0];
            if (distintos)
                agregar(QStringLiteral("Todos los denominadores deben ser iguales."));
            bool repite = false;
            for (int j = 0; j < k; ++j)
                repite = repite || IDRaza[j] == IDRaza[k];
            if (repite) {
                agregar(repetida(n));
                IDRaza[k] = -1;
                continue;
            }
        }
        // The third slot only asks for a denominator other than 0.
        const bool presente = Num[k] > 0 && (k == 2 ? Den[k] != 0 : Den[k] > 0);
        if (!presente)
            agregar(capturar(n));
        else if (Num[k] / Den[k] > 1)
            agregar(mayorAUno(n));
        else
            suma += Num[k] / Den[k];
    }

    const bool todasNulas = IDRaza[0] == -1 && IDRaza[1] == -1 && IDRaza[2] == -1 && IDRaza[3] == -1;
    if (!todasNulas && suma != 1)
        agregar(QStringLiteral("La suma de los porcentajes debe ser igual a 1."));
    return Error.isEmpty();
}

QString CRazaAnimal::GenerarRaza()
{
    if (!Validar())
        return QString();
    Trampa t(QStringLiteral("GenerarRaza"), Objeto);
    // A failed search builds the insert.
    bool existe = false;
    if (!t.paso(0, [&] {
            auto otra = basFactories::ObtenerBaseDatos(TipoConexion());
            otra->OpenRecordset(QStringLiteral("SELECT IDAnimal FROM RazaAnimales WHERE IDAnimal = ?"), {IDAnimal});
            existe = !otra->Eof();
            otra->CloseRecordset();
        }))
        return QString();

    // A slot emptied by the validation (-1) is written as no breed.
    db::Parametros composicion;
    for (int k = 0; k < 4; ++k) {
        if (IDRaza[k] == -1)
            composicion.insert(composicion.end(), {0, 0.0, 0.0});
        else
            composicion.insert(composicion.end(), {IDRaza[k], Num[k], Den[k]});
    }
    SentenciaPendiente sentencia;
    if (existe) {
        sentencia.sql = QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, "
                                       "Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ? "
                                       "WHERE IDAnimal = ?");
        sentencia.valores = composicion;
        sentencia.valores.push_back(IDAnimal);
    } else {
        sentencia.sql = QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, "
                                       "IDRaza3, Num3, Den3, IDRaza4, Num4, Den4) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sentencia.valores = {IDAnimal};
        sentencia.valores.insert(sentencia.valores.end(), composicion.begin(), composicion.end());
    }
    gSQLRazaPendiente = sentencia;
    return sentencia.sql;
}

QString CRazaAnimal::RegistraRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre)
{
    m_registroFallido = false;
    if (idPadre <= 0 || idMadre <= 0) {
        m_registroFallido = GenerarRaza().isEmpty();
        return QString();
    }

    Trampa t(QStringLiteral("RegistraRaza"), Objeto);
    auto datos = basFactories::ObtenerBaseDatos(TipoConexion());
    const basDatos::LeerComposicion leer = [&](int animal) {
        datos->OpenRecordset(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {animal});
        return datos->rs();
    };
    basDatos::CasillasRaza casillas;
    const bool derivada = basDatos::DerivarComposicion(t, 0, leer, idPadre, idMadre, casillas);
    datos->CloseRecordset();
    if (!derivada) {
        m_registroFallido = true;
        return QString();
    }

    bool existe = false;
    if (!t.paso(0, [&] {
            datos->OpenRecordset(QStringLiteral("SELECT IDAnimal FROM RazaAnimales WHERE IDAnimal = ?"), {idAnimal});
            existe = !datos->Eof();
            datos->CloseRecordset();
        })) {
        m_registroFallido = true;
        return QString();
    }
    const db::Parametros composicion = basDatos::ValoresComposicion(casillas);
    bool hecho = false;
    if (!t.paso(0, [&] {
            if (existe) {
                db::Parametros valores = composicion;
                valores.insert(valores.end(), {Fecha::ahora(), idAnimal});
                hecho = datos->Execute(QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, "
                                                      "Num2 = ?, Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, "
                                                      "Num4 = ?, Den4 = ?, Modificado = ? WHERE IDAnimal = ?"),
                                       valores);
            } else {
                db::Parametros valores{idAnimal};
                valores.insert(valores.end(), composicion.begin(), composicion.end());
                hecho = datos->Execute(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, "
                                                      "Num2, Den2, IDRaza3, Num3, Den3, IDRaza4, Num4, Den4) "
                                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                       valores);
            }
        })) {
        m_registroFallido = true;
        return QString();
    }
    // The derivation replaces whatever write was prepared before (by the breed dialog, say).
    gSQLRazaPendiente.limpiar();
    m_registroFallido = !hecho;
    return hecho ? basDatos::DescripcionComposicion(casillas) : QString();
}

bool CRazaAnimal::RegistraRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre, QString& mensaje)
{
    if (idPadre > 0 && idMadre > 0) {
        RegistraRaza(idAnimal, idPadre, idMadre);
    } else {
        // The write is prepared as always, run here, and the write pending before is kept.
        const SentenciaPendiente previa = gSQLRazaPendiente;
        IDAnimal = idAnimal;
        m_registroFallido = GenerarRaza().isEmpty() || !bd().Execute(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
        gSQLRazaPendiente = previa;
    }
    if (!m_registroFallido)
        return true;
    mensaje = Error.isEmpty() ? QStringLiteral("Error guardando la raza del animal.") : Error;
    return false;
}

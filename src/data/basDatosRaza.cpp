#include "data/basDatosRaza.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

SentenciaPendiente gSQLRazaPendiente;

namespace basDatos {

namespace {

const QString Modulo = QStringLiteral("basDatos");
constexpr int Paso = 0;

// A composition row of `cns_Razas` read by position: the animal, then one group of five
// columns per breed (breed id, numerator, denominator, unused, short name).
constexpr int Grupos = 4;
int inicioGrupo(int k) { return 1 + 5 * k; }

bool mayorQueCero(const Variant& v)
{
    return !v.sinValor() && v.toDouble() > 0;
}

db::BaseDatosDAO& base()
{
    return ConexionesAbiertas::dao();
}

// The parent's row, or none. A row whose twelve breed values are all zero (or empty) is what
// the derivation stores when both parents of an animal were unknown; it says nothing about the
// breed, so it counts as no row rather than as a denominator of 0 that would wipe every share.
std::shared_ptr<db::Recordset> filaDePadre(std::shared_ptr<db::Recordset> rs)
{
    if (!rs || !rs->abierto() || rs->Eof())
        return nullptr;
    for (int k = 0; k < Grupos; ++k)
        for (int d = 0; d < 3; ++d) {
            const Variant v = rs->valor(inicioGrupo(k) + d);
            if (!v.sinValor() && v.toDouble() != 0)
                return rs;
        }
    return nullptr;
}

// A parent's common denominator (`Den1`); a row that holds a breed but no denominator is a
// run-time error for the handler, not a silent 0 that would wipe every share.
double denominadorComun(const db::Recordset& rs)
{
    const Variant v = rs.valor(3);
    if (v.sinValor())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return v.toDouble();
}

// numerator × (F / denominator), with the language's division by zero.
double escalar(double num, double f, double den)
{
    if (den == 0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    return num * (f / den);
}

Variant definir(const QString& procedimiento, const QString& tabla, const QString& columnaClave, int id, int idPadre,
                int idMadre)
{
    if (idPadre == -1 || idMadre == -1)
        return Variant();

    Trampa t(procedimiento, Modulo);
    CasillasRaza casillas;
    const LeerComposicion leer = [](int animal) {
        return base().OpenRecordset(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {animal});
    };
    if (!DerivarComposicion(t, Paso, leer, idPadre, idMadre, casillas))
        return Variant();
    const db::Parametros valores = ValoresComposicion(casillas);

    const QString t_ = db::citarIdentificador(tabla);
    const QString k_ = db::citarIdentificador(columnaClave);
    bool existe = false;
    if (!t.paso(Paso, [&] {
            const auto rs = base().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t_, k_), {id});
            existe = !rs->Eof();
            rs->Close();
        }))
        return Variant();

    SentenciaPendiente sentencia;
    if (existe) {
        sentencia.sql = QStringLiteral("UPDATE %1 SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, Den2 = ?, "
                                       "IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ? WHERE %2 = ?")
                            .arg(t_, k_);
        sentencia.valores = valores;
        sentencia.valores.push_back(id);
    } else {
        sentencia.sql = QStringLiteral("INSERT INTO %1 (%2, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                                       "IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(t_, k_);
        sentencia.valores = {id};
        sentencia.valores.insert(sentencia.valores.end(), valores.begin(), valores.end());
    }
    if (!t.paso(Paso, [&] { base().Execute(sentencia.sql, sentencia.valores); }))
        return Variant();
    // Kept even when the store failed and the user went on, so the animal save can run it again.
    gSQLRazaPendiente = sentencia;

    return DescripcionComposicion(casillas);
}

} // namespace

bool DerivarComposicion(Trampa& t, int paso, const LeerComposicion& leer, int idPadre, int idMadre,
                        CasillasRaza& casillas)
{
    casillas = CasillasRaza();
    double f = 0;

    // Sire: its groups in order, up to the first without a breed.
    std::shared_ptr<db::Recordset> padre;
    if (!t.paso(paso, [&] { padre = filaDePadre(leer(idPadre)); }))
        return false;
    if (!padre)
        f = 1;
    else if (!t.paso(paso, [&] {
                 f = denominadorComun(*padre);
                 for (int k = 0; k < Grupos; ++k) {
                     const int c = inicioGrupo(k);
                     if (!mayorQueCero(padre->valor(c)))
                         break;
                     casillas[k].idRaza = padre->valor(c).toLong();
                     casillas[k].num = padre->valor(c + 1).toDouble();
                     casillas[k].den = padre->valor(c + 2).toDouble();
                     casillas[k].etiqueta = padre->valor(c + 4).toString();
                 }
             }))
        return false;

    // Dam: both brought to the common denominator F, her breeds added to the sire's slots or
    // placed in the first empty one; a breed that finds no slot is dropped. A breed whose
    // placing fails is left out and the next one is placed.
    std::shared_ptr<db::Recordset> madre;
    if (!t.paso(paso, [&] { madre = filaDePadre(leer(idMadre)); }))
        return false;
    if (madre) {
        if (!t.paso(paso, [&] {
                f *= denominadorComun(*madre);
                for (auto& s : casillas)
                    if (s.den > 0) {
                        s.num = s.num * (f / s.den);
                        s.den = f;
                    }
            }))
            return false;
        bool seguir = true;
        for (int k = 0; k < Grupos && seguir; ++k) {
            if (!t.paso(paso, [&] {
                    const int c = inicioGrupo(k);
                    if (!mayorQueCero(madre->valor(c))) {
                        seguir = false;
                        return;
                    }
                    const int64_t raza = madre->valor(c).toLong();
                    const double num = madre->valor(c + 1).toDouble();
                    const double den = madre->valor(c + 2).toDouble();
                    for (auto& s : casillas) {
                        if (s.idRaza == raza) {
                            s.num += escalar(num, f, den);
                            break;
                        }
                        if (s.idRaza == 0 && den > 0) {
                            s.num = escalar(num, f, den);
                            s.idRaza = raza;
                            s.den = f;
                            s.etiqueta = madre->valor(c + 4).toString();
                            break;
                        }
                    }
                }))
                return false;
        }
    }

    // The kept shares add up to 1: a dropped breed's share is spread over them in proportion.
    double total = 0;
    for (const auto& s : casillas)
        if (s.num > 0)
            total += s.num;
    for (auto& s : casillas)
        if (s.den > 0)
            s.den = total;
    return true;
}

db::Parametros ValoresComposicion(const CasillasRaza& casillas)
{
    db::Parametros valores;
    for (const auto& s : casillas) {
        if (s.idRaza > 0)
            valores.insert(valores.end(), {Variant(static_cast<long long>(s.idRaza)), s.num, s.den});
        else
            valores.insert(valores.end(), {0, 0.0, 0.0});
    }
    return valores;
}

QString DescripcionComposicion(const CasillasRaza& casillas)
{
    QString descripcion;
    for (const auto& s : casillas)
        if (s.idRaza > 0 && s.den > 0)
            descripcion += QString::number(s.num / s.den * 100, 'g', 15) + QStringLiteral("% ") + s.etiqueta + QStringLiteral(" ");
    return descripcion;
}

Variant DefineRazaCamada(int idCamada, int idPadre, int idMadre)
{
    return definir(QStringLiteral("DefineRazaCamada"), QStringLiteral("RazaCamada"), QStringLiteral("IDCamada"), idCamada,
                   idPadre, idMadre);
}

Variant DefineRazaAnimal(int idAnimal, int idPadre, int idMadre)
{
    return definir(QStringLiteral("DefineRazaAnimal"), QStringLiteral("RazaAnimales"), QStringLiteral("IDAnimal"), idAnimal,
                   idPadre, idMadre);
}

} // namespace basDatos

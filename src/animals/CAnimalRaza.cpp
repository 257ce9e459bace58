#include "animals/CAnimalRaza.h"

#include "animals/CAnimal.h"
#include "animals/TextoComposicion.h"
#include "common/BusquedaValores.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CAnimalRaza");

int indice(int n)
{
    if (n < 1 || n > 4)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
    return n - 1;
}

// The text of a record's own fractions, each breed's short name looked up in `Razas`.
QString textoDeRegistro(const QString& procedimiento, const CAnimalRaza& raza)
{
    Trampa t(procedimiento, Objeto);
    t.setPaso(0);
    double num[4];
    double den[4];
    for (int k = 0; k < 4; ++k) {
        num[k] = raza.Num[k];
        den[k] = raza.Den[k];
    }
    return TextoComposicion::Componer(t, num, den, [&](int k) { return raza.RazaCorta(k + 1); });
}

} // namespace

CAnimalRaza::CAnimalRaza() : FilaRazaAnimales(Objeto) {}

QString CAnimalRaza::Raza(int n) const
{
    return basFunciones::ObtenerDescripcion(QStringLiteral("Razas"), QStringLiteral("Nombre"), QStringLiteral("IDRaza"),
                                            IDRaza[indice(n)]);
}

QString CAnimalRaza::RazaCorta(int n) const
{
    return basFunciones::ObtenerDescripcion(QStringLiteral("Razas"), QStringLiteral("NombreCorto"), QStringLiteral("IDRaza"),
                                            IDRaza[indice(n)]);
}

void CAnimalRaza::setRaza(int n, const QString& nombre)
{
    const int i = indice(n);
    int id = basFunciones::ObtenerIDPorDescripcion(QStringLiteral("Razas"), QStringLiteral("IDRaza"), QStringLiteral("Nombre"),
                                                   nombre);
    if (id == 0)
        id = basFunciones::ObtenerIDPorDescripcion(QStringLiteral("Razas"), QStringLiteral("IDRaza"),
                                                   QStringLiteral("NombreCorto"), nombre);
    IDRaza[i] = id;
}

void CAnimalRaza::Init(int32_t id)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    if (t.paso(1, [&] { abrir(id); }))
        CargarPropiedades();
}

void CAnimalRaza::CargarPropiedades()
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] { copiarFila(); });
    bd().CloseRecordset();
}

bool CAnimalRaza::Guardar()
{
    return guardar(true);
}

QString CAnimalRaza::DefineRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre)
{
    if (idPadre == -1 || idMadre == -1)
        return QString();
    Trampa t(QStringLiteral("DefineRaza"), Objeto);
    auto& base = ConexionesAbiertas::dao();
    const basDatos::LeerComposicion leer = [&](int animal) {
        return base.OpenRecordset(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {animal});
    };
    basDatos::CasillasRaza casillas;
    if (!basDatos::DerivarComposicion(t, 0, leer, idPadre, idMadre, casillas))
        return QString();

    bool existe = false;
    if (!t.paso(0, [&] {
            auto rs = base.OpenRecordset(QStringLiteral("SELECT IDAnimal FROM RazaAnimales WHERE IDAnimal = ?"), {idAnimal});
            existe = !rs->Eof();
            rs->Close();
        }))
        return QString();
    const db::Parametros composicion = basDatos::ValoresComposicion(casillas);
    if (!t.paso(0, [&] {
            if (existe) {
                db::Parametros valores = composicion;
                valores.insert(valores.end(), {Fecha::ahora(), idAnimal});
                base.Execute(QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, "
                                            "Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ?, "
                                            "Modificado = ? WHERE IDAnimal = ?"),
                             valores);
            } else {
                db::Parametros valores{idAnimal};
                valores.insert(valores.end(), composicion.begin(), composicion.end());
                base.Execute(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, "
                                            "IDRaza3, Num3, Den3, IDRaza4, Num4, Den4) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             valores);
            }
        }))
        return QString();
    gSQLRazaPendiente.limpiar();
    return basDatos::DescripcionComposicion(casillas);
}

QString CAnimalRaza::BuscarRazaCortaId(int32_t idAnimal)
{
    Trampa t(QStringLiteral("BuscarRazaCortaId"), Objeto);
    t.setPaso(0);
    QString texto;
    bool abierta = false;
    if (!t.paso([&] {
            bd().OpenRecordset(QStringLiteral("SELECT c.* FROM cns_Razas c INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal "
                                              "WHERE c.IDAnimal = ?"),
                               {idAnimal});
            abierta = true;
        }))
        return texto;
    if (abierta && !bd().Eof())
        texto = TextoComposicion::DeFila(t, bd());
    bd().CloseRecordset();
    return texto;
}

QString CAnimalRaza::RazaAnimal(int32_t idAnimal)
{
    Trampa t(QStringLiteral("RazaAnimal"), Objeto);
    QString texto;
    if (!t.paso(1, [&] { texto = BuscarRazaCortaId(idAnimal); }))
        return QString();
    return texto.isEmpty() ? QStringLiteral("-") : texto;
}

QString CAnimalRaza::RazaPadre(int32_t idAnimal)
{
    return RazaAnimal(CAnimal::Predeterminado().ObtenerIDPadre(idAnimal));
}

QString CAnimalRaza::RazaMadre(int32_t idAnimal)
{
    return RazaAnimal(CAnimal::Predeterminado().ObtenerIDMadre(idAnimal));
}

QString CAnimalRaza::BuscarRazaCortaObjeto(const CAnimalRaza& raza)
{
    return textoDeRegistro(QStringLiteral("BuscarRazaCortaObjeto"), raza);
}

QString CAnimalRaza::ObtenerRazaCorta()
{
    return textoDeRegistro(QStringLiteral("ObtenerRazaCorta"), *this);
}

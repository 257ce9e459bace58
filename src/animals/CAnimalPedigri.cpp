// Pedigree questions of the animal entity: ancestors by position, the family an animal takes
// from its dam, the parents' numbers, and finding an animal by identification name, ear tag or
// registry number.
#include "animals/CAnimal.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("cAnimal");

// A number taken to the nearest whole number, halves to the even one.
int entero(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The path from the animal to the ancestor of a position: true a sire step, false a dam step.
std::vector<bool> camino(int posicion)
{
    if (posicion < 1 || posicion > 12)
        return {};
    if (posicion <= 4) {
        const int n = posicion - 1;
        return {(n & 2) == 0, (n & 1) == 0};
    }
    const int n = posicion - 5;
    return {(n & 4) == 0, (n & 2) == 0, (n & 1) == 0};
}

// A stored parent number; a missing value counts as no parent recorded.
int numeroPadre(const Variant& v)
{
    return v.sinValor() ? -1 : entero(v.toDouble());
}

} // namespace

// Runs a read; a data access that is no longer valid makes the object start afresh (as when
// it was made) and the read runs once more.
template <typename F>
static void conObjetoVigente(CAnimal& animal, void (CAnimal::*reiniciar)(), F&& cuerpo)
{
    try {
        cuerpo();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::ObjetoInvalido)
            throw;
        (animal.*reiniciar)();
        cuerpo();
    }
}

QString CAnimal::buscarAntepasado(double idAnimal, int posicion)
{
    const std::vector<bool> pasos = camino(posicion);
    if (pasos.empty())
        return QStringLiteral("-");
    QString resultado;
    Trampa t(QStringLiteral("buscarAntepasado"), Objeto);
    bool salio = false;
    t.paso(m_paso, [&] {
        std::unique_ptr<CAnimal> actual = BuscarAnimalCorto(entero(idAnimal), false);
        // Every step but the last loads the next animal; the last reads the parent's name off
        // the animal loaded with its parents' names.
        for (size_t i = 0; actual && i + 1 < pasos.size(); ++i) {
            const double siguiente = pasos[i] ? actual->IDPadre : actual->IDMadre;
            if (siguiente == -1)
                return;
            const bool ultimoIntermedio = i + 2 == pasos.size();
            actual = BuscarAnimalCorto(entero(siguiente), ultimoIntermedio);
        }
        if (!actual) {
            salio = true;
            return;
        }
        resultado = pasos.back() ? actual->Padre : actual->Madre;
    });
    if (t.salio() || salio)
        return resultado;
    return resultado.isEmpty() ? QStringLiteral("-") : resultado;
}

QString CAnimal::ObtenerFamiliaAnimal(const QString& familiaPropuesta)
{
    QString resultado = familiaPropuesta;
    Trampa t(QStringLiteral("ObtenerFamiliaAnimal"), Objeto);
    t.paso(m_paso, [&] {
        auto& bd = ConexionesAbiertas::dao();
        auto rs = bd.OpenRecordset("SELECT IDMadre FROM Animales WHERE IDAnimal = ?", {IDAnimal});
        if (rs->Eof())
            return;
        auto madre = bd.OpenRecordset("SELECT Familia FROM Animales WHERE IDAnimal = ?", {numeroPadre(rs->valor(0))});
        if (madre->Eof())
            return;
        const Variant familia = madre->valor(0);
        if (!familia.sinValor() && !familia.toString().isEmpty())
            resultado = familia.toString();
    });
    return resultado;
}

QString CAnimal::ObtenerFamiliaAnimalPorIDAnimal(int idAnimal, const QString& familiaPropuesta)
{
    QString resultado = familiaPropuesta;
    Trampa t(QStringLiteral("ObtenerFamiliaAnimalPorIDAnimal"), Objeto);
    int madre = -1;
    bool hayFila = false;
    if (!t.paso(m_paso, [&] {
            conObjetoVigente(*this, &CAnimal::reiniciar, [&] {
                auto rs = ConexionesAbiertas::dao().OpenRecordset("SELECT IDMadre FROM Animales WHERE IDAnimal = ?", {idAnimal});
                hayFila = !rs->Eof();
                if (hayFila)
                    madre = numeroPadre(rs->valor(0));
            });
        })
        || !hayFila)
        return resultado;
    t.paso(m_paso, [&] {
        conObjetoVigente(*this, &CAnimal::reiniciar, [&] {
            auto rs = ConexionesAbiertas::dao().OpenRecordset("SELECT Familia FROM Animales WHERE IDAnimal = ?", {madre});
            if (rs->Eof())
                return;
            const Variant familia = rs->valor(0);
            if (!familia.sinValor() && !familia.toString().isEmpty())
                resultado = familia.toString();
        });
    });
    return resultado;
}

void CAnimal::AsignarFamilia(int idAnimal, const QString& familiaPropuesta)
{
    Trampa t(QStringLiteral("AsignarFamilia"), Objeto);
    t.paso(m_paso, [&] {
        const QString familia = ObtenerFamiliaAnimalPorIDAnimal(idAnimal, familiaPropuesta);
        ConexionesAbiertas::dao().Execute("UPDATE Animales SET Familia = ? WHERE IDAnimal = ?", {familia, idAnimal},
                                          db::BaseDatosDAO::dbFailOnError);
    });
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalIdAnimalNombreYRegistroA(const QString& nombre, const QString& orejera,
                                                                       const QString& registro)
{
    Trampa t(QStringLiteral("BuscarAnimalIdAnimalNombreYRegistroA"), QStringLiteral("CAnimal"));
    // A data access that is no longer valid skips its key without asking.
    auto primero = [&](const QString& sql, const QString& clave, int& destino) {
        if (clave.isEmpty())
            return true;
        return t.paso(1, [&] {
            try {
                auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, {clave});
                if (!rs->Eof() && !rs->valor(0).sinValor())
                    destino = entero(rs->valor(0).toDouble());
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != NumError::ObjetoInvalido)
                    throw;
            }
        });
    };
    int porNombre = 0, porOrejera = 0, porRegistro = 0;
    // The two names are searched apart, so that each is found through its own index.
    if (!primero("SELECT a.IDAnimal FROM Animales a INNER JOIN Identificacion i ON i.IDAnimal = a.IDAnimal "
                 "WHERE a.Nombre = ?1 UNION ALL "
                 "SELECT a.IDAnimal FROM Animales a INNER JOIN Identificacion i ON i.IDAnimal = a.IDAnimal "
                 "WHERE i.Nombre = ?1",
                 nombre, porNombre)
        || !primero("SELECT a.IDAnimal FROM Animales a INNER JOIN Identificacion i ON i.IDAnimal = a.IDAnimal "
                    "WHERE i.Orejera = ?",
                    orejera, porOrejera)
        || !primero("SELECT IDAnimal FROM Animales WHERE NumAsoc = ?", registro, porRegistro))
        return nullptr;
    if (porRegistro > 0)
        IDAnimal = porRegistro;
    else if (porNombre > 0)
        IDAnimal = porNombre;
    else if (porOrejera > 0)
        IDAnimal = porOrejera;
    return BuscarAnimal(entero(IDAnimal), false);
}

int CAnimal::ObtenerIDPadre(int idAnimal)
{
    int resultado = 0;
    Trampa t(QStringLiteral("ObtenerIDPadre"), Objeto);
    t.paso(m_paso, [&] {
        conObjetoVigente(*this, &CAnimal::reiniciar, [&] {
            auto rs = ConexionesAbiertas::dao().OpenRecordset("SELECT IDPadre FROM Animales WHERE IDAnimal = ?", {idAnimal});
            if (!rs->Eof())
                resultado = numeroPadre(rs->valor(0));
        });
    });
    return resultado;
}

int CAnimal::ObtenerIDMadre(int idAnimal)
{
    int resultado = 0;
    Trampa t(QStringLiteral("ObtenerIDMadre"), Objeto);
    t.paso(m_paso, [&] {
        conObjetoVigente(*this, &CAnimal::reiniciar, [&] {
            auto rs = ConexionesAbiertas::dao().OpenRecordset("SELECT IDMadre FROM Animales WHERE IDAnimal = ?", {idAnimal});
            if (!rs->Eof())
                resultado = numeroPadre(rs->valor(0));
        });
    });
    return resultado;
}

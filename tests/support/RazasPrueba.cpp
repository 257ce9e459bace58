#include "RazasPrueba.h"

#include "data/basDatosRaza.h"
#include "platform/db/Conexion.h"

#include <gtest/gtest.h>

void RazasPrueba::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    gSQLRazaPendiente.limpiar();
    for (char r : QByteArray("ABCDE")) {
        conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {QString("Raza ") + r, QString(r)});
        m_id[r] = static_cast<int>(conexion()->ultimoIdInsertado());
    }
}

void RazasPrueba::TearDown()
{
    gSQLRazaPendiente.limpiar();
    FincaPrueba::TearDown();
}

void RazasPrueba::composicion(int animal, const std::vector<Parte>& partes)
{
    db::Parametros v{animal};
    for (size_t i = 0; i < 4; ++i) {
        if (i < partes.size() && partes[i].raza != '0')
            v.insert(v.end(), {m_id[partes[i].raza], partes[i].num, partes[i].den});
        else
            v.insert(v.end(), {0, 0.0, 0.0});
    }
    conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, "
                         "Den3, IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         v);
}

std::vector<Parte> RazasPrueba::guardado(const QString& tabla, const QString& clave, int id)
{
    const auto r = conexion()->consultar(QString("SELECT IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                                                 "IDRaza4, Num4, Den4 FROM %1 WHERE %2 = ?")
                                             .arg(db::citarIdentificador(tabla), db::citarIdentificador(clave)),
                                         {id});
    EXPECT_EQ(r.filas.size(), 1u);
    std::vector<Parte> partes;
    if (r.filas.empty())
        return partes;
    for (int k = 0; k < 4; ++k) {
        const int idRaza = static_cast<int>(r.filas[0][3 * k].toLong());
        partes.push_back({idRaza ? m_id.key(idRaza) : '0', r.filas[0][3 * k + 1].toDouble(), r.filas[0][3 * k + 2].toDouble()});
    }
    return partes;
}

void esperarPartes(const std::vector<Parte>& real, const std::vector<Parte>& esperado, const std::string& caso)
{
    ASSERT_EQ(real.size(), 4u) << caso;
    for (size_t i = 0; i < 4; ++i) {
        const Parte e = i < esperado.size() ? esperado[i] : Parte{'0', 0, 0};
        EXPECT_EQ(real[i].raza, e.raza) << caso << " casilla " << i + 1;
        EXPECT_NEAR(real[i].num, e.num, 1e-12) << caso << " casilla " << i + 1;
        EXPECT_NEAR(real[i].den, e.den, 1e-12) << caso << " casilla " << i + 1;
    }
}

// The keys that tie the items of the installations window to their rows, both ways.
#include "installations/ClavesInstalacion.h"

#include <gtest/gtest.h>

using namespace ClavesInstalacion;

TEST(ClavesInstalacion, InstalacionesConAlMenosTresCifras)
{
    const struct {
        int id;
        const char* clave;
    } casos[] = {{7, "k007"}, {42, "k042"}, {999, "k999"}, {1234, "k1234"}};
    for (const auto& c : casos) {
        EXPECT_EQ(ClavePotrero(c.id).toStdString(), c.clave);
        EXPECT_EQ(IdDePotrero(QString::fromLatin1(c.clave)), c.id);
    }
    EXPECT_EQ(IdDePotrero("k"), 0);
    EXPECT_EQ(IdDePotrero("k99999999999"), 0) << "too long for an id";
}

TEST(ClavesInstalacion, AnimalesYLotesConSuIdYSuEntrada)
{
    EXPECT_EQ(ClaveOcupante(4521, QDate(2021, 3, 3)).toStdString(), "k00000045212021-03-03");
    EXPECT_EQ(ClaveOcupante(17, QDate(2024, 1, 5)).toStdString(), "k00000000172024-01-05");
    const QString clave = "k00000001232024-03-05";
    EXPECT_EQ(clave.size(), 21);
    EXPECT_EQ(IdDeOcupante(clave), 123);
    EXPECT_EQ(EntradaDeOcupante(clave), QDate(2024, 3, 5));
    EXPECT_FALSE(EntradaDeOcupante("k0000000123").isValid());
}

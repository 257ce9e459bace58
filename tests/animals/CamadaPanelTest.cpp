// The litter frame of the parity panel read without the window: the parity's litters and the
// one shown, its fostering, deaths, weaning and adjusted weight, and its breed text.
#include "FichaAnimalPrueba.h"
#include "NumeroError.h"

#include "animals/CamadaPanel.h"
#include "data/Trampa.h"

namespace {

class CamadaPanelTest : public FichaAnimalPrueba {
protected:
    void SetUp() override
    {
        FichaAnimalPrueba::SetUp();
        ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (3, 'Pietrain', 'PI')");
        ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer) "
                 "VALUES (501, 10, 2, '2024-01-15 00:00:00', 12, 1, 1, 10, 1.5)");
    }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    CamadaPanel::Datos cargar(int parto, const QDate& fecha = {})
    {
        Trampa t("CargarDatosCamada", "frmAnimal");
        return CamadaPanel::Cargar(t, 10, parto, fecha);
    }
    QString f(int anio, int mes, int dia) const { return PanelParto::TextoFecha(QDate(anio, mes, dia)); }
};

TEST_F(CamadaPanelTest, LaCamadaConSusAtetesMuertesYDestete)
{
    auto d = cargar(2);
    EXPECT_TRUE(d.conCamada);
    EXPECT_EQ(d.fecha, f(2024, 1, 15));
    EXPECT_EQ(d.fechas, (PanelParto::Lista{{f(2024, 1, 15), 501}})) << "one litter: the selector holds it, hidden";
    EXPECT_FALSE(d.variasCamadas);
    EXPECT_EQ(d.idCamada, "501");
    EXPECT_EQ(d.idParto, "2");
    EXPECT_EQ(QStringList({d.nacidos, d.momias, d.mortinatos, d.nacidosVivos, d.pesoAlNacer}),
              QStringList({"12", "1", "1", "10", "1.5"}));
    EXPECT_EQ(QStringList({d.atetesMas, d.atetesMenos, d.muertos}), QStringList({"0", "0", "0"})) << "none is 0, not empty";
    EXPECT_EQ(QStringList({d.destetos, d.pesoDestete, d.fechaDestete, d.edadDestete, d.pesoAjustado}),
              QStringList({"", "", "", "", ""}));
    EXPECT_EQ(d.raza, "");

    ejecutar("INSERT INTO Atetes (IDCamadaRecibe, NumeroLechones) VALUES (501, 2), (501, 3), (777, 9)");
    ejecutar("INSERT INTO Atetes (IDCamadaEntrega, NumeroLechones) VALUES (501, 1)");
    ejecutar("INSERT INTO MuerteCamada (IDCamada, NumeroLechonesMuertos) VALUES (501, 2)");
    ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) "
             "VALUES (10, 501, '2024-02-09 00:00:00', 10, 6.5)");
    ejecutar("INSERT INTO RazaCamada (IDCamada, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (501, 1, 1, 8, 2, 7, 8)");
    d = cargar(2);
    EXPECT_EQ(QStringList({d.atetesMas, d.atetesMenos, d.muertos}), QStringList({"5", "1", "2"}));
    EXPECT_EQ(d.destetos, "10");
    EXPECT_EQ(d.pesoDestete, "6.5");
    EXPECT_EQ(d.fechaDestete, QLocale().toString(QDate(2024, 2, 9), QLocale::ShortFormat));
    EXPECT_EQ(d.edadDestete, "25");
    EXPECT_EQ(d.pesoAjustado, "57.00") << "((6.5 - 1.5) / 25 * 21 + 1.5) * 10";
    EXPECT_EQ(d.raza, "12% LW 88% DU");
}

TEST_F(CamadaPanelTest, VariasCamadasYLaElegida)
{
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, Nacidos) VALUES "
             "(502, 10, 2, '2024-01-20 00:00:00', 3), (503, 10, 2, '2024-01-25 00:00:00', 4), (400, 10, 1, '2023-02-01 00:00:00', 8)");
    auto d = cargar(2);
    EXPECT_TRUE(d.variasCamadas);
    EXPECT_EQ(d.fechas, (PanelParto::Lista{{f(2024, 1, 25), 503}, {f(2024, 1, 20), 502}, {f(2024, 1, 15), 501}}));
    EXPECT_EQ(d.idCamada, "503") << "the newest is shown";

    d = cargar(2, QDate(2024, 1, 15));
    EXPECT_FALSE(d.conLista) << "a chosen date keeps the list as it is";
    EXPECT_EQ(d.idCamada, "501");
    EXPECT_EQ(d.nacidos, "12");

    // A parity without litter: nothing shown, the date box and not the selector.
    d = cargar(0);
    EXPECT_FALSE(d.conCamada);
    EXPECT_TRUE(d.conLista);
    EXPECT_TRUE(d.fechas.empty());
    EXPECT_FALSE(d.variasCamadas);
    EXPECT_EQ(d.idCamada, "");
}

TEST_F(CamadaPanelTest, TextoDeRazaYPesoAjustado)
{
    struct Caso {
        const char* fila;
        QString texto;
    };
    const Caso casos[] = {
        {"1, 1, 8, 2, 7, 8, 0, 0, 0", "12% LW 88% DU"},
        {"1, 3, 8, 2, 5, 8, 0, 0, 0", "38% LW 62% DU"},
        {"0, 0, 0, 2, 1, 1, 0, 0, 0", " 100% DU"},
        {"1, 1, 2, 0, 0, 0, 3, 1, 2", "50% LW 50% PI"},
    };
    for (const Caso& c : casos) {
        ejecutar("DELETE FROM RazaCamada");
        ejecutar(QString("INSERT INTO RazaCamada (IDCamada, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3) "
                         "VALUES (501, %1)")
                     .arg(c.fila));
        EXPECT_EQ(CamadaPanel::TextoRaza(501), c.texto) << c.fila;
    }
    EXPECT_EQ(CamadaPanel::TextoRaza(999), "") << "no breed row";

    EXPECT_EQ(CamadaPanel::PesoAjustado21("6.5", "1.5", "25", "10"), "57.00");
    EXPECT_EQ(numeroDe([] { CamadaPanel::PesoAjustado21("6.5", "1.5", "0", "10"); }), 11) << "weaned the day it was born";
    EXPECT_EQ(numeroDe([] { CamadaPanel::PesoAjustado21("6.5", "1.5", "25", ""); }), 13) << "no weaned count";
}

} // namespace

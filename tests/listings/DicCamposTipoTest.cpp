// The column-type dictionary: the kind of every listed column name, exact spelling, and the lot
// names that make an unknown column a number.
#include "MotorPrueba.h"

#include <QMap>

TEST_F(MotorPrueba, DiccionarioDeTiposDeColumna)
{
    const auto& dic = gPersonalizado().DicCamposTipo();
    EXPECT_EQ(dic.size(), 576);
    QMap<int, int> porTipo;
    for (auto it = dic.begin(); it != dic.end(); ++it)
        ++porTipo[it.value()];
    EXPECT_EQ(porTipo, (QMap<int, int>{{1, 14}, {3, 23}, {4, 70}, {5, 24}, {7, 202}, {8, 118}, {10, 125}}));

    // Names the kind of which a total depends on, near-alike names among them.
    const std::vector<std::pair<const char*, short>> casos = {
        {"Fecha", 8},
        {"fecha", 10},
        {"Entrada Fecha", 8},
        {"Entrada fecha", 8},
        {"ENTRADA FECHA", 10},
        {"Animal", 10},
        {"Peso", 7},
        {" Peso", 10},
        {"Peso ", 10},
        {"[Peso]", 10},
        {"", 10},
        {"Control lechero", 7},
        {"Contol lechero", 8},
        {"Contol lechero, Fecha último", 8},
        {"Condicion corporal", 8},
        {"CondicionCorporal", 7},
        {"Madre receptora", 4},
        {"Madre (Receptora)", 10},
        {"Ganancia", 10},
        {"Ganancia Kg", 7},
        {"Categoria", 10},
        {"Categoría", 10},
        {"Dias abiertos", 7},
        {"Días abiertos", 7},
        {"DiasAbiertos", 7},
        {"Perímetro escrotal", 4},
        {"Perímetro escotral cms", 4},
        {"Perímetro escotral fecha", 8},
        {"Sexo", 1},
        {"sexocria", 1},
        {"GanPesoAcum", 3},
        {"año", 3},
        {"Valor", 5},
        {"ValorPromedio", 5},
        {"Kgs/Cerda/Año", 10},
        {"% Prot", 7},
        {"pe.Fecha", 8},
        {"Atras_Der", 10},
    };
    for (const auto& [nombre, tipo] : casos)
        EXPECT_EQ(gPersonalizado().TipoCampo(QString::fromUtf8(nombre)), tipo) << nombre;

    // Filling again changes nothing; every object holds its own equal table.
    gPersonalizado().LlenarDicTipoCampo();
    EXPECT_EQ(gPersonalizado().DicCamposTipo().size(), 576);
    CPersonalizado otro;
    EXPECT_EQ(otro.DicCamposTipo(), gPersonalizado().DicCamposTipo());
    EXPECT_NE(&otro.DicCamposTipo(), &gPersonalizado().DicCamposTipo());
}

TEST_F(MotorPrueba, UnNombreDeLoteEsNumeroSiElDiccionarioNoLoConoce)
{
    conexion()->ejecutar("INSERT INTO Lote (Nombre) VALUES ('Animal'), ('Engorde 3'), ('')");
    EXPECT_EQ(gPersonalizado().TipoCampo("Engorde 3"), 7);
    EXPECT_EQ(gPersonalizado().TipoCampo("ENGORDE 3"), 7);   // lots are found without regard to case
    EXPECT_EQ(gPersonalizado().TipoCampo("Animal"), 10);     // the dictionary decides first
    EXPECT_EQ(gPersonalizado().TipoCampo(""), 7);
    EXPECT_TRUE(gPersonalizado().EsNombreLote("Engorde 3"));
    EXPECT_FALSE(gPersonalizado().EsNombreLote("Engorde 4"));
    // A lot named after the listing is seen at once, and gone once renamed.
    conexion()->ejecutar("UPDATE Lote SET Nombre = 'Otro' WHERE Nombre = 'Engorde 3'");
    EXPECT_EQ(gPersonalizado().TipoCampo("Engorde 3"), 10);
}

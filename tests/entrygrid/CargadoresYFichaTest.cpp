// The value lists of the grid by record kind and date (females that suit the kind, sires and
// straws, list tables, a row just added), and the complete record of an animal born on the farm.
#include "FincaGrilla.h"

#include "entrygrid/FichaAnimalGrilla.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class Cargadores : public FincaGrilla {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        // Present, gone, farrowed before and after the reference day.
        const int luna = hembra("Luna");
        parto(luna, 1, m_dia.addDays(-30));
        const int ida = hembra("Ida");
        parto(ida, 1, m_dia.addDays(-60));
        ejecutar("UPDATE Animales SET Fechadesalida = ?, Presente = 0 WHERE IDAnimal = ?", {Fecha::crear(m_dia.addDays(-1)), ida});
        const int tardia = hembra("Tardía");
        parto(tardia, 1, m_dia.addDays(5));
        hembra("Nulípara");
        hembra("Bebé", m_dia.addDays(10));
        macho("Tito");
        macho("Joven", m_dia.addDays(1));
        const int viejo = macho("Viejo");
        ejecutar("UPDATE Animales SET Presente = 0 WHERE IDAnimal = ?", {viejo});
        pajilla("Pajilla Duroc");
    }
    QStringList hembras(const QString& clave)
    {
        abrir(clave);
        ventana().CargarComboIDhembra(1, 0, 1, "Nombre", m_dia);
        return lista(1);
    }

    const QDate m_dia = QDate(2025, 3, 10);
};

TEST_F(Cargadores, LasHembrasQueConvienenALaClaseYALaFecha)
{
    const struct {
        const char* clave;
        QStringList esperadas;
    } casos[] = {
        // Any kind without its own rule: every present female, whatever the date.
        {"Calores", {"Bebé", "Luna", "Nulípara", "Tardía"}},
        // Milk records and dry-offs: born by the date, with a farrowing on record, gone or not.
        {"Leche", {"Ida", "Luna", "Tardía"}},
        {"Secado", {"Ida", "Luna", "Tardía"}},
        // First milkings: present, farrowed by the date.
        {"Ordeno", {"Luna"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(hembras(c.clave), c.esperadas) << c.clave;
    // Every female, present or not.
    abrir("Transferencia");
    ventana().CargarComboIDhembraConNoPresentes(3, 0, 1, "Nombre", m_dia);
    EXPECT_EQ(lista(3), QStringList({"Bebé", "Ida", "Luna", "Nulípara", "Tardía"}));
}

TEST_F(Cargadores, LosMachosYPajillasDisponiblesALaFecha)
{
    // The heats tab offers the unserved heat first, then the breeding males born by the date
    // and every straw.
    abrir("Calores");
    ventana().CargarComboIDtoro(2, 0, 1, "Nombre", m_dia);
    const auto& items = grilla().Columns(2).ValueItems();
    EXPECT_EQ(items.Item(0).DisplayValue, "(Calor no servido)");
    EXPECT_EQ(items.Item(0).Value.toLong(), 0);
    EXPECT_EQ(lista(2), QStringList({"(Calor no servido)", "Pajilla Duroc", "Tito"}));
    abrir("Transferencia");
    ventana().CargarComboIDtoro(2, 0, 1, "Nombre", m_dia);
    EXPECT_EQ(lista(2), QStringList({"Pajilla Duroc", "Tito"}));
    ventana().CargarComboIDtoro(2, 0, 1, "Nombre", m_dia.addDays(1));
    EXPECT_EQ(lista(2), QStringList({"Joven", "Pajilla Duroc", "Tito"}));
}

TEST_F(Cargadores, ListasDeTablasYLaFilaRecienAgregada)
{
    ejecutar("UPDATE Animales SET FechaDestete = '2025-01-01 00:00:00' WHERE Nombre = 'Luna'");
    abrir("Destetes");
    ventana().CargarComboGeneral("Animales", 1, 0, 1, "Nombre", m_dia);
    EXPECT_FALSE(lista(1).contains("Luna")) << "the weanings offer the animals not weaned yet";
    EXPECT_FALSE(lista(1).contains("Pajilla Duroc"));
    abrir("CondicionCorporal");
    ventana().CargarComboGeneral("Animales", 1, 0, 1, "Nombre", m_dia);
    EXPECT_TRUE(lista(1).contains("Luna"));
    // A row added to a list joins the column's list at once, its id handed back.
    ejecutar("INSERT INTO ListaEmpleados (Nombre) VALUES ('Ana')");
    abrir("Calores");
    const int antes = grilla().Columns(4).ValueItems().Count();
    ejecutar("INSERT INTO ListaEmpleados (Nombre) VALUES ('Beto')");
    const int id = ventana().AdicionaDatosCombo("ListaEmpleados", 4, 0, 1);
    EXPECT_EQ(id, valor("SELECT IDEmpleado FROM ListaEmpleados WHERE Nombre = 'Beto'").toLong());
    EXPECT_EQ(grilla().Columns(4).ValueItems().Count(), antes + 1);
    EXPECT_EQ(grilla().Columns(4).ValueItems().textoDe(Variant(id)), "Beto");
}

using Ficha = FincaGrilla;

TEST_F(Ficha, UnaCriaNacidaEnLaFincaConSuMadreSuPadreYSusDatosDeNacimiento)
{
    // The country as the farm record keeps it, with its code after the name.
    for (const auto& [control, texto] : {std::pair{"cboPais", "Colombia (CO)"}, std::pair{"txtNomFinca", "La Esperanza"}}) {
        ejecutar("DELETE FROM DatosFinca WHERE Control = ?", {control});
        ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES (?, ?)", {control, texto});
    }
    const int madre = hembra("Luna");
    ejecutar("UPDATE Animales SET NumAsoc = 'A-7', Familia = 'Lunas' WHERE IDAnimal = ?", {madre});
    const int padre = macho("Tito");
    const int receptora = hembra("Receptora");
    const int genetica = hembra("Genética");
    ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD')");
    ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, 1, 1, 1), (?, 1, 1, 1)", {madre, padre});
    const QDate nacio(2025, 5, 1);
    servicio(madre, nacio.addDays(-114), padre);

    QString nombre = "L-1";
    int32_t sire = 0;
    const int32_t id = FichaAnimalGrilla::CrearFichaAnimal(nombre, -1, nacio, madre, sire, 1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(nombre, QString::number(id));
    EXPECT_EQ(sire, padre) << "the sire of the dam's last service";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND Nombre = 'L-1' AND NumeroMicrochip = 'L-1' "
                     "AND IDMadre = ? AND NumAsocMadre = 'A-7' AND Familia = 'Lunas' AND IDPadre = ? AND Presente <> 0 "
                     "AND FincaNacimiento = 'La Esperanza' AND IDPaisNacimiento = (SELECT IDPais FROM Paises WHERE Nombre = 'Colombia')",
                     {id, madre, padre}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = ? AND IDPotrero = 1 AND FechaSalida IS NULL", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ? AND IDMotivoEntrada = 1 AND Origen = 'Nacimiento'", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal = ? AND IDRaza1 = 1", {id}), 1);

    // A male from a recipient with a pending embryo transfer: the transfer's parents.
    ejecutar("INSERT INTO TransferenciaEmbriones (IDAnimal, IDPadre, IDMadreGenetica, EdadEmbrion) VALUES (?, ?, ?, 7)",
             {receptora, padre, genetica});
    QString otro = "T-1";
    int32_t sinPadre = 0;
    const int32_t transferido = FichaAnimalGrilla::CrearFichaAnimal(otro, 0, nacio, receptora, sinPadre, 1);
    ASSERT_GT(transferido, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND IDMadre = ? AND IDPadre = ? AND MadreReceptora = ? "
                     "AND TransferenciaEmbrion <> 0",
                     {transferido, genetica, padre, receptora}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TransferenciaEmbriones"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?", {transferido}), 0) << "a male has no parity-0 row";
    // Its breed cannot be told (the recipient's own is unknown): the user is told so.
    EXPECT_TRUE(preguntas().last().startsWith("No se puede definir la raza de la cría"));
}

} // namespace

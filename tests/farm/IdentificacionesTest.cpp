// The identifications tab: a typed type name becomes a column of the identifications, quotes and
// brackets included; names that cannot be columns are refused; a rename keeps the values; the
// predefined names stay; the choice of types applied to the herd; breed prefixes and breeds.
#include "PruebaParametros.h"

#include "farm/ColumnasIdentificacion.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

using dialogs::Guion;

namespace {

class IdentificacionesTest : public PruebaParametros {
protected:
    void SetUp() override
    {
        PruebaParametros::SetUp();
        abrir();
        elegir("Identificaciones");
    }
    grid::DataGrid* tipos() { return grilla("grdTipoIdentificacion"); }
    // Types a name into a row of the types grid (the new-row line when `fila` is -1) and
    // leaves the row.
    bool escribirTipo(int fila, const QString& nombre)
    {
        tipos()->setRow(fila < 0 ? tipos()->RecordCount() : fila);
        tipos()->editarCelda(1);
        if (!tipos()->terminarCelda(Variant(nombre))) {
            tipos()->cancelarEdicion();
            tipos()->cancelarEdicion();
            return false;
        }
        return tipos()->confirmarFila();
    }
    QStringList entradas(const QString& nombre)
    {
        QStringList r;
        for (int i = 0; i < combo(nombre)->count(); ++i)
            r << combo(nombre)->itemText(i);
        return r;
    }
    void animal(int id, const QString& nombre, const QString& orejera)
    {
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (?, ?)", {id, nombre});
        ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (?, ?, ?)",
                 {id, nombre, orejera.isEmpty() ? Variant::null() : Variant(orejera)});
    }
};

TEST_F(IdentificacionesTest, UnNombreConComillasYCorchetesEsUnaColumnaNueva)
{
    const QString nombre = "Tatuaje \"lote\" [2] 'x'; DROP TABLE Animales";
    ASSERT_TRUE(escribirTipo(-1, nombre));
    EXPECT_TRUE(ColumnasIdentificacion::columnas().contains(nombre));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), 0);
    EXPECT_TRUE(entradas("cboTipoIdentificacion").contains(nombre));
    EXPECT_TRUE(entradas("cboIdentificacionAlterna").contains(nombre));
    // The stored choice is still selected.
    EXPECT_EQ(combo("cboTipoIdentificacion")->currentText(), "Nombre");
    // The column takes values like any other.
    ejecutar("INSERT INTO Identificacion (IDAnimal, " + db::citarIdentificador(nombre) + ") VALUES (1, 'T-9')");
    EXPECT_EQ(valor("SELECT " + db::citarIdentificador(nombre) + " FROM Identificacion WHERE IDAnimal = 1").toString(), "T-9");
}

TEST_F(IdentificacionesTest, NombresQueNoPuedenSerColumnasSeRehusan)
{
    // (A name longer than the type's field is refused by the grid itself.)
    const QStringList malos = {"   ", "Con\ttab", "idanimal", "Modificado", "orejera", "CertificadoADN"};
    for (const QString& n : malos) {
        Guion::limpiar();
        EXPECT_FALSE(escribirTipo(-1, n)) << n.toStdString();
        ASSERT_EQ(Guion::preguntas().size(), 1u) << n.toStdString();
        EXPECT_TRUE(Guion::preguntas()[0].texto.contains("no puede ser una identificación"))
            << n.toStdString() << ": " << Guion::preguntas()[0].texto.toStdString();
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM TipoIdentificacion"), 4);
    EXPECT_EQ(ColumnasIdentificacion::motivoNoValido(QString(64, 'x')), QString());
    EXPECT_FALSE(ColumnasIdentificacion::motivoNoValido(QString(65, 'x')).isEmpty());
}

TEST_F(IdentificacionesTest, RenombrarUnTipoRenombraSuColumnaConSusValoresYLosPredefinidosQuedan)
{
    ASSERT_TRUE(escribirTipo(-1, "Chapeta"));
    animal(1, "Luna", "A1");
    ejecutar("UPDATE Identificacion SET Chapeta = 'CH-1' WHERE IDAnimal = 1");
    ASSERT_TRUE(escribirTipo(4, "Chapeta \"vieja\""));
    const QStringList cols = ColumnasIdentificacion::columnas();
    EXPECT_FALSE(cols.contains("Chapeta"));
    EXPECT_TRUE(cols.contains("Chapeta \"vieja\""));
    EXPECT_EQ(valor("SELECT \"Chapeta \"\"vieja\"\"\" FROM Identificacion WHERE IDAnimal = 1").toString(), "CH-1");
    EXPECT_EQ(valor("SELECT Orejera FROM Identificacion WHERE IDAnimal = 1").toString(), "A1");
    EXPECT_TRUE(entradas("cboTipoIdentificacion").contains("Chapeta \"vieja\""));
    // The indexes of the table are there again.
    EXPECT_EQ(cuenta("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Identificacion_Orejera'"), 1);
    // A change of letter case alone is a rename too.
    ASSERT_TRUE(escribirTipo(4, "CHAPETA \"vieja\""));
    EXPECT_TRUE(ColumnasIdentificacion::columnas().contains("CHAPETA \"vieja\""));

    Guion::limpiar();
    EXPECT_FALSE(escribirTipo(1, "Arete"));
    EXPECT_EQ(preguntas(), QStringList{"Las identificaciones predefinidas no pueden modificarse."});
    EXPECT_EQ(valor("SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = 2").toString(),
              "Orejera");
    EXPECT_TRUE(ColumnasIdentificacion::columnas().contains("Orejera"));
}

TEST_F(IdentificacionesTest, AplicarLosTiposAlHato)
{
    animal(1, "Luna", "A1");
    animal(2, "Sol", QString());
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (3, 'Sin fila')");
    // The alternate list empty: refused, nothing stored.
    f->cmdAplicarIdentificaciones_Click();
    EXPECT_EQ(preguntas(), QStringList{"Debe seleccionar la identificación alterna"})
        << combo("cboIdentificacionAlterna")->currentIndex() << " " << combo("cboTipoIdentificacion")->currentIndex();
    EXPECT_EQ(parametro("IdentificacionAlterna"), "");
    EXPECT_TRUE(hayParametro("IdentificacionAlterna"));

    Guion::limpiar();
    combo("cboTipoIdentificacion")->setCurrentIndex(1);   // Orejera
    combo("cboIdentificacionAlterna")->setCurrentIndex(0);  // Nombre
    control<QPushButton>("cmdAplicarIdentificaciones")->click();
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(parametro("TipoIdentificacion"), "2");
    EXPECT_EQ(parametro("IdentificacionAlterna"), "1");
    const auto filas = conexion()->consultar("SELECT IDAnimal, Nombre, NombreAlterno FROM Animales ORDER BY IDAnimal").filas;
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][1].toString(), "A1");
    EXPECT_EQ(filas[0][2].toString(), "Luna");
    // An empty value of the new type: "$$_" and the row's name.
    EXPECT_EQ(filas[1][1].toString(), "$$_Sol");
    // An animal without a row got one; its name column was the animal's name before.
    EXPECT_EQ(filas[2][1].toString(), "$$_Sin fila");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Identificacion"), 3);

    // Back to "Nombre": the outgoing type's column keeps the names the animals bore.
    combo("cboTipoIdentificacion")->setCurrentIndex(0);
    f->cmdAplicarIdentificaciones_Click();
    EXPECT_EQ(valor("SELECT Orejera FROM Identificacion WHERE IDAnimal = 1").toString(), "A1");
    EXPECT_EQ(valor("SELECT Nombre FROM Animales WHERE IDAnimal = 1").toString(), "Luna");
}

TEST_F(IdentificacionesTest, PrefijosYRazas)
{
    ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (7, 'Landrace', 'LD'), (9, 'Duroc', 'DU')");
    // The breed list is read when the tab loads: a breed added later shows after "Regresar".
    f->cmdRegresarId_Click();
    grid::DataGrid* g = grilla("grdPrefijRazas");
    EXPECT_EQ(g->Columns(0).ValueItems().Count(), 2);
    g->setRow(g->RecordCount());
    g->editarCelda(0);
    g->terminarCelda(Variant(QString("Duroc")));
    g->editarCelda(2);
    g->terminarCelda(Variant(QString("DU")));
    ASSERT_TRUE(g->confirmarFila());
    EXPECT_EQ(valor("SELECT IDRaza FROM Prefijo WHERE Prefijo = 'DU'").toLong(), 9);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Razas"), 2);

    // The breed panel, and back to the identifications panel.
    f->cmdEditarRazas_Click();
    EXPECT_EQ(f->panelVisible()->objectName(), "picrazas");
    grid::DataGrid* razas = grilla("grdRazas");
    EXPECT_EQ(razas->RecordCount(), 2);
    EXPECT_FALSE(razas->Columns(0).Visible());
    EXPECT_EQ(razas->Columns(2).Caption(), "Nombre corto");
    razas->setRow(razas->RecordCount());
    razas->editarCelda(1);
    razas->terminarCelda(Variant(QString("Pietrain")));
    ASSERT_TRUE(razas->confirmarFila());
    f->cmdRegresarId_Click();
    EXPECT_EQ(f->indicePanel(f->panelVisible()), 9);
    EXPECT_EQ(grilla("grdPrefijRazas")->Columns(0).ValueItems().Count(), 3);
}

} // namespace

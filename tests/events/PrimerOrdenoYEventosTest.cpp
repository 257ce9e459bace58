// The first-milking window (the female's farrowings without a first control get the day, and the
// first milk recording is written, both or neither) and the farm events grid (a row needs a date
// and a name, every row written is stamped, a deleted row leaves its deletion record, the window
// keeps its least size); both windows' layouts.
#include "Capturas.h"
#include "RevisionDiseno.h"
#include "FincaEventos.h"

#include "data/VentanaModal.h"
#include "events/frmEventos.h"
#include "events/frmPrimerOrdeno.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

class PrimerOrdenoTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_hembra = hembra("Luna");
        parto(m_hembra, 1, dia(2025, 1, 10));
        parto(m_hembra, 2, dia(2025, 6, 10));
        ejecutar("UPDATE Partos SET FechaPrimerControl = '2025-01-20 00:00:00' WHERE IDParto = 1");
        parto(m_hembra, 3, dia(2025, 11, 10));
    }
    // Shows the window for the female with the litres typed, then presses the buttons.
    int mostrar(frmPrimerOrdeno& f, const QString& acciones)
    {
        f.IDAnimal = m_hembra;
        f.strMicrochip = "982000123";
        f.strFecha = "25/11/2025";
        Guion::encolar("Ventana", acciones);
        return VentanaModal::mostrar(f);
    }
    int m_hembra = 0;
};

TEST_F(PrimerOrdenoTest, GrabaElPrimerOrdeno)
{
    frmPrimerOrdeno f;
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo != "Ventana")
            return;
        EXPECT_EQ(f.cboAnimal->currentText(), "Luna");
        EXPECT_FALSE(f.cboAnimal->isEnabled());
        EXPECT_EQ(f.txtMicrochip->text(), "982000123");
        EXPECT_TRUE(disenoCorrecto(&f));
    });
    EXPECT_EQ(mostrar(f, "txtLitros=-2\nbtnGrabar"), QDialog::Accepted);
    Guion::alPreguntar({});
    EXPECT_TRUE(f.bolExito);
    EXPECT_EQ(Guion::preguntas().back().texto, QString::fromUtf8("Primer ordeño grabado exitósamente"));
    // Both farrowings without a first control get the day; the one with it and the parity-0
    // placeholder keep theirs.
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE FechaPrimerControl = '2025-11-25 00:00:00'"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE FechaPrimerControl = '2025-01-20 00:00:00'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDParto = 0 AND FechaPrimerControl IS NULL"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM ControlLechero WHERE IDAnimal = ? AND Fecha = '2025-11-25 00:00:00' "
                     "AND Litros = -2 AND EsPrimero <> 0 AND GuidControlLechero LIKE '{%'",
                     {m_hembra}),
              1)
        << "negative litres pass, as the check asks only for a number";
}

TEST_F(PrimerOrdenoTest, DatosInvalidosOCancelar)
{
    for (const QString litros : {"", "doce"}) {
        frmPrimerOrdeno f;
        EXPECT_EQ(mostrar(f, "txtLitros=" + litros + "\nbtnGrabar\nbtnCancelar"), QDialog::Rejected);
        EXPECT_EQ(Guion::preguntas().back().texto, "Error en los datos");
        EXPECT_FALSE(f.bolExito);
    }
    // A female that left the farm is not in the list: nothing selected, never saved.
    ejecutar("UPDATE Animales SET Fechadesalida = '2025-11-01 00:00:00' WHERE IDAnimal = ?", {m_hembra});
    frmPrimerOrdeno f;
    EXPECT_EQ(mostrar(f, "txtLitros=12\nbtnGrabar\nbtnCancelar"), QDialog::Rejected);
    EXPECT_EQ(Guion::preguntas().back().texto, "Error en los datos");
    EXPECT_EQ(contar("SELECT count(*) FROM ControlLechero"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE FechaPrimerControl IS NOT NULL"), 1);
}

TEST_F(PrimerOrdenoTest, UnFalloNoDejaLosPartosCambiados)
{
    // The milk recording is refused: the farrowings keep no first control either.
    ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON ControlLechero BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmPrimerOrdeno f;
    f.IDAnimal = m_hembra;
    f.strFecha = "25/11/2025";
    Guion::encolar("Ventana", "txtLitros=12\nbtnGrabar\nbtnCancelar");
    Guion::responder(dialogs::vbAbort);
    EXPECT_EQ(VentanaModal::mostrar(f), QDialog::Rejected);
    EXPECT_FALSE(f.bolExito);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE FechaPrimerControl IS NOT NULL"), 1);
}

class EventosFincaTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        ejecutar("INSERT INTO Evento (IDEvento, Fecha, Nombre, Comentarios, Modificado) VALUES "
                 "(1, '2025-03-01 00:00:00', 'Vacunación', 'Toda la granja', '2025-03-01 10:00:00')");
        f.Form_Load();
    }
    // Types a new row on the add-new line, cell by cell, and leaves it.
    bool nuevaFila(const Variant& fecha, const Variant& nombre)
    {
        grid::DataGrid& g = *f.grdEventos;
        g.setRow(g.RecordCount());
        if (!fecha.sinValor()) {
            g.editarCelda(1);
            g.terminarCelda(fecha);
        }
        if (!nombre.sinValor()) {
            g.editarCelda(2);
            g.terminarCelda(nombre);
        }
        g.editarCelda(3);
        g.terminarCelda(Variant("Comentario"));
        return g.confirmarFila();
    }
    frmEventos f;
};

TEST_F(EventosFincaTest, FilaConFechaYNombre)
{
    grid::DataGrid& g = *f.grdEventos;
    EXPECT_FALSE(g.Columns(0).Visible());
    EXPECT_FALSE(g.Columns(4).Visible());
    EXPECT_EQ(g.Columns(3).Width(), 5000);
    EXPECT_EQ(g.Columns(1).NumberFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(g.Columns(2).DataWidth(), 20);

    EXPECT_FALSE(nuevaFila(Variant(), Variant("Feria")));
    EXPECT_EQ(Guion::preguntas().back().texto, "Debe registrar la fecha");
    EXPECT_EQ(Guion::preguntas().back().estilo & dialogs::vbCritical, dialogs::vbCritical);
    g.cancelarEdicion();
    g.cancelarEdicion();
    EXPECT_FALSE(nuevaFila(Variant(Fecha::crear(2025, 5, 1)), Variant()));
    EXPECT_EQ(Guion::preguntas().back().texto, "Debe registrar el nombre del evento");
    g.cancelarEdicion();
    g.cancelarEdicion();
    EXPECT_EQ(contar("SELECT count(*) FROM Evento"), 1);

    const QString antes = Fecha::aTexto(Fecha::ahora().addSecs(-1));
    ASSERT_TRUE(nuevaFila(Variant(Fecha::crear(2025, 5, 1)), Variant("Feria")));
    EXPECT_EQ(contar("SELECT count(*) FROM Evento WHERE Nombre = 'Feria' AND IDEvento > 1 AND Modificado >= ? "
                     "AND GuidEvento LIKE '{%}'",
                     {antes}),
              1);

    // Changing only the comments stamps the row.
    g.setRow(0);
    g.editarCelda(3);
    g.terminarCelda(Variant("Solo cerdas"));
    ASSERT_TRUE(g.confirmarFila());
    EXPECT_EQ(contar("SELECT count(*) FROM Evento WHERE IDEvento = 1 AND Comentarios = 'Solo cerdas' AND Modificado >= ?",
                     {antes}),
              1);

    // A deletion leaves the row's deletion record for the synchronisation.
    const QString guid = conexion()->valorEscalar("SELECT GuidEvento FROM Evento WHERE IDEvento = 1").toString();
    g.setRow(0);
    ASSERT_TRUE(g.eliminarFila());
    EXPECT_EQ(contar("SELECT count(*) FROM Evento WHERE IDEvento = 1"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Evento' AND GuidRegistro = ?", {guid}), 1);
}

TEST_F(EventosFincaTest, TamanoMinimoYDisposicion)
{
    f.show();
    EXPECT_EQ(f.windowTitle(), "Eventos");
    f.resize(twips::aPixeles(6000), twips::aPixeles(5000));
    EXPECT_EQ(f.width(), twips::aPixeles(9200)) << "narrower than 9200 twips snaps back";
    f.resize(twips::aPixeles(9500), twips::aPixeles(1500));
    EXPECT_EQ(f.height(), twips::aPixeles(2000)) << "lower than 2000 twips snaps back";
    f.resize(twips::aPixeles(9500), twips::aPixeles(4500));
    EXPECT_EQ(f.grdEventos->width(), twips::aPixeles(9500 - 240));
    EXPECT_EQ(f.cmdCerrar->x(), twips::aPixeles(9500 - 1095));
    MostrarYCapturar(f, "frmEventos");
    EXPECT_TRUE(disenoCorrecto(&f));
    f.cmdCerrar->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(PrimerOrdenoTest, Disposicion)
{
    frmPrimerOrdeno f;
    f.IDAnimal = m_hembra;
    MostrarYCapturar(f, "frmPrimerOrdeno");
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Primer Ordeño"));
    EXPECT_TRUE(disenoCorrecto(&f));
    f.close();
}

} // namespace

// The multi-female service window driven headless: a service for every female selected (males
// and females already served that day passed over, a pregnancy still expected ended by an empty
// check), nothing written twice on a second run, the grid of the day's services laid out, a sire
// required, and the window's layout.
#include "Capturas.h"
#include "RevisionDiseno.h"
#include "FincaEventos.h"
#include "SeleccionYGrilla.h"

#include "data/VentanaModal.h"
#include "events/GrillaDatos.h"
#include "events/frmServicios.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class ServiciosMultiplesTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_toro = macho("Tito");
        macho("Zeus");
        macho("Capón", dia(2023, 1, 1), false);  // not a breeder: no sire
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla) VALUES (900, 'Pajilla Duroc', 0, -1)");
        ejecutar("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Pedro')");
        // The installations list: three selected items, one not selected.
        m_a = hembra("Ana");
        m_b = hembra("Bea");
        m_c = hembra("Cora");
        m_m = macho("Max", dia(2023, 1, 1), false);
        for (int id : {m_a, m_m, m_b, m_c})
            m_sel.agregar(id, QString::number(id), id != m_c);
    }
    // Shows the window through the modal layer with the sire and day chosen, then presses the
    // buttons; `respuesta` answers a question the window will ask, when one is expected.
    int aceptar(const QString& toro, const QDate& fecha, const QString& boton = "cmdAceptar", int respuesta = 0)
    {
        frmServicios f;
        f.setListaAnimales(&m_sel.lista);
        Guion::alPreguntar([&](const dialogs::Pregunta& p) {
            if (p.tipo != "Ventana")
                return;
            EXPECT_TRUE(disenoCorrecto(&f));
            m_toros = QStringList();
            for (int i = 0; i < f.cboToro->count(); ++i)
                m_toros << f.cboToro->itemText(i);
            f.cboToro->setCurrentIndex(f.cboToro->findText(toro));
            f.dpFecha->setDate(fecha);
        });
        Guion::encolar("Ventana", boton);
        if (respuesta)
            Guion::responder(respuesta);
        const int r = VentanaModal::mostrar(f);
        Guion::alPreguntar({});
        return r;
    }

    SeleccionYGrilla m_sel;
    grid::DataGrid& m_grilla = m_sel.grilla;
    QStringList& m_comandos = m_sel.comandos;
    QStringList m_toros;
    int m_toro = 0, m_a = 0, m_b = 0, m_c = 0, m_m = 0;
};

TEST_F(ServiciosMultiplesTest, UnServicioPorHembraSeleccionada)
{
    const QDate dia = FincaEventos::dia(2025, 5, 10);
    calor(m_b, dia);  // Bea is in heat that day: passed over
    // Cora was found pregnant on 1 April, expected to farrow after the day: her pregnancy ends.
    servicio(m_c, FincaEventos::dia(2025, 2, 1), m_toro);
    palpacion(m_c, FincaEventos::dia(2025, 4, 1), 59);

    EXPECT_EQ(aceptar("Tito", dia), QDialog::Accepted);
    EXPECT_EQ(m_toros, QStringList({QString::fromUtf8("Pajilla Duroc"), "Tito", "Zeus"}))
        << "breeding males and semen sires, by name";
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE Fecha = ? AND EsServicio <> 0 AND IDToro = ?",
                     {Fecha::crear(dia), m_toro}),
              1);
    EXPECT_EQ(contar("SELECT IDAnimal FROM CaloresServicios WHERE Fecha = ? AND EsServicio <> 0", {Fecha::crear(dia)}), m_a);
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE IDAnimal = ?", {m_c}), 1) << "Cora was not selected";
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE IDAnimal = ?", {m_m}), 0) << "a male";
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE GuidCalorServicio LIKE '{%}' AND Creado IS NOT NULL"),
              3);

    // The grid shows the day's heat and the new service of the selected animals.
    EXPECT_EQ(m_comandos, QStringList({"mnuDaReprodCalSer_Click"}));
    ASSERT_TRUE(m_grilla.DataSource());
    EXPECT_EQ(m_grilla.RecordCount(), 2);
    EXPECT_EQ(m_grilla.Columns(1).Caption(), "ID Hembra");
    EXPECT_EQ(m_grilla.Columns(2).Caption(), "ID Semental");
    EXPECT_EQ(m_grilla.Columns(3).Width(), 2000);
    EXPECT_EQ(m_grilla.Columns(4).Caption(), "Encargado");
    EXPECT_FALSE(m_grilla.Columns(5).Visible());
    EXPECT_EQ(m_grilla.Columns(0).NumberFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(m_grilla.Columns(2).textoDe(Variant(m_toro)), "Tito");
    EXPECT_EQ(m_grilla.Columns(2).textoDe(Variant(0)), "(Calor no servido)");
    EXPECT_EQ(m_grilla.Columns(1).textoDe(Variant(m_a)), "Ana");
    EXPECT_EQ(m_grilla.Columns(4).textoDe(Variant(1)), "Pedro");

    // Run again: nothing is written twice.
    m_sel.seleccionar(3, true);
    EXPECT_EQ(aceptar("Zeus", dia), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE Fecha = ?", {Fecha::crear(dia)}), 3) << "only Cora's";
    EXPECT_EQ(contar("SELECT count(*) FROM Palpaciones WHERE IDAnimal = ? AND Fecha = ? AND DiasGestacion = 0",
                     {m_c, Fecha::crear(dia)}),
              1)
        << "her check of 1 April expected the farrowing after the day";
    EXPECT_EQ(m_grilla.RecordCount(), 3);
}

TEST_F(ServiciosMultiplesTest, PartoEsperadoElMismoDiaOAntes)
{
    // A check expecting the farrowing on the day itself, or a positive check on the day: no
    // empty check is written.
    servicio(m_a, FincaEventos::dia(2025, 1, 10), m_toro);
    palpacion(m_a, FincaEventos::dia(2025, 2, 9), 30);  // expects 5 May
    servicio(m_b, FincaEventos::dia(2025, 2, 1), m_toro);
    palpacion(m_b, FincaEventos::dia(2025, 5, 5), 40);  // on the day itself
    m_sel.seleccionar(3, false);
    EXPECT_EQ(aceptar("Tito", FincaEventos::dia(2025, 5, 5)), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM Palpaciones WHERE DiasGestacion = 0"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios WHERE Fecha = '2025-05-05 00:00:00'"), 2);
}

TEST_F(ServiciosMultiplesTest, UnFalloNoDejaNadaAMedias)
{
    // The farm file refuses Bea's service: Ana's, written before it, is undone with it.
    ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON CaloresServicios WHEN NEW.IDAnimal = " + QString::number(m_b) +
             " BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
    EXPECT_EQ(aceptar("Tito", FincaEventos::dia(2025, 5, 10), "cmdAceptar\ncmdCancelar", dialogs::vbAbort),
              QDialog::Rejected)
        << "the window stayed open after the failure";
    EXPECT_EQ(Guion::preguntas()[1].titulo, QString::fromUtf8("Inconsistencias en la Información Ingresada"));
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 0);
    EXPECT_TRUE(m_comandos.isEmpty());
    // Accepted again once the cause is gone: every female gets her service.
    ejecutar("DROP TRIGGER rechazo");
    EXPECT_EQ(aceptar("Tito", FincaEventos::dia(2025, 5, 10)), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 2);
}

TEST_F(ServiciosMultiplesTest, SinToroNiAnimales)
{
    ejecutar("UPDATE Animales SET Rep = 0, EsPajilla = 0 WHERE Sexo = 0");
    EXPECT_EQ(aceptar("", FincaEventos::dia(2025, 5, 10), "cmdAceptar\ncmdCancelar"), QDialog::Rejected);
    EXPECT_EQ(Guion::preguntas().back().texto, "Debe seleccionar un toro.");
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 0);
    EXPECT_TRUE(m_comandos.isEmpty());

    // No animal selected: nothing written, the grid bound to an empty result without its
    // female and sire lists.
    ejecutar("UPDATE Animales SET Rep = -1 WHERE IDAnimal = ?", {m_toro});
    for (int i = 0; i < m_sel.lista.Count(); ++i)
        m_sel.seleccionar(i, false);
    EXPECT_EQ(aceptar("Tito", FincaEventos::dia(2025, 5, 10)), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 0);
    EXPECT_EQ(m_grilla.RecordCount(), 0);
    EXPECT_EQ(m_grilla.Columns(2).ValueItems().Count(), 0);
}

TEST_F(ServiciosMultiplesTest, Disposicion)
{
    frmServicios f;
    MostrarYCapturar(f, "frmServicios");
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Servicios Múltiple"));
    EXPECT_TRUE(disenoCorrecto(&f));
    f.close();
}

} // namespace

// The parameters dialog of the breed reports: its lists and defaults, the limit of three
// secondary breeds, the validation lines, the program-wide state a valid acceptance writes,
// and cancel (or the close box) leaving that state alone.
#include "FincaPrueba.h"

#include "animals/frmGenetica.h"
#include "animals/frmSelectRaza.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/DataGrid.h"
#include "reports/PeriodoInforme.h"
#include "reports/SeleccionRazaInforme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

class frmGeneticaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        for (const char* n : {"Landrace", "Large White", "Duroc", "Pietrain", "Hampshire"}) {
            conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {n, QString(n).left(2)});
            m_id[n] = static_cast<int>(conexion()->ultimoIdInsertado());
        }
        gListaToros = "previo";
        gCondicionRaza = "previo";
        gNumeroPeriodos = 99;
    }
    template <class T>
    T* control(const QString& nombre) { return f.findChild<T*>(nombre); }
    controls::ListBox* lista() { return control<controls::ListBox>("lstRazaSec"); }
    void secundaria(const QString& raza)
    {
        const auto items = lista()->findItems(raza, Qt::MatchExactly);
        lista()->setCurrentItem(items.front(), QItemSelectionModel::Select);
    }
    void principal(const QString& raza)
    {
        auto* c = control<QComboBox>("cboRazaPrincipal");
        c->setCurrentIndex(c->findText(raza));
    }
    QStringList mensajes()
    {
        QStringList m;
        for (const auto& p : Guion::preguntas())
            m << p.titulo + ": " + p.texto;
        return m;
    }

    frmGenetica f;
    std::map<QString, int> m_id;
};

TEST_F(frmGeneticaTest, CargaYAceptarEscribeElEstadoDelInforme)
{
    EXPECT_FALSE(f.bResponse);
    f.show();
    EXPECT_EQ(control<QComboBox>("cboRazaPrincipal")->count(), 5);
    EXPECT_EQ(lista()->count(), 5);
    EXPECT_EQ(control<controls::DatePicker>("DPProyeccion")->Value().toDate(), Fecha::hoy());
    EXPECT_EQ(control<controls::DatePicker>("DPInicial")->Value().toDate(), Fecha::hoy().addDays(-365));
    EXPECT_EQ(control<QLineEdit>("txtNumCol")->text(), "10");

    principal("Duroc");
    secundaria("Pietrain");
    secundaria("Landrace");
    secundaria("Duroc");
    secundaria("Hampshire");
    EXPECT_EQ(mensajes(), QStringList{"Aviso Hatoris: No puede seleccionar más de tres razas en ésta lista."});
    EXPECT_EQ(lista()->SelCount(), 3);
    EXPECT_FALSE(lista()->Selected(4)) << "the entry just clicked is taken back";
    control<QLineEdit>("txtNumCol")->setText("6.5");
    control<QCheckBox>("chkFiltro")->setCheckState(Qt::PartiallyChecked);
    control<QPushButton>("cmdAceptar")->click();

    EXPECT_TRUE(f.bResponse);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gPeriodicidad, 1);
    EXPECT_EQ(gNumeroPeriodos, 6) << "halves to even";
    EXPECT_EQ(gIDRazaSeleccionada, m_id["Duroc"]);
    const auto condicion = [](int id) {
        return QString("(RazaAnimales.IDRaza1 = %1 OR RazaAnimales.IDRaza2 = %1 OR RazaAnimales.IDRaza3 = %1 OR "
                       "RazaAnimales.IDRaza4 = %1)")
            .arg(id);
    };
    EXPECT_EQ(gCondicionRaza, condicion(m_id["Duroc"]));
    // In list order, the main breed among them.
    EXPECT_EQ(gListaToros, QString(", %1, %2, %3").arg(m_id["Landrace"]).arg(m_id["Duroc"]).arg(m_id["Pietrain"]));
    EXPECT_EQ(gCondicionRazaAdicional, " AND " + condicion(m_id["Landrace"]) + " AND " + condicion(m_id["Duroc"]) + " AND " +
                                           condicion(m_id["Pietrain"]));
    EXPECT_EQ(gFechaFinalPeriodo, Fecha::hoy());
    EXPECT_EQ(gFechaInicialPeriodo, Fecha::hoy().addDays(-365));
    EXPECT_EQ(gUnidadPeriodo, "m");
    EXPECT_TRUE(gAplicarFiltro);

    // The breeds that run the condition over a composition select what they should.
    conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, IDRaza2) VALUES (1, ?, ?)", {m_id["Pietrain"], m_id["Duroc"]});
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RazaAnimales WHERE " + gCondicionRaza).toLong(), 1);

    // A new showing starts from the defaults; no secondary breed gives empty texts.
    f.show();
    EXPECT_EQ(lista()->SelCount(), 0);
    EXPECT_EQ(control<QLineEdit>("txtNumCol")->text(), "10");
    principal("Landrace");
    control<QCheckBox>("chkFiltro")->setChecked(false);
    control<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(gListaToros, "");
    EXPECT_EQ(gCondicionRazaAdicional, "");
    EXPECT_EQ(gNumeroPeriodos, 10);
    EXPECT_FALSE(gAplicarFiltro);
}

TEST_F(frmGeneticaTest, Validacion)
{
    struct Caso {
        const char* nombre;
        QString intervalos;
        int proyeccion;  // days from today
        int inicial;
        bool conRaza;
        QStringList lineas;
        QString quedan;  // txtNumCol afterwards
    };
    const QString Fechas = "- Las fechas no pueden ser superiores a la fecha actual";
    const QString Orden = "- Las fechas inicial no puede ser superior a la de proyección";
    const QString Raza = "- Debe seleccionar una raza principal";
    const QString Intervalos = "- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos";
    const Caso casos[] = {
        {"once", "11", 0, -30, true, {}, "11"},
        {"cero", "0", 0, -30, true, {}, "0"},
        {"negativo", "-3", 0, -30, true, {}, "-3"},
        {"doce", "12", 0, -30, true, {Intervalos}, "11"},
        {"once y medio", "11.5", 0, -30, true, {Intervalos}, "11"},
        {"letras", "abc", 0, -30, true, {Intervalos}, "11"},
        {"vacio", "", 0, -30, true, {Intervalos}, "11"},
        {"misma fecha", "5", 0, 0, true, {}, "5"},
        {"proyeccion manana", "5", 1, 0, true, {Fechas}, "5"},
        {"inicial despues de la proyeccion", "5", -2, -1, true, {Orden}, "5"},
        {"sin raza principal", "5", 0, -30, false, {Raza}, "5"},
        {"todo mal", "x", 1, 2, false, {Fechas, Orden, Raza, Intervalos}, "11"},
    };
    for (const auto& c : casos) {
        f.show();
        if (c.conRaza)
            principal("Landrace");
        control<QLineEdit>("txtNumCol")->setText(c.intervalos);
        control<controls::DatePicker>("DPProyeccion")->setValue(Fecha::hoy().addDays(c.proyeccion));
        control<controls::DatePicker>("DPInicial")->setValue(Fecha::hoy().addDays(c.inicial));
        const QString esperado = c.lineas.isEmpty() ? QString() : c.lineas.join("\r\n") + "\r\n";
        EXPECT_EQ(f.ValidarCampos().toStdString(), esperado.toStdString()) << c.nombre;
        EXPECT_EQ(f.PasoProcedimiento(), 5);
        EXPECT_EQ(control<QLineEdit>("txtNumCol")->text(), c.quedan) << c.nombre;
        f.reject();
    }

    // Accepting with errors shows them together and keeps the dialog open, setting nothing.
    f.show();
    control<QLineEdit>("txtNumCol")->setText("12");
    control<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(mensajes(), QStringList{"Error en Datos: Errores en los siguientes campos:\r\n" + Raza + "\r\n" + Intervalos + "\r\n"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.bResponse);
    EXPECT_EQ(gListaToros, "previo");
    f.reject();
}

TEST_F(frmGeneticaTest, CancelarYCierreNoTocanElEstado)
{
    f.show();
    principal("Duroc");
    control<QPushButton>("cmdAceptar")->click();
    ASSERT_TRUE(f.bResponse);
    gCondicionRaza = "previo";
    f.show();
    principal("Landrace");
    control<QPushButton>("cmdCancelar")->click();
    EXPECT_FALSE(f.bResponse);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gCondicionRaza, "previo");

    // The close box after an earlier acceptance is a cancel, not that acceptance again.
    f.show();
    principal("Landrace");
    control<QPushButton>("cmdAceptar")->click();
    ASSERT_TRUE(f.bResponse);
    f.show();
    f.close();
    EXPECT_FALSE(f.bResponse);
}

TEST_F(frmGeneticaTest, SinRazasYSelectorDeRazas)
{
    conexion()->ejecutar("DELETE FROM Razas");
    f.show();
    EXPECT_EQ(lista()->count(), 0);
    control<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(mensajes(), QStringList{"Error en Datos: Errores en los siguientes campos:\r\n- Debe seleccionar una raza principal\r\n"});
    f.reject();

    frmSelectRaza selector;
    selector.show();
    EXPECT_NE(selector.grdRazas(), nullptr);
    EXPECT_EQ(selector.grdRazas()->objectName(), "grdRazas");
}

} // namespace

// The tabs of the automatic analysis, the growth curves and the feeding plan: figures checked and
// stored as their box is left, the curve, price and feed-cost grids run by their controllers,
// and the values that only "Aceptar" on their own tab stores.
#include "PruebaParametros.h"

#include "data/CParametrosVarios.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "web/CParamAnalisisAutomatico.h"

#include <QApplication>

using dialogs::Guion;

namespace {

class AnalisisYCurvasTest : public PruebaParametros {
protected:
    QStringList titulos(grid::DataGrid* g)
    {
        QStringList r;
        for (int i = 0; i < g->ColumnsCount(); ++i)
            if (g->Columns(i).Visible())
                r << g->Columns(i).Caption();
        return r;
    }
    // Types the cells of the current row, column by value.
    void escribir(grid::DataGrid* g, const std::vector<std::pair<int, Variant>>& celdas)
    {
        for (const auto& [col, v] : celdas) {
            g->editarCelda(col);
            g->terminarCelda(v);
        }
    }
    void nuevaFila(grid::DataGrid* g) { g->setRow(g->RecordCount()); }
    QString modificado(const QString& tabla, const QString& condicion)
    {
        return valor("SELECT Modificado FROM " + tabla + " WHERE " + condicion).toString();
    }
};

TEST_F(AnalisisYCurvasTest, IndicadoresSeRevisanYSeGuardanAlDejarLaCaja)
{
    ejecutar("UPDATE ParamAnalisisAutomatico SET Valor = '120', Modificado = '2001-01-01 00:00:00' WHERE "
             "IDParamAnalisisAutomatico = 3");
    ejecutar("UPDATE ParamAnalisisAutomatico SET Modificado = '2001-01-01 00:00:00'");
    ejecutar("DELETE FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 5");
    abrir();
    elegir("SistemaAnalisisAutomatico");
    EXPECT_EQ(control("txtPAA3")->text(), "120");
    EXPECT_EQ(control("txtPAA4")->text(), "");
    EXPECT_EQ(control("txtPAA5")->text(), "");

    for (const char* malo : {"", "  ", "abc"}) {
        Guion::limpiar();
        control("txtPAA4")->setText(malo);
        EXPECT_FALSE(f->validarIndicador("txtPAA4")) << malo;
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        EXPECT_EQ(Guion::preguntas()[0].texto, "Valor de indicador no válido ");
        EXPECT_EQ(Guion::preguntas()[0].titulo, "Parámetros de Análisis Automático");
        EXPECT_EQ(Guion::preguntas()[0].estilo & dialogs::vbExclamation, dialogs::vbExclamation);
    }
    EXPECT_TRUE(valor("SELECT Valor FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 4").sinValor());

    control("txtPAA4")->setText("2.5");
    EXPECT_TRUE(f->validarIndicador("txtPAA4"));
    EXPECT_EQ(valor("SELECT Valor FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 4").toString(), "2.5");
    EXPECT_NE(modificado("ParamAnalisisAutomatico", "IDParamAnalisisAutomatico = 4"), "2001-01-01 00:00:00");
    EXPECT_EQ(modificado("ParamAnalisisAutomatico", "IDParamAnalisisAutomatico = 3"), "2001-01-01 00:00:00");
    EXPECT_EQ(CParamAnalisisAutomatico::Instancia()->CapacidadCarga(), "2.5");
    // Its row missing: kept in memory for the run, no row made.
    control("txtPAA5")->setText("300");
    EXPECT_TRUE(f->validarIndicador("txtPAA5"));
    EXPECT_EQ(CParamAnalisisAutomatico::Instancia()->AreaParaVacas(), "300");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 5"), 0);
}

TEST_F(AnalisisYCurvasTest, UnIndicadorRehusadoRetieneElFoco)
{
    abrir();
    elegir("SistemaAnalisisAutomatico");
    f->show();
    QApplication::setActiveWindow(f);
    QLineEdit* caja = control("txtPAA6");
    caja->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != caja)
        GTEST_SKIP() << "la plataforma no da el foco";
    caja->setText("doce");
    control("txtPAA7")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(preguntas(), QStringList{"Valor de indicador no válido "});
    EXPECT_EQ(QApplication::focusWidget(), caja);
    caja->setText("12");
    control("txtPAA7")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(valor("SELECT Valor FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 6").toString(), "12");
}

TEST_F(AnalisisYCurvasTest, LosValoresSonLosDeLaFincaAbierta)
{
    ejecutar("UPDATE ParamAnalisisAutomatico SET Valor = '25' WHERE IDParamAnalisisAutomatico = 1");
    auto primera = CParamAnalisisAutomatico::Instancia();
    EXPECT_EQ(primera->MateriaSecaCarnePorcentaje(), "25");
    EXPECT_EQ(CParamAnalisisAutomatico::Instancia(), primera);
    // Row 2 has no box but is kept and written like the others.
    primera->setMateriaSecaLechePorcentaje("12'5");
    EXPECT_EQ(valor("SELECT Valor FROM ParamAnalisisAutomatico WHERE IDParamAnalisisAutomatico = 2").toString(), "12'5");
    abrirFinca(crearFinca("Otra.fin"));
    EXPECT_EQ(CParamAnalisisAutomatico::Instancia()->MateriaSecaCarnePorcentaje(), "");
}

TEST_F(AnalisisYCurvasTest, CurvasDeReferenciaOrdenadasPorEdadConSusSellos)
{
    ejecutar("INSERT INTO DatoNormalPeso (Edad, Peso, Modificado) VALUES (70, 30, '2001-01-01 00:00:00'), (21, 6, "
             "'2001-01-01 00:00:00')");
    ejecutar("INSERT INTO DatoNormalAlimento (Edad, Alimento) VALUES (90, 2.1), (30, 0.6)");
    abrir();
    elegir("DatosCrecimiento");
    grid::DataGrid* peso = grilla("grdPesoNormal");
    grid::DataGrid* alimento = grilla("grdAlimentoNormal");
    EXPECT_EQ(titulos(peso), (QStringList{"Edad", "Kg peso vivo"}));
    EXPECT_EQ(titulos(alimento), (QStringList{"Edad", "Kg alimento"}));
    EXPECT_EQ(titulos(grilla("grdPrecioVentaLechon")), (QStringList{"Edad inicial", "Edad final", "Precio"}));
    ASSERT_EQ(peso->RecordCount(), 2);
    peso->setRow(0);
    EXPECT_EQ(peso->Columns(0).Value().toDouble(), 21);
    alimento->setRow(0);
    EXPECT_EQ(alimento->Columns(0).Value().toDouble(), 30);

    // An edited point is stamped; a new one gets its stamp and GUID as it begins.
    escribir(peso, {{1, Variant(6.5)}});
    ASSERT_TRUE(peso->confirmarFila());
    EXPECT_NE(modificado("DatoNormalPeso", "Edad = 21"), "2001-01-01 00:00:00");
    EXPECT_EQ(modificado("DatoNormalPeso", "Edad = 70"), "2001-01-01 00:00:00");
    nuevaFila(alimento);
    escribir(alimento, {{0, Variant(150)}, {1, Variant(2.8)}});
    ASSERT_TRUE(alimento->confirmarFila());
    const QString guid = valor("SELECT GuidDatoNormalAlimento FROM DatoNormalAlimento WHERE Edad = 150").toString();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F-]{36}\\}$").match(guid).hasMatch()) << guid.toStdString();

    // A deleted point leaves its deletion record first.
    const QString guidPeso = valor("SELECT GuidDatoNormalPeso FROM DatoNormalPeso WHERE Edad = 70").toString();
    peso->setRow(1);
    ASSERT_TRUE(peso->eliminarFila());
    EXPECT_EQ(eliminados("DatoNormalPeso"), QStringList{guidPeso});
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatoNormalPeso"), 1);

    // A point entered elsewhere shows the next time the tab is chosen, in its place by age.
    ejecutar("INSERT INTO DatoNormalAlimento (Edad, Alimento) VALUES (10, 0.2)");
    elegir("CostoAlimento");
    elegir("DatosCrecimiento");
    alimento = grilla("grdAlimentoNormal");
    EXPECT_EQ(alimento->RecordCount(), 4);
    alimento->setRow(0);
    EXPECT_EQ(alimento->Columns(0).Value().toDouble(), 10);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(AnalisisYCurvasTest, PreciosPorEdadSeRevisanAntesDeEscribirse)
{
    ejecutar("INSERT INTO PrecioVentaLechon (EdadInicial, EdadFinal, Precio) VALUES (42, 70, 3000)");
    abrir();
    elegir("DatosCrecimiento");
    grid::DataGrid* g = grilla("grdPrecioVentaLechon");
    nuevaFila(g);
    escribir(g, {{0, Variant(30)}, {1, Variant(50)}, {2, Variant(2500)}});
    EXPECT_FALSE(g->confirmarFila());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto,
              "El rango de edad ingresado se cruza con el rango de edad existente (Edad inicial: 42, Edad final: 70)\r\n");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbInformation);
    // Corrected, it is written with its stamps.
    Guion::limpiar();
    escribir(g, {{0, Variant(1)}, {1, Variant(42)}});
    ASSERT_TRUE(g->confirmarFila());
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM PrecioVentaLechon WHERE EdadInicial = 1 AND EdadFinal = 42 AND Precio = 2500 AND "
                     "GuidPrecioVentaLechon LIKE '{%'"),
              1);
    // A price of 0 is refused; changing the stored band's price alone passes (it meets no
    // other band).
    g->setRow(0);
    escribir(g, {{2, Variant(0)}});
    EXPECT_FALSE(g->confirmarFila());
    EXPECT_EQ(preguntas().last(), "El precio debe ser mayor a 0\r\n");
    escribir(g, {{2, Variant(3100)}});
    EXPECT_TRUE(g->confirmarFila());
}

TEST_F(AnalisisYCurvasTest, CostosDelPlanConSusListasPesosYRevision)
{
    ejecutar("INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (4, 'Inicio'), (7, 'Engorde')");
    ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (3, 'Preiniciador')");
    // A cubic through four points of different ages: the curve passes through them.
    ejecutar("INSERT INTO DatoNormalPeso (Edad, Peso) VALUES (21, 6), (70, 30), (120, 65), (180, 110)");
    ejecutar("INSERT INTO AlimentoCosto (IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal) VALUES (7, 3, 1.5, "
             "1, 42)");
    abrir();
    elegir("CostoAlimento");
    grid::DataGrid* g = grilla("grdCostoAlimento");
    EXPECT_EQ(titulos(g), (QStringList{"Plan", "Referencia", "Costo/Kg", "Edad Ini.(Días)", "Edad Fin.(Días)", "Peso Ini.(kg)",
                                      "Peso Fin.(kg)"}));
    EXPECT_TRUE(g->Columns(5).Locked());
    g->setRow(0);
    EXPECT_EQ(g->Columns(0).Text(), "Engorde");
    EXPECT_EQ(g->Columns(1).Text(), "Preiniciador");
    EXPECT_EQ(g->Columns(0).ValueItems().Count(), 2);

    // A new row: stamped at once; a plan picked asks nothing; a typed feed is created on Yes;
    // the ages bring their reference weights.
    nuevaFila(g);
    g->editarCelda(0);
    EXPECT_TRUE(g->Columns("GuidAlimentoCosto").Value().toString().startsWith("{"));
    EXPECT_TRUE(g->Columns(0).Value().sinValor());
    g->seleccionarEnLista();
    g->terminarCelda(Variant(4));
    EXPECT_TRUE(Guion::preguntas().empty());
    Guion::responder(dialogs::vbYes);
    escribir(g, {{1, Variant(QString("Finalizador"))}});
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaElementos WHERE Descripcion = 'Finalizador'"), 1);
    EXPECT_EQ(g->Columns(1).Text(), "Finalizador");
    escribir(g, {{2, Variant(1.25)}, {3, Variant(70)}, {4, Variant(120)}});
    EXPECT_NEAR(g->Columns(5).Value().toDouble(), 30.0, 0.005);
    EXPECT_NEAR(g->Columns(6).Value().toDouble(), 65.0, 0.005);
    ASSERT_TRUE(g->confirmarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM AlimentoCosto WHERE IDPlanAlimentacion = 4 AND EdadInicial = 70 AND "
                     "abs(KilosFinal - 65) < 0.01"),
              1);

    // A typed plan name is offered as a new plan.
    nuevaFila(g);
    Guion::limpiar();
    Guion::responder(dialogs::vbYes);
    escribir(g, {{0, Variant(QString("Recría"))}});
    EXPECT_EQ(preguntas(), QStringList{"¿Está seguro que desea crear el plan de alimentación Recría?"});
    EXPECT_EQ(cuenta("SELECT count(*) FROM PlanAlimentacion WHERE Nombre = 'Recría'"), 1);
    EXPECT_EQ(g->Columns(0).Text(), "Recría");
    // Without feed and cost: both messages in one box, in order, and the row stays unwritten.
    Guion::limpiar();
    escribir(g, {{3, Variant(1)}, {4, Variant(10)}});
    EXPECT_FALSE(g->confirmarFila());
    EXPECT_EQ(preguntas(), QStringList{"Debe seleccionar la referencia del plan de alimentación.\r\n"
                                       "Debe ingresar el costo del plan de alimentación.\r\n"});
    g->cancelarEdicion();
    g->cancelarEdicion();
    EXPECT_EQ(cuenta("SELECT count(*) FROM AlimentoCosto"), 2);

    // A deleted band leaves its deletion record.
    const QString guid = valor("SELECT GuidAlimentoCosto FROM AlimentoCosto WHERE IDPlanAlimentacion = 7").toString();
    g->setRow(0);
    ASSERT_TRUE(g->eliminarFila());
    EXPECT_EQ(eliminados("AlimentoCosto"), QStringList{guid});
}

TEST_F(AnalisisYCurvasTest, PlanPorDefecto)
{
    ejecutar("INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (4, 'Inicio'), (7, 'Engorde')");
    struct Caso {
        const char* guardado;
        QString elegido;
        int indice;
    };
    const Caso casos[] = {{"7", "Engorde", 1}, {"0", "", 0}, {"9", "", -1}, {"", "", -1}, {"plan", "", -1}};
    for (const Caso& c : casos) {
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'PlanAlimentacionDefecto'");
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PlanAlimentacionDefecto', ?)", {QString(c.guardado)});
        CParametrosVarios::NullInstancia();
        abrir();
        elegir("CostoAlimento");
        controls::ComboBox* plan = combo("cboPlanAlimentacion");
        EXPECT_EQ(plan->count(), 3);
        EXPECT_EQ(plan->currentIndex(), c.indice) << c.guardado;
        EXPECT_EQ(plan->currentText(), c.elegido) << c.guardado;
        delete f;
    }
    EXPECT_TRUE(Guion::preguntas().empty());
    // The empty entry stores "0".
    abrir();
    elegir("CostoAlimento");
    combo("cboPlanAlimentacion")->setCurrentIndex(0);
    f->cmdOK_Click();
    EXPECT_EQ(parametro("PlanAlimentacionDefecto"), "0");
}

TEST_F(AnalisisYCurvasTest, CajasDeCurvasSoloConNumeros)
{
    abrir();
    elegir("DatosCrecimiento");
    f->show();
    QApplication::setActiveWindow(f);
    QLineEdit* edad = control("txtEdadVenta");
    edad->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != edad)
        GTEST_SKIP() << "la plataforma no da el foco";
    edad->setText("150");
    EXPECT_EQ(edad->text(), "150");
    edad->setText("150a");
    EXPECT_EQ(edad->text(), "");
    // The price typed and left unaccepted on this tab is read again from the farm next time.
    control("txtPrecioVentaKg")->setText("5200");
    elegir("CostoAlimento");
    elegir("DatosCrecimiento");
    EXPECT_EQ(control("txtPrecioVentaKg")->text(), "");
}

} // namespace

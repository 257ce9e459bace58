// The tabs of the data-entry window that grid controllers serve, as the ribbon opens them: the
// lots' weighings (created by the window for its "Peso" tab), the preventive and the curative
// treatments (handed to the window by the command). A new row takes today's date, a typed row is
// saved, and each tab passes the layout check at the window's default size.
#include "FincaGrilla.h"
#include "RevisionDiseno.h"
#include "Capturas.h"

#include "data/basFactories.h"
#include "lots/IGrid.h"
#include "lots/RegistroLotes.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QRadioButton>

namespace {

class PestanasConControlador : public FincaGrilla {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        lotes::registrarFabricas();
    }
    // The window as the ribbon opens it on a controller's tab.
    frmDatos& abrirConControlador(int codigo, const QString& clave)
    {
        frmDatos& f = abrir("Calores");
        f.abrirPestana(clave, clave, basFactories::ObtenerGrilla(codigo, f.grdDatos));
        return f;
    }
    QDate fechaCelda()
    {
        const Variant v = grilla().Columns(0).Value();
        return v.sinValor() ? QDate() : v.toDate().date();
    }
};

TEST_F(PestanasConControlador, PesoTratamientosYSusFilas)
{
    const QDate hoy = QDate::currentDate();
    const int luna = hembra("Luna");
    ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio) VALUES (5, 'Ceba A', ?)", {Fecha::crear(haceDias(60))});
    ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada) VALUES (5, ?, 30)", {Fecha::crear(haceDias(60))});
    ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES (3, 'Vacuna', -1)");
    ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (12, 'Diarrea')");

    // The weighings: the window has no lot of its own, so the row picks one.
    frmDatos& f = abrir("Peso", "Peso");
    f.show();
    ASSERT_NE(f.estado().oGrid, nullptr);
    ASSERT_TRUE(grilla().editarCelda(2, '3'));
    EXPECT_EQ(fechaCelda(), hoy);
    ASSERT_TRUE(escribir(2, "31.5"));
    ASSERT_TRUE(elegir(1, "Ceba A"));
    ASSERT_TRUE(salirDeFila()) << preguntas().join(" / ").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 5 AND Peso = 31.5 AND Edad = 90"), 1);
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmDatos_Peso");

    frmDatos& p = abrirConControlador(10, "Preventiva");
    ASSERT_TRUE(grilla().editarCelda(1));
    EXPECT_EQ(fechaCelda(), hoy);
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(elegir(2, "Vacuna"));
    ASSERT_TRUE(escribir(3, "2"));
    ASSERT_TRUE(salirDeFila()) << preguntas().join(" / ").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada WHERE IDAnimal = ? AND IDPreventiva = 3 AND Valor = 2", {luna}), 1);
    // Another tab click hands the controller the window again: the grid comes back empty.
    p.tabDatos_Click();
    EXPECT_EQ(grilla().RecordCount(), 0);
    EXPECT_TRUE(disenoCorrecto(&p));
    MostrarYCapturar(p, "frmDatos_Preventiva");

    frmDatos& c = abrirConControlador(11, "Curativa");
    ASSERT_TRUE(escribir(0, texto(hoy)));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(elegir(2, "Diarrea"));
    ASSERT_TRUE(elegir(3, "Vacuna"));
    ASSERT_TRUE(escribir(4, "1"));
    ASSERT_TRUE(salirDeFila()) << preguntas().join(" / ").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 12 AND IDTratamiento = 3", {luna}), 1);
    EXPECT_TRUE(disenoCorrecto(&c));
    MostrarYCapturar(c, "frmDatos_Curativa");
}

TEST_F(PestanasConControlador, LasPestanasDeCapturaSeVenBien)
{
    const struct {
        const char* clave;
        const char* titulo;
    } pestanas[] = {{"Mercado", "Comercio Leche"}, {"Leche", "Control lechero"}, {"Destetes", "Destetes"}, {"Secado", "Secado"},
                    {"Mastitis", "Prueba mastitis"}};
    for (const auto& p : pestanas) {
        SCOPED_TRACE(p.clave);
        frmDatos& f = abrir(p.clave, QString::fromUtf8(p.titulo));
        f.show();
        EXPECT_TRUE(disenoCorrecto(&f));
        MostrarYCapturar(f, QStringLiteral("frmDatos_") + p.clave);
    }
    frmDatos& f = abrir("Mercado", "Comercio Leche");
    f.show();
    f.rdoConsultar->click();
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmDatos_MercadoConsulta");
}

} // namespace

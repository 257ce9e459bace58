// The labours filter: its dates a calendar month apart, the active installations by composite
// name and every labour type, the chosen ids as the listing engine reads them, the period stored
// on "Aceptar", and "Cancelar" (or the close box) stopping the listing.
#include "InstalacionesPrueba.h"
#include "RevisionDiseno.h"

#include "installations/frmLaboresFiltro.h"
#include "listings/CFechasListados.h"
#include "listings/VariablesListado.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/Fecha.h"

#include <QPushButton>

namespace {

class frmLaboresFiltroTest : public InstalacionesPrueba {
protected:
    void SetUp() override
    {
        InstalacionesPrueba::SetUp();
        gCancelado = false;
        conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = Nombre WHERE IDPotrero IN (?, ?)", {porvenir, galponA});
        conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'El Porvenir / Galpón A / Corral 1' WHERE IDPotrero = ?",
                             {corral1});
        conexion()->ejecutar("UPDATE Potreros SET Activo = 0 WHERE IDPotrero = ?", {corral2});
        conexion()->ejecutar("INSERT INTO ListaLabores (IDLabor, Descripcion) VALUES (3, 'Poda'), (12, 'Limpieza'), (40, 'Encalado')");
        CFechasListados::Instancia().Init(Fecha::crear(2000, 1, 1), Fecha::crear(2000, 2, 1), Fecha::crear(2000, 2, 1));
    }
    static QStringList textos(const controls::ListBox& l)
    {
        QStringList r;
        for (int i = 0; i < l.ListCount(); ++i)
            r << l.List(i);
        return r;
    }
    static void elegir(controls::ListBox& l, const QStringList& textos)
    {
        for (int i = 0; i < l.ListCount(); ++i)
            l.setSelected(i, textos.contains(l.List(i)));
    }
};

} // namespace

TEST_F(frmLaboresFiltroTest, OfreceLasInstalacionesActivasYTodasLasLaboresSinElegirNada)
{
    frmLaboresFiltro f;
    f.Form_Load(QDate(2024, 1, 31));
    EXPECT_EQ(f.DPInicial->Value().toDate(), Fecha::crear(2024, 1, 31));
    EXPECT_EQ(f.DPProyeccion->Value().toDate(), Fecha::crear(2024, 2, 29)) << "a month later, clamped to its last day";
    // By composite name; one without it shows as an empty line; the inactive pen is left out.
    EXPECT_EQ(textos(*f.lstPotreros), (QStringList{"", "", "", "El Porvenir", "El Porvenir / Galpón A / Corral 1", "Galpón A"}));
    EXPECT_EQ(textos(*f.lstEventos), (QStringList{"Encalado", "Limpieza", "Poda"}));
    EXPECT_EQ(f.lstPotreros->SelCount(), 0);
    EXPECT_EQ(f.lstEventos->SelCount(), 0);
    EXPECT_TRUE(disenoCorrecto(&f));
}

TEST_F(frmLaboresFiltroTest, AceptarGuardaElPeriodoYDejaLosIdsElegidosEnOrden)
{
    frmLaboresFiltro f;
    f.Form_Load(QDate(2024, 3, 10));
    // A start after the end is stored as entered.
    f.DPInicial->setValue(Variant(Fecha::crear(2024, 4, 1)));
    elegir(*f.lstEventos, {"Poda", "Limpieza", "Encalado"});
    elegir(*f.lstPotreros, {"Galpón A", "El Porvenir"});
    f.findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_EQ(f.sIdLabores, "'40', '12', '3'");
    EXPECT_EQ(f.sIdPotreros, QString("'%1', '%2'").arg(porvenir).arg(galponA));
    EXPECT_EQ(CFechasListados::Instancia().Inicial(), Fecha::crear(2024, 4, 1));
    EXPECT_EQ(CFechasListados::Instancia().Final(), Fecha::crear(2024, 4, 10));
    EXPECT_EQ(CFechasListados::Instancia().Proyeccion(), Fecha::crear(2024, 4, 10));
    EXPECT_FALSE(gCancelado);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // Nothing chosen: both texts empty, so the listing keeps every labour.
    frmLaboresFiltro g;
    g.Form_Load(QDate(2024, 3, 10));
    g.cmdAceptar_Click();
    EXPECT_EQ(g.sIdLabores, "");
    EXPECT_EQ(g.sIdPotreros, "");
}

TEST_F(frmLaboresFiltroTest, CancelarYLaCruzDetienenElListadoSinTocarElPeriodo)
{
    for (bool cruz : {false, true}) {
        gCancelado = false;
        frmLaboresFiltro f;
        f.Form_Load(QDate(2024, 3, 10));
        elegir(*f.lstEventos, {"Poda"});
        if (cruz)
            f.reject();
        else
            f.findChild<QPushButton*>("cmdCancelar")->click();
        EXPECT_TRUE(gCancelado) << cruz;
        EXPECT_EQ(f.sIdLabores, "") << cruz;
        EXPECT_EQ(CFechasListados::Instancia().Inicial(), Fecha::crear(2000, 1, 1)) << cruz;
    }
}

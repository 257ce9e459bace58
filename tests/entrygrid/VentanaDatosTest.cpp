// The window around the grid: closing with a row being typed, the focus leaving the grid, a new
// row's presets, the computed columns of saved rows, the password of an inventory user, the
// deletion records and the twin catalogues of supplies and events; the window opened and placed
// from the animal window's parity panel.
#include "FincaGrilla.h"


#include "animals/frmAnimal.h"
#include "data/ConexionFinca.h"
#include "entrygrid/RegistroEntradaDatos.h"
#include "farm/VentanasVecinas.h"
#include "lots/IGrid.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Twips.h"
#include "platform/core/Fecha.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using dialogs::Guion;

namespace {

class VentanaDatos : public FincaGrilla {
protected:
    const QDate D = haceDias(10);
};

TEST_F(VentanaDatos, CerrarConUnaFilaAMedias)
{
    frmDatos& f = abrir("Calores");
    f.show();
    ASSERT_TRUE(escribir(3, "nota"));
    // No: the window stays with the row.
    Guion::responder(dialogs::vbNo);
    f.cmdCancel->click();
    EXPECT_EQ(preguntas(), QStringList({"Quiere perder el registro que está modificando?"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(grilla().DataChanged());
    // Yes: the row is dropped, nothing written, and this kind stays open for a second Cerrar.
    Guion::responder(dialogs::vbYes);
    f.cmdCancel->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(grilla().DataChanged());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CaloresServicios"), 0);
    f.cmdCancel->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(preguntas().size() == 1);

    // The visits close on the first Yes.
    frmDatos& v = abrir("Visitas");
    v.show();
    ASSERT_TRUE(escribir(3, "2"));
    Guion::responder(dialogs::vbYes);
    v.cmdCancel->click();
    EXPECT_FALSE(v.isVisible());
}

TEST_F(VentanaDatos, LaCajaDeCierreSueltaElControladorAunqueLaVentanaSeQuede)
{
    auto controlador = std::make_shared<ControladorPrueba>();
    frmDatos f;
    f.abrirPestana("Preventiva", "Preventiva", controlador);
    EXPECT_EQ(controlador->contextos.size(), 2) << "given the window when set, and again by the dispatch";
    // The controller's rows, with one being typed.
    f.grdDatos->setDataSource(gConexionADO->abrirRecordset("SELECT Usuario FROM Usuario"));
    f.grdDatos->setAllowAddNew(true);
    f.grdDatos->setRow(0);
    ASSERT_TRUE(f.grdDatos->editarCelda(0) && f.grdDatos->terminarCelda(Variant("ana")));
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.estado().oGrid, nullptr);
    preguntas();
}

TEST_F(VentanaDatos, PerderElFocoNoPierdeUnaFilaAMedias)
{
    frmDatos& f = abrir("Calores");
    f.show();
    QApplication::processEvents();
    ASSERT_TRUE(escribir(3, "nota"));
    f.cmdCancel->setFocus();
    emit f.grdDatos->LostFocus();
    QApplication::processEvents();
    EXPECT_TRUE(grilla().DataChanged()) << "the row being typed stays";
    grilla().cancelarEdicion();
    emit f.grdDatos->LostFocus();
    QApplication::processEvents();
    EXPECT_EQ(grilla().ColumnsCount(), 6);
}

TEST_F(VentanaDatos, LasFilasNuevasTraenLoQueCadaClaseLesPone)
{
    ejecutar("INSERT INTO Atetes (IDAtete) VALUES (41)");
    abrir("Atetes");
    ASSERT_TRUE(grilla().editarCelda(5));
    EXPECT_EQ(grilla().Columns("IDAtete").Value().toLong(), 42);
    grilla().cancelarEdicion();

    abrir("Usuarios");
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(1));
    const QString guid = grilla().Columns("GuidUsuario").Value().toString();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$").match(guid).hasMatch())
        << guid.toStdString();
    EXPECT_FALSE(grilla().Columns("Modificado").Value().sinValor());
    grilla().cancelarEdicion();

    // The technician and member of the last visit row go into the next one, refused or not.
    ejecutar("INSERT INTO Persona (IDPersona, TipoPersona, Nombre) VALUES (1, 'Técnico', 'Rosa')");
    ejecutar("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (2, 'Socio Uno')");
    abrir("Visitas");
    ASSERT_TRUE(elegir(0, "Rosa"));
    ASSERT_TRUE(elegir(1, "Socio Uno"));
    EXPECT_FALSE(salirDeFila());
    preguntas();
    grilla().cancelarEdicion();
    ASSERT_TRUE(grilla().editarCelda(2));
    EXPECT_EQ(grilla().Columns(0).Value().toLong(), 1);
    EXPECT_EQ(grilla().Columns(1).Value().toLong(), 2);
}

TEST_F(VentanaDatos, LasColumnasCalculadasDeLasFilasGuardadas)
{
    const int luna = hembra("Luna");
    parto(luna, 1, D.addDays(-50));
    ordeno(luna, D.addDays(-40), 3);
    ordeno(luna, D, 7, false);
    ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, 3.5)", {luna, Fecha::crear(D)});
    abrir("Secado");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(salirDeFila());
    grilla().setRow(0);
    EXPECT_EQ(grilla().Columns(3).Value().toDouble(), 7.0) << "her milk of the day";
    EXPECT_EQ(grilla().Columns(4).Value().toDouble(), 3.5);

    abrir("Mastitis");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(2, "2"));
    ASSERT_TRUE(escribir(4, "3"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlMastitis WHERE Ade_Der = 2 AND Det_Der IS NULL AND Det_Izq = 3 AND Ade_Izq IS NULL"), 1);
    grilla().setRow(0);
    EXPECT_EQ(grilla().Columns(6).Value().toDouble(), 5.0);
    // The computed columns are not typed.
    EXPECT_FALSE(grilla().editarCelda(6));
}

TEST_F(VentanaDatos, LaContrasenaDeUnUsuarioSeGuardaProtegida)
{
    ejecutar("INSERT INTO Usuario (Usuario, Nombre, Password) VALUES ('ana', 'Ana', NULL)");
    frmDatos& f = abrir("Usuarios");
    grilla().setRow(0);
    QString usuario;
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo == "Ventana")
            usuario = f.findChild<QDialog*>("frmConfirmarPassword")->findChild<QLabel*>("lblUsuario")->text();
    });
    Guion::encolar("Ventana", "txtContrasena=s3creta\ntxtContrasenaConfirmar=s3creta\ncmdAceptar");
    grilla().clicBoton(3);
    Guion::alPreguntar({});
    EXPECT_TRUE(usuario.contains("ana"));
    EXPECT_TRUE(grilla().DataChanged());
    ASSERT_TRUE(salirDeFila());
    const QString guardada = valor("SELECT Password FROM Usuario WHERE Usuario = 'ana'").toString();
    EXPECT_NE(guardada, "s3creta");
    EXPECT_TRUE(crypto::PasswordHash::verificar("s3creta", guardada).aceptada);
    EXPECT_FALSE(grilla().Columns("Password").Visible());

    // Closing the dialog without accepting leaves the row as it was.
    Guion::encolar("Ventana", "");
    grilla().clicBoton(3);
    EXPECT_FALSE(grilla().DataChanged());
}

TEST_F(VentanaDatos, BorrarDejaSuRegistroDeBorradoYCuidaLosGemelos)
{
    ejecutar("INSERT INTO Usuario (Usuario, Nombre) VALUES ('ana', 'Ana')");
    const QString guid = valor("SELECT GuidUsuario FROM Usuario").toString();
    abrir("Usuarios");
    grilla().setRow(0);
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Usuario"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Usuario' AND GuidRegistro = ?", {guid}), 1);

    // A supply renamed renames its treatment; a supply in use stays.
    ejecutar("INSERT INTO ListaElementos (Descripcion) VALUES ('Vacuna'), ('Hierro')");
    ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Vacuna'), ('Hierro')");
    ejecutar("INSERT INTO EntradasKardex (IDElemento, Fecha) SELECT IDElemento, '2025-01-01' FROM ListaElementos WHERE Descripcion = 'Hierro'");
    abrir("Insumos");
    grilla().setRow(1);
    ASSERT_EQ(grilla().Columns(1).Value().toString(), "Vacuna");
    ASSERT_TRUE(escribir(1, "Vacuna Aftosa"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Vacuna Aftosa'"), 1);
    grilla().setRow(0);
    ASSERT_EQ(grilla().Columns(1).Value().toString(), "Hierro");
    EXPECT_FALSE(grilla().eliminarFila());
    EXPECT_EQ(preguntas().last(), "Existen registros en las tablas de kárdex asociadas al elemento Hierro y no se puede eliminar");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaElementos WHERE Descripcion = 'Hierro'"), 1);
    // A new supply gets its treatment twin.
    filaNueva();
    ASSERT_TRUE(escribir(1, "Ivermectina"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ivermectina'"), 1);

    // Deleting a service takes the semen exit of its straw on that day with it.
    const int pajillaId = pajilla("Pajilla Duroc");
    hembra("Luna");
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(elegir(2, "Pajilla Duroc"));
    ASSERT_TRUE(salirDeFila());
    ejecutar("INSERT INTO SalidasSemen (IDElemento, Fecha) VALUES (?, ?)", {pajillaId, Fecha::crear(D)});
    const QString salida = valor("SELECT GuidSemenSalida FROM SalidasSemen").toString();
    grilla().setRow(0);
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CaloresServicios"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasSemen"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE GuidRegistro = ?", {salida}), 1);
}

// The parity panel of the animal window opens the shared window by name on the kind's tab, with
// the tab's tooltip, and places it at its offsets from the animal window.
TEST_F(VentanaDatos, ElPanelDeParidadesAbreLaRejillaYLaColoca)
{
    const int luna = hembra("Luna");
    entradaDatos::registrarFabricas();
    std::unique_ptr<frmAnimal> ficha(frmAnimal::AbrirFichaPorID(luna));
    ficha->move(100, 50);
    ficha->cmdCondicionesCorporales_Click();
    ASSERT_TRUE(frmDatos::hayInstancia());
    frmDatos* datos = frmDatos::Instancia();
    EXPECT_TRUE(datos->isVisible());
    EXPECT_EQ(datos->clave(), "CondicionCorporal");
    EXPECT_EQ(datos->tabDatos->count(), 1);
    EXPECT_EQ(datos->tabDatos->tabText(0), "Condición corporal");
    EXPECT_EQ(datos->tabDatos->tabToolTip(0), "Condición corporal");
    const QRect lugar = datos->geometry();
    EXPECT_EQ(lugar.left(), twips::aPixeles(twips::desdePixeles(ficha->x()) + 4000));
    EXPECT_EQ(lugar.top(), twips::aPixeles(twips::desdePixeles(ficha->y()) + 5150));
    EXPECT_EQ(lugar.width(), twips::aPixeles(6000));
    EXPECT_EQ(lugar.height(), twips::aPixeles(4000));

    // Another button reuses the window on its own tab, with no tooltip.
    ficha->cmdCamadaAtetes_Click();
    EXPECT_EQ(frmDatos::Instancia(), datos);
    EXPECT_EQ(datos->clave(), "Atetes");
    EXPECT_EQ(datos->tabDatos->count(), 1);
    EXPECT_EQ(datos->tabDatos->tabToolTip(0), "");
    EXPECT_EQ(datos->geometry().width(), twips::aPixeles(12000));
    delete datos;
    VentanasVecinas::registrar("frmDatos", nullptr);
    VentanasVecinas::registrar("DimensionarFrmDatos", nullptr);
}

} // namespace

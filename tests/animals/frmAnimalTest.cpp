// The animal window opened and loaded, driven headless: the new-animal state, the opener's
// animal, the review of a female, a male, a semen record and an animal that left, the breeder
// tab, the selector's order, the search window's opening, and the layout at the default size.
#include "FichaAnimalPrueba.h"
#include "RevisionDiseno.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/frmAnimal.h"
#include "animals/frmBuscarAnimal.h"
#include "animals/frmSalida.h"
#include "animals/frmTrazabilidad.h"
#include "animals/SalidaAnimalGrabado.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

using dialogs::Guion;

const QStringList FijasSinParto = {"Resena=Reseña",      "DatosCriador=Datos Criador", "Localiza=Localización",
                                    "Preventiva=Preventiva", "Curativa=Curativa",          "AlturaSacro=Altura al sacro"};

class frmAnimalTest : public VentanaAnimalPrueba {
protected:
    bool habilitado(const QString& nombre) const { return w(nombre)->isEnabled(); }
    bool visible(const QString& nombre) const { return !w(nombre)->isHidden(); }
    bool marcado(const QString& nombre) const { return w<QAbstractButton>(nombre)->isChecked(); }
    QDate fecha(const QString& nombre) const { return w<controls::DatePicker>(nombre)->date(); }
    QString elegida(const QString& lista) const { return w<controls::ComboBox>(lista)->currentText(); }
};

TEST_F(frmAnimalTest, AbreEnUnAnimalNuevo)
{
    gIDAnimalActual = 10;
    abrir(0);
    EXPECT_EQ(entradas("cboIdentifica"), QStringList({"                 (Nuevo)=0", "[Bruma  NP]=30", "[Trueno  NP]=40",
                                                      "Atlas=20", "Luna=10"}));
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->currentIndex(), 0) << "without a request, whatever the current animal";
    EXPECT_TRUE(gAnimalNuevo);
    for (const char* b : {"cmdGrupos", "cmdGenealogia", "cmdValor", "cmdEliminar", "cmdEpdAcc"})
        EXPECT_FALSE(habilitado(b)) << b;
    EXPECT_EQ(pestanas(), FijasSinParto);
    EXPECT_EQ(w<QStackedWidget>("paneles")->currentWidget()->objectName(), "picHistoria1");
    for (const char* c : {"txtNumero", "txtNombre", "txtRaza", "txtFechaSalida", "txtCategoria", "txtEdadMeses"})
        EXPECT_EQ(texto(c), "") << c;
    EXPECT_EQ(texto("txtNumeroParto"), "0");
    EXPECT_FALSE(visible("dtFechaParto"));
    EXPECT_FALSE(marcado("optSex1") || marcado("optSex2"));
    EXPECT_TRUE(marcado("chkPresente"));
    EXPECT_FALSE(habilitado("fraSexo")) << "no number yet";
    EXPECT_EQ(fecha("dtpNacimiento"), Fecha::hoy().date());
    EXPECT_EQ(elegida("cboMotivoIngreso"), "Compra") << "the first motive by name";
    EXPECT_EQ(entradas("cboMotivoSalida"), QStringList({"=0", "Muerte=2", "Venta=1"}));
    EXPECT_EQ(w<controls::ComboBox>("cboMotivoSalida")->currentIndex(), -1);
    EXPECT_EQ(entradas("cboMadre"), QStringList({"Bruma=30", "Luna=10"}));
    EXPECT_EQ(entradas("cboPadre"), QStringList({"Atlas=20", "Trueno=40"})) << "the semen record is a sire too";
    EXPECT_EQ(elegida("cboPaisNacimiento"), "(Seleccione pais)");
    EXPECT_EQ(entradas("cboDeptoNacimiento"), QStringList({"(Seleccione departamento)=0"}));
    EXPECT_FALSE(gDatosModificados || gNumeroModificado);
    EXPECT_FALSE(visible("txtNombreBrandal")) << "the association's name is for breed-society farms";
    EXPECT_TRUE(mensajes().isEmpty());

    // Another tab than the review needs an animal.
    w<controls::TabStrip>("tabHistoria")->setSelectedKey("Localiza");
    EXPECT_EQ(mensajes(), QStringList{"Debe seleccionar un animal."});
    EXPECT_EQ(w<controls::TabStrip>("tabHistoria")->SelectedKey(), "Resena");
}

TEST_F(frmAnimalTest, AbreEnElAnimalPedido)
{
    abrir(10);
    EXPECT_FALSE(gAbrirAnimalActual) << "the request is consumed";
    EXPECT_EQ(elegida("cboIdentifica"), "Luna");
    EXPECT_FALSE(gAnimalNuevo);
    for (const char* b : {"cmdGrupos", "cmdGenealogia", "cmdValor", "cmdEliminar", "cmdEpdAcc"})
        EXPECT_TRUE(habilitado(b)) << b;
    EXPECT_EQ(texto("txtNumero"), "10");
    EXPECT_EQ(texto("txtNombre"), "Luna");
    EXPECT_EQ(fecha("dtpNacimiento"), QDate(2022, 1, 10));
    EXPECT_EQ(fecha("dtpIngresoGranja"), QDate(2022, 3, 1));
    const auto edad = ReglasResena::EdadPorDias(QDate(2022, 1, 10).daysTo(Fecha::hoy().date()));
    EXPECT_EQ(texto("txtEdadAños"), QString::number(edad.anios));
    EXPECT_EQ(texto("txtEdadMeses"), QString::number(edad.meses));
    EXPECT_TRUE(marcado("optSex2"));
    EXPECT_EQ(texto("txtCategoria"), "Cerda") << "a female past the age categories with farrowings";
    EXPECT_EQ(elegida("cboMotivoIngreso"), "Compra");
    EXPECT_EQ(texto("txtRaza"), "100% LW");
    EXPECT_EQ(pestanas(), FijasSinParto + QStringList({"Parto00=Parto 0", "Parto01=Parto 1", "Parto02=Parto 2"}));
    EXPECT_EQ(texto("txtNumeroParto"), "2") << "her last parity";
    EXPECT_TRUE(visible("dtFechaParto"));
    EXPECT_EQ(fecha("dtFechaParto"), QDate(2024, 1, 15));
    EXPECT_FALSE(habilitado("chkPajilla") || habilitado("chkReprod") || habilitado("chkCastrado")) << "female";
    EXPECT_EQ(gIDAnimalActual, 10);
    EXPECT_FALSE(gDatosModificados || gNumeroModificado);
    EXPECT_FALSE(m_ventana->estado().nacimientoModificado) << "filling the birth date changes nothing";

    // A second parity row of the same parity adds no tab and no message.
    conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 1, '2023-02-02 00:00:00')");
    elegir(10);
    EXPECT_EQ(pestanas().size(), 9);
    EXPECT_TRUE(mensajes().isEmpty());

    // An animal that no row carries: the new-animal row.
    abrir(999);
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->currentIndex(), 0);
    EXPECT_TRUE(gAnimalNuevo);
    EXPECT_FALSE(gAbrirAnimalActual);
}

TEST_F(frmAnimalTest, RevisionDeMachosYDeUnAnimalQueSalio)
{
    conexion()->ejecutar("UPDATE Animales SET FechaCastracion = '2023-03-03 00:00:00', IDPadre = 20, IDMadre = 10 WHERE IDAnimal = 40");
    abrir(10);

    // A semen record: the review alone, no birth date or age, not present, the breeding category.
    elegir(40);
    EXPECT_EQ(pestanas(), QStringList{"Resena=Reseña"});
    EXPECT_TRUE(marcado("optSex1"));
    EXPECT_TRUE(marcado("chkPajilla"));
    EXPECT_FALSE(visible("dtpNacimiento") || visible("lblFechaNacimiento") || visible("frmEdad"));
    EXPECT_FALSE(marcado("chkPresente") || habilitado("chkPresente"));
    EXPECT_EQ(texto("txtCategoria"), "Reproductor");
    EXPECT_TRUE(marcado("chkCastrado"));
    EXPECT_FALSE(habilitado("chkCastrado"));
    EXPECT_TRUE(visible("dtFechaCastrado"));
    EXPECT_EQ(fecha("dtFechaCastrado"), QDate(2023, 3, 3));
    EXPECT_EQ(elegida("cboPadre"), "Atlas");
    EXPECT_EQ(texto("txtRazaPadre"), "50% LW 50% DU");
    EXPECT_EQ(elegida("cboMadre"), "Luna");
    EXPECT_EQ(texto("txtRazaMadre"), "100% LW");
    EXPECT_FALSE(habilitado("txtRazaMadre")) << "a parent with a composition";
    EXPECT_EQ(texto("txtRaza"), "") << "no composition of its own";

    // A breeder: the fixed tabs again with a male's own, the birth date back, the breeding
    // category.
    elegir(20);
    EXPECT_EQ(pestanas(), FijasSinParto + QStringList({"Perimetro=P.Escrotal", "Fertilidad=Fertilidad", "Peso=Peso"}));
    EXPECT_TRUE(visible("dtpNacimiento") && visible("frmEdad"));
    EXPECT_TRUE(marcado("chkReprod") && habilitado("chkReprod"));
    EXPECT_FALSE(marcado("chkCastrado"));
    EXPECT_TRUE(habilitado("chkCastrado"));
    EXPECT_FALSE(visible("dtFechaCastrado"));
    EXPECT_EQ(texto("txtCategoria"), "Reproductor");
    EXPECT_EQ(texto("txtRaza"), "50% LW 50% DU");
    EXPECT_FALSE(habilitado("txtNumeroParto"));

    // An animal that left 400 days after her birth: age at the exit, the exit shown.
    elegir(30);
    EXPECT_EQ(texto("txtEdadAños"), "1");
    EXPECT_EQ(texto("txtEdadMeses"), "1");
    EXPECT_EQ(texto("txtFechaSalida"), ReglasResena::TextoFecha(QDate(2023, 6, 30)));
    EXPECT_EQ(elegida("cboMotivoSalida"), "Venta");
    EXPECT_FALSE(marcado("chkPresente"));
    EXPECT_EQ(m_ventana->estado().fechaSalidaAnterior.toDate(), Fecha::crear(2023, 6, 30));
    EXPECT_EQ(pestanas(), FijasSinParto) << "no parity rows, no parity tabs";

    // Back to a new animal: the review emptied, no parity tab.
    elegir(0);
    EXPECT_EQ(pestanas(), FijasSinParto);
    EXPECT_EQ(texto("txtFechaSalida"), "");
    EXPECT_TRUE(m_ventana->estado().fechaSalidaAnterior.sinValor());
    EXPECT_EQ(w<controls::ComboBox>("cboMotivoSalida")->currentIndex(), -1);
    EXPECT_TRUE(gTextoRaza.isEmpty());
}

TEST_F(frmAnimalTest, PestanaDelCriador)
{
    conexion()->ejecutarScript("UPDATE Animales SET Criador = 'Ana', FincaNacimiento = 'La Loma', TecnicoRegistrador = 'Juan', "
                               "IDPaisNacimiento = 1, IDDepartamentoNacimiento = 5 WHERE IDAnimal = 10;"
                               "UPDATE Animales SET IDDepartamentoNacimiento = 9 WHERE IDAnimal = 20;"
                               "INSERT INTO Identificacion (IDAnimal, IdentificacionNacional, CertificadoADN) VALUES (10, 'S-1', 'ADN-1');");
    abrir(10);
    EXPECT_EQ(texto("txtCriador"), "Ana");
    EXPECT_EQ(texto("txtFincaCriador"), "La Loma");
    EXPECT_EQ(texto("txtTecnicoRegistrador"), "Juan");
    EXPECT_EQ(texto("txtNumeroSINIGA"), "S-1");
    EXPECT_EQ(texto("txtCertificadoADN"), "ADN-1");
    EXPECT_EQ(elegida("cboPaisNacimiento"), "Colombia (CO)");
    EXPECT_EQ(elegida("cboDeptoNacimiento"), "Antioquia");
    EXPECT_EQ(entradas("cboCiudadNacimiento"),
              QStringList({"(Selecionar ciudad o provincia)=0", "Medellín=1", "Rionegro=2"}));
    EXPECT_EQ(elegida("cboCiudadNacimiento"), "(Selecionar ciudad o provincia)");

    // A department without its country is not looked at; empty texts replace the last animal's.
    elegir(20);
    EXPECT_EQ(elegida("cboPaisNacimiento"), "(Seleccione pais)");
    EXPECT_EQ(entradas("cboDeptoNacimiento"), QStringList{"(Seleccione departamento)=0"});
    for (const char* c : {"txtCriador", "txtFincaCriador", "txtTecnicoRegistrador", "txtNumeroSINIGA", "txtCertificadoADN"})
        EXPECT_EQ(texto(c), "") << c;

    w<controls::TabStrip>("tabHistoria")->setSelectedKey("DatosCriador");
    EXPECT_EQ(w<QStackedWidget>("paneles")->currentWidget()->objectName(), "picHistoria7");
}

TEST_F(frmAnimalTest, ElSelectorSoloCargaAlDejarlo)
{
    abrir(10);
    auto* selector = w<controls::ComboBox>("cboIdentifica");
    selector->setCurrentIndex(selector->findText("Atlas"));
    EXPECT_EQ(texto("txtNombre"), "Luna") << "choosing a row loads nothing";
    escribir("txtColor", "sin grabar");
    m_ventana->cboIdentifica_KeyUp(Qt::Key_Return);
    EXPECT_EQ(texto("txtNombre"), "Atlas");
    m_ventana->cboIdentifica_LostFocus();
    EXPECT_EQ(texto("txtColor"), "") << "leaving again reloads the animal, unsaved edits go";
    EXPECT_FALSE(gDatosModificados);
}

TEST_F(frmAnimalTest, UnClicEnElFondoVuelveALaResena)
{
    abrir(10);
    m_ventana->show();
    auto* pestanasHistoria = w<controls::TabStrip>("tabHistoria");
    pestanasHistoria->setSelectedKey("DatosCriador");
    escribir("txtColor", "sin grabar");
    auto pulsar = [](QWidget* destino, QPoint punto) {
        QMouseEvent e(QEvent::MouseButtonPress, punto, destino->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(destino, &e);
    };
    pulsar(w("picHistoria7"), QPoint(3, 3));
    EXPECT_EQ(pestanasHistoria->SelectedKey(), "DatosCriador") << "a click on a panel is the panel's";
    pulsar(m_ventana, QPoint(2, 2));
    EXPECT_EQ(pestanasHistoria->SelectedKey(), "Resena");
    EXPECT_EQ(texto("txtColor"), "") << "the review is loaded again";
}

TEST_F(frmAnimalTest, LaBusquedaAbreLaFichaDelAnimal)
{
    frmBuscarAnimal busqueda;
    busqueda.setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(&busqueda, &frmBuscarAnimal::Buscar, [](int32_t id) { frmAnimal::AbrirFichaPorID(id); });
    auto* lista = busqueda.findChild<controls::ComboBox*>("cboIdentifica");
    lista->setCurrentIndex(lista->findText("Atlas"));
    busqueda.findChild<QPushButton*>("cmdAbrirAnimal")->click();
    QPointer<frmAnimal> primera = frmAnimal::abierta();
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->findChild<QLineEdit*>("txtNombre")->text(), "Atlas");

    // Another pick replaces the open window with one on the new animal.
    lista->setCurrentIndex(lista->findText("Luna"));
    busqueda.findChild<QPushButton*>("cmdAbrirAnimal")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());
    ASSERT_TRUE(frmAnimal::abierta());
    EXPECT_EQ(frmAnimal::abierta()->findChild<QLineEdit*>("txtNombre")->text(), "Luna");
    m_ventana = frmAnimal::abierta();
}

TEST_F(frmAnimalTest, LaFichaAbiertaPorUnAbridorEntregaSalidaYTrazabilidad)
{
    // Opened by an opener of the record (not the main window's menu): the exit handed over still
    // reaches the exit dialog and the traceability button still shows the animal.
    frmAnimal::AbrirFichaPorID(10);
    m_ventana = frmAnimal::abierta();
    ASSERT_TRUE(m_ventana);
    auto abiertas = [](auto* tipo) {
        using T = std::remove_pointer_t<decltype(tipo)>;
        std::vector<T*> r;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(v); f && !f->isHidden())
                r.push_back(f);
        return r;
    };
    emit m_ventana->salidaPorRegistrar("10/03/2024", 10, "Venta");
    const auto salidas = abiertas(static_cast<frmSalida*>(nullptr));
    ASSERT_EQ(salidas.size(), 1u);
    EXPECT_EQ(gSalidaAnimalGrabado.idAnimal, 10);
    clic("cmdTrazabilidad");
    const auto trazas = abiertas(static_cast<frmTrazabilidad*>(nullptr));
    ASSERT_EQ(trazas.size(), 1u);
    EXPECT_EQ(trazas.front()->windowTitle(), "Trazabilidad animal Luna");
    gSalidaAnimalGrabado = SalidaAnimalGrabado();
}

TEST_F(frmAnimalTest, DisenoDeCadaPanel)
{
    abrir(10);
    m_ventana->show();
    const QSize tamano = m_ventana->size();
    EXPECT_GE(tamano.width(), 800);
    EXPECT_LE(tamano.width(), 1400) << "fits a usual screen";
    EXPECT_TRUE(disenoCorrecto(m_ventana));
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
    QDir().mkpath(carpeta);
    m_ventana->grab().save(carpeta + "/frmAnimalResena.png");
    w<controls::TabStrip>("tabHistoria")->setSelectedKey("DatosCriador");
    EXPECT_TRUE(disenoCorrecto(m_ventana));
    m_ventana->grab().save(carpeta + "/frmAnimalCriador.png");
    elegir(40);
    EXPECT_TRUE(disenoCorrecto(m_ventana)) << "a semen record hides part of the review";
    m_ventana->grab().save(carpeta + "/frmAnimalSemen.png");
    elegir(0);
    EXPECT_TRUE(disenoCorrecto(m_ventana));
    m_ventana->grab().save(carpeta + "/frmAnimalNuevo.png");
}

} // namespace

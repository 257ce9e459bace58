// The handlers of the animal window's review fields, driven headless: the parents' lists and
// their breed boxes, the breed button, the entry and exit motives, the number and exit date
// boxes, the parity number, and the birthplace lists that take a typed name.
#include "FichaAnimalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/TextoRazaAnimal.h"
#include "animals/frmAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

using dialogs::Guion;

class frmAnimalCamposTest : public VentanaAnimalPrueba {
protected:
    controls::ComboBox* lista(const QString& nombre) const { return w<controls::ComboBox>(nombre); }
    void elegirEn(const QString& nombre, const QString& entrada) { lista(nombre)->setCurrentIndex(lista(nombre)->findText(entrada)); }
    QString elegida(const QString& nombre) const { return lista(nombre)->currentText(); }
    // Typing a name into a birthplace list, as the user's keys do.
    void teclear(const QString& nombre, const QString& texto)
    {
        lista(nombre)->lineEdit()->setText(texto);
        emit lista(nombre)->lineEdit()->textEdited(texto);
    }
};

TEST_F(frmAnimalCamposTest, PadresYSusRazas)
{
    abrir(0);
    elegirEn("cboMadre", "Luna");
    EXPECT_EQ(texto("txtRazaMadre"), "100% LW");
    EXPECT_FALSE(w("txtRazaMadre")->isEnabled()) << "the dam has her composition";
    EXPECT_TRUE(gTextoRaza.isEmpty());
    EXPECT_TRUE(gDatosModificados);

    escribir("txtRaza", "algo");
    elegirEn("cboPadre", "Trueno");
    EXPECT_EQ(texto("txtRazaPadre"), "");
    EXPECT_TRUE(w("txtRazaPadre")->isEnabled()) << "a sire without composition can be given one";
    EXPECT_EQ(texto("txtRaza"), "") << "choosing a parent empties the animal's own breed";

    // No sire chosen: the box is disabled and keeps its text.
    escribir("txtRaza", "propia");
    lista("cboPadre")->setCurrentIndex(-1);
    EXPECT_FALSE(w("txtRazaPadre")->isEnabled());
    EXPECT_EQ(texto("txtRaza"), "propia");
}

TEST_F(frmAnimalCamposTest, RazaDeUnPadreDefinidaDesdeSuCaja)
{
    abrir(0);
    m_ventana->txtRazaMadre_Click();
    EXPECT_EQ(mensajes(), QStringList{"Debe seleccionar la cerda para continuar."});
    EXPECT_EQ(m_ventana->focusWidget(), w("cboMadre"));

    // The sire without a composition: the dialog stores his at once; the animal's own pending
    // composition waits, and is not stored for the sire.
    gSQLRazaPendiente.sql = "SELECT 'pendiente propia'";
    elegirEn("cboPadre", "Trueno");
    Guion::limpiar();
    Guion::alPreguntar([this](const dialogs::Pregunta& p) {
        if (p.tipo == "Ventana") {
            auto* raza = m_ventana->findChild<controls::ComboBox*>("cboRaza1");
            raza->setCurrentIndex(raza->findText("Duroc"));
        }
    });
    Guion::encolar("Ventana", "txtNum1=1\ntxtDen1=1\ncmdAceptar");
    m_ventana->txtRazaPadre_Click();
    Guion::alPreguntar({});
    EXPECT_EQ(Guion::preguntas().back().texto, "frmRazas");
    EXPECT_EQ(texto("txtRazaPadre"), strRazaN);
    EXPECT_EQ(uno("SELECT IDRaza1 || '/' || Num1 || '/' || Den1 FROM RazaAnimales WHERE IDAnimal = 40").toString(), "2/1.0/1.0");
    EXPECT_EQ(gSQLRazaPendiente.sql, "SELECT 'pendiente propia'");

    // A cancelled dialog changes neither the box nor the farm file.
    gSQLRazaPendiente.limpiar();
    conexion()->ejecutar("DELETE FROM RazaAnimales WHERE IDAnimal = 40");
    escribir("txtRazaPadre", "");
    Guion::encolar("Ventana", "cmdVolver");
    m_ventana->txtRazaPadre_Click();
    EXPECT_EQ(texto("txtRazaPadre"), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 40"), 0);
}

TEST_F(frmAnimalCamposTest, BotonDeRazaConAmbosPadres)
{
    abrir(0);
    escribir("txtNombre", "Cría");
    salir("txtNombre");
    elegirEn("cboMadre", "Luna");
    elegirEn("cboPadre", "Atlas");
    m_ventana->cmdRaza_Click();
    EXPECT_EQ(texto("txtRaza"), "75% LW 25% DU ") << "derived from the parents, no dialog";
    EXPECT_EQ(gTextoRaza, texto("txtRaza"));
    EXPECT_FALSE(gSQLRazaPendiente.vacia()) << "the save stores it again";
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(frmAnimalCamposTest, MotivosDeEntradaYSalida)
{
    abrir(10);
    w<controls::DatePicker>("dtpNacimiento")->setDate(QDate(2023, 5, 10));
    w<controls::DatePicker>("dtpIngresoGranja")->setDate(QDate(2023, 6, 1));
    salir("cboMotivoIngreso");
    EXPECT_EQ(w<controls::DatePicker>("dtpIngresoGranja")->date(), QDate(2023, 6, 1)) << "a purchase keeps its date";
    elegirEn("cboMotivoIngreso", "Nacimiento");
    salir("cboMotivoIngreso");
    EXPECT_EQ(w<controls::DatePicker>("dtpIngresoGranja")->date(), QDate(2023, 5, 10));

    // A stored animal: a motive picked dates the exit today; the blank entry, or typed text, empties it.
    escribir("txtFechaSalida", "03-mar-2020");
    elegirEn("cboMotivoSalida", "Muerte");
    salir("cboMotivoSalida");
    EXPECT_EQ(texto("txtFechaSalida"), ReglasResena::TextoFecha(Fecha::hoy().date()));
    lista("cboMotivoSalida")->setEditText("Robo");
    salir("cboMotivoSalida");
    EXPECT_EQ(texto("txtFechaSalida"), "");

    // A new animal cannot leave.
    elegir(0);
    escribir("txtFechaSalida", "01/01/2024");
    elegirEn("cboMotivoSalida", "Venta");
    salir("cboMotivoSalida");
    EXPECT_EQ(mensajes(), QStringList{"No puede registrar la salida del animal sin haberlo creado."});
    EXPECT_EQ(lista("cboMotivoSalida")->currentIndex(), 0);
    EXPECT_EQ(texto("txtFechaSalida"), "01/01/2024");
    EXPECT_TRUE(gDatosModificados);
}

TEST_F(frmAnimalCamposTest, CajasDeNumeroFechaDeSalidaYParto)
{
    abrir(10);
    for (const char* malo : {"0", "   ", "abc"}) {
        Guion::limpiar();
        escribir("txtNumero", malo);
        salir("txtNumero");
        EXPECT_EQ(mensajes(), QStringList{"Debe asignar un número para continuar."}) << malo;
        EXPECT_EQ(texto("txtNumero"), "") << malo;
        EXPECT_FALSE(w("fraSexo")->isEnabled()) << malo;
    }
    escribir("txtNumero", "-3");
    EXPECT_FALSE(w("fraSexo")->isEnabled());
    escribir("txtNumero", "10");
    EXPECT_TRUE(w("fraSexo")->isEnabled());
    EXPECT_TRUE(gNumeroModificado);

    // The exit date: refused texts go, a date is written in the review's form.
    Guion::limpiar();
    escribir("txtFechaSalida", "31/02/2024");
    salir("txtFechaSalida");
    escribir("txtFechaSalida", "2022-02-28");
    salir("txtFechaSalida");
    EXPECT_EQ(mensajes(), QStringList({"Debe ser fecha.", "La fecha de salida no puede ser menor a la de ingreso a la finca."}));
    escribir("txtFechaSalida", "2022-03-01");
    salir("txtFechaSalida");
    EXPECT_EQ(texto("txtFechaSalida"), ReglasResena::TextoFecha(QDate(2022, 3, 1)));
    elegirEn("cboMotivoSalida", "Venta");
    escribir("txtFechaSalida", "");
    salir("txtFechaSalida");
    EXPECT_EQ(lista("cboMotivoSalida")->currentIndex(), 0) << "no exit date, no exit motive";

    // The parity number shows the date of that parity, today's when there is none.
    auto* dia = w<controls::DatePicker>("dtFechaParto");
    escribir("txtNumeroParto", "1");
    EXPECT_FALSE(dia->isHidden());
    EXPECT_EQ(dia->date(), QDate(2023, 2, 1));
    escribir("txtNumeroParto", "7");
    EXPECT_EQ(dia->date(), Fecha::hoy().date());
    escribir("txtNumeroParto", "-1");
    EXPECT_FALSE(dia->isHidden());
    EXPECT_EQ(dia->date(), Fecha::hoy().date());
    escribir("txtNumeroParto", "");
    EXPECT_EQ(texto("txtNumeroParto"), "0");
    EXPECT_TRUE(dia->isHidden());
    escribir("txtNumeroParto", "x");
    EXPECT_TRUE(dia->isHidden());

    // Leaving the name of a stored animal proposes nothing.
    escribir("txtNumero", "10");
    salir("txtNombre");
    EXPECT_EQ(texto("txtNumero"), "10");
    EXPECT_TRUE(w("txtNumero")->isEnabled());
}

TEST_F(frmAnimalCamposTest, LugaresEscritos)
{
    abrir(10);
    // An existing country typed in small letters: chosen, nothing asked or added.
    teclear("cboPaisNacimiento", "perú");
    salir("cboPaisNacimiento");
    EXPECT_EQ(elegida("cboPaisNacimiento"), "Perú (PE)");
    EXPECT_EQ(elegida("cboDeptoNacimiento"), "(Seleccione departamento)");
    EXPECT_EQ(lista("cboDeptoNacimiento")->count(), 2) << "the departments of Peru";
    EXPECT_TRUE(mensajes().isEmpty());

    // A new country: Yes adds it; then a new department under it, and a municipality.
    Guion::responder(dialogs::vbYes);
    teclear("cboPaisNacimiento", "Chile");
    salir("cboPaisNacimiento");
    EXPECT_EQ(mensajes(), QStringList{"Desea agregar el nuevo pais 'CHILE'?"});
    EXPECT_EQ(Guion::preguntas().back().titulo, "Agregar Estado");
    EXPECT_EQ(elegida("cboPaisNacimiento"), "Chile (CH)");
    Guion::responder(dialogs::vbOK);
    teclear("cboDeptoNacimiento", "Maule");
    salir("cboDeptoNacimiento");
    EXPECT_EQ(elegida("cboDeptoNacimiento"), "MAULE");
    EXPECT_EQ(uno("SELECT IDDepartamento || '/' || IDPais FROM Departamentos WHERE NombreDepartamento = 'MAULE'").toString(), "10/3");
    Guion::responder(dialogs::vbOK);
    teclear("cboCiudadNacimiento", "Talca");
    salir("cboCiudadNacimiento");
    EXPECT_EQ(elegida("cboCiudadNacimiento"), "TALCA");
    EXPECT_EQ(Guion::preguntas().back().titulo, "Agregar Ciudad");

    // Declined: the placeholder. A pick from the list, or an empty municipality, asks nothing.
    Guion::limpiar();
    Guion::responder(dialogs::vbNo);
    teclear("cboPaisNacimiento", "Uruguay");
    salir("cboPaisNacimiento");
    EXPECT_EQ(elegida("cboPaisNacimiento"), "(Seleccione pais)");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Paises"), 3);
    elegirEn("cboPaisNacimiento", "Colombia (CO)");
    salir("cboPaisNacimiento");
    teclear("cboCiudadNacimiento", "");
    salir("cboCiudadNacimiento");
    EXPECT_EQ(mensajes().size(), 1);

    // A department typed while no country is chosen is not looked up.
    elegirEn("cboPaisNacimiento", "(Seleccione pais)");
    teclear("cboDeptoNacimiento", "Cusco");
    salir("cboDeptoNacimiento");
    EXPECT_EQ(mensajes().size(), 1);
    // An emptied country empties the lists below it.
    teclear("cboPaisNacimiento", "");
    salir("cboPaisNacimiento");
    EXPECT_EQ(lista("cboDeptoNacimiento")->count(), 0);
    EXPECT_EQ(lista("cboCiudadNacimiento")->count(), 0);
}

} // namespace

// Saving from the animal window, driven headless: a new animal from its name to its records, a
// review refused, a stored animal changed, its exit removed or handed to the exit window, its
// number moved or refused, a semen record, the breeder tab, the parity and birth dates of the
// apply, accepting, cancelling and deleting.
#include "FichaAnimalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/frmAnimal.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using dialogs::Guion;

const QString Exito = "Creación o modificación realizada.";

class frmAnimalGrabarTest : public VentanaAnimalPrueba {
protected:
    void elegirEn(const QString& lista, const QString& textoEntrada)
    {
        auto* c = w<controls::ComboBox>(lista);
        c->setCurrentIndex(c->findText(textoEntrada));
    }
    QString elegida(const QString& lista) const { return w<controls::ComboBox>(lista)->currentText(); }
    void fecha(const QString& picker, const QDate& d) { w<controls::DatePicker>(picker)->setDate(d); }
    QString fila(const QString& sql, const db::Parametros& p = {}) { return uno(sql, p).toString(); }
};

TEST_F(frmAnimalGrabarTest, AnimalNuevoDesdeSuNombreHastaSusRegistros)
{
    conexion()->ejecutar("UPDATE DatosFinca SET Valor = 'La Loma' WHERE Control = 'txtNomFinca'");
    abrir(0);
    escribir("txtNombre", "Nube");
    salir("txtNombre");
    EXPECT_EQ(texto("txtNumero"), "1040") << "the largest number plus 1000";
    EXPECT_FALSE(w("txtNumero")->isEnabled());
    EXPECT_TRUE(w("fraSexo")->isEnabled());
    clic("optSex2");
    escribir("txtRaza", "100% LW");
    elegirEn("cboMotivoIngreso", "Nacimiento");
    fecha("dtpNacimiento", QDate(2024, 1, 5));
    salir("cboMotivoIngreso");
    EXPECT_EQ(w<controls::DatePicker>("dtpIngresoGranja")->date(), QDate(2024, 1, 5)) << "born here: entered on its birth day";
    escribir("txtMicrochip", "982000123");
    clic("cmdApply");

    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(fila("SELECT Nombre || '|' || Sexo || '|' || Presente || '|' || Nacimiento || '|' || NumeroMicrochip || '|' || "
                   "FincaNacimiento FROM Animales WHERE IDAnimal = 1040"),
              "Nube|-1|-1|2024-01-05 00:00:00|982000123|La Loma");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 1040 AND IDParto = 0"), 1);
    EXPECT_EQ(fila("SELECT IDPotrero || '|' || FechaEntrada FROM Pastoreo WHERE IDAnimal = 1040"), "1|2024-01-05 00:00:00");
    EXPECT_EQ(fila("SELECT Fecha || '|' || IDMotivoEntrada FROM EntradaAnimales WHERE IDAnimal = 1040"), "2024-01-05 00:00:00|1");
    EXPECT_EQ(fila("SELECT Nombre FROM Identificacion WHERE IDAnimal = 1040"), "Nube");
    EXPECT_EQ(texto("txtFincaCriador"), "La Loma") << "the farm's breeder data are shown";
    EXPECT_EQ(elegida("cboIdentifica"), "Nube") << "the selector stands on the saved animal";
    EXPECT_FALSE(gAnimalNuevo || gDatosModificados);
    EXPECT_EQ(pestanas().last(), "Parto00=Parto0");
    EXPECT_TRUE(w<QLineEdit>("txtNumeroParto")->isReadOnly()) << "the apply locks the parity fields";
    EXPECT_FALSE(w("dtFechaParto")->isEnabled());
}

TEST_F(frmAnimalGrabarTest, ResenaRechazadaNoGrabaNada)
{
    const long animales = cuenta("SELECT count(*) FROM Animales");
    abrir(0);
    escribir("txtColor", "Pinto");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{"Debe asignar un número al animal"});
    EXPECT_EQ(m_ventana->focusWidget(), w("txtNumero"));
    EXPECT_TRUE(gDatosModificados) << "the edits are still to save";

    // Name and sex but no breed: the breed dialog opens after the message; cancelled, nothing.
    Guion::limpiar();
    escribir("txtNombre", "Nube");
    salir("txtNombre");
    clic("optSex1");
    Guion::encolar("Ventana", "cmdVolver");
    clic("cmdApply");
    ASSERT_EQ(mensajes().size(), 2);
    EXPECT_EQ(mensajes()[0], "Debe especificar la raza del animal para poder crearlo o modificarlo.");
    EXPECT_EQ(Guion::preguntas()[1].tipo, "Ventana");
    EXPECT_EQ(Guion::preguntas()[1].titulo, "Raza Animal Nube");
    EXPECT_EQ(texto("txtRaza"), "") << "a cancelled breed dialog leaves the box";
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), animales);

    // Accepting invalid data closes the window without saving.
    Guion::limpiar();
    Guion::encolar("Ventana", "cmdVolver");
    clic("cmdAceptar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_ventana.isNull());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), animales);
}

TEST_F(frmAnimalGrabarTest, AnimalGuardadoCambiado)
{
    abrir(10);
    clic("cmdApply");
    EXPECT_TRUE(mensajes().isEmpty()) << "nothing changed, nothing saved, nothing said";
    escribir("txtColor", "Negro");
    escribir("txtComentarios", "revisada");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(fila("SELECT Color || '|' || Comentarios || '|' || Sexo FROM Animales WHERE IDAnimal = 10"), "Negro|revisada|-1");
    EXPECT_EQ(elegida("cboIdentifica"), "Luna");
    EXPECT_EQ(pestanas().mid(6), QStringList({"Parto00=Parto0", "Parto01=Parto1", "Parto02=Parto2"}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), 4);
}

TEST_F(frmAnimalGrabarTest, SalidaQuitadaDesdeLaVentana)
{
    abrir(30);
    clic("cmdApply");
    EXPECT_TRUE(mensajes().isEmpty()) << "the exit date shown reads as the stored one: nothing to save";
    escribir("txtFechaSalida", "");
    salir("txtFechaSalida");
    EXPECT_EQ(w<controls::ComboBox>("cboMotivoSalida")->currentIndex(), 0) << "no date, no motive";
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 30"), 0);
    EXPECT_EQ(fila("SELECT Presente || '|' || coalesce(Fechadesalida, '-') FROM Animales WHERE IDAnimal = 30"), "-1|-");
    EXPECT_EQ(fila("SELECT coalesce(FechaSalida, 'abierta') FROM Pastoreo WHERE IDAnimal = 30"), "abierta");
    EXPECT_TRUE(m_ventana->estado().fechaSalidaAnterior.sinValor());
    EXPECT_EQ(elegida("cboIdentifica"), "Bruma") << "present again";
}

TEST_F(frmAnimalGrabarTest, SalidaNuevaVaALaVentanaDeSalidas)
{
    abrir(10);
    std::vector<std::tuple<QString, int32_t, QString>> entregadas;
    QObject::connect(m_ventana, &frmAnimal::salidaPorRegistrar,
                     [&](const QString& f, int32_t id, const QString& m) { entregadas.emplace_back(f, id, m); });
    elegirEn("cboMotivoSalida", "Venta");
    salir("cboMotivoSalida");
    const QString hoy = ReglasResena::TextoFecha(Fecha::hoy().date());
    EXPECT_EQ(texto("txtFechaSalida"), hoy);
    clic("cmdApply");
    ASSERT_EQ(entregadas.size(), 1u);
    EXPECT_EQ(entregadas[0], std::make_tuple(hoy, 10, QString("Venta")));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 10"), 0);
    EXPECT_FALSE(mensajes().contains(Exito)) << "the exit window finishes the save";
}

TEST_F(frmAnimalGrabarTest, NumeroMovidoONegado)
{
    abrir(10);
    escribir("txtNumero", "77");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'Luna'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 77"), 3);
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->ItemData(w<controls::ComboBox>("cboIdentifica")->currentIndex()), 77);

    Guion::limpiar();
    abrir(20);
    escribir("txtNumero", "30");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{"Ya existe otro animal con el número 30 en la finca."});
    EXPECT_EQ(fila("SELECT group_concat(IDAnimal || Nombre, ' ') FROM (SELECT * FROM Animales ORDER BY IDAnimal)"),
              "20Atlas 30Bruma 40Trueno 77Luna");
}

TEST_F(frmAnimalGrabarTest, RegistroDeSemenDesdeLaVentana)
{
    abrir(0);
    escribir("txtNombre", "Toro X");
    salir("txtNombre");
    clic("chkPajilla");
    EXPECT_FALSE(w<QCheckBox>("chkPresente")->isChecked() || w("chkPresente")->isEnabled());
    EXPECT_TRUE(w("frmEdad")->isHidden());
    EXPECT_TRUE(w<QCheckBox>("chkReprod")->isChecked());
    EXPECT_TRUE(w<QRadioButton>("optSex1")->isChecked());
    escribir("txtRaza", "100% DU");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(fila("SELECT Presente || '|' || Vivo || '|' || EsPajilla || '|' || Rep FROM Animales WHERE IDAnimal = 1040"),
              "0|0|-1|-1");
    EXPECT_EQ(elegida("cboIdentifica"), "[Toro X  NP]");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Identificacion WHERE IDAnimal = 1040"), 0);

    // Unticked again: present and aged again, sex and breeder as they were.
    clic("chkPajilla");
    EXPECT_TRUE(w<QCheckBox>("chkPresente")->isChecked() && w("chkPresente")->isEnabled());
    EXPECT_FALSE(w("frmEdad")->isHidden());
    EXPECT_TRUE(w<QCheckBox>("chkReprod")->isChecked() && w<QRadioButton>("optSex1")->isChecked());
}

TEST_F(frmAnimalGrabarTest, PestanaDelCriadorSeAplica)
{
    abrir(10);
    w<controls::TabStrip>("tabHistoria")->setSelectedKey("DatosCriador");
    escribir("txtCriador", "Ana");
    escribir("txtFincaCriador", "La Loma");
    escribir("txtTecnicoRegistrador", "Juan");
    elegirEn("cboPaisNacimiento", "Colombia (CO)");
    elegirEn("cboDeptoNacimiento", "Antioquia");
    elegirEn("cboCiudadNacimiento", "Rionegro");
    escribir("txtNumeroSINIGA", "S-9");
    escribir("txtCertificadoADN", "A-9");
    clic("cmdApply");
    EXPECT_EQ(fila("SELECT Criador || '|' || FincaNacimiento || '|' || TecnicoRegistrador || '|' || IDPaisNacimiento || '|' || "
                   "IDDepartamentoNacimiento || '|' || IDMunicipioNacimiento FROM Animales WHERE IDAnimal = 10"),
              "Ana|La Loma|Juan|1|5|2");
    EXPECT_EQ(fila("SELECT count(*) || '|' || IdentificacionNacional || '|' || CertificadoADN FROM Identificacion WHERE IDAnimal = 10"),
              "1|S-9|A-9");
    escribir("txtNumeroSINIGA", "S-10");
    clic("cmdApply");
    EXPECT_EQ(fila("SELECT count(*) || '|' || IdentificacionNacional FROM Identificacion WHERE IDAnimal = 10"), "1|S-10");
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(frmAnimalGrabarTest, FechasDeLaParicionYDelNacimientoAlAplicar)
{
    conexion()->ejecutarScript("UPDATE Partos SET IDCria = 20 WHERE IDAnimal = 10 AND IDParto = 1;"
                               "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (20, '2021-05-01 00:00:00', 1.4), "
                               "(20, '2021-06-01 00:00:00', 9);");
    // The parity date of a female, written when its picker was left.
    abrir(10);
    fecha("dtFechaParto", QDate(2024, 1, 20));
    salir("dtFechaParto");
    clic("cmdApply");
    EXPECT_EQ(fila("SELECT Fecha FROM Partos WHERE IDAnimal = 10 AND IDParto = 2"), "2024-01-20 00:00:00");
    EXPECT_FALSE(gFechaPartoModificada);

    // A corrected birth date moves the animal's birth record and its birth weighing.
    Guion::limpiar();
    abrir(20);
    QFocusEvent entrada(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w("dtpNacimiento"), &entrada);
    fecha("dtpNacimiento", QDate(2021, 5, 3));
    salir("dtpNacimiento");
    clic("cmdApply");
    EXPECT_EQ(mensajes(), QStringList{Exito});
    EXPECT_EQ(fila("SELECT Fecha FROM Partos WHERE IDCria = 20"), "2021-05-03 00:00:00");
    EXPECT_EQ(fila("SELECT group_concat(Fecha, ' ') FROM (SELECT Fecha FROM Pesajes WHERE IDAnimal = 20 ORDER BY Fecha)"),
              "2021-05-03 00:00:00 2021-06-01 00:00:00");
    EXPECT_FALSE(m_ventana->estado().nacimientoModificado);
}

TEST_F(frmAnimalGrabarTest, EliminarConSuConfirmacion)
{
    abrir(10);
    Guion::responder(dialogs::vbCancel);
    clic("cmdEliminar");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Al eliminar un Animal se borra toda su información asociada y no se puede recuperar. "
                                           "Desea continuar?");
    EXPECT_EQ(Guion::preguntas()[0].estilo & 7, dialogs::vbOKCancel);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = 10"), 1);

    Guion::responder(dialogs::vbOK);
    clic("cmdEliminar");
    for (const char* tabla : {"Animales", "Partos", "Pastoreo"})
        EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1 WHERE IDAnimal = 10").arg(tabla)), 0) << tabla;
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Partos'"), 3) << "each after its deletion record";
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Animales'"), 1);
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->currentIndex(), 0);
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->findText("Luna"), -1);
    EXPECT_TRUE(gAnimalNuevo);
    EXPECT_FALSE(w("cmdEliminar")->isEnabled());
}

TEST_F(frmAnimalGrabarTest, CancelarPreguntaSoloConCambios)
{
    abrir(10);
    escribir("txtColor", "x");
    Guion::responder(dialogs::vbNo);
    clic("cmdCancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m_ventana.isNull()) << "No keeps the window";
    EXPECT_EQ(mensajes(), QStringList{"Desea perder las modificaciones realizadas."});
    Guion::responder(dialogs::vbYes);
    clic("cmdCancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_ventana.isNull());
    EXPECT_FALSE(gDatosModificados);
    EXPECT_EQ(fila("SELECT coalesce(Color, '') FROM Animales WHERE IDAnimal = 10"), "");

    Guion::limpiar();
    abrir(10);
    clic("cmdCancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_ventana.isNull());
    EXPECT_TRUE(mensajes().isEmpty()) << "unchanged: no question";
}

} // namespace

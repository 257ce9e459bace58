// The device ports read from the farm parameters, the closing of all windows when a farm is
// closed, and the emptying of a non-numeric box that has the focus.
#include "FincaPrueba.h"

#include "common/PuertoDispositivo.h"
#include "common/VentanasAbiertas.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

using namespace basFunciones;

namespace {

class PuertoTest : public FincaPrueba {
protected:
    void parametro(const QString& nombre, const Variant& valor)
    {
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
    }
};

void borrarPendientes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window that refuses to close.
class Terca : public QDialog {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

} // namespace

TEST_F(PuertoTest, PuertosDeSensorYBascula)
{
    abrirFincaNueva();
    EXPECT_EQ(ObtenerPuerto("PuertoSensor"), 0);
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Es necesario que defina el puerto asociado al sensor.");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].estilo & 7, 0);

    parametro("PuertoBascula", "3");
    dialogs::Guion::limpiar();
    EXPECT_EQ(ObtenerPuerto("PuertoBascula"), 3);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());

    parametro("PuertoSensor", Variant::null());
    EXPECT_EQ(ObtenerPuerto("PuertoSensor"), 0);
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);

    conexion()->ejecutar("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = ?", {"0", "PuertoBascula"});
    dialogs::Guion::limpiar();
    EXPECT_EQ(ObtenerPuerto("PuertoBascula"), 0);
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Es necesario que defina el puerto asociado a la bascula.");

    dialogs::Guion::limpiar();
    EXPECT_EQ(ObtenerPuerto("OtroPuerto"), 0);  // no message for other names
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());

    parametro("PuertoLector", "COM3");
    EXPECT_THROW(ObtenerPuerto("PuertoLector"), ErrorEjecucion);  // reaches the caller
}

TEST(Ventanas, CerrarTodasMenosLasQueQuedan)
{
    auto* principal = new QMainWindow();
    principal->setObjectName("frmPrincipal");
    auto* area = new QMdiArea(principal);
    principal->setCentralWidget(area);
    auto* potreros = new QWidget();
    potreros->setObjectName("frmPotreros");
    area->addSubWindow(potreros);
    principal->show();

    fnCerrarTodosFormularios();  // only the kept windows: nothing unloads
    borrarPendientes();
    EXPECT_EQ(area->subWindowList().size(), 1);

    QPointer<QWidget> hija = new QWidget();
    hija->setObjectName("frmAnimal");
    area->addSubWindow(hija)->show();
    QPointer<QDialog> suelta = new QDialog();
    suelta->setObjectName("frmFechas");
    suelta->show();
    QPointer<QDialog> terca = new Terca();
    terca->setObjectName("frmTerca");
    terca->show();
    QPointer<QWidget> ajena = new QWidget();  // not a window of the program
    ajena->setObjectName("qt_tooltip");
    ajena->show();

    fnCerrarTodosFormularios();
    borrarPendientes();
    EXPECT_TRUE(hija.isNull());
    EXPECT_TRUE(suelta.isNull());
    EXPECT_FALSE(terca.isNull());
    EXPECT_FALSE(ajena.isNull());
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().front()->widget(), potreros);
    EXPECT_TRUE(principal->isVisible());

    delete terca.data();
    delete ajena.data();
    delete principal;
}

TEST(Ventanas, LimpiarSiNoNumerico)
{
    QDialog ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* caja = new QLineEdit(&ventana);
    capa->addWidget(caja);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), caja);

    for (const auto& [texto, queda] : std::vector<std::pair<QString, QString>>{
             {"12.5", "12.5"}, {"-3", "-3"}, {" 7 ", " 7 "}, {"abc", ""}, {"1,5", ""}, {"", ""}}) {
        caja->setText(texto);
        LimpiarSiNoNumerico();
        EXPECT_EQ(caja->text(), queda) << texto.toStdString();
    }
}

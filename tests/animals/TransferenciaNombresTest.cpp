// The name check of animals transferred into another farm file: free names, the questions of
// each clash, and the dialog's answers.
#include "FincaSalidas.h"
#include "RevisionDiseno.h"
#include "Capturas.h"

#include "animals/NombreTransferencia.h"
#include "animals/frmTransferenciaNombres.h"
#include "data/VentanaModal.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using dialogs::Guion;
using NombreTransferencia::Pariente;

namespace {

class TransferenciaNombresTest : public FincaSalidas {
protected:
    void SetUp() override
    {
        FincaSalidas::SetUp();
        animal("Luna");
        animal("Luna@");
        animal("Bruma");
        m_destino = db::Conexion::abrir(crearFinca("Destino.fin"), QString());
        m_destino->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Sol'), (2, 'Sol@'), (3, 'Sol@@'), (4, 'Luna')");
    }
    void TearDown() override
    {
        m_destino->cerrar();
        FincaSalidas::TearDown();
    }
    // Shows the dialog for a clash of `nombre` and plays the user with `jugar` and `acciones`.
    void mostrar(frmTransferenciaNombres& f, const QString& nombre, const std::function<void()>& jugar, const QString& acciones)
    {
        f.setFincaDestino(m_destino);
        f.preparar(NombreTransferencia::Pregunta(Pariente::Transferido, nombre), nombre);
        Guion::alPreguntar([&](const dialogs::Pregunta& p) {
            if (p.tipo == "Ventana")
                jugar();
        });
        Guion::encolar("Ventana", acciones);
        VentanaModal::mostrar(f);
        Guion::alPreguntar({});
    }

    std::shared_ptr<db::Conexion> m_destino;
};

TEST_F(TransferenciaNombresTest, NombresLibres)
{
    db::Conexion& d = *m_destino;
    EXPECT_FALSE(NombreTransferencia::Libre(d, "sol"));
    EXPECT_FALSE(NombreTransferencia::Libre(d, "  SOL@ "));
    EXPECT_TRUE(NombreTransferencia::Libre(d, "Bruma"));
    EXPECT_EQ(NombreTransferencia::NombreLibre(d, "Sol"), "Sol@@@") << "as many at signs as needed";
    EXPECT_EQ(NombreTransferencia::NombreLibre(d, "Luna"), "Luna@") << "at least one";
}

TEST_F(TransferenciaNombresTest, LaPreguntaDeCadaParentesco)
{
    const QString fin = ". Ya hay informacion de un animal con este nombre en la finca. Es el mismo?";
    EXPECT_EQ(NombreTransferencia::Pregunta(Pariente::Transferido, "Sol"), "Se esta intentando transferir el animal Sol" + fin);
    EXPECT_EQ(NombreTransferencia::Pregunta(Pariente::PadreServicio, "Toro", "Luna"),
              "Se esta intentando copiar informacion del animal Toro, el cual tiene un reporte de servicio al animal Luna" + fin);
    EXPECT_EQ(NombreTransferencia::Pregunta(Pariente::OtroPadreCria, "Toro", "Cría 1", "Luna"),
              "Se esta intentando copiar informacion del animal Toro, el cual es padre de la cria Cría 1 del animal Luna" + fin);
    EXPECT_EQ(NombreTransferencia::Pregunta(Pariente::Cria, "Cría 1", "Luna"),
              "Se esta intentando copiar informacion del animal Cría 1, el cual figura como cria del animal Luna" + fin);
    EXPECT_EQ(NombreTransferencia::Pregunta(Pariente::Antepasado, "Abuela"),
              "Se esta intentando copiar informacion del animal Abuela" + fin);
}

TEST_F(TransferenciaNombresTest, ElDialogoDeNombres)
{
    const QString yaEsta = "El nombre del animal ingresado ya se encuentra dentro de la finca.";
    {
        // Accepting at once: the clashing name is refused, the dialog stays; a free name typed
        // with blanks around it is taken without them.
        frmTransferenciaNombres f;
        mostrar(
            f, "Sol",
            [&] {
                EXPECT_EQ(f.windowTitle(), "Validación de nombres en transferencias");
                EXPECT_EQ(f.Label->text(), NombreTransferencia::Pregunta(Pariente::Transferido, "Sol"));
                EXPECT_EQ(f.txtNombreAnimalOrigen->text(), "Sol");
                EXPECT_EQ(f.txtNombreAnimalDestino->text(), "Sol");
                EXPECT_FALSE(f.chkMismoAnimal->isChecked());
                EXPECT_TRUE(disenoCorrecto(&f));
                MostrarYCapturar(f, "frmTransferenciaNombres");
            },
            "cmdAceptar\ntxtNombreAnimalDestino=sOl@@\ncmdAceptar\ntxtNombreAnimalDestino=  Sol Segunda  \ncmdAceptar");
        QStringList vistos = mensajes();
        EXPECT_EQ(vistos, QStringList({yaEsta, yaEsta})) << "other letter case is the same name";
        EXPECT_TRUE(f.aceptado());
        EXPECT_FALSE(f.mismoAnimal());
        EXPECT_EQ(f.nombreDestino(), "Sol Segunda");
    }
    {
        // Ticking copies the name and locks the frame; unticking empties it; ticked, the dialog
        // closes whatever the boxes hold.
        Guion::limpiar();
        frmTransferenciaNombres f;
        mostrar(
            f, "Sol",
            [&] {
                f.chkMismoAnimal->click();
                EXPECT_FALSE(f.Frame2->isEnabled());
                EXPECT_EQ(f.txtNombreAnimalDestino->text(), "Sol");
                f.chkMismoAnimal->click();
                EXPECT_TRUE(f.Frame2->isEnabled());
                EXPECT_EQ(f.txtNombreAnimalDestino->text(), "");
                f.chkMismoAnimal->click();
            },
            "cmdAceptar");
        EXPECT_TRUE(mensajes().isEmpty());
        EXPECT_TRUE(f.aceptado());
        EXPECT_TRUE(f.mismoAnimal());
    }
    {
        // An empty name is refused; closing through the frame is no answer.
        Guion::limpiar();
        frmTransferenciaNombres f;
        mostrar(f, "Sol", [] {}, "txtNombreAnimalDestino=   \ncmdAceptar");
        EXPECT_EQ(mensajes(), QStringList({"Debe ingresar el nombre del animal."}));
        EXPECT_FALSE(f.aceptado());
    }
}

} // namespace

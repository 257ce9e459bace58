// The multiple exit dialog driven headless: one exit for every selected animal, each as one
// action; motives and destinations typed into its lists; and its layout.
#include "Capturas.h"
#include "FincaSalidas.h"
#include "FotoFinca.h"
#include "RevisionDiseno.h"

#include "animals/frmSalidas.h"
#include "data/ConexionFinca.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QPushButton>

using dialogs::Guion;

namespace {

class frmSalidasTest : public FincaSalidas {
protected:
    void SetUp() override
    {
        FincaSalidas::SetUp();
        ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Vecino'), (2, 'Feria')");
        m_lista = std::make_unique<controls::ListView>();
        m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    void TearDown() override
    {
        m_lista.reset();
        FincaSalidas::TearDown();
    }
    int enLista(const QString& nombre, bool elegido)
    {
        const int id = animal(nombre);
        const int i = m_lista->Add(QString("k%1%2").arg(id, 10, 10, QChar('0')).arg("2023-01-01"), nombre);
        m_lista->elemento(i)->setSelected(elegido);
        return id;
    }
    std::unique_ptr<frmSalidas> abrir()
    {
        auto f = std::make_unique<frmSalidas>();
        f->setListaAnimales(m_lista.get());
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        return f;
    }
    static void teclear(controls::ComboBox* c, const QString& texto) { c->setEditText(texto); }
    QString estado(int id)
    {
        return uno("SELECT Presente || '|' || coalesce(Fechadesalida, '') || '|' || coalesce(MotivoSalida, 'nulo') || '|' || "
                   "coalesce(ValorSalida, 'nulo') FROM Animales WHERE IDAnimal = ?",
                   {id})
            .toString();
    }

    std::unique_ptr<controls::ListView> m_lista;
};

TEST_F(frmSalidasTest, UnaSalidaParaCadaAnimalElegido)
{
    const int luna = enLista("Luna", true);
    const int bruma = enLista("Bruma", false);
    const int coral = enLista("Coral", true);
    estancia(coral, 2, dia(2023, 6, 1));
    ejecutar("UPDATE Animales SET ValorSalida = 55 WHERE IDAnimal = ?", {luna});
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), "Salidas Múltiples");
    EXPECT_EQ(f->dpFecha->date(), QDate::currentDate());
    EXPECT_EQ(f->dpFecha->displayFormat(), "dd/MMM/yyyy");
    EXPECT_EQ(f->cboMotivo->currentText(), "Donación") << "the first motive by name";
    EXPECT_EQ(f->cboDestino->currentText(), "Feria");
    EXPECT_TRUE(disenoCorrecto(f.get()));
    MostrarYCapturar(*f, "frmSalidas");

    f->cboMotivo->setCurrentIndex(f->cboMotivo->findText("Robo"));
    f->dpFecha->setDate(dia(2024, 3, 10));
    f->cmdAceptar->click();
    EXPECT_TRUE(mensajes().isEmpty());
    EXPECT_FALSE(f->isVisible()) << "accepting hides the dialog";
    for (int id : {luna, coral}) {
        EXPECT_EQ(estado(id), "0|2024-03-10 00:00:00|3|nulo") << id;
        EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ? AND Fecha = '2024-03-10 00:00:00' AND "
                         "IDMotivoSalida = 3 AND Destino = 2",
                         {id}),
                  1);
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2024-03-10 00:00:00'", {coral}), 2)
        << "both open stays end";
    EXPECT_EQ(estado(bruma), "-1||nulo|nulo");
}

TEST_F(frmSalidasTest, UnMotivoNuevoSinAgregarSeGuardaComoNinguno)
{
    const int luna = enLista("Luna", true);
    auto f = abrir();
    teclear(f->cboMotivo, "Sacrificio");
    Guion::responder(dialogs::vbNo);
    f->cboMotivo_LostFocus();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "¿Desea agregar el nuevo motivo?");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Nuevos Datos");
    EXPECT_EQ(f->cboMotivo->currentText(), "Sacrificio");
    f->cmdAceptar->click();
    EXPECT_EQ(estado(luna).section('|', 2, 2), "nulo");
    EXPECT_EQ(uno("SELECT coalesce(IDMotivoSalida, 'nulo') FROM SalidaAnimales WHERE IDAnimal = ?", {luna}).toString(), "nulo");
    EXPECT_EQ(contar("SELECT count(*) FROM ListaMotivosSalida WHERE NombreMotivo = 'Sacrificio'"), 0);
}

TEST_F(frmSalidasTest, LosNombresTecleadosEnLasListas)
{
    auto f = abrir();
    // A stored motive typed in other letters: no question, the stored one is chosen.
    teclear(f->cboMotivo, "VENTA");
    f->cboMotivo_LostFocus();
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(f->cboMotivo->currentText(), "Venta");
    EXPECT_EQ(f->cboMotivo->ItemData(f->cboMotivo->ListIndex()), 1);

    // A new destination added: the list reloaded by name and the new entry chosen.
    teclear(f->cboDestino, "Carnicería");
    Guion::responder(dialogs::vbYes);
    f->cboDestino_LostFocus();
    EXPECT_EQ(Guion::preguntas().back().texto, "¿Desea agregar el nuevo destino?");
    QStringList destinos;
    for (int i = 0; i < f->cboDestino->count(); ++i)
        destinos << f->cboDestino->itemText(i);
    EXPECT_EQ(destinos, QStringList({"Carnicería", "Feria", "Vecino"}));
    EXPECT_EQ(f->cboDestino->currentText(), "Carnicería");
    EXPECT_EQ(f->cboDestino->ItemData(f->cboDestino->ListIndex()), 3);

    // Empty texts ask nothing and add nothing.
    Guion::limpiar();
    teclear(f->cboMotivo, "");
    f->cboMotivo_LostFocus();
    teclear(f->cboDestino, "");
    f->cboDestino_LostFocus();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(frmSalidasTest, SinAnimalesElegidosNoEscribeNada)
{
    enLista("Luna", false);
    auto f = abrir();
    const auto antes = fotoFinca(*conexion());
    f->cmdAceptar->click();
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_FALSE(f->isVisible());

    // An empty motive list: nothing chosen.
    ejecutar("DELETE FROM ListaMotivosSalida");
    auto g = abrir();
    EXPECT_EQ(g->cboMotivo->count(), 0);
    EXPECT_EQ(g->cboMotivo->currentIndex(), -1);
}

// An animal the farm file refuses to let go is named and passed over; an animal whose exit fails
// half-way is left as it was; the others leave.
TEST_F(frmSalidasTest, CadaAnimalEsUnaAccion)
{
    const int luna = enLista("Luna", true);
    const int bruma = enLista("Bruma", true);
    const int coral = enLista("Coral", true);
    ejecutar("UPDATE Animales SET Presente = 0 WHERE IDAnimal = ?", {coral});
    // Bruma's record refuses the last write of her exit.
    ejecutar(QString("CREATE TRIGGER s BEFORE UPDATE OF Presente ON Animales WHEN OLD.IDAnimal = %1 "
                     "BEGIN SELECT RAISE(ABORT, 'no'); END")
                 .arg(bruma));
    auto f = abrir();
    f->dpFecha->setDate(dia(2024, 3, 10));
    const QString brumaAntes = estado(bruma);
    Guion::responder(dialogs::vbIgnore);
    f->cmdAceptar->click();
    EXPECT_EQ(estado(luna), "0|2024-03-10 00:00:00|4|nulo");
    EXPECT_EQ(estado(bruma), brumaAntes);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {bruma}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL", {bruma}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {coral}), 0) << "no second exit";
    EXPECT_EQ(mensajes().last(), "El animal Coral ya salió de la finca.");
}

// Leaving on a failure stops the animals after it; those before keep their exits.
TEST_F(frmSalidasTest, AbandonarDetieneLosAnimalesSiguientes)
{
    const int luna = enLista("Luna", true);
    const int bruma = enLista("Bruma", true);
    const int coral = enLista("Coral", true);
    ejecutar(QString("CREATE TRIGGER s BEFORE INSERT ON SalidaAnimales WHEN NEW.IDAnimal = %1 "
                     "BEGIN SELECT RAISE(ABORT, 'no'); END")
                 .arg(bruma));
    auto f = abrir();
    Guion::responder(dialogs::vbAbort);
    f->cmdAceptar->click();
    EXPECT_EQ(estado(luna).left(2), "0|");
    EXPECT_EQ(estado(bruma), "-1||nulo|nulo");
    EXPECT_EQ(estado(coral), "-1||nulo|nulo");
}

} // namespace

// The options window: the rows of a listing page stored by "Aplicar" and "Aceptar" once the box
// was changed, the identification type written to the registry at every apply, and nothing
// stored by "Cancelar".
#include "ImagenVentana.h"
#include "PruebaFinca.h"
#include "RevisionDiseno.h"

#include "data/ModoIdentificacion.h"
#include "data/RegTool.h"
#include "farm/frmOpciones.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using dialogs::Guion;

namespace {

const QString Clave = "SOFTWARE\\TELMAR\\Hatoris";

class OpcionesTest : public PruebaFinca {
protected:
    void TearDown() override
    {
        delete f;
        PruebaFinca::TearDown();
    }
    void abrir()
    {
        delete f;
        gTipoIdentificacion = 2;
        f = new frmOpciones;
        f->Form_Load();
        f->show();
    }
    QLineEdit* filas() { return f->findChild<QLineEdit*>("txtFilasListado"); }
    void pulsar(const char* boton) { f->findChild<QPushButton*>(boton)->click(); }
    void filasGuardadas(const QVariant& valor)
    {
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        if (valor.isValid())
            ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', ?)", {valor.toString()});
    }
    QString parametro(const QString& nombre) { return valor("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toString(); }
    int filasEnLaFinca() { return static_cast<int>(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'")); }
    Variant registro() { return RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, Clave, "TipoIdentifica"); }

    QPointer<frmOpciones> f;
};

TEST_F(OpcionesTest, SinFilaAplicarSoloEscribeElRegistro)
{
    filasGuardadas(QVariant());
    abrir();
    EXPECT_EQ(f->windowTitle(), "Opciones");
    EXPECT_EQ(filas()->text(), "");
    EXPECT_TRUE(registro().esEmpty());
    pulsar("cmdApply");
    EXPECT_EQ(registro(), Variant(2));
    EXPECT_EQ(filasEnLaFinca(), 0);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(OpcionesTest, AplicarGuardaYLaVentanaSigueAbierta)
{
    filasGuardadas("54");
    abrir();
    EXPECT_EQ(filas()->text(), "54");
    EXPECT_FALSE(f->filasModificadas());
    filas()->setText("40");
    pulsar("cmdApply");
    EXPECT_EQ(parametro("FilasPorListado"), "40");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->filasModificadas());
    // Changed elsewhere meanwhile: a second apply stores the box again.
    ejecutar("UPDATE ParametrosVarios SET Valor = '30' WHERE Nombre = 'FilasPorListado'");
    pulsar("cmdApply");
    EXPECT_EQ(parametro("FilasPorListado"), "40");
    // "Cancelar" after it keeps what was applied.
    filas()->setText("20");
    pulsar("cmdCancel");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(parametro("FilasPorListado"), "40");
    EXPECT_EQ(filasEnLaFinca(), 1);
}

TEST_F(OpcionesTest, CancelarYLaXNoGuardan)
{
    filasGuardadas("54");
    abrir();
    filas()->setText("40");
    pulsar("cmdCancel");
    EXPECT_EQ(parametro("FilasPorListado"), "54");
    abrir();
    filas()->setText("40");
    f->close();
    EXPECT_EQ(parametro("FilasPorListado"), "54");
    EXPECT_TRUE(registro().esEmpty());
}

TEST_F(OpcionesTest, ElTextoSeGuardaComoEnteroDe16Bits)
{
    struct Caso {
        QVariant antes;
        const char* escrito;
        QVariant despues;  // invalid: a row without value
    };
    const Caso casos[] = {
        {"54", "40.5", "40"}, {"54", "41.5", "42"}, {"54", "0", "0"},     {"54", "-12", "-12"},
        {"54", "abc", "54"},  {"54", "", "54"},      {QVariant(), "abc", QVariant()}, {QVariant(), "35", "35"},
    };
    for (const Caso& c : casos) {
        filasGuardadas(c.antes);
        abrir();
        filas()->setText(c.escrito);
        pulsar("cmdOK");
        EXPECT_FALSE(f->isVisible()) << c.escrito;
        EXPECT_EQ(filasEnLaFinca(), 1) << c.escrito;
        const Variant guardado = valor("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        if (c.despues.isValid())
            EXPECT_EQ(guardado.toString(), c.despues.toString()) << c.escrito;
        else
            EXPECT_TRUE(guardado.sinValor()) << c.escrito;
    }
    // Texts that are no number are passed over without a word.
    EXPECT_TRUE(Guion::preguntas().empty());

    // Beyond 16 bits: the handler asks; going on keeps the stored value.
    filasGuardadas("54");
    abrir();
    filas()->setText("40000");
    Guion::responder(dialogs::vbIgnore);
    pulsar("cmdApply");
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(parametro("FilasPorListado"), "54");
}

TEST_F(OpcionesTest, Diseno)
{
    abrir();
    EXPECT_TRUE(disenoCorrecto(f));
    guardarImagen(f, "frmOpciones");
}

} // namespace

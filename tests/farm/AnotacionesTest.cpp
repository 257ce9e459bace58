// Notes by topic: the topic tree, its menus and their items (add and delete topics and notes),
// renaming in place, the note editor's loading and saving of the Rich Text Format body, its
// font and print commands, and the layout of both windows.
#include "ImagenVentana.h"
#include "RevisionDiseno.h"
#include "PruebaFinca.h"

#include "farm/Anotaciones.h"
#include "farm/frmAnotaciones.h"
#include "farm/frmListaTemas.h"
#include "farm/frmPopup.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using dialogs::Guion;

namespace {

class AnotacionesTest : public PruebaFinca {
protected:
    void SetUp() override
    {
        PruebaFinca::SetUp();
        // Topics out of order, a note whose topic is gone.
        ejecutar("INSERT INTO ListaTemas (IDListaTemas, Descripcion) VALUES (12, 'Sanidad'), (3, 'Alimentación')");
        ejecutar("INSERT INTO Anotacion (IDAnotacion, IDListaTemas, Descripcion) VALUES (5, 12, 'Vacunas'), "
                 "(6, 12, 'Bioseguridad'), (7, 99, 'Huérfana')");
        t = new frmListaTemas;
        t->Form_Load();
        t->show();
    }
    void TearDown() override
    {
        for (auto& e : editores)
            delete e;
        delete t;
        PruebaFinca::TearDown();
    }
    controls::TreeView* arbol() { return t->arbol(); }
    QStringList raices()
    {
        QStringList r;
        for (int i = 0; i < arbol()->topLevelItemCount(); ++i)
            r << arbol()->topLevelItem(i)->text(0);
        return r;
    }
    QPoint centro(const QString& clave)
    {
        arbol()->scrollToItem(arbol()->Nodo(clave));
        return arbol()->visualItemRect(arbol()->Nodo(clave)).center();
    }
    QPoint vacio() { return QPoint(5, arbol()->viewport()->height() - 3); }
    // A right click with the menu's item chosen and the answers to its questions queued after.
    void menu(const QPoint& p, const QString& item) 
    {
        Guion::encolar("Menu", item);
        t->trvListaTemas_MouseDown(2, p);
    }
    frmAnotaciones* abrirNota(const QString& clave)
    {
        t->trvListaTemas_MouseUp(centro(clave));
        frmAnotaciones* e = t->trvListaTemas_DblClick();
        if (e)
            editores << e;
        return e;
    }
    QString menuPedido() { return Guion::preguntas().back().texto; }

    QPointer<frmListaTemas> t;
    QList<QPointer<frmAnotaciones>> editores;
};

TEST_F(AnotacionesTest, ArbolDeTemasYNotasPorNombre)
{
    EXPECT_EQ(raices(), (QStringList{"Alimentación", "Sanidad"}));
    ASSERT_NE(arbol()->Nodo("T12"), nullptr);
    EXPECT_EQ(arbol()->Nodo("T12")->childCount(), 2);
    EXPECT_EQ(arbol()->Nodo("T12")->child(0)->text(0), "Bioseguridad");
    EXPECT_EQ(arbol()->Nodo("A7"), nullptr);
    EXPECT_FALSE(arbol()->Nodo("T12")->isExpanded());
    EXPECT_EQ(arbol()->SelectedItem(), "");
}

TEST_F(AnotacionesTest, ElMenuSegunElNodo)
{
    arbol()->expandAll();
    menu(vacio(), "");
    EXPECT_EQ(menuPedido(), "mnuTemaAdd");
    EXPECT_EQ(arbol()->SelectedItem(), "");
    menu(centro("T3"), "");
    EXPECT_EQ(menuPedido(), "mnuTemaOperaciones");
    EXPECT_EQ(arbol()->SelectedItem(), "T3");
    menu(centro("A5"), "");
    EXPECT_EQ(menuPedido(), "mnuAnotDel");
    EXPECT_EQ(arbol()->SelectedItem(), "A5");
    Guion::limpiar();
}

TEST_F(AnotacionesTest, TemasNuevosConNombreUnico)
{
    Guion::encolar("Menu", QString("mnuTemaAdicionar"));
    Guion::responderTexto("sanidad");
    t->trvListaTemas_MouseDown(2, vacio());
    EXPECT_EQ(Guion::preguntas().back().texto, "El nombre digitado ya está registrado");
    EXPECT_EQ(Guion::preguntas().back().titulo, "Error");
    Guion::encolar("Menu", QString("mnuTemaAdicionar"));
    Guion::responderTexto("  Reproducción ");
    t->trvListaTemas_MouseDown(2, vacio());
    const int64_t id = valor("SELECT IDListaTemas FROM ListaTemas WHERE Descripcion = '  Reproducción '").toLong();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(valor("SELECT GuidTema FROM ListaTemas WHERE IDListaTemas = ?", {id}).toString().isEmpty());
    ASSERT_NE(arbol()->Nodo(QString("T%1").arg(id)), nullptr);
    EXPECT_EQ(raices().back(), "  Reproducción ");
    Guion::encolar("Menu", QString("mnuTemaAdicionar"));
    Guion::responderTexto("");
    t->trvListaTemas_MouseDown(2, vacio());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas"), 3);
}

TEST_F(AnotacionesTest, NotasNuevasUnicasEnSuTema)
{
    Guion::encolar("Menu", QString("mnuAnotacionAdicionar"));
    Guion::responderTexto("VACUNAS");
    t->trvListaTemas_MouseDown(2, centro("T12"));
    EXPECT_EQ(Guion::preguntas().back().texto, "El nombre digitado ya está registrado");
    // The same name under another topic is accepted; it stays hidden under its collapsed topic.
    Guion::encolar("Menu", QString("mnuAnotacionAdicionar"));
    Guion::responderTexto("Vacunas");
    t->trvListaTemas_MouseDown(2, centro("T3"));
    const int64_t id = valor("SELECT IDAnotacion FROM Anotacion WHERE IDListaTemas = 3").toLong();
    ASSERT_NE(arbol()->Nodo(QString("A%1").arg(id)), nullptr);
    EXPECT_EQ(arbol()->Nodo(QString("A%1").arg(id))->parent(), arbol()->Nodo("T3"));
    EXPECT_FALSE(arbol()->Nodo("T3")->isExpanded());
    EXPECT_TRUE(valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = ?", {id}).sinValor());
}

TEST_F(AnotacionesTest, RenombrarEnElArbol)
{
    EXPECT_FALSE(t->trvListaTemas_AfterLabelEdit("T12", "   "));
    EXPECT_EQ(valor("SELECT Descripcion FROM ListaTemas WHERE IDListaTemas = 12").toString(), "Sanidad");
    // A change of case alone is written; another topic's name is accepted; blanks trimmed.
    EXPECT_TRUE(t->trvListaTemas_AfterLabelEdit("T12", "SANIDAD"));
    EXPECT_EQ(valor("SELECT Descripcion FROM ListaTemas WHERE IDListaTemas = 12").toString(), "SANIDAD");
    EXPECT_TRUE(t->trvListaTemas_AfterLabelEdit("T12", "  Alimentación  "));
    EXPECT_EQ(valor("SELECT Descripcion FROM ListaTemas WHERE IDListaTemas = 12").toString(), "Alimentación");
    EXPECT_TRUE(t->trvListaTemas_AfterLabelEdit("A5", " Vacunas 2024"));
    EXPECT_EQ(valor("SELECT Descripcion FROM Anotacion WHERE IDAnotacion = 5").toString(), "Vacunas 2024");
    QApplication::processEvents();
    EXPECT_EQ(arbol()->Text("A5"), "Vacunas 2024");
    // Through the tree's own edit: a blank label keeps the old one.
    arbol()->Nodo("T3")->setText(0, " ");
    EXPECT_EQ(arbol()->Text("T3"), "Alimentación");
}

TEST_F(AnotacionesTest, EliminarNotaYTemaConSusNotas)
{
    const QString guid = valor("SELECT GuidTema FROM ListaTemas WHERE IDListaTemas = 12").toString();
    Guion::encolar("Menu", QString("mnuAnotacionEliminar"));
    Guion::responder(dialogs::vbCancel);
    arbol()->expandAll();
    t->trvListaTemas_MouseDown(2, centro("A5"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDAnotacion = 5"), 1);
    Guion::encolar("Menu", QString("mnuAnotacionEliminar"));
    Guion::responder(dialogs::vbOK);
    t->trvListaTemas_MouseDown(2, centro("A5"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDAnotacion = 5"), 0);
    EXPECT_EQ(arbol()->Nodo("A5"), nullptr);

    Guion::encolar("Menu", QString("mnuTemaEliminar"));
    Guion::responder(dialogs::vbOK);
    t->trvListaTemas_MouseDown(2, centro("T12"));
    EXPECT_EQ(Guion::preguntas().back().texto,
              "Todas las anotaciones asociadas al tema se eliminarán. Está seguro de que desea eliminar el tema?");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDListaTemas = 12"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas WHERE IDListaTemas = 12"), 0);
    EXPECT_EQ(eliminados("ListaTemas"), QStringList{guid});
    EXPECT_EQ(arbol()->Nodo("T12"), nullptr);
    EXPECT_EQ(arbol()->Nodo("A6"), nullptr);
}

TEST_F(AnotacionesTest, NotaAbiertaSeGuardaComoTextoEnriquecidoYSeLeeIgual)
{
    arbol()->expandAll();
    // Empty space or a topic opens nothing.
    t->trvListaTemas_MouseUp(centro("T12"));
    EXPECT_EQ(t->trvListaTemas_DblClick(), nullptr);
    frmAnotaciones* e = abrirNota("A5");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Anotaciones - Vacunas");
    EXPECT_TRUE(e->texto()->toPlainText().isEmpty());
    QTextCursor c(e->texto()->document());
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    c.insertText("Peste porcina: ", negrita);
    c.insertText(QString::fromUtf8("día 45 — revacunar"), QTextCharFormat());
    e->GuardarAnotacion();
    const QString guardado = valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = 5").toString();
    EXPECT_TRUE(guardado.startsWith("{\\rtf1"));
    EXPECT_TRUE(preguntas().isEmpty());

    // A second editor of the same note reads it back unchanged.
    frmAnotaciones* otro = abrirNota("A5");
    ASSERT_NE(otro, e);
    EXPECT_EQ(otro->texto()->toPlainText(), e->texto()->toPlainText());
    EXPECT_EQ(otro->texto()->TextRTF(), guardado);
    EXPECT_TRUE(otro->texto()->document()->begin().begin().fragment().charFormat().font().bold());

    // Saving a note deleted meanwhile writes nothing and says nothing.
    ejecutar("DELETE FROM Anotacion WHERE IDAnotacion = 5");
    otro->GuardarAnotacion();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDAnotacion = 5"), 0);
    EXPECT_TRUE(preguntas().isEmpty());
}

TEST_F(AnotacionesTest, FuenteDeLaSeleccionEImpresion)
{
    arbol()->expandAll();
    frmAnotaciones* e = abrirNota("A6");
    ASSERT_NE(e, nullptr);
    e->texto()->setPlainText("uno dos tres");
    QTextCursor c = e->texto()->textCursor();
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    e->texto()->setTextCursor(c);
    QFont elegida("DejaVu Serif", 18);
    elegida.setItalic(true);
    Guion::encolar("Fuente", elegida.toString());
    e->CambiarFuente();
    QTextCursor dentro(e->texto()->document());
    dentro.setPosition(5);
    EXPECT_TRUE(dentro.charFormat().fontItalic());
    EXPECT_EQ(dentro.charFormat().fontPointSize(), 18);
    dentro.setPosition(2);
    EXPECT_FALSE(dentro.charFormat().fontItalic());
    // Cancel changes nothing.
    Guion::encolar("Fuente", QString());
    e->CambiarFuente();

    // Printing: on a PDF printer; a cancelled box prints nothing.
    const QString pdf = carpeta() + "/nota.pdf";
    Guion::encolar("Impresora", pdf);
    e->Imprimir();
    EXPECT_TRUE(QFile::exists(pdf));
    Guion::encolar("Impresora", QString());
    e->Imprimir();
    EXPECT_TRUE(preguntas().isEmpty());
}

TEST_F(AnotacionesTest, DisenoDeLasDosVentanas)
{
    EXPECT_TRUE(disenoCorrecto(t));
    guardarImagen(t, "frmListaTemas");
    arbol()->expandAll();
    frmAnotaciones* e = abrirNota("A5");
    ASSERT_NE(e, nullptr);
    e->texto()->setPlainText("Nota de prueba");
    EXPECT_TRUE(disenoCorrecto(e));
    guardarImagen(e, "frmAnotaciones");
}

} // namespace

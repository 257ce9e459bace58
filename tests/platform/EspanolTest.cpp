// What the user reads is Spanish: the captions of the message boxes, Qt's own file dialog, the
// regional settings and the names of months in dates.
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/core/Idioma.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/FormatoCelda.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace dialogs;

namespace {

// Shows the real dialogs for one block: `usuario` plays the user on the first modal window.
class DialogosReales : public ::testing::Test {
protected:
    void SetUp() override { Guion::activar(false); }
    void TearDown() override { Guion::activar(true); }

    void alAbrirse(std::function<void(QWidget*)> usuario)
    {
        QTimer::singleShot(0, [usuario] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            usuario(modal);
            if (modal->isVisible())
                modal->close();
        });
    }
};

QStringList textos(const QList<QAbstractButton*>& botones)
{
    QStringList t;
    for (QAbstractButton* b : botones)
        t << b->text().remove('&');
    t.sort();
    return t;
}

struct CasoBotones {
    int estilo;
    QStringList captions;  // sorted
    const char* pulsado;
    int respuesta;
};

TEST_F(DialogosReales, LosBotonesDeLosMensajesSeLeenEnEspanol)
{
    const CasoBotones casos[] = {
        {vbOKOnly, {"Aceptar"}, "Aceptar", vbOK},
        {vbOKCancel, {"Aceptar", "Cancelar"}, "Cancelar", vbCancel},
        {vbAbortRetryIgnore, {"Anular", "Omitir", "Reintentar"}, "Omitir", vbIgnore},
        {vbAbortRetryIgnore, {"Anular", "Omitir", "Reintentar"}, "Anular", vbAbort},
        {vbYesNoCancel, {"Cancelar", "No", "Sí"}, "No", vbNo},
        {vbYesNo, {"No", "Sí"}, "Sí", vbYes},
        {vbRetryCancel, {"Cancelar", "Reintentar"}, "Reintentar", vbRetry},
    };
    for (const CasoBotones& c : casos) {
        QStringList vistos;
        alAbrirse([&](QWidget* modal) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(caja, nullptr);
            vistos = textos(caja->buttons());
            for (QAbstractButton* b : caja->buttons())
                if (b->text().remove('&') == QString::fromUtf8(c.pulsado))
                    b->click();
        });
        EXPECT_EQ(MsgBox("¿Seguir?", c.estilo), c.respuesta) << c.estilo;
        EXPECT_EQ(vistos, c.captions) << c.estilo;
    }
}

TEST_F(DialogosReales, LaCajaDeTextoSeLeeEnEspanol)
{
    QStringList vistos;
    alAbrirse([&](QWidget* modal) {
        auto* caja = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(caja, nullptr);
        vistos = textos(caja->findChild<QDialogButtonBox*>()->buttons());
        caja->setTextValue("Lote 4");
        caja->accept();
    });
    EXPECT_EQ(InputBox("Nombre del lote"), "Lote 4");
    EXPECT_EQ(vistos, (QStringList{"Aceptar", "Cancelar"}));
}

TEST_F(DialogosReales, ElDialogoDeArchivosDeQtSeLeeEnEspanol)
{
    struct Caso {
        bool guardar;
        const char* titulo;
        const char* aceptar;
    };
    for (const Caso& c : {Caso{false, "Abrir", "Abrir"}, Caso{true, "Guardar como", "Guardar"}}) {
        QString titulo;
        QStringList vistos;
        alAbrirse([&](QWidget* modal) {
            ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr) << "Qt's own file dialog";
            titulo = modal->windowTitle();
            vistos = textos(modal->findChild<QDialogButtonBox*>()->buttons());
            qobject_cast<QDialog*>(modal)->reject();
        });
        CommonDialog d;
        d.InitDir = QDir::tempPath();
        c.guardar ? d.ShowSave() : d.ShowOpen();
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        QStringList esperados{QString::fromUtf8(c.aceptar), "Cancelar"};
        esperados.sort();
        EXPECT_EQ(vistos, esperados);
    }
}

TEST(Espanol, RegionalDelUsuarioEnEspanol)
{
    const std::pair<const char*, const char*> casos[] = {
        {"es_CO", "es_CO"},  // a Spanish desktop keeps its own
        {"en_US", "es_US"},  // Spanish of the same country
        {"pt_BR", "es_BR"},
        {"de_DE", "es_ES"},  // no Spanish of that country
        {"C", "es_ES"},
    };
    for (const auto& [sistema, esperado] : casos)
        EXPECT_EQ(idioma::regionalUsuario(QLocale(QString::fromLatin1(sistema))).name(), esperado) << sistema;
}

TEST(Espanol, LasFechasNombranLosMesesEnEspanol)
{
    EXPECT_EQ(QLocale().monthName(12), "diciembre");
    controls::DatePicker fecha;
    fecha.setDate(QDate(2026, 12, 17));
    EXPECT_EQ(fecha.text(), "17/dic/2026");
    EXPECT_EQ(grid::formatear(Variant(Fecha::crear(2026, 1, 5)), "dd-MMM-yyyy"), "05-ene-2026");
}

} // namespace

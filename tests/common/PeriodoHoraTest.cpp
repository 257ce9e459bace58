// The hour dialog: accept hands back the shown time once, cancel only cancels, and each
// showing starts with a fresh window.
#include "common/frmPeriodoHora.h"
#include "platform/core/Fecha.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

void borrarPendientes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(PeriodoHora, AceptarDevuelveLaHoraUnaVezYDescarga)
{
    QPointer<frmPeriodoHora> f = new frmPeriodoHora();
    EXPECT_EQ(f->windowTitle(), "Hora de proyección");
    const auto etiquetas = f->findChildren<QLabel*>("Label2");
    ASSERT_EQ(etiquetas.size(), 2);
    EXPECT_EQ(etiquetas[0]->text(), "Seleccione hora de proyección");
    EXPECT_TRUE(etiquetas[0]->font().bold());
    EXPECT_EQ(etiquetas[1]->text(), "Indique la hora en la cual quiere proyectar la información");
    EXPECT_EQ(f->findChild<QLabel*>("Label1")->text(), "Hora:");

    int aceptados = 0, cancelados = 0;
    QDateTime recibida;
    QObject::connect(f, &frmPeriodoHora::Aceptar, [&](const QDateTime& h) {
        ++aceptados;
        recibida = h;
    });
    QObject::connect(f, &frmPeriodoHora::Cancelar, [&] { ++cancelados; });
    f->open();
    auto* dtp = f->findChild<QDateTimeEdit*>("dtpHora");
    EXPECT_EQ(dtp->displayFormat(), "hh:mm:ss");
    dtp->setTime(QTime(15, 30, 0));
    EXPECT_EQ(dtp->text(), "15:30:00");
    f->findChild<QPushButton*>("cmdAceptar")->click();
    borrarPendientes();

    EXPECT_EQ(aceptados, 1);
    EXPECT_EQ(cancelados, 0);
    EXPECT_EQ(recibida.time(), QTime(15, 30, 0));
    EXPECT_TRUE(f.isNull());

    // The next showing is a new window with its own picker.
    QPointer<frmPeriodoHora> otra = new frmPeriodoHora();
    int cancelados2 = 0, aceptados2 = 0;
    QObject::connect(otra, &frmPeriodoHora::Cancelar, [&] { ++cancelados2; });
    QObject::connect(otra, &frmPeriodoHora::Aceptar, [&](const QDateTime&) { ++aceptados2; });
    otra->open();
    otra->findChild<QPushButton*>("cmdCancelar")->click();
    borrarPendientes();
    EXPECT_EQ(cancelados2, 1);
    EXPECT_EQ(aceptados2, 0);
    EXPECT_TRUE(otra.isNull());
}

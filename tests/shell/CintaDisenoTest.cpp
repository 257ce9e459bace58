// The main window's ribbon as a user sees it, with a farm open: at the default window size and a
// large one, in every style and font size, no caption of a control, a tab or a group is cut or
// over another, group captions stand at one height, every enabled command shows a picture and a
// drop-down with no enabled item shows disabled. Screenshots of both sizes go to the build folder.
#include "ArchivoFincaPrueba.h"
#include "RevisionDiseno.h"

#include "platform/ribbon/RibbonGroupWidget.h"
#include "platform/ribbon/RibbonTabBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const int kEstilos[] = {2890, 2891, 2892, 2893, 2894, 2895, 2896, 2897, 2898, 2899, 2900, 2901, 2902};
const int kFuentes[] = {32883, 32884, 32885, 32886};
const QSize kTamanos[] = {{1066, 666}, {1600, 1000}};

class CintaDisenoTest : public ArchivoFincaPrueba {
protected:
    void abrirGranja()
    {
        iniciar();
        ventana().AbrirBaseDatos(fincaConAnimales("Granja Modelo.fin", 3));
        ASSERT_TRUE(ConexionFinca::abierta());
        ventana().EstadoMenus("Normal");
    }

    void aplicar(QSize tamano, int estilo, int fuente)
    {
        ventana().resize(tamano);
        ventana().show();
        ventana().CommandBars_Execute(estilo);
        ventana().CommandBars_Execute(fuente);
        QApplication::processEvents();
    }

    // Every control of the ribbon, drop-down entries included.
    QList<ribbon::Control*> controles()
    {
        QList<ribbon::Control*> todos;
        std::function<void(ribbon::Control*)> recorrer = [&](ribbon::Control* c) {
            todos.append(c);
            for (ribbon::Control* h : c->Controls())
                recorrer(h);
        };
        recorrer(barra().systemButton());
        for (ribbon::Control* c : barra().tabRowControls())
            recorrer(c);
        for (ribbon::Tab* t : barra().tabs())
            for (ribbon::Group* g : t->Groups())
                for (ribbon::Control* c : g->Controls())
                    recorrer(c);
        return todos;
    }

    // The faults of the pictures and drop-downs in the ribbon's present state.
    QStringList fallasDeComandos()
    {
        QStringList fallas;
        for (ribbon::Control* c : controles()) {
            if (!c->Visible())
                continue;
            const QString quien = QStringLiteral("%1 \"%2\"").arg(c->Id()).arg(c->Caption());
            if (c->Id() != 0 && c->isShownEnabled() && c->action()->icon().isNull())
                fallas << quien + " sin imagen";
            if (c->button() && c->Id() != 0 && c->isShownEnabled() && !c->button()->hasPicture() && c->Style() != 1)
                fallas << quien + " sin imagen en su botón";
            const bool despliega = c->Type() == ribbon::PopupControl || c->Type() == ribbon::SplitButtonControl;
            if (!despliega || c->hasEnabledItem())
                continue;
            if (c->button() && (c->button()->isEnabled() || c->button()->arrowEnabled()))
                fallas << quien + " se ve habilitado sin ninguna entrada habilitada";
            if (c->parentControl() && c->action()->isEnabled())
                fallas << quien + " se ve habilitado en su menú sin ninguna entrada habilitada";
        }
        return fallas;
    }

    // The groups of the selected tab whose caption stands at another height than the first's.
    QStringList titulosDesalineados()
    {
        QStringList fallas;
        int altura = -1;
        for (ribbon::Group* g : barra().selectedTab()->Groups()) {
            const auto piezas = g->widget()->textPieces();
            if (!g->Visible() || piezas.isEmpty())
                continue;
            const int y = g->widget()->mapTo(&barra(), piezas.first().second.topLeft()).y();
            if (altura < 0)
                altura = y;
            else if (y != altura)
                fallas << QStringLiteral("el título del grupo \"%1\" está a %2 y no a %3").arg(g->Caption()).arg(y).arg(altura);
        }
        return fallas;
    }
};

TEST_F(CintaDisenoTest, NadaCortadoNiEncimadoEnNingunTamanoEstiloNiFuente)
{
    abrirGranja();
    for (QSize tamano : kTamanos)
        for (int estilo : kEstilos)
            for (int fuente : kFuentes) {
                aplicar(tamano, estilo, fuente);
                for (ribbon::Tab* t : barra().tabs()) {
                    barra().selectTab(t);
                    QStringList fallas = fallasDeDiseno(&ventana()) + titulosDesalineados();
                    EXPECT_TRUE(fallas.isEmpty()) << tamano.width() << "x" << tamano.height() << " estilo " << estilo
                                                  << " fuente " << fuente << " pestaña " << t->Caption().toStdString()
                                                  << ":\n  " << fallas.join("\n  ").toStdString();
                }
            }
}

TEST_F(CintaDisenoTest, LaFuenteExtraGrandeAgrandaLoQueSeDibuja)
{
    abrirGranja();
    aplicar(kTamanos[1], 2899, 32883);
    ribbon::Control* granja = barra().findControl(ribbon::AnyControl, 500);
    const int altoNormal = barra().height();
    const int anchoNormal = granja->button()->sizeHint().width();
    aplicar(kTamanos[1], 2899, 32886);
    EXPECT_EQ(granja->button()->fontInfo().pixelSize(), 16);
    EXPECT_EQ(barra().tabBar()->fontInfo().pixelSize(), 16);
    EXPECT_GT(barra().height(), altoNormal);
    EXPECT_GT(granja->button()->sizeHint().width(), anchoNormal);
    EXPECT_EQ(barra().systemButton()->menu()->fontInfo().pixelSize(), 16);
    aplicar(kTamanos[1], 2899, 32884);
    EXPECT_EQ(granja->button()->fontInfo().pixelSize(), 11);
    aplicar(kTamanos[1], 2899, 32883);
    EXPECT_EQ(barra().height(), altoNormal);
}

TEST_F(CintaDisenoTest, CadaEstiloPintaConSusColores)
{
    abrirGranja();
    QSet<QRgb> fondos;
    for (int estilo : kEstilos) {
        aplicar(kTamanos[1], estilo, 32883);
        const QImage imagen = barra().grab().toImage();
        // The tab row between the last tab and "Opciones", and the selected tab's caption.
        const QPoint fila(barra().tabBar()->geometry().right() + 20, 3);
        EXPECT_EQ(imagen.pixelColor(fila), barra().colors().bar) << estilo;
        fondos.insert(imagen.pixelColor(fila).rgb());
    }
    EXPECT_GE(fondos.size(), 8) << "the styles look alike";
}

TEST_F(CintaDisenoTest, ImagenesYDesplegablesSegunElEstado)
{
    iniciar();
    EXPECT_TRUE(fallasDeComandos().isEmpty()) << fallasDeComandos().join("\n").toStdString();
    ventana().AbrirBaseDatos(fincaConAnimales("Granja Modelo.fin", 3));
    ventana().EstadoMenus("Normal");
    EXPECT_TRUE(fallasDeComandos().isEmpty()) << fallasDeComandos().join("\n").toStdString();
    // A split button whose entries are all switched off shows disabled, both parts.
    ribbon::Control* datos = barra().findControl(ribbon::AnyControl, 802);
    for (ribbon::Control* c : datos->Controls())
        c->setEnabled(false);
    EXPECT_FALSE(datos->button()->isEnabled());
    EXPECT_FALSE(datos->button()->mainEnabled());
    EXPECT_TRUE(fallasDeComandos().isEmpty()) << fallasDeComandos().join("\n").toStdString();
    barra().command(805)->setAvailable(true);
    barra().findControl(ribbon::AnyControl, 805)->setEnabled(true);
    EXPECT_TRUE(datos->button()->arrowEnabled());
    EXPECT_TRUE(datos->button()->isEnabled());
}

TEST_F(CintaDisenoTest, CapturasDeLaVentanaConUnaGranjaAbierta)
{
    abrirGranja();
    const QString carpetaCapturas = QStringLiteral(HATORIS_CARPETA_CAPTURAS);
    ASSERT_TRUE(QDir().mkpath(carpetaCapturas));
    for (QSize tamano : kTamanos) {
        aplicar(tamano, 2899, 32883);
        for (int pestana : {0, 5, 11}) {
            barra().selectTab(barra().tab(pestana));
            QApplication::processEvents();
            const QString archivo = QStringLiteral("%1/principal-%2x%3-%4.png")
                                        .arg(carpetaCapturas).arg(tamano.width()).arg(tamano.height())
                                        .arg(barra().tab(pestana)->Caption());
            EXPECT_TRUE(ventana().grab().save(archivo)) << archivo.toStdString();
        }
    }
}

} // namespace

namespace {

// The pop-up that a click opens, closed again at once (a menu runs its own event loop).
QWidget* abiertoAlPulsar(QWidget* boton, QPoint donde)
{
    QWidget* abierto = nullptr;
    QTimer::singleShot(0, [&] {
        abierto = QApplication::activePopupWidget();
        if (abierto)
            abierto->close();
    });
    QTest::mouseClick(boton, Qt::LeftButton, {}, donde);
    QApplication::processEvents();
    return abierto;
}

using CintaBotonesTest = VentanaPrincipalPrueba;

TEST_F(CintaBotonesTest, ArchivoYOpcionesAbrenSuMenuDirectamente)
{
    iniciar();
    ventana().resize(1066, 666);
    ventana().show();
    ribbon::Control* sistema = barra().systemButton();
    EXPECT_EQ(sistema->button()->caption(), "Archivo");
    EXPECT_EQ(sistema->button()->textPieces().first().first, "Archivo");
    QWidget* menu = abiertoAlPulsar(sistema->button(), sistema->button()->rect().center());
    EXPECT_EQ(menu, sistema->menu());
    EXPECT_EQ(sistema->menu()->actions().first()->text(), "&Abrir Granja");

    ribbon::Control* opciones = barra().tabRowControls().first();
    menu = abiertoAlPulsar(opciones->button(), opciones->button()->rect().center());
    EXPECT_EQ(menu, opciones->menu());
    ASSERT_EQ(opciones->menu()->actions().size(), 2);
    EXPECT_EQ(opciones->menu()->actions()[0]->text(), "Estilos");
    EXPECT_EQ(opciones->menu()->actions()[1]->text(), "Fuente");
}

TEST_F(CintaBotonesTest, ElBotonDivididoEjecutaSuComandoYLaFlechaAbreSuMenu)
{
    iniciar();
    ventana().EstadoMenus("Normal");
    ventana().resize(1600, 1000);
    ventana().show();
    barra().selectTab(barra().findTab(120));
    QApplication::processEvents();
    ribbon::Control* importar = barra().findControl(ribbon::AnyControl, 1401);
    ribbon::RibbonButton* boton = importar->button();
    ASSERT_TRUE(boton->isVisible());
    ASSERT_TRUE(boton->mainEnabled());
    QSignalSpy ids(&barra(), &ribbon::RibbonBar::executed);
    EXPECT_EQ(abiertoAlPulsar(boton, boton->arrowRect().center()), importar->menu());
    EXPECT_EQ(ids.size(), 0);
    EXPECT_EQ(abiertoAlPulsar(boton, QPoint(boton->width() / 2, 10)), nullptr);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids[0][0].toInt(), 1401);
}

} // namespace

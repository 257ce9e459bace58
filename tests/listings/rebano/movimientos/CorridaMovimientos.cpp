#include "CorridaMovimientos.h"

#include "common/paginas/frmListado.h"
#include "data/CDatosFinca.h"
#include "data/CParametrosVarios.h"
#include "listings/CatalogoListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

using dialogs::Guion;

void CorridaMovimientos::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    auto c = conexion();
    c->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
    CDatosFinca::NullInstancia();
    CParametrosVarios::NullInstancia();
    rebano::registrarMovimientos();
    gCancelado = false;
    gFiltroListado = false;
    gVerIdentAlterna = false;
    basListados::gFormListado = nullptr;
}

void CorridaMovimientos::TearDown()
{
    Guion::alPreguntar(nullptr);
    if (basListados::gFormListado)
        basListados::gFormListado->close();
    gVerIdentAlterna = false;
    CDatosFinca::NullInstancia();
    CParametrosVarios::NullInstancia();
    FincaPrueba::TearDown();
}

void CorridaMovimientos::correr(int numero, bool dialogo, const QString& casillas)
{
    if (dialogo)
        Guion::encolar("Ventana", casillas + "cmdAceptar");
    Guion::alPreguntar([](const dialogs::Pregunta& p) {
        if (p.tipo != QLatin1String("Ventana") || p.texto != QLatin1String("frmPeriodoProyeccion"))
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* periodo = qobject_cast<frmPeriodoProyeccion*>(w);
            if (!periodo || !periodo->isVisible())
                continue;
            periodo->Fecha1->setDate(QDate(2024, 1, 1));
            periodo->Fecha2->setDate(QDate(2024, 6, 30));
            periodo->Fecha3->setDate(QDate(2024, 6, 30));
        }
    });
    basListados::PasosListados(numero);
}

void CorridaMovimientos::correrLote(int numero)
{
    const auto catalogo = basListados::CatalogoDelModo(1);
    const auto it = catalogo.find(numero);
    ASSERT_NE(it, catalogo.end());
    gPersonalizado().GeneraTabla(it->second.NombreVista);
    gPersonalizado().LlenarTotales(QString());
    EscritoresListado::llamar(it->second.Funcion, it->second.TituloForm);
}

LecturaPagina CorridaMovimientos::pagina() const
{
    return LecturaPagina::deArchivo(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
}

QStringList CorridaMovimientos::datos(const LecturaPagina& pagina)
{
    QStringList r;
    for (const auto& [id, filas] : pagina.tablas()) {
        r << "tabla " + id;
        r += filas;
    }
    return r;
}

QStringList CorridaMovimientos::leidas(const LecturaPagina& pagina)
{
    QStringList r = datos(pagina);
    r << "tabla Totales";
    r += pagina.tablaCon("Agrupamientos");
    return r;
}

QStringList CorridaMovimientos::referencia(const QString& nombre)
{
    QFile f(QStringLiteral(DATOS_MOVIMIENTOS) + "/" + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << nombre.toStdString();
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#'))
            r << l;
    return r;
}

QStringList CorridaMovimientos::ordenes(const LecturaPagina& pagina)
{
    static const QRegularExpression llamada(QStringLiteral("sortReport\\((\\d+), \"(\\w+)\"\\)"));
    QStringList r;
    for (const QString& a : pagina.atributos("th", "onclick")) {
        const auto m = llamada.match(a);
        if (m.hasMatch())
            r << m.captured(1) + " " + m.captured(2);
    }
    return r;
}

#include "CorridaCerdas.h"

#include "HatoCerdas.h"

#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using dialogs::Guion;

namespace {

frmPeriodoProyeccion* ventanaPeriodo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPeriodoProyeccion") && w->isVisible())
            return static_cast<frmPeriodoProyeccion*>(w);
    return nullptr;
}

} // namespace

void CorridaCerdas::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    hato::crear(*conexion());
    reproduccion::registrarCerdas();
    gCancelado = false;
    gFiltroListado = false;
    gVerIdentAlterna = false;
    basListados::gFormListado = nullptr;
}

void CorridaCerdas::TearDown()
{
    Guion::alPreguntar(nullptr);
    if (basListados::gFormListado)
        basListados::gFormListado->close();
    gVerIdentAlterna = false;
    FincaPrueba::TearDown();
}

void CorridaCerdas::correr(int numero, const QDate& dia, const QDate& inicial, bool alterna)
{
    Guion::encolar("Ventana", alterna ? "chkIdentAlterna\ncmdAceptar" : "cmdAceptar");
    Guion::alPreguntar([dia, inicial](const dialogs::Pregunta& p) {
        if (p.tipo != QLatin1String("Ventana") || p.texto != QLatin1String("frmPeriodoProyeccion"))
            return;
        frmPeriodoProyeccion* v = ventanaPeriodo();
        if (!v)
            return;
        v->Fecha3->setDate(dia);
        if (inicial.isValid()) {
            v->Fecha1->setDate(inicial);
            v->Fecha2->setDate(dia);
        }
    });
    basListados::PasosListados(numero);
}

LecturaPagina CorridaCerdas::pagina() const
{
    return LecturaPagina::deArchivo(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
}

QStringList CorridaCerdas::filas() const
{
    QStringList r;
    const auto tablas = pagina().tablas();
    for (int n = 1; tablas.count("tablaDatos" + QString::number(n)); ++n)
        for (const QString& f : tablas.at("tablaDatos" + QString::number(n)))
            if (f.contains(QRegularExpression("^Animal\\d")))
                r << f;
    return r;
}

QStringList CorridaCerdas::referencia(const QString& nombre)
{
    QFile f(QStringLiteral(PRUEBAS_LISTADOS "/reproduccion/cerdas/datos/") + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << nombre.toStdString();
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#'))
            r << l;
    return r;
}

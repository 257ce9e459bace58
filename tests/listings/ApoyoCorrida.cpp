#include "ApoyoCorrida.h"

#include "Capturas.h"

#include "common/paginas/frmListado.h"
#include "data/CDatosFinca.h"
#include "data/CParametrosVarios.h"
#include "listings/CatalogoListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/VariablesListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest/QTest>

using dialogs::Guion;

namespace apoyo_corrida {

QWidget* ventanaAbierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

QStringList referencia(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << ruta.toStdString();
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#'))
            r << l;
    return r;
}

void copiarEstilos(const QString& carpeta)
{
    for (const char* archivo : {"styles/Estilos.css", "js/Utils.js"}) {
        QDir().mkpath(QFileInfo(carpeta + "/" + archivo).path());
        QFile::copy(carpetaRecursos() + "/" + archivo, carpeta + "/" + archivo);
    }
}

void capturarListado(const QString& nombre, int ancho, int alto, int espera)
{
    ASSERT_TRUE(basListados::gFormListado);
    frmListado& ventana = *basListados::gFormListado;
    ventana.resize(ancho, alto);
    ASSERT_TRUE(ventana.webListado->esperarCarga());
    QTest::qWait(espera);
    MostrarYCapturar(ventana, nombre);
}

} // namespace apoyo_corrida

PruebaCorrida::PruebaCorrida(const QString& datos)
    : m_datos(datos)
{
}

void PruebaCorrida::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    CDatosFinca::NullInstancia();
    CParametrosVarios::NullInstancia();
    gCancelado = false;
    gFiltroListado = false;
    gVerIdentAlterna = false;
    basListados::gFormListado = nullptr;
}

void PruebaCorrida::TearDown()
{
    Guion::alPreguntar(nullptr);
    if (basListados::gFormListado)
        basListados::gFormListado->close();
    gVerIdentAlterna = false;
    CDatosFinca::NullInstancia();
    CParametrosVarios::NullInstancia();
    FincaPrueba::TearDown();
}

void PruebaCorrida::parametro(const QString& nombre, const QString& valor)
{
    conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
    CParametrosVarios::NullInstancia();
}

void PruebaCorrida::quitarParametros(const QStringList& nombres)
{
    for (const QString& nombre : nombres)
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    CParametrosVarios::NullInstancia();
}

void PruebaCorrida::correr(int numero, const Periodo& periodo, const QString& guion)
{
    if (!guion.isEmpty())
        Guion::encolar("Ventana", guion);
    Guion::alPreguntar([periodo](const dialogs::Pregunta& p) {
        if (p.tipo != QLatin1String("Ventana") || p.texto != QLatin1String("frmPeriodoProyeccion"))
            return;
        auto* v = apoyo_corrida::abierta<frmPeriodoProyeccion>();
        if (!v)
            return;
        if (periodo.inicio.isValid())
            v->Fecha1->setDate(periodo.inicio);
        if (periodo.fin.isValid())
            v->Fecha2->setDate(periodo.fin);
        if (periodo.proyeccion.isValid())
            v->Fecha3->setDate(periodo.proyeccion);
    });
    basListados::PasosListados(numero);
    Guion::alPreguntar(nullptr);
}

void PruebaCorrida::correrLote(int numero)
{
    const auto catalogo = basListados::CatalogoDelModo(1);
    const auto it = catalogo.find(numero);
    ASSERT_NE(it, catalogo.end()) << numero;
    gPersonalizado().GeneraTabla(it->second.NombreVista);
    gPersonalizado().LlenarTotales(QString());
    EscritoresListado::llamar(it->second.Funcion, it->second.TituloForm);
}

QStringList PruebaCorrida::referencia(const QString& nombre) const
{
    return apoyo_corrida::referencia(QStringLiteral(PRUEBAS_LISTADOS) + "/" + m_datos + "/" + nombre);
}

LecturaPagina PruebaCorrida::pagina()
{
    return LecturaPagina::deArchivo(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
}

QString PruebaCorrida::textoPagina()
{
    QFile f(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

QStringList PruebaCorrida::tablasLeidas(const LecturaPagina& pagina, const QString& prefijo, const QString& patronFila)
{
    const QRegularExpression patron(patronFila);
    QStringList r;
    for (const auto& [id, filas] : pagina.tablas()) {
        if (!id.startsWith(prefijo))
            continue;
        r << "tabla " + id;
        r += patronFila.isEmpty() ? filas : filas.filter(patron);
    }
    return r;
}

QStringList PruebaCorrida::conTotales(const LecturaPagina& pagina, const QString& celda)
{
    QStringList r = tablasLeidas(pagina);
    r << "tabla Totales";
    r += pagina.tablaCon(celda);
    return r;
}

QStringList PruebaCorrida::filasDatos(const LecturaPagina& pagina)
{
    static const QRegularExpression deAnimal(QStringLiteral("^Animal\\d"));
    QStringList r;
    const auto tablas = pagina.tablas();
    for (int n = 1; tablas.count("tablaDatos" + QString::number(n)); ++n)
        r += tablas.at("tablaDatos" + QString::number(n)).filter(deAnimal);
    return r;
}

QStringList PruebaCorrida::ordenes(const LecturaPagina& pagina)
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

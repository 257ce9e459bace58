// The opening of the listing pages: the farm's name and owner, the selection's title, the dates,
// and the report logo and title as the farm parameters choose them.
#include "FincaPrueba.h"

#include "data/CDatosFinca.h"
#include "listings/AsignarFechasListados.h"
#include "listings/EncabezadoListado.h"
#include "listings/VariablesListado.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QFile>
#include <QLocale>

namespace {

class EncabezadoListadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        CDatosFinca::NullInstancia();
        gTituloListado.clear();
    }
    void TearDown() override
    {
        gTituloListado.clear();
        CDatosFinca::NullInstancia();
        FincaPrueba::TearDown();
    }
    void parametros(const QVariant& imagen, const QVariant& titulo, const QVariant& ver)
    {
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('Imagen', 'TextoTitulo', 'verEncabezados')");
        const std::pair<const char*, QVariant> filas[] = {{"Imagen", imagen}, {"TextoTitulo", titulo}, {"verEncabezados", ver}};
        for (const auto& [nombre, v] : filas)
            if (v.isValid())
                conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {QString(nombre), v.toString()});
    }
};

TEST_F(EncabezadoListadoTest, LogoYTituloSegunLaEleccionDeLaFinca)
{
    struct Caso {
        QVariant imagen, titulo, ver;
        bool conLogo, conTitulo;
    };
    const QString logo = "/granja/imagenes/logo.jpg";
    const Caso casos[] = {
        {logo, "Granja El Roble", "3", true, true},   {logo, "Granja El Roble", "0", false, false},
        {logo, "Granja El Roble", "1", false, true},  {logo, "Granja El Roble", "2", true, false},
        {logo, "Granja El Roble", "7", true, true},   {logo, "Granja El Roble", QVariant(), true, true},
        {QVariant(), "Granja El Roble", "3", false, true}, {"", "Granja El Roble", "2", false, false},
    };
    for (const Caso& c : casos) {
        parametros(c.imagen, c.titulo, c.ver);
        const QString h = basListados::Encabezado(Fecha::crear(2024, 5, 2), 0);
        const std::string caso = c.imagen.toString().toStdString() + " / " + c.ver.toString().toStdString();
        EXPECT_EQ(h.contains("\r\n<img src='/granja/imagenes/logo.jpg'>\r\n"), c.conLogo) << caso;
        EXPECT_EQ(h.contains("<img"), c.conLogo) << caso;
        EXPECT_EQ(h.contains("<div align='right'><h3>Granja El Roble</h3></div></td>"), c.conTitulo) << caso;
        EXPECT_EQ(h.contains("<div align='right'><h3></h3></div></td>"), !c.conTitulo) << caso;
    }
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(EncabezadoListadoTest, PaginaConFincaTituloYFechas)
{
    conexion()->ejecutar("UPDATE DatosFinca SET Valor = 'La <Esperanza>' WHERE Control = 'txtNomFinca'");
    basFunciones::AsignarFechasListados(Fecha::crear(2024, 6, 30), Fecha::crear(2024, 1, 1), Fecha::crear(2024, 6, 30));
    parametros("res\\logo-velmor-reporte.jpg", "Cerdos & Cía", "3");
    gTituloListado = "   ";
    QString h = basListados::Encabezado(Fecha::crear(2024, 5, 2), 0);
    const QString mayo = QLocale().toString(QDate(2024, 5, 2), "dd-MMM-yyyy");
    EXPECT_TRUE(h.startsWith("<HTML>\r\n<HEAD>\r\n<LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>\r\n"));
    EXPECT_TRUE(h.contains("<H1>Finca: La &lt;Esperanza&gt;</H1>\r\n<P>No especificado</P>\r\n"
                           "<H1>Sin Titulo</H1><TABLE border='1' width='100%'>\r\n"));
    EXPECT_TRUE(h.contains("<TD width='50%' align='right'>" + mayo + "</TD>"));
    EXPECT_TRUE(h.contains("<TH width='50%' align='right'>Fecha de proyección :</TH>"));
    // The default picture is written as stored: the page lies in the program folder.
    EXPECT_TRUE(h.contains("<img src='res\\logo-velmor-reporte.jpg'>"));
    EXPECT_TRUE(h.contains("<h3>Cerdos &amp; Cía</h3>"));
    EXPECT_TRUE(h.endsWith("</TABLE>\r\n"));

    gTituloListado = "Cerdas <activas>";
    h = basListados::Encabezado(Fecha::crear(2024, 5, 2), 1);
    EXPECT_TRUE(h.contains("<H1>Cerdas &lt;activas&gt;</H1>"));
    EXPECT_TRUE(h.contains("<TH width='50%' align='right'>Período de proyección :</TH>\r\n<TD width='50%' align='right'>"
                           + QLocale().toString(QDate(2024, 1, 1), "dd-MMM-yyyy") + "   a "
                           + QLocale().toString(QDate(2024, 6, 30), "dd-MMM-yyyy") + "</TD>"));

    // A page written with it shows the farm's logo and title.
    QFile pagina(carpeta() + "/Informe.htm");
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write((h + "</BODY>\r\n</HTML>\r\n").toUtf8());
    pagina.close();
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString escrita = QString::fromUtf8(pagina.readAll());
    EXPECT_TRUE(escrita.contains("<img src='res\\logo-velmor-reporte.jpg'>"));
    EXPECT_TRUE(escrita.contains("<h3>Cerdos &amp; Cía</h3>"));
}

} // namespace

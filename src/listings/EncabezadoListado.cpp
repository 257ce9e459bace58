#include "listings/EncabezadoListado.h"

#include "common/TextoHTML.h"
#include "data/CDatosFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/VariablesListado.h"

#include <QLocale>
#include <QStringList>

namespace basListados {

namespace {

QString parametro(const QString& nombre)
{
    const auto r = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    return r.filas.empty() ? QString() : r.filas.front().front().toString();
}

QString fecha(const QDateTime& d)
{
    return d.isValid() ? QLocale().toString(d.date(), QStringLiteral("dd-MMM-yyyy")) : QString();
}

} // namespace

QString Encabezado(const QDateTime& actualizacion, int periodo)
{
    Trampa t(QStringLiteral("Encabezado"), QStringLiteral("basListados"));
    QString logo, titulo;
    if (!t.paso(1, [&] {
            logo = parametro(QStringLiteral("Imagen"));
            titulo = parametro(QStringLiteral("TextoTitulo"));
            const QString ver = parametro(QStringLiteral("verEncabezados"));
            // "1" shows the title only, "2" the picture only, "0" neither.
            if (ver == QLatin1String("0") || ver == QLatin1String("1"))
                logo.clear();
            if (ver == QLatin1String("0") || ver == QLatin1String("2"))
                titulo.clear();
        }))
        return {};
    // The stored path as it is: a path relative to the program folder resolves against the
    // page, which is written there.
    const QString imagen = logo.isEmpty() ? QString() : QStringLiteral("<img src='") + TextoHTML::escapar(logo) + QStringLiteral("'>");
    QString inicial, final, proyeccion, finca, propietario;
    if (!t.paso(2, [&] {
            CFechasListados& f = CFechasListados::Instancia();
            inicial = fecha(f.Inicial());
            final = fecha(f.Final());
            proyeccion = fecha(f.Proyeccion());
            auto datos = CDatosFinca::Instancia();
            finca = datos ? datos->NombreFinca() : QString();
            propietario = datos ? datos->PropietarioNombre() : QString();
        }))
        return {};
    if (finca.isEmpty())
        finca = QStringLiteral("Sin Nombre");
    if (propietario.isEmpty())
        propietario = QStringLiteral("No especificado");
    const QString tituloListado = gTituloListado.trimmed().isEmpty()
                                      ? QStringLiteral("<H1>Sin Titulo</H1>")
                                      : QStringLiteral("<H1>") + TextoHTML::escapar(gTituloListado) + QStringLiteral("</H1>");
    const bool conPeriodo = periodo != 0;
    const QStringList lineas = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>"),
        QStringLiteral("<script src='js/Utils.js' type='text/javascript'></script>"),
        QStringLiteral("    <style type='text/css'>"),
        QStringLiteral("    .tablaListado table {"),
        QStringLiteral("    width: 100%;"),
        QStringLiteral("    }"),
        QStringLiteral("    </style>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<table width='90%' border='0'>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td>"),
        QStringLiteral("<H1>Finca: ") + TextoHTML::escapar(finca) + QStringLiteral("</H1>"),
        QStringLiteral("<P>") + TextoHTML::escapar(propietario) + QStringLiteral("</P>"),
        tituloListado + QStringLiteral("<TABLE border='1' width='100%'>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TH width='50%' align='right'>Fecha de actualización :</TH>"),
        QStringLiteral("<TD width='50%' align='right'>") + fecha(actualizacion) + QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TH width='50%' align='right'>Fecha de impresión :</TH>"),
        QStringLiteral("<TD width='50%' align='right'>") + fecha(QDateTime::currentDateTime()) + QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("<TR>"),
        conPeriodo ? QStringLiteral("<TH width='50%' align='right'>Período de proyección :</TH>")
                   : QStringLiteral("<TH width='50%' align='right'>Fecha de proyección :</TH>"),
        QStringLiteral("<TD width='50%' align='right'>")
            + (conPeriodo ? inicial + QStringLiteral("   a ") + final : proyeccion) + QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("</td>"),
        QStringLiteral("<td width='50%'>"),
        QStringLiteral("<table border=0 align='center' height='100%' width='90%' >"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width='40%' height='100%' align='right' ><div align='right'>"),
        imagen,
        QStringLiteral("</div></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width='60%' height='100%' align='right'>"),
        QStringLiteral("<div align='right'><h3>") + TextoHTML::escapar(titulo) + QStringLiteral("</h3></div></td>"),
        QStringLiteral("</tr></table>"),
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</TABLE>"),
    };
    return lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace basListados

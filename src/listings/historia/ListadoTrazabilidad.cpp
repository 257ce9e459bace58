#include "listings/historia/ListadoTrazabilidad.h"

#include "animals/frmAnimalesTrazabilidad.h"
#include "common/IDocumentoPrincipal.h"
#include "common/paginas/frmListado.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "listings/ArchivoListado.h"
#include "listings/basListados.h"
#include "listings/historia/PaginaHistoria.h"
#include "platform/core/Fecha.h"

#include <QLocale>

namespace basListados {

namespace {

// The farm's name and owner from its record: "Sin Nombre" and "No especificado" for a row
// without value, nothing when the farm has no such row; of several rows the last one counts.
std::pair<QString, QString> fincaYPropietario()
{
    QString finca, propietario;
    const auto r = historia::leer(QStringLiteral("SELECT Control, Valor FROM DatosFinca WHERE Control IN (?, ?)"),
                                  {QStringLiteral("txtNomFinca"), QStringLiteral("txtNomProp0")});
    for (const auto& f : r.filas) {
        const bool esFinca = f[0].toString().compare(QLatin1String("txtNomFinca"), Qt::CaseInsensitive) == 0;
        const QString valor = f[1].esNull() ? QString() : TextoDato(f[1].toString());
        if (esFinca)
            finca = f[1].esNull() ? QStringLiteral("Sin Nombre") : valor;
        else
            propietario = f[1].esNull() ? QStringLiteral("No especificado") : valor;
    }
    return {finca, propietario};
}

} // namespace

void ListTrazabilidad()
{
    using historia::linea;
    Trampa t(QStringLiteral("ListTrazabilidad"), QStringLiteral("basListados"));
    frmAnimalesTrazabilidad picker;
    if (!t.paso(1, [&] {
            picker.Form_Load();
            VentanaModal::mostrar(picker);
        }))
        return;
    if (picker.m_bCancel)
        return;
    if (!t.paso(2, [] { ArchivoListado::abrir(); }))
        return;
    std::pair<QString, QString> datos;
    if (!t.paso(3, [&] { datos = fincaYPropietario(); }))
        return;
    if (!t.paso(4, [&] {
            const QString fin = QStringLiteral("\r\n");
            linea("<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'></HEAD>" + fin);
            linea("<BODY><H1>Finca: " + datos.first + "</H1>" + fin);
            linea("<P>Propietario: " + datos.second + "</P>" + fin);
            linea("<TABLE border='0' width='85%'>" + fin);
            linea("<TR valign='top'><TD width='70%'>" + fin);
            linea("<TABLE border='1' width='50%'>" + fin);
            linea(QString::fromUtf8("<TR><TH width='50%' align='right'>Fecha de impresión :</TH>") + fin);
            linea("<TD width='50%' align='right'>" + QLocale().toString(Fecha::hoy().date(), QStringLiteral("dd-MMM-yyyy"))
                  + "</TD></TR>" + fin);
            linea(QStringLiteral("</TABLE>"));
            linea(QStringLiteral("</TD>"));
            linea(QStringLiteral("</TR></TABLE>"));
            linea(QStringLiteral("<H2>Trazabilidad</H2>"));
        }))
        return;
    for (const auto& [id, nombre] : picker.seleccionados()) {
        db::Resultado filas;
        if (!t.paso(5, [&] {
                filas = historia::filasTrazabilidad(id);
                linea("<H1>" + TextoDato(nombre) + "</H1>");
                if (filas.filas.empty())
                    linea(historia::sinDatos());
            }))
            return;
        if (!filas.filas.empty())
            historia::tablaTrazabilidad(t, 6, filas);
        if (t.salio())
            return;
    }
    if (!t.paso(9, [] { ArchivoListado::cerrar(); }))
        return;
    t.paso(10, [] {
        auto* ventana = new frmListado();
        if (auto* p = IDocumentoPrincipal::principal())
            p->mostrarVentana(ventana);
        else
            ventana->show();
    });
}

} // namespace basListados

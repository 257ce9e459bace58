// The frame of the animal's history page and its record card, stays and traceability sections;
// the reproduction, litter, weight and health sections are in their own files.
#include "listings/historia/HistoriaAnimal.h"

#include "data/AccionUsuario.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "listings/ArchivoListado.h"
#include "listings/CeldasListado.h"
#include "listings/EncabezadoListado.h"
#include "listings/TextosListado.h"
#include "listings/ValoresListado.h"
#include "listings/basListados.h"
#include "listings/historia/PaginaHistoria.h"
#include "listings/historia/SeccionesHistoria.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace basListados {

void ListHistoria(int32_t idAnimal)
{
    Trampa t(QStringLiteral("ListHistoria"), QStringLiteral("basListados"));
    using namespace historia;
    if (!paso(t, 1, [] { ArchivoListado::abrir(); }))
        return;
    BufferPagina buffer;
    // The page reads one state of the farm file, in one read transaction (one lock for the whole
    // page rather than one per query); it writes nothing, so the scope ends without keeping.
    AccionUsuario lectura;
    paso(t, 2, [] { linea(Encabezado(FechaActualizacion(), 1).chopped(2)); });
    paso(t, 3, [] { linea(QStringLiteral("<H1>Historia del animal</H1>")); });
    seccionResena(t, idAnimal);
    seccionReproduccion(t, idAnimal);
    seccionCamadas(t, idAnimal);
    seccionPesoCondicion(t, idAnimal);
    seccionSalud(t, idAnimal);
    seccionUbicacion(t, idAnimal);
    seccionTrazabilidad(t, idAnimal);
    paso(t, 90, [&] {
        linea(QStringLiteral("</body>"));
        linea(QStringLiteral("</html>"));
        buffer.vaciar();
        ArchivoListado::cerrar();
    });
    if (!t.salio())
        return;
    // A page left after a failure is closed as far as it was written, so that the window that
    // shows it finds that much on disk. The user already answered the failure that ended it; a
    // page file that cannot take the rest is left to the next page writer, as the page itself.
    try {
        buffer.vaciar();
        ArchivoListado::cerrar();
    } catch (const ErrorEjecucion&) {
    }
}

} // namespace basListados

namespace historia {

namespace {

using Fila = std::vector<std::pair<QString, QString>>;

void cajas(const std::vector<Fila>& filas)
{
    linea(QStringLiteral("<TABLE border='0' width='90%'>"));
    linea(QStringLiteral("<TR valign='top'><TD width='25%'>"));
    for (size_t caja = 0; caja < filas.size(); ++caja) {
        if (caja > 0) {
            linea(QStringLiteral("</TABLE>"));
            linea(QStringLiteral("</TD>"));
            linea(QStringLiteral("<TD width='5%'>&nbsp;</TD>"));
            linea(QStringLiteral("<TD width='25%'>"));
        }
        linea(QStringLiteral("<TABLE border='1' width='90%'>"));
        for (const auto& [etiqueta, valor] : filas[caja]) {
            linea("<TR><TH width='60%' align='right'>" + etiqueta + "</TH>");
            linea("<TD width='40%' align='right'>" + valor + "</TD></TR>");
        }
    }
    linea(QStringLiteral("</TABLE>"));
    linea(QStringLiteral("</TD>"));
    linea(QStringLiteral("</TR></TABLE>"));
}

// A parent's name or breed: "&nbsp;" when the parent is not recorded.
QString dePadre(const Variant& id, const std::function<QString(int32_t)>& texto)
{
    if (id.sinValor())
        return QStringLiteral("&nbsp;");
    return basListados::TextoHtm(texto(id.toInt32()));
}

} // namespace

void seccionResena(Trampa& t, int32_t idAnimal)
{
    using namespace basListados;
    db::Resultado r;
    const auto lectura = [&] {
        r = leer(QStringLiteral("SELECT Nombre, Sexo, NumAsoc, Nacimiento, Puntaje, Color, FechaIngresoGranja,"
                                " IngresoSistema, Motivodeingreso, ValorIngreso, Origen, ValorActual, Fechadesalida,"
                                " MotivoSalida, ValorSalida, Destino, IDPadre, IDMadre, FechaDestete, FechaCastracion"
                                " FROM Animales WHERE IDAnimal = ?"),
                 {idAnimal});
    };
    if (!seccion(t, 10, "<H2>Reseña</H2>", lectura, [&] { return r.filas.empty(); }))
        return;
    paso(t, 13, [&] {
        const auto& f = r.filas.front();
        const bool hembra = !f[1].sinValor() && f[1].toBool();
        const std::vector<Fila> filas = {
            {{"Nombre animal :", TextoHtm(f[0])},
             {"Raza :", TextoHtm(RazaAnimal(idAnimal))},
             {"Sexo :", hembra ? QStringLiteral("Hembra") : QStringLiteral("Macho")},
             {"Categoria :", TextoDato(Categoria(idAnimal))},
             {"No. Asociación :", TextoHtm(f[2])},
             {"Fecha nacimiento :", TextoHtm(f[3])},
             {"Puntaje :", TextoHtm(f[4])},
             {"Color :", TextoHtm(f[5])},
             {"Fecha Ingreso finca :", TextoHtm(f[6])},
             {"Fecha Ingreso sistema :", TextoHtm(f[7])},
             {"Motivo ingreso :", TextoHtm(MotivoIngreso(f[8]))},
             {"Valor al Ingreso :", TextoHtm(f[9])}},
            {{"Origen :", TextoHtm(f[10])},
             {"Valor actual :", TextoHtm(f[11])},
             {"Fecha salida :", TextoHtm(f[12])},
             {"Motivo salida :", TextoHtm(MotivoSalida(f[13]))},
             {"Valor salida :", TextoHtm(f[14])},
             {"Destino :", TextoHtm(f[15])}},
            {{"Padre :", dePadre(f[16], NombreAnimal)},
             {"Raza Padre :", dePadre(f[16], RazaAnimal)},
             {"Madre :", dePadre(f[17], NombreAnimal)},
             {"Raza Madre :", dePadre(f[17], RazaAnimal)},
             {"Fecha de destete :", TextoHtm(f[18])},
             {"Fecha de castración :", TextoHtm(f[19])}},
        };
        cajas(filas);
    });
}

void seccionUbicacion(Trampa& t, int32_t idAnimal)
{
    db::Resultado r;
    const auto lectura = [&] {
        // Only the last two stays are shown, where the animal is and where it was before: they
        // are read newest first and then put in their order.
        r = leer(QStringLiteral("SELECT p.IDPotrero, p.IDAnimal, p.FechaEntrada, p.FechaSalida, i.IDNombreCompuesto"
                                " FROM Pastoreo p LEFT JOIN Potreros i ON i.IDPotrero = p.IDPotrero"
                                " WHERE p.IDAnimal = ? ORDER BY p.FechaEntrada DESC, p.rowid DESC LIMIT 2"),
                 {idAnimal});
        std::reverse(r.filas.begin(), r.filas.end());
    };
    if (!seccion(t, 60, "<H2>Ubicación en instalaciones</H2>", lectura, [&] { return r.filas.empty(); }))
        return;
    paso(t, 63, [] {
        lineas({"<TABLE border='1' cellspacing='0' width='95%'><TR>", "<TH width='8%'>Instalación</TH>",
                              "<TH width='15%'>Fecha de Entrada</TH>", "<TH width='8%'>Fecha de Salida</TH>", "</TR>"});
    });
    for (size_t i = 0; i < r.filas.size(); ++i) {
        paso(t, 64, [&] {
            const auto& f = r.filas[i];
            const QString compuesto = f[4].toString();
            const QString nombre = compuesto.isEmpty() ? "Inst.No. " + f[0].toString() : basListados::TextoDato(compuesto);
            auto celda = [](const QString& texto) { linea("<TD>" + (texto.isEmpty() ? QStringLiteral("&nbsp;") : texto) + "</TD>"); };
            linea(QStringLiteral("<TR>"));
            celda(nombre);
            celda(textoControl(f[2]));
            celda(textoControl(f[3]));
            linea(QStringLiteral("</TR>"));
        });
    }
    paso(t, 65, [] { linea(QStringLiteral("</TABLE>")); });
}

void seccionTrazabilidad(Trampa& t, int32_t idAnimal)
{
    db::Resultado r;
    if (!seccion(t, 70, "<H2>Trazabilidad</H2>", [&] { r = filasTrazabilidad(idAnimal); }, [&] { return r.filas.empty(); }))
        return;
    tablaTrazabilidad(t, 73, r);
}

} // namespace historia

// The reproduction and litter sections of the animal's history page: services, pregnancy checks
// and farrowings merged into one list by date, each farrowing with its parity and the days since
// the farrowing before it; then one row per litter with its weaning and its weight adjusted to
// 21 days.
#include "listings/historia/CalculosHistoria.h"
#include "listings/historia/PaginaHistoria.h"
#include "listings/historia/SeccionesHistoria.h"

#include "data/Trampa.h"
#include "listings/basListados.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace historia {

std::vector<QString> intervalosPartos(const std::vector<std::optional<QDate>>& fechas,
                                      const std::function<void(size_t)>& sinFecha)
{
    std::vector<QString> intervalos(fechas.size());
    std::optional<QDate> anterior;
    for (size_t i = 0; i < fechas.size(); ++i) {
        if (i == 0)
            intervalos[i] = QStringLiteral("0");
        else if (!fechas[i])
            sinFecha(i);
        // A farrowing after one without a date has nothing to count from.
        else if (anterior)
            intervalos[i] = QString::number(anterior->daysTo(*fechas[i]));
        anterior = fechas[i];
    }
    return intervalos;
}

double pesoAjustado21(const Variant& pesoNacer, const Variant& pesoDestete, int edadDestete, const Variant& destetados)
{
    if (pesoNacer.sinValor() || pesoDestete.sinValor() || edadDestete == 0 || destetados.sinValor())
        return 0;
    const double nacer = pesoNacer.toDouble();
    const double peso = (nacer + 21.0 * (pesoDestete.toDouble() - nacer) / edadDestete) * destetados.toDouble();
    if (!std::isfinite(peso))
        return 0;
    return std::round(peso * 100.0) / 100.0;
}

namespace {

enum class Evento { Parto, Servicio, Palpacion };

struct Lista {
    const db::Resultado* filas;
    size_t actual = 0;
    int columnaFecha;
    bool quedan() const { return actual < filas->filas.size(); }
    const std::vector<Variant>& fila() const { return filas->filas[actual]; }
    std::optional<QDate> fecha() const { return fechaDe(fila()[columnaFecha]); }
};

// The list whose event comes next: the earliest date; on one day a farrowing, then a service,
// then a check. An event without a date comes before any dated one.
Lista* siguiente(Lista& partos, Lista& servicios, Lista& palpaciones)
{
    Lista* elegida = nullptr;
    for (Lista* l : {&partos, &servicios, &palpaciones}) {
        if (!l->quedan())
            continue;
        if (!elegida) {
            elegida = l;
            continue;
        }
        const auto a = l->fecha();
        const auto b = elegida->fecha();
        if (a && (!b || *a >= *b))
            continue;
        if (!a && !b)
            continue;
        elegida = l;
    }
    return elegida;
}

QString descripcionServicio(const db::Resultado& r, const std::vector<Variant>& f)
{
    QString texto = QStringLiteral("<TD>");
    const size_t ultima = r.columnas.size() - 1;
    for (size_t i = 2; i < r.columnas.size(); ++i) {
        const QString& nombre = r.columnas[i].nombre;
        if (nombre.startsWith(QLatin1String("ID"), Qt::CaseInsensitive) || f[i].sinValor())
            continue;
        if (i != ultima)
            texto += QStringLiteral("| ");
        texto += nombre + ":" + basListados::TextoDato(textoControl(f[i])) + " ";
    }
    return texto + QStringLiteral("</TD></TR>");
}

QString descripcionPalpacion(const db::Resultado& r, const std::vector<Variant>& f)
{
    QString texto = QStringLiteral("<TD>");
    const size_t ultima = r.columnas.size() - 1;
    for (size_t i = 2; i < r.columnas.size(); ++i) {
        if (f[i].sinValor())
            continue;
        const QString valor = textoControl(f[i]);
        texto += r.columnas[i].nombre + ":" + (valor.isEmpty() ? QStringLiteral("- ") : basListados::TextoDato(valor) + " ");
        if (i != ultima)
            texto += QStringLiteral("| ");
    }
    return texto + QStringLiteral("</TD></TR>");
}

} // namespace

void seccionReproduccion(Trampa& t, int32_t idAnimal)
{
    db::Resultado servicios, palpaciones, partos;
    const auto lectura = [&] {
        servicios = leer(QStringLiteral("SELECT IDAnimal, FechaServicio, IDToro, NombreToro AS Reproductor,"
                                        " RazaToro AS RazaReproductor, NombreEmpleado, Observaciones"
                                        " FROM sb_Servicios WHERE IDAnimal = ? ORDER BY FechaServicio"),
                         {idAnimal});
        palpaciones = leer(QStringLiteral("SELECT * FROM sb_Palpaciones WHERE IDAnimal = ? ORDER BY FechaPalpacion"),
                           {idAnimal});
        partos = leer(QStringLiteral("SELECT * FROM sb_PartosHistoria WHERE IDAnimal = ? ORDER BY FechaParto, IDParto"),
                      {idAnimal});
    };
    if (!seccion(t, 20, "<H2>Reproducción</H2>", lectura, [&] { return servicios.filas.empty() && palpaciones.filas.empty() && partos.filas.empty(); }))
        return;
    paso(t, 23, [] {
        lineas({"<TABLE border='1' cellspacing='0' width='95%'><TR>", "<TH width='8%'>No.Parto</TH>",
                              "<TH width='15%'>Fecha</TH>", "<TH width='20%'>Evento</TH>",
                              "<TH width='55%'>Descripción</TH>", "</TR>"});
    });

    Lista lPartos{&partos, 0, 2};
    Lista lServicios{&servicios, 0, 1};
    Lista lPalpaciones{&palpaciones, 0, 1};
    // The parity table: the parity text and the interval of each farrowing, in list order.
    std::vector<QString> paridades, intervalos;
    if (!partos.filas.empty()) {
        std::vector<std::optional<QDate>> fechas;
        for (const auto& f : partos.filas) {
            paridades.push_back(basListados::TextoDato(textoControl(f[1])));
            fechas.push_back(fechaDe(f[2]));
        }
        intervalos = intervalosPartos(fechas, [&](size_t i) {
            paso(t, 24, [&] {
                throw ErrorEjecucion(NumError::UsoInvalidoDeNull,
                                     QStringLiteral("El parto %1 no tiene fecha.").arg(paridades[i]));
            });
        });
    }

    bool huboParto = false;
    // Each turn moves one list on, so the loop ends after every row was written once.
    while (Lista* l = siguiente(lPartos, lServicios, lPalpaciones)) {
        const auto& f = l->fila();
        if (l == &lPartos) {
            paso(t, 25, [&] {
                const size_t n = l->actual;
                linea(QStringLiteral("<TR>"));
                linea("<TD>" + paridades[n] + "</TD>");
                linea("<TD>" + textoFecha(f[2], FormatoFecha::DiaMesCorto) + "</TD>");
                linea(QStringLiteral("<TD>Parto</TD>"));
                linea("<TD><table border=0 width=100% cellspacing='0'><tr><td rowspan=2>IntervaloUltimoParto: " + intervalos[n]
                      + " | </TD><TD></TD></TR></table></td>");
                linea(QStringLiteral("</TR>"));
            });
            huboParto = true;
        } else {
            paso(t, 26, [&] {
                const bool servicio = l == &lServicios;
                linea(QStringLiteral("<TR>"));
                linea(huboParto ? QStringLiteral("<TD>&nbsp;</TD>") : QStringLiteral("<TD>-</TD>"));
                linea("<TD>" + textoFecha(f[1], FormatoFecha::DiaMesCorto) + "</TD>");
                linea(servicio ? QStringLiteral("<TD>Servicio</TD>") : QStringLiteral("<TD>Control Rep.</TD>"));
                linea(servicio ? descripcionServicio(servicios, f) : descripcionPalpacion(palpaciones, f));
            });
        }
        ++l->actual;
    }
    paso(t, 27, [] { linea(QStringLiteral("</TABLE>")); });
}

void seccionCamadas(Trampa& t, int32_t idAnimal)
{
    db::Resultado r;
    const auto lectura = [&] {
        r = leer(QStringLiteral("SELECT IDCamada, FechaCamada, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer,"
                                " FechaDestete, NumeroLechonesDestetos, PesoDestete, AtetesPositivos, AtetesNegativos,"
                                " MuerteCamada FROM sb_CamadasHistoria WHERE IDAnimal = ? ORDER BY FechaCamada, IDCamada"),
                 {idAnimal});
    };
    if (!seccion(t, 30, "<H2>Producción camadas</H2>", lectura, [&] { return r.filas.empty(); }))
        return;
    paso(t, 33, [] {
        static const std::pair<const char*, const char*> cabeceras[] = {
            {"8", "Id Camada"},      {"15", "Fecha Camada"},  {"8", "Nacidos"},          {"10", "Momias"},
            {"10", "Mortinatos"},    {"10", "Nacidos Vivos"}, {"10", "Peso al Nacer"},   {"10", "Fecha Destete"},
            {"10", "Edad Destete"},  {"10", "N° Destetos"},   {"10", "Peso Destete"},    {"10", "Peso Aj. 21 Días"},
            {"10", "Atetes (+)"},    {"10", "Atetes (-)"},    {"10", "Lechones Muertos"}};
        linea(QStringLiteral("<TABLE border='1' cellspacing='0' width='95%'><TR>"));
        for (const auto& [ancho, texto] : cabeceras)
            linea(QStringLiteral("<TH width='%1%'>%2</TH>").arg(QLatin1String(ancho), QString::fromUtf8(texto)));
        linea(QStringLiteral("</TR>"));
    });
    for (const auto& f : r.filas) {
        paso(t, 34, [&] {
            const auto texto = [](const Variant& v) { return basListados::TextoDato(v.toString()); };
            const auto oEspacio = [&](const Variant& v) {
                const QString s = texto(v);
                return s.isEmpty() ? QStringLiteral("&nbsp;") : s;
            };
            const auto nacida = fechaDe(f[1]);
            const auto destete = fechaDe(f[7]);
            const int edad = destete && nacida ? static_cast<int>(nacida->daysTo(*destete)) : 0;
            const double ajustado = pesoAjustado21(f[6], f[9], edad, f[8]);
            const QStringList celdas = {
                texto(f[0]),
                textoFecha(f[1], FormatoFecha::DiaMesNumero),
                texto(f[2]),
                texto(f[3]),
                texto(f[4]),
                texto(f[5]),
                texto(f[6]),
                destete ? textoFecha(f[7], FormatoFecha::DiaMesNumero) : QStringLiteral("&nbsp;"),
                edad == 0 ? QStringLiteral("&nbsp;") : QString::number(edad),
                oEspacio(f[8]),
                oEspacio(f[9]),
                ajustado == 0 ? QStringLiteral("&nbsp;") : Variant(ajustado).toString(),
                oEspacio(f[10]),
                oEspacio(f[11]),
                oEspacio(f[12]),
            };
            for (int i = 0; i < celdas.size(); ++i)
                linea((i == 0 ? QStringLiteral("<TR><TD>") : QStringLiteral("<TD>")) + celdas[i] + "</TD>");
            linea(QStringLiteral("</TR>"));
        });
    }
    paso(t, 35, [] { linea(QStringLiteral("</TABLE>")); });
}

} // namespace historia

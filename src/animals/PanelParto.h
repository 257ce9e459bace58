// What the parity panel of the animal window shows for one parity of a female, read from the
// farm file without a window: the farrowing with its offspring and the interval, the parity's
// window (from this farrowing to the next), the services and pregnancy checks of that window with
// the expected farrowing, her abortions, weighings and body condition, the milk recording of the
// lactation with its totals, the dry-off and the open days. The panel only reads; nothing here
// writes to the farm file. The litter frame is `CamadaPanel`.
//
// Each list is a sequence of lines with the number the line carries; a list without rows holds
// its one message line with number 0. Lines are text columns lined up with runs of blanks, as
// the panel's headings expect them.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Trampa;

namespace PanelParto {

struct Linea {
    QString texto;
    int dato = 0;
    bool operator==(const Linea&) const = default;
};
using Lista = std::vector<Linea>;

// The parity's window: the farrowing before it, its own, the first one after it. An invalid
// date stands for none.
struct Ventana {
    QDate anterior;
    QDate parto;
    QDate siguiente;
};

// The farrowing header and its offspring.
struct Cabecera {
    int parto = 0;
    Ventana ventana;
    // Parity 1 or more: the farrowing and milk frames are shown.
    bool conMarcos = false;
    // The farrowing row of this parity exists (parity 0 of a female without farrowings has none).
    bool conFila = false;
    QString fechaParto;
    QString fechaAnterior;
    QString tituloAnterior = QStringLiteral("Fecha parto anterior");
    QString interparto;
    QString tipoParto;
    // The offspring recorded on the farrowing row: names (several rows of one parity joined by
    // " - "), the first one's id, sex and birth weight, and its weighing list.
    QString cria;
    int32_t idCria = 0;
    QString sexoCria;
    QString pesoCria;
    Lista pesosCria;
    // Two offspring on one row: the selector with both, first chosen.
    Lista criasParto;
    // Her offspring born on the farrowing day, by name.
    Lista crias;
    // Only a parity without a later dated farrowing can be deleted.
    bool borrable = false;
};

// Milk recording of the lactation and the dry-off.
struct Lactancia {
    Lista controles;
    QString primerOrdeno;
    QString secado;
    QString duracion;
    QString litros;
    QString promedio;
    QString produccion305;
    QString promedio305;
    // Markers: the 305-day cut was reached; a dry-off was found.
    bool corte305 = false;
    bool conSecado = false;
};

struct Palpaciones {
    Lista lineas;
    QString fechaEsperada;
    QString palpServ;
    QDate esperada;
};

// Dates as the panel writes them in its boxes and lines (the regional medium form), and read back.
QString TextoFecha(const QDate& d);
QDate LeerFecha(const QString& texto);

// The farrowing rows of parity `parto` of the female: the window, the header, the offspring.
Cabecera LeerCabecera(Trampa& t, int32_t idAnimal, int parto, const QDate& nacimiento);
// "14 m 15 d": calendar-month boundaries from birth to farrowing, then the days left over.
QString EdadPrimerParto(const QDate& nacimiento, const QDate& parto);

// The lists of the parity's window and of her whole life.
Lista Servicios(Trampa& t, int32_t idAnimal, const Ventana& v);
Palpaciones ListaPalpaciones(Trampa& t, int32_t idAnimal, const Ventana& v);
Lista Abortos(Trampa& t, int32_t idAnimal);
// Weighings newest first with the daily gain to the next newer one; `vacia` is the message line.
Lista Pesajes(Trampa& t, int32_t idAnimal, const QString& vacia);
Lista Condiciones(Trampa& t, int32_t idAnimal);
Lactancia LeerLactancia(Trampa& t, int32_t idAnimal, const Ventana& v);
void LeerSecado(Trampa& t, int32_t idAnimal, const Ventana& v, Lactancia& l);
// The open days; none when the farm has no gestation length (the box is then left as it was).
std::optional<QString> DiasAbiertos(Trampa& t, int32_t idAnimal, int parto, const Ventana& v, const QDate& nacimiento,
                                    const QDate& esperada);

// The pieces of the lines, for their tables of cases.
QString Rellenar(const QString& texto, int ancho);
// The sire's breed column of a service: each share num/den*100 as a plain number, "% " and the
// breed's short name; padded to 32.
QString RazaServicio(const double (&num)[4], const double (&den)[4], const QString (&cortos)[4]);
// The status column of a pregnancy check: "Preñada" with gestation days, else the four findings.
QString EstatusPalpacion(int diasGestacion, const QString (&hallazgos)[4]);
// The daily gain between two weighings, as the list writes it; empty for two of the same day.
QString Ganancia(double pesoNuevo, double pesoViejo, int dias);

// The milk totals of a lactation from its controls (date, litres, first-milking flag), oldest
// first, and the farrowing date.
struct Control {
    QDate fecha;
    double litros = 0;
    bool primero = false;
};
Lactancia Totales(const std::vector<Control>& controles, const QDate& parto);

} // namespace PanelParto

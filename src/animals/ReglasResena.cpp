#include "animals/ReglasResena.h"

#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "data/basDatosEntrada.h"
#include "data/basDatosFinca.h"
#include "platform/controls/IListaItems.h"
#include "platform/dialogs/MsgBox.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ReglasResena {

namespace {

const QString FormatoFecha = QStringLiteral("dd-MMM-yyyy");
const QString Nuevo = QStringLiteral("                 (Nuevo)");

// Collects what the shared animal-list loader adds, so that the entries can be ordered.
class Coleccion : public controls::IListaItems {
public:
    std::vector<EntradaSelector> entradas;
    void Clear() override { entradas.clear(); }
    void AddItem(const QString& texto, int) override { entradas.push_back({texto, 0}); }
    void RemoveItem(int) override {}
    int ListCount() const override { return static_cast<int>(entradas.size()); }
    QString List(int i) const override { return entradas[static_cast<size_t>(i)].texto; }
    int ItemData(int i) const override { return entradas[static_cast<size_t>(i)].idAnimal; }
    void setItemData(int i, int valor) override { entradas[static_cast<size_t>(i)].idAnimal = valor; }
    int NewIndex() const override { return ListCount() - 1; }
    int ListIndex() const override { return -1; }
    void setListIndex(int) override {}
    QString Text() const override { return {}; }
};

} // namespace

int64_t NumeroPropuesto()
{
    // A deleted animal's number counts too (the engine keeps the largest the table held): it is
    // never given again.
    const Variant mayor = ConexionesAbiertas::dao().conexion()->valorEscalar(
        QStringLiteral("SELECT max(coalesce((SELECT max(IDAnimal) FROM Animales), -1), "
                       "coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'Animales'), -1))"));
    return mayor.toLong() < 0 ? 1 : mayor.toLong() + 1000;
}

bool NumeroInvalido(const QString& texto)
{
    return texto.trimmed().isEmpty() || !TextoNumerico::esNumerico(texto) || TextoNumerico::valorInicial(texto) == 0;
}

Edad EdadPorDias(int64_t dias)
{
    const double meses = static_cast<double>(dias) / 30.416;
    const double anios = meses / 12;
    return {static_cast<int>(std::floor(static_cast<double>(dias) / 365)),
            static_cast<int>(std::floor((anios - std::floor(anios)) * 12))};
}

Edad EdadPorMeses(const QDate& nacimiento, const QDate& hoy)
{
    const int meses = (hoy.year() * 12 + hoy.month()) - (nacimiento.year() * 12 + nacimiento.month());
    const int anios = static_cast<int>(std::floor(meses / 12.0));
    return {anios, meses - 12 * anios};
}

QString TextoFecha(const QDate& fecha)
{
    return fecha.isValid() ? QLocale().toString(fecha, FormatoFecha) : QString();
}

QDate LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QLocale& local : {QLocale(), QLocale::c()}) {
        const QDate d = local.toDate(t, QStringLiteral("d-MMM-yyyy"));
        if (d.isValid())
            return d;
    }
    return basDatos::LeerFechaEscrita(t);
}

Variant ValorDia(const QDate& fecha)
{
    return fecha.isValid() ? Variant(fecha) : Variant::null();
}

FechaSalidaRevisada RevisarFechaSalida(const QString& texto, bool animalNuevo, const QDate& ingresoGranja)
{
    FechaSalidaRevisada r;
    r.texto = texto;
    if (!texto.isEmpty() && animalNuevo) {
        r.mensaje = QStringLiteral("No puede registrar la salida del animal sin haberlo creado.");
        r.texto.clear();
        return r;
    }
    if (texto.trimmed().isEmpty()) {
        r.motivoEnBlanco = true;
        return r;
    }
    const QDate fecha = LeerFecha(texto);
    r.estilo = dialogs::vbInformation;
    if (!fecha.isValid()) {
        r.mensaje = QStringLiteral("Debe ser fecha.");
        r.texto.clear();
    } else if (fecha < ingresoGranja) {
        r.mensaje = QStringLiteral("La fecha de salida no puede ser menor a la de ingreso a la finca.");
        r.texto.clear();
    } else {
        r.estilo = 0;
        r.texto = TextoFecha(fecha);
    }
    return r;
}

std::vector<EntradaSelector> EntradasSelector()
{
    Coleccion animales;
    auto rs = basDatos::AbrirAnimalesPorNombre();
    basDatos::AgregarAnimalesPorNombre(animales, *rs);
    // The absent animals' texts begin with "[", which sorts before any letter.
    std::stable_sort(animales.entradas.begin(), animales.entradas.end(), [](const EntradaSelector& a, const EntradaSelector& b) {
        const bool ausenteA = a.texto.startsWith(QLatin1Char('[')), ausenteB = b.texto.startsWith(QLatin1Char('['));
        if (ausenteA != ausenteB)
            return ausenteA;
        return a.texto.compare(b.texto, Qt::CaseInsensitive) < 0;
    });
    std::vector<EntradaSelector> r{{Nuevo, 0}};
    r.insert(r.end(), animales.entradas.begin(), animales.entradas.end());
    return r;
}

} // namespace ReglasResena

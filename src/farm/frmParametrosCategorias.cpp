// The "Categorías" and "Otros Indices" tabs: the names and age limits of the ten animal
// categories, and five parameters of litters and piglets, each stored as its box is left.
#include "farm/frmParametros.h"

#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/ParametroFinca.h"
#include "farm/frmParametrosControles.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

struct FilaCategoria {
    int id;
    const char* etiqueta;
    const char* nombre;
    const char* edad;  // empty: no age box
};

const FilaCategoria Categorias[] = {
    {1, "Hembra Lactante", "txtH1", "txtEdadH1"},          {2, "Macho Lactante", "txtM1", "txtEdadM1"},
    {3, "Hembra Crecimiento I", "txtH2", "txtEdadH2"},     {4, "Macho Crecimiento I", "txtM2", "txtEdadM2"},
    {5, "Hembra Crecimiento II", "txtH3", "txtEdadH3"},    {6, "Macho Crecimiento II", "txtM3", "txtEdadM3"},
    {7, "Nulípara", "txtH4", ""},                          {8, "Macho Ceba", "txtM4", ""},
    {9, "Cerda", "txtH5", ""},                             {10, "Reproductor", "txtM5", ""},
};

struct OtroIndice {
    const char* caja;
    const char* etiqueta;
    const char* parametro;
};

// In the order they stand on the tab.
const OtroIndice OtrosIndices[] = {
    {"txtDiasGestacion", "Dias de Gestación", "DiasGestacion"},
    {"txtPesoNacimientoMachos", "Peso predeterminado para crias macho al nacimiento", "PesoNacimientoMachos"},
    {"txtPesoNacimientoHembras", "Peso predeterminado crias hembra al nacimiento", "PesoNacimientoHembras"},
    {"TxtEdadPredeterminada", "Edad para peso predeterminado Crías ", "DiasPrimerPeso"},
    {"TxtEdadDestete", "Edad Destete Camada (Días)", "EdadDestete"},
};

const FilaCategoria* categoriaDeCaja(const QString& caja)
{
    for (const FilaCategoria& f : Categorias)
        if (caja == QLatin1String(f.nombre) || caja == QLatin1String(f.edad))
            return &f;
    return nullptr;
}

} // namespace

void frmParametros::crearPanelCategorias(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblNombreCategoria"), QStringLiteral("Nombre"), panel), 0, 1);
    g->addWidget(controls::etiqueta(QStringLiteral("lblEdadLimite"), QStringLiteral("Edad Límite (Días)"), panel), 0, 2);
    int fila = 1;
    for (const FilaCategoria& f : Categorias) {
        g->addWidget(controls::etiqueta(QStringLiteral("lblCategoria%1").arg(f.id), QString::fromUtf8(f.etiqueta), panel),
                     fila, 0);
        auto* nombre = controls::caja(QString::fromLatin1(f.nombre), panel);
        nombre->installEventFilter(this);
        g->addWidget(nombre, fila, 1);
        // Categories 7 to 10 have an empty, unbound box in the age column.
        auto* edad = controls::caja(*f.edad ? QString::fromLatin1(f.edad) : QStringLiteral("txtEdadLibre%1").arg(f.id),
                                          panel);
        if (*f.edad)
            edad->installEventFilter(this);
        else
            edad->setEnabled(false);
        g->addWidget(edad, fila, 2);
        ++fila;
    }
    g->setRowStretch(fila, 1);
    g->setColumnStretch(3, 1);
}

void frmParametros::crearPanelOtrosIndices(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    int fila = 0;
    for (const OtroIndice& o : OtrosIndices) {
        auto* caja = controls::caja(QString::fromLatin1(o.caja), panel);
        caja->setProperty("otroIndice", true);
        caja->installEventFilter(this);
        caja->setMaximumWidth(120);
        g->addWidget(caja, fila, 0);
        g->addWidget(controls::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(o.caja).mid(3),
                                              QString::fromUtf8(o.etiqueta), panel),
                     fila, 1);
        ++fila;
    }
    g->setRowStretch(fila, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::CargarEdadesCategorias()
{
    // The binding is by id, whatever the order of the rows; other ids change no box.
    const auto filas = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT IDCategoria, Nombre, Maxima FROM Categorias"));
    for (const auto& f : filas.filas) {
        for (const FilaCategoria& c : Categorias) {
            if (f[0].sinValor() || f[0].toLong() != c.id)
                continue;
            findChild<QLineEdit*>(QString::fromLatin1(c.nombre))->setText(f[1].toString());
            if (*c.edad)
                findChild<QLineEdit*>(QString::fromLatin1(c.edad))->setText(f[2].toString());
        }
    }
}

void frmParametros::CargarOtrosIndices()
{
    for (const char* p : {"DiasGestacion", "PesoNacimientoHembras", "PesoNacimientoMachos", "EdadDestete", "DiasPrimerPeso"})
        for (const OtroIndice& o : OtrosIndices)
            if (qstrcmp(o.parametro, p) == 0)
                findChild<QLineEdit*>(QString::fromLatin1(o.caja))->setText(ParametroFinca::texto(QString::fromLatin1(p)));
}

bool frmParametros::validarNombreCategoria(const QString& caja)
{
    const FilaCategoria* c = categoriaDeCaja(caja);
    auto* box = findChild<QLineEdit*>(caja);
    if (!c || !box)
        return true;
    if (box->text().trimmed().isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Nombre no válido"), dialogs::vbExclamation, QStringLiteral("Categorías"));
        return false;
    }
    Trampa t(caja + QStringLiteral("_Validate"), Objeto);
    t.paso(0, [&] {
        ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE Categorias SET Nombre = ?, Modificado = ? WHERE IDCategoria = ?"),
                                          {box->text(), Fecha::ahora(), c->id}, db::BaseDatosDAO::dbFailOnError);
    });
    return true;
}

bool frmParametros::validarEdadCategoria(const QString& caja)
{
    const FilaCategoria* c = categoriaDeCaja(caja);
    auto* box = findChild<QLineEdit*>(caja);
    if (!c || !box)
        return true;
    if (!TextoNumerico::esNumerico(box->text())) {
        dialogs::MsgBox(QStringLiteral("Edad no válida"), dialogs::vbExclamation, QStringLiteral("Categorías"));
        return false;
    }
    Trampa t(caja + QStringLiteral("_Validate"), Objeto);
    t.paso(0, [&] {
        ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE Categorias SET Maxima = ?, Modificado = ? WHERE IDCategoria = ?"),
                                          {box->text().trimmed().toDouble(), Fecha::ahora(), c->id}, db::BaseDatosDAO::dbFailOnError);
    });
    return true;
}

void frmParametros::guardarOtroIndice(const QString& caja)
{
    for (const OtroIndice& o : OtrosIndices) {
        if (caja != QLatin1String(o.caja))
            continue;
        Trampa t(caja + QStringLiteral("_Validate"), Objeto);
        // Stored unchecked; a parameter whose row is missing gets one.
        t.paso(0, [&] { ParametroFinca::guardar(QString::fromLatin1(o.parametro), findChild<QLineEdit*>(caja)->text()); });
    }
}

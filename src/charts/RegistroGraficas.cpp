#include "charts/RegistroGraficas.h"

#include "common/IDocumentoPrincipal.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

namespace RegistroGraficas {

namespace {

struct Entrada {
    QString clave;
    QString caption;
    QPointer<QWidget> ventana;
    // The caption the window shows now (the one it was added with, once it is gone).
    QString actual() const { return ventana ? ventana->windowTitle() : caption; }
};

std::optional<std::vector<Entrada>> gGraficasAbiertas;

} // namespace

void Crear()
{
    gGraficasAbiertas.emplace();
}

bool Existe()
{
    return gGraficasAbiertas.has_value();
}

QWidget* Buscar(const QString& caption)
{
    if (!gGraficasAbiertas)
        return nullptr;
    for (const Entrada& e : *gGraficasAbiertas)
        if (e.ventana && e.actual() == caption)
            return e.ventana;
    return nullptr;
}

void Agregar(QWidget* ventana)
{
    if (!gGraficasAbiertas)
        Crear();
    // Keys are unique without regard to case: a caption that differs from a registered one only
    // in case is kept under a key of its own.
    QString clave = ventana->windowTitle();
    const auto usada = [&](const QString& k) {
        for (const Entrada& e : *gGraficasAbiertas)
            if (e.clave.compare(k, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (int n = 2; usada(clave); ++n)
        clave = ventana->windowTitle() + QStringLiteral(" #%1").arg(n);
    gGraficasAbiertas->push_back({clave, ventana->windowTitle(), ventana});
}

void CierraGrafico(const QString& caption)
{
    if (!gGraficasAbiertas)
        return;
    auto& lista = *gGraficasAbiertas;
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (it->actual() == caption) {
            lista.erase(it);
            return;
        }
}

QStringList Titulos()
{
    QStringList r;
    if (gGraficasAbiertas)
        for (const Entrada& e : *gGraficasAbiertas)
            r << e.actual();
    return r;
}

void Mostrar(QWidget* ventana)
{
    IDocumentoPrincipal::mostrarEnPrincipal(ventana);
    ventana->raise();
    ventana->activateWindow();
}

} // namespace RegistroGraficas

#include "SeleccionYGrilla.h"

#include "events/GrillaDatos.h"

SeleccionYGrilla::SeleccionYGrilla()
{
    lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
    GrillaDatos::registrarAbridor([this](const QString& comando) {
        comandos << comando;
        return &grilla;
    });
}

SeleccionYGrilla::~SeleccionYGrilla()
{
    GrillaDatos::registrarAbridor({});
}

void SeleccionYGrilla::agregar(int idAnimal, const QString& texto, bool seleccionado)
{
    const int i = lista.Add(QString("k%1%2").arg(idAnimal, 10, 10, QChar('0')).arg("2025-01-01"), texto);
    seleccionar(i, seleccionado);
}

void SeleccionYGrilla::seleccionar(int indice, bool seleccionado)
{
    // Several items selected at once, as the user leaves them in the list.
    lista.elemento(indice)->setSelected(seleccionado);
}

// The installations window's animal list and the data-entry grid as the multi-animal dialogs see
// them in the tests: items keyed as that list keys them, selected or not, and the grid that the
// main window's commands open (the commands run are noted).
#pragma once

#include "platform/controls/ListView.h"
#include "platform/grid/DataGrid.h"

#include <QStringList>

class SeleccionYGrilla {
public:
    SeleccionYGrilla();
    ~SeleccionYGrilla();

    void agregar(int idAnimal, const QString& texto, bool seleccionado);
    void seleccionar(int indice, bool seleccionado);

    controls::ListView lista;
    grid::DataGrid grilla;
    QStringList comandos;
};

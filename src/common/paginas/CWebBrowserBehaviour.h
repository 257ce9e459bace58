// Saving the shown dashboard page: the user saves it as a complete web page into the program
// folder's "DashBoards"; the new page then takes the farm's dated name ("<farm>_yyyyMMdd_hhmmss"),
// its companion folder "<name>_archivos" follows it, the page's links are mended and the chart
// scripts are copied next to it.
#pragma once

#include "common/paginas/IFileBehaviour.h"

#include <QString>

class CWebBrowserBehaviour : public IFileBehaviour {
public:
    void Guardar(web::PageView* navegador) override;

    // The dashboard folder of the program folder.
    static QString carpetaDashBoards();
};

#include "ApoyoBanco.h"

#include "FincaBanco.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QApplication>

namespace banco {

int correr(int argc, char** argv, const std::function<void(const InformeConTiempos&)>& razones)
{
    // Some of the layers measured need a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dialogs::Guion::activar(true);
    fs::AppPaths::establecerCarpetaPrograma(carpeta().path());
    leerOpciones(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    InformeConTiempos informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (fincaPreparada())
        std::printf("\nFinca: %s\n", qPrintable(finca().descripcion));
    razones(informe);
    return 0;
}

} // namespace banco

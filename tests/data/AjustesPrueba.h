// A farm-file fixture whose workstation settings (registry, per-application settings,
// installation file) live in the test's own folder, with checks that no secret was left in
// clear anywhere the program writes.
#pragma once

#include "FincaPrueba.h"

#include <QStringList>

class AjustesPrueba : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and opens a farm file from the template, as the program does (the shared farm
    // parameters are dropped on opening).
    void abrir(const QString& nombre = "Prueba.fin");
    void abrirExistente(const QString& ruta);

    // No secret appears in clear in the questions asked, in the error log table, nor in any
    // file under the test's folder (farm files, settings files, ErrCrit.txt).
    void sinSecretosEnClaro(const QStringList& secretos);
};

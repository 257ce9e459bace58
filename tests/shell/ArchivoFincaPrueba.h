// A main window started headless whose program folder holds the template farm file, with
// farm files made from it for the open, new-farm and backup commands.
#pragma once

#include "VentanaPrincipalPrueba.h"

#include "platform/dialogs/Guion.h"

class ArchivoFincaPrueba : public VentanaPrincipalPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // A farm file in the test's folder with `animales` animals present today and its external
    // backup recorded today (so that opening it asks no reminder).
    QString fincaConAnimales(const QString& nombre, int animales);
    // Chooses the file in the next file dialog.
    void elegirArchivo(const QString& ruta) { dialogs::Guion::encolar("Archivo", ruta); }
    // The texts of the questions asked so far.
    QStringList textosPreguntas() const;
    QString panel(const QString& clave);
    QString copiaAutomatica(const QString& nombre) const;
};

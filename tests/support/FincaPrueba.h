// A fixture that gives each test its own program folder and a farm file made from the
// template, opened as the program-wide connections.
#pragma once

#include "data/ConexionFinca.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class FincaPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new farm file from the template in the test's folder (not opened).
    QString crearFinca(const QString& nombre = "Prueba.fin");
    // Opens a farm file as the program-wide connections.
    void abrirFinca(const QString& ruta);
    // Creates and opens the default farm file; the password is the installation's.
    void abrirFincaNueva(const QString& clave = QString());

    QString carpeta() const { return m_dir.path(); }
    QString rutaFinca() const { return m_ruta; }
    std::shared_ptr<db::Conexion> conexion() const { return gBaseDatos->conexion(); }

private:
    QTemporaryDir m_dir;
    QString m_ruta;
};

// The build's program folder and the template farm file in it.
QString carpetaRecursos();
QString rutaPlantilla();

#include "GranjaPequena.h"

#include "granja/GranjaReferencia.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& carpetaGranja()
{
    static std::unique_ptr<QTemporaryDir> c;
    return c;
}

} // namespace

void GranjaPequena::SetUpTestSuite()
{
    carpetaGranja() = std::make_unique<QTemporaryDir>();
    granja::OpcionesGranja opciones;
    opciones.cerdas = 200;
    opciones.anios = 3;
    opciones.semilla = 20;
    granja::crearGranja(rutaPlantilla(), rutaGranja(), opciones, QString());
}

void GranjaPequena::TearDownTestSuite()
{
    carpetaGranja().reset();
}

QString GranjaPequena::rutaGranja()
{
    return carpetaGranja()->path() + "/Referencia.fin";
}

void GranjaPequena::abrirGranja()
{
    const QString copia = carpeta() + "/Referencia.fin";
    ASSERT_TRUE(QFile::copy(rutaGranja(), copia));
    abrirFinca(copia);
}

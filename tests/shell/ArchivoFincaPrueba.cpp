#include "ArchivoFincaPrueba.h"

#include "data/ConexionFinca.h"
#include "platform/controls/StatusBar.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"
#include "platform/fs/AppPaths.h"
#include "web/IValidadorIngreso.h"

#include <QFile>

void ArchivoFincaPrueba::SetUp()
{
    VentanaPrincipalPrueba::SetUp();
    // The program folder is the test's folder: it holds the template, as an installed one does.
    ASSERT_TRUE(QFile::copy(rutaPlantilla(), fs::AppPaths::plantillaFinca()));
    QFile::copy(carpetaRecursos() + "/Hatoris.html", fs::AppPaths::enCarpetaPrograma("Hatoris.html"));
}

void ArchivoFincaPrueba::TearDown()
{
    IValidadorIngreso::establecer(nullptr);
    VentanaPrincipalPrueba::TearDown();
}

QString ArchivoFincaPrueba::fincaConAnimales(const QString& nombre, int animales)
{
    const QString ruta = crearFinca(nombre);
    auto c = db::Conexion::abrir(ruta, gClaveBaseDatos);
    for (int i = 1; i <= animales; ++i) {
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (?, ?)", {i * 1000, QString("A%1").arg(i)});
        c->ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {i * 1000, Fecha::crear(2020, 1, 1)});
    }
    c->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FechaUltimaCopiaExterna'");
    c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FechaUltimaCopiaExterna', ?)",
                {QDate::currentDate().toString("yyyy-MM-dd")});
    c->cerrar();
    return ruta;
}

QStringList ArchivoFincaPrueba::textosPreguntas() const
{
    QStringList textos;
    for (const auto& p : dialogs::Guion::preguntas())
        textos << p.texto;
    return textos;
}

QString ArchivoFincaPrueba::panel(const QString& clave)
{
    auto* barra = qobject_cast<controls::StatusBar*>(ventana().statusBar());
    return barra ? barra->PanelText(clave) : QString();
}

QString ArchivoFincaPrueba::copiaAutomatica(const QString& nombre) const
{
    return fs::AppPaths::carpetaBackup() + "/" + nombre;
}

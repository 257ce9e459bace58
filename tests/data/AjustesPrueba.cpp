#include "AjustesPrueba.h"

#include "data/CParametrosVarios.h"
#include "platform/core/Cp1252.h"
#include "platform/dialogs/Guion.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"

#include <QDirIterator>
#include <QFile>

void AjustesPrueba::SetUp()
{
    FincaPrueba::SetUp();
    CParametrosVarios::NullInstancia();
}

void AjustesPrueba::TearDown()
{
    dialogs::Guion::alPreguntar(nullptr);
    CParametrosVarios::NullInstancia();
    FincaPrueba::TearDown();
}

void AjustesPrueba::abrir(const QString& nombre)
{
    abrirExistente(crearFinca(nombre));
}

void AjustesPrueba::abrirExistente(const QString& ruta)
{
    abrirFinca(ruta);
    CParametrosVarios::NullInstancia();
}

void AjustesPrueba::sinSecretosEnClaro(const QStringList& secretos)
{
    for (const auto& p : dialogs::Guion::preguntas())
        for (const QString& s : secretos) {
            EXPECT_FALSE(p.texto.contains(s)) << "pregunta: " << p.texto.toStdString();
            EXPECT_FALSE(p.titulo.contains(s)) << "título: " << p.titulo.toStdString();
        }
    if (ConexionFinca::abierta()) {
        const auto filas = conexion()->consultar("SELECT Descripcion, Objeto, Procedimiento FROM RegistroErrores");
        for (const auto& fila : filas.filas)
            for (const Variant& v : fila)
                for (const QString& s : secretos)
                    EXPECT_FALSE(v.toString().contains(s)) << "RegistroErrores: " << v.toString().toStdString();
    }
    QDirIterator it(carpeta(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray datos = f.readAll();
        for (const QString& s : secretos) {
            EXPECT_FALSE(datos.contains(s.toUtf8())) << "en claro en " << f.fileName().toStdString();
            if (Cp1252::codificar(s) != s.toUtf8())
                EXPECT_FALSE(datos.contains(Cp1252::codificar(s))) << "en claro en " << f.fileName().toStdString();
            EXPECT_FALSE(datos.contains(QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2)))
                << "en claro (UTF-16) en " << f.fileName().toStdString();
        }
    }
}

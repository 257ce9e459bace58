#include "FichaAnimalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/TextoRazaAnimal.h"
#include "animals/frmAnimal.h"
#include "animals/frmSalida.h"
#include "animals/frmTrazabilidad.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "data/basDatosRaza.h"
#include "platform/dialogs/Guion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

void FichaAnimalPrueba::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    dialogs::Guion::limpiar();
    gAnimalNuevo = gDatosModificados = gNumeroModificado = gFechaPartoModificada = gAbrirAnimalActual = false;
    gRegistroGrabado = false;
    gIDAnimalActual = 0;
    gTextoRaza.clear();
    strRazaN.clear();
    gSQLRazaPendiente.limpiar();
    auto c = conexion();
    // The place catalogue of the farm record, in its own form, where the template lacks it.
    c->ejecutarScript(
        "CREATE TABLE IF NOT EXISTS Paises (IDPais INTEGER PRIMARY KEY, Codigo VARCHAR(2), Nombre VARCHAR(50) COLLATE NOCASE, "
        "GuidListaPais VARCHAR(38), Modificado DATETIME);"
        "CREATE TABLE IF NOT EXISTS Departamentos (IDDepartamento INTEGER, NombreDepartamento VARCHAR(60) COLLATE NOCASE, "
        "IDPais INTEGER, GuidListaDepartamento VARCHAR(38), Modificado DATETIME);"
        "CREATE TABLE IF NOT EXISTS Municipios (IDDepartamento INTEGER, IDMunicipio INTEGER, NombreMunicipio VARCHAR(60) "
        "COLLATE NOCASE, GuidListaMunicipio VARCHAR(38), Modificado DATETIME);"
        "DELETE FROM Paises; DELETE FROM Departamentos; DELETE FROM Municipios;");
    c->ejecutarScript(
        "INSERT INTO Paises (IDPais, Codigo, Nombre) VALUES (1, 'CO', 'Colombia'), (2, 'PE', 'Perú');"
        "INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (5, 'Antioquia', 1), (7, 'Boyacá', 1), "
        "(9, 'Lima', 2);"
        "INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (5, 1, 'Medellín'), (5, 2, 'Rionegro');"
        "INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1), (2, 'Galpón', 2);"
        "DELETE FROM ListaMotivosSalida;"
        "INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta'), (2, 'Muerte');"
        "INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Large White', 'LW'), (2, 'Duroc', 'DU');");
    c->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, FechaIngresoGranja, IngresoSistema, Motivodeingreso) "
        "VALUES (10, 'Luna', -1, -1, '2022-01-10 00:00:00', '2022-03-01 00:00:00', '2022-03-01 00:00:00', 2);"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, Presente, Nacimiento, FechaIngresoGranja, IngresoSistema) "
        "VALUES (20, 'Atlas', 0, -1, -1, '2021-05-01 00:00:00', '2021-06-01 00:00:00', '2021-06-01 00:00:00');"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, FechaIngresoGranja, IngresoSistema, Fechadesalida, "
        "MotivoSalida) VALUES (30, 'Bruma', -1, 0, '2022-05-26 00:00:00', '2022-05-26 00:00:00', '2022-05-26 00:00:00', "
        "'2023-06-30 00:00:00', 1);"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Rep, Presente, Vivo, Nacimiento) "
        "VALUES (40, 'Trueno', 0, -1, 0, 0, 0, '2019-01-01 00:00:00');"
        "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 0, NULL), (10, 1, '2023-02-01 00:00:00'), "
        "(10, 2, '2024-01-15 00:00:00');"
        "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, 10, '2022-03-01 00:00:00');"
        "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (1, 30, '2022-05-26 00:00:00', "
        "'2023-06-30 00:00:00');"
        "INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (30, '2023-06-30 00:00:00', 1);"
        "INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (10, '2022-03-01 00:00:00', 2);"
        "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (10, 1, 1, 1), (30, 2, 1, 1);"
        "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (20, 1, 1, 2, 2, 1, 2);");
}

void FichaAnimalPrueba::TearDown()
{
    gSQLRazaPendiente.limpiar();
    dialogs::Guion::alPreguntar({});
    FincaPrueba::TearDown();
}

QStringList FichaAnimalPrueba::mensajes() const
{
    QStringList m;
    for (const auto& p : dialogs::Guion::preguntas())
        m << p.texto;
    return m;
}

void VentanaAnimalPrueba::TearDown()
{
    delete m_ventana.data();
    // The exit dialog and the traceability window the record opened on its own go with it.
    for (QWidget* v : QApplication::topLevelWidgets())
        if (qobject_cast<frmSalida*>(v) || qobject_cast<frmTrazabilidad*>(v))
            v->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FichaAnimalPrueba::TearDown();
}

frmAnimal& VentanaAnimalPrueba::abrir(int32_t idAnimal)
{
    delete m_ventana.data();
    gAbrirAnimalActual = idAnimal != 0;
    gIDAnimalActual = idAnimal;
    m_ventana = new frmAnimal;
    m_ventana->Form_Load();
    return *m_ventana;
}

void VentanaAnimalPrueba::elegir(int32_t idAnimal)
{
    auto* selector = w<controls::ComboBox>("cboIdentifica");
    for (int i = 0; i < selector->count(); ++i)
        if (selector->ItemData(i) == idAnimal)
            selector->setCurrentIndex(i);
    salir("cboIdentifica");
}

QWidget* VentanaAnimalPrueba::raiz() const
{
    return m_ventana.data();
}

void VentanaAnimalPrueba::salir(const QString& control) const
{
    QFocusEvent salida(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w(control), &salida);
}

void VentanaAnimalPrueba::clic(const QString& boton) const
{
    w<QAbstractButton>(boton)->click();
}

QString VentanaAnimalPrueba::texto(const QString& caja) const
{
    return w<QLineEdit>(caja)->text();
}

void VentanaAnimalPrueba::escribir(const QString& caja, const QString& texto) const
{
    w<QLineEdit>(caja)->setText(texto);
}

QStringList VentanaAnimalPrueba::pestanas() const
{
    auto* t = w<controls::TabStrip>("tabHistoria");
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        r << t->Key(i) + "=" + t->tabText(i);
    return r;
}

QStringList VentanaAnimalPrueba::entradas(const QString& lista) const
{
    auto* c = w<controls::ComboBox>(lista);
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i) + "=" + QString::number(c->ItemData(i));
    return r;
}

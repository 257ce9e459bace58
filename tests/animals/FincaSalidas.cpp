#include "FincaSalidas.h"

#include "animals/EstadoVentanaAnimal.h"
#include "data/ModoCliente.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

void FincaSalidas::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    m_siguiente = 1000;
    dialogs::Guion::limpiar();
    gModoNubrecia = false;
    gRegistroGrabado = false;
    gTipoMovimiento = 1;
    ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1), (2, 'Galpón 1', 2)");
}

void FincaSalidas::TearDown()
{
    gModoNubrecia = false;
    gRegistroGrabado = false;
    gTipoMovimiento = 1;
    FincaPrueba::TearDown();
}

int FincaSalidas::animal(const QString& nombre, const QDate& nacimiento, const QDate& ingreso)
{
    const int id = m_siguiente;
    m_siguiente += 1000;
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, FechaIngresoGranja, Presente) VALUES (?, ?, -1, ?, ?, -1)",
             {id, nombre, Fecha::crear(nacimiento), Fecha::crear(ingreso)});
    ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (?, ?, 2)", {id, Fecha::crear(ingreso)});
    estancia(id, 1, ingreso);
    return id;
}

int FincaSalidas::animalFuera(const QString& nombre, const QDate& salida, int motivo)
{
    const int id = animal(nombre);
    ejecutar("UPDATE Animales SET Presente = 0, Fechadesalida = ?, MotivoSalida = ? WHERE IDAnimal = ?",
             {Fecha::crear(salida), motivo, id});
    ejecutar("UPDATE Pastoreo SET FechaSalida = ? WHERE IDAnimal = ?", {Fecha::crear(salida), id});
    ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, ?, ?)", {id, Fecha::crear(salida), motivo});
    return id;
}

void FincaSalidas::estancia(int animal, int potrero, const QDate& entrada, const QDate& salida)
{
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
             {potrero, animal, Fecha::crear(entrada), salida.isValid() ? Variant(Fecha::crear(salida)) : Variant::null()});
}

void FincaSalidas::pesaje(int animal, const QDate& fecha, double peso, double edad, double condicion)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad, Condicion) VALUES (?, ?, ?, ?, ?)",
             {animal, Fecha::crear(fecha), peso, edad, condicion});
}

qint64 FincaSalidas::contar(const QString& sql, const db::Parametros& valores)
{
    return conexion()->valorEscalar(sql, valores).toLong();
}

Variant FincaSalidas::uno(const QString& sql, const db::Parametros& valores)
{
    return conexion()->valorEscalar(sql, valores);
}

void FincaSalidas::ejecutar(const QString& sql, const db::Parametros& valores)
{
    conexion()->ejecutar(sql, valores);
}

void FincaSalidas::sabotear(const QString& operacion, const QString& tabla)
{
    ejecutar("CREATE TRIGGER sabotaje_" + tabla + " BEFORE " + operacion + " ON " + tabla +
             " BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
}

QStringList FincaSalidas::mensajes()
{
    QStringList m;
    for (const auto& p : dialogs::Guion::preguntas())
        if (p.tipo == "MsgBox")
            m << p.texto;
    return m;
}

#include "FincaEventos.h"

#include "data/CParametrosVarios.h"
#include "events/CCalorServicio.h"
#include "events/CCurativa.h"
#include "events/CPalpacion.h"
#include "events/CPesaje.h"
#include "events/CSecado.h"
#include "platform/core/Fecha.h"

void FincaEventos::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    parametro("DiasGestacion", "114");
}

void FincaEventos::parametro(const QString& nombre, const QString& valor)
{
    CParametrosVarios::Instancia()->GuardarParametro(nombre, valor);
}

int FincaEventos::animal(const QString& nombre, bool esHembra, const QDate& nacimiento, bool reproductor)
{
    const int id = m_siguiente++;
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente) VALUES (?, ?, ?, ?, ?, -1)",
             {id, nombre, esHembra, Fecha::crear(nacimiento), reproductor});
    if (esHembra)
        ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
    return id;
}

int FincaEventos::hembra(const QString& nombre, const QDate& nacimiento)
{
    return animal(nombre, true, nacimiento, true);
}

int FincaEventos::macho(const QString& nombre, const QDate& nacimiento, bool reproductor)
{
    return animal(nombre, false, nacimiento, reproductor);
}

void FincaEventos::parto(int hembra, int numero, const QDate& fecha, int observacion)
{
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, IDObservacion, Fecha) VALUES (?, ?, ?, ?)",
             {hembra, numero, observacion, Fecha::crear(fecha)});
    if (observacion != 0) {
        CCurativa curativa;
        ASSERT_TRUE(curativa.IngresarCurativaPorTipoParto(observacion, texto(fecha), hembra));
    }
}

void FincaEventos::servicio(int hembra, const QDate& fecha, int toro)
{
    CCalorServicio s;
    s.IDAnimal = hembra;
    s.IDToro = toro;
    s.Fecha = texto(fecha);
    s.EsServicio = true;
    ASSERT_TRUE(s.Guardar());
}

void FincaEventos::calor(int hembra, const QDate& fecha)
{
    CCalorServicio s;
    s.IDAnimal = hembra;
    s.Fecha = texto(fecha);
    s.EsServicio = false;
    ASSERT_TRUE(s.Guardar());
}

void FincaEventos::palpacion(int hembra, const QDate& fecha, int diasGestacion)
{
    CPalpacion p;
    p.IDAnimal = hembra;
    p.Fecha = texto(fecha);
    p.DiasGestacion = diasGestacion;
    ASSERT_TRUE(p.Guardar(false)) << p.Error.toStdString();
}

void FincaEventos::destete(int hembra, const QDate& fecha)
{
    ejecutar("INSERT INTO DesteteCamada (IDAnimal, FechaDestete, NumeroLechonesDestetos) VALUES (?, ?, 10)",
             {hembra, Fecha::crear(fecha)});
}

void FincaEventos::secado(int hembra, const QDate& fecha)
{
    CSecado s;
    s.IDAnimal = hembra;
    s.Fecha = texto(fecha);
    ASSERT_TRUE(s.Guardar(false)) << s.Error.toStdString();
}

void FincaEventos::pesaje(int animal, const QDate& fecha, double peso, double edad)
{
    CPesaje p;
    p.IDAnimal = animal;
    p.Fecha = texto(fecha);
    p.Peso = peso;
    p.Edad = edad;
    ASSERT_TRUE(p.Guardar());
}

qint64 FincaEventos::contar(const QString& sql, const db::Parametros& valores)
{
    return conexion()->valorEscalar(sql, valores).toLong();
}

void FincaEventos::ejecutar(const QString& sql, const db::Parametros& valores)
{
    conexion()->ejecutar(sql, valores);
}

#include "FincaGrilla.h"

#include "data/CParametrosVarios.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

void FincaGrilla::SetUp()
{
    FincaPrueba::SetUp();
    abrirFincaNueva();
    parametro("DiasGestacion", "114");
}

void FincaGrilla::TearDown()
{
    m_ventana.reset();
    FincaPrueba::TearDown();
}

void FincaGrilla::parametro(const QString& nombre, const QString& valor)
{
    CParametrosVarios::Instancia()->GuardarParametro(nombre, valor);
}

int FincaGrilla::animal(const QString& nombre, bool esHembra, const QDate& nacimiento, bool reproductor, bool esPajilla)
{
    const int id = m_siguiente++;
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente, EsPajilla) VALUES (?, ?, ?, ?, ?, -1, ?)",
             {id, nombre, esHembra, Fecha::crear(nacimiento), reproductor, esPajilla});
    if (esHembra)
        ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
    return id;
}

int FincaGrilla::hembra(const QString& nombre, const QDate& nacimiento)
{
    return animal(nombre, true, nacimiento, true, false);
}

int FincaGrilla::macho(const QString& nombre, const QDate& nacimiento, bool reproductor)
{
    return animal(nombre, false, nacimiento, reproductor, false);
}

int FincaGrilla::pajilla(const QString& nombre)
{
    return animal(nombre, false, QDate(2030, 1, 1), false, true);
}

void FincaGrilla::parto(int hembra, int numero, const QDate& fecha, int observacion)
{
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, IDObservacion, Fecha) VALUES (?, ?, ?, ?)",
             {hembra, numero, observacion, Fecha::crear(fecha)});
}

int FincaGrilla::camada(int hembra, const QDate& fecha, int vivos, int numeroParto)
{
    ejecutar("INSERT INTO Camada (IDAnimal, IDParto, Nacidos, NacidosVivos, Momias, Mortinatos, FechaCamada) "
             "VALUES (?, ?, ?, ?, 0, 0, ?)",
             {hembra, numeroParto, vivos, vivos, Fecha::crear(fecha)});
    return static_cast<int>(conexion()->ultimoIdInsertado());
}

void FincaGrilla::servicio(int hembra, const QDate& fecha, int toro)
{
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, ?, ?, -1)",
             {hembra, toro, Fecha::crear(fecha)});
}

void FincaGrilla::calor(int hembra, const QDate& fecha)
{
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, 0, ?, 0)", {hembra, Fecha::crear(fecha)});
}

void FincaGrilla::palpacion(int hembra, const QDate& fecha, int diasGestacion)
{
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)", {hembra, Fecha::crear(fecha), diasGestacion});
}

void FincaGrilla::ordeno(int hembra, const QDate& fecha, double litros, bool primero)
{
    ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, ?, ?)",
             {hembra, Fecha::crear(fecha), litros, primero});
}

qint64 FincaGrilla::contar(const QString& sql, const db::Parametros& valores)
{
    return conexion()->valorEscalar(sql, valores).toLong();
}

Variant FincaGrilla::valor(const QString& sql, const db::Parametros& valores)
{
    return conexion()->valorEscalar(sql, valores);
}

void FincaGrilla::ejecutar(const QString& sql, const db::Parametros& valores)
{
    conexion()->ejecutar(sql, valores);
}

frmDatos& FincaGrilla::abrir(const QString& clave, const QString& titulo)
{
    m_ventana = std::make_unique<frmDatos>();
    m_ventana->setAttribute(Qt::WA_DeleteOnClose, false);
    m_ventana->abrirPestana(clave, titulo.isEmpty() ? clave : titulo);
    filaNueva();
    preguntas();
    return *m_ventana;
}

grid::DataGrid& FincaGrilla::grilla()
{
    return *m_ventana->grdDatos;
}

bool FincaGrilla::escribir(int col, const QString& texto)
{
    return grilla().editarCelda(col, texto.isEmpty() ? 0 : texto.at(0).unicode()) && grilla().terminarCelda(Variant(texto));
}

bool FincaGrilla::elegir(int col, const QString& textoEntrada)
{
    if (!grilla().editarCelda(col))
        return false;
    grilla().seleccionarEnLista();
    return grilla().terminarCelda(Variant(textoEntrada));
}

bool FincaGrilla::salirDeFila()
{
    return grilla().confirmarFila();
}

void FincaGrilla::filaNueva()
{
    grilla().setRow(grilla().RecordCount());
}

QStringList FincaGrilla::lista(int col)
{
    QStringList textos;
    for (const auto& item : grilla().Columns(col).ValueItems().itemsEnLista())
        textos << item.DisplayValue;
    return textos;
}

QStringList FincaGrilla::preguntas()
{
    QStringList textos;
    const auto& todas = dialogs::Guion::preguntas();
    for (size_t i = m_vistas; i < todas.size(); ++i)
        textos << todas[i].texto;
    m_vistas = todas.size();
    return textos;
}

#include "InstalacionesPrueba.h"

#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QFile>

void InstalacionesPrueba::SetUp()
{
    FincaPrueba::SetUp();
    // The installations window reads the portal address from the template of the program folder.
    QFile::copy(rutaPlantilla(), carpeta() + "/pFinca.bkp");
    abrirFincaNueva();
    porvenir = potrero("El Porvenir", 1, 0);
    galponA = potrero("Galpón A", 2, porvenir);
    corral1 = potrero("Corral 1", 3, galponA);
    jaula3 = potrero("Jaula 3", 4, corral1);
    sanJose = potrero("San José", 1, 0);
    galponB = potrero("Galpón B", 2, sanJose);
    corral2 = potrero("Corral 2", 3, galponB);
}

int InstalacionesPrueba::potrero(const QString& nombre, int tipo, int padre, bool activo, const QString& compuesto)
{
    conexion()->ejecutar("INSERT INTO Potreros (Nombre, TipoInstalacion, IDPotreroPadre, Activo, IDNombreCompuesto) "
                         "VALUES (?,?,?,?,?)",
                         {nombre, tipo > 0 ? Variant(tipo) : Variant::null(), padre > 0 ? Variant(padre) : Variant::null(),
                          activo, compuesto.isNull() ? Variant::null() : Variant(compuesto)});
    return static_cast<int>(conexion()->ultimoIdInsertado());
}

int InstalacionesPrueba::animal(int id, const QString& nombre)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (?,?,?,?)", {id, nombre, true, true});
    return id;
}

int InstalacionesPrueba::lote(const QString& nombre, const QDate& inicio, const QDate& fin)
{
    conexion()->ejecutar("INSERT INTO Lote (Nombre, FechaInicio, FechaFin) VALUES (?,?,?)",
                         {nombre, Fecha::crear(inicio), fin.isValid() ? Variant(Fecha::crear(fin)) : Variant::null()});
    return static_cast<int>(conexion()->ultimoIdInsertado());
}

void InstalacionesPrueba::estancia(int potrero, int id, const QDate& entrada, const QDate& salida)
{
    conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?,?,?,?)",
                         {potrero, id, Fecha::crear(entrada), salida.isValid() ? Variant(Fecha::crear(salida)) : Variant::null()});
}

QStringList InstalacionesPrueba::estancias(int id)
{
    QStringList r;
    const auto res = conexion()->consultar(
        "SELECT IDPotrero, FechaEntrada, FechaSalida FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada, FechaSalida", {id});
    for (const auto& f : res.filas)
        r << QString("%1:%2..%3")
                 .arg(f[0].toLong())
                 .arg(f[1].toDate().date().toString("yyyy-MM-dd"))
                 .arg(f[2].esNull() ? QString() : f[2].toDate().date().toString("yyyy-MM-dd"));
    return r;
}

int InstalacionesPrueba::filas(const QString& sql, const db::Parametros& p)
{
    return static_cast<int>(conexion()->valorEscalar(sql, p).toLong());
}

QStringList InstalacionesPrueba::mensajes()
{
    QStringList m;
    for (const auto& p : dialogs::Guion::preguntas())
        if (p.tipo == "MsgBox")
            m << p.texto;
    return m;
}

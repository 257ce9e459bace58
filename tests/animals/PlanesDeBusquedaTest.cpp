// The finders and lookups of the animal entity, its save and its deletion reach their rows
// through an index: every statement they run is caught as it runs and handed to the engine's
// query planner, and one that would read a whole table that grows with the herd fails the test.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/CIdentificacion.h"
#include "platform/core/Fecha.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {

// The tables that hold a row (or several) per animal.
const QStringList TablasGrandes = {"Animales",   "Identificacion", "Pastoreo",         "Partos",      "CaloresServicios",
                                   "Palpaciones", "Pesajes",        "Camada",           "CamadaCria",  "DesteteCamada",
                                   "EntradaAnimales", "SalidaAnimales", "RazaAnimales", "AnimalValorizacion", "Trazabilidad"};

int anotar(unsigned, void* contexto, void* sentencia, void*)
{
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(sentencia));
    if (sql)
        static_cast<QStringList*>(contexto)->append(QString::fromUtf8(sql));
    return 0;
}

class PlanesDeBusquedaTest : public FincaPrueba {
protected:
    // The planner's steps for a query, its parameters left unbound.
    QStringList plan(const QString& sql)
    {
        QStringList pasos;
        sqlite3_stmt* st = nullptr;
        const QByteArray texto = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(conexion()->handle(), texto.constData(), -1, &st, nullptr), SQLITE_OK) << texto.constData();
        while (st && sqlite3_step(st) == SQLITE_ROW)
            pasos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, sqlite3_column_count(st) - 1)));
        sqlite3_finalize(st);
        return pasos;
    }

    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        auto c = conexion();
        c->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1)");
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDPadre, IDMadre, NumAsoc, NumeroMicrochip, Nacimiento) "
                    "VALUES (1, 'Padre', 0, -1, -1, 'R1', 'C1', '2020-01-01 00:00:00'), "
                    "(2, 'Madre', -1, -1, -1, 'R2', 'C2', '2020-01-01 00:00:00'), "
                    "(3, 'Luna', -1, 1, 2, 'R3', 'C3', '2022-01-01 00:00:00')");
        c->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (1, 'Padre', 'O1'), (2, 'Madre', 'O2'), "
                    "(3, 'Luna', 'O3')");
    }
};

TEST_F(PlanesDeBusquedaTest, NadaRecorreUnaTablaGrande)
{
    QStringList sentencias;
    sqlite3_trace_v2(conexion()->handle(), SQLITE_TRACE_STMT, anotar, &sentencias);
    {
        CAnimal b;
        b.BuscarAnimal(3, true);
        b.BuscarAnimalCorto(3, false);
        b.BuscarAnimalChip("C3", false);
        b.BuscarAnimalNombre("Luna", false);
        b.BuscarAnimalNombreYNombreFamiliar("Luna", "O3", false);
        b.BuscarAnimalNombreYMicrochip("Luna", "C3", false);
        b.BuscarAnimalNombreYMadre("Luna", 2, false);
        b.BuscarAnimalNombreExiste("Luna");
        b.BuscarAnimalNombreExisteCuenta("Luna");
        b.NombreAnimal = "Nueva";
        b.BuscarConsecutivoAnimal();
        b.BuscarAnimalIdAnimalNombreYRegistroA("Luna", "O3", "R3");
        b.ObtenerIDPadre(3);
        b.ObtenerIDMadre(3);
        b.ObtenerFamiliaAnimalPorIDAnimal(3, "F");
        b.buscarAntepasado(3, 1);
        auto luna = b.BuscarAnimal(3, false);
        luna->BuscarRazaCorta();
        luna->BuscarLocalizacionActual();
        luna->BuscarUltimoParto();
        luna->BuscarUltimoCalorServicio();
        luna->BuscarUltimaPalpacion();
        luna->BuscarCamadaVigente("01/01/2024");
        luna->BuscarUltimoPesaje();
        luna->BuscarDiasAbiertos();
        luna->EdadAnimal(Fecha::crear(2024, 1, 1));
        luna->BuscarValorAnimal(Fecha::crear(2024, 1, 1));
        luna->CategoriaAnimal(Fecha::crear(2024, 1, 1));
        CIdentificacion i;
        i.Init(3);
        i.ObtenerOrejeraPorIdAnimal(3);
        i.ObtenerNombrePorIdAnimal(3);
        i.ObtenerIDAnimalPorNombre("Luna");
        i.ObtenerIDAnimalPorOrejera("O3");
        CAnimal nueva;
        nueva.NombreAnimal = "Sol";
        nueva.Sexo = true;
        nueva.IDMadre = 3;
        nueva.idMotivoIngreso = 1;
        nueva.GrabarAnimal();
        nueva.EliminarAnimal(static_cast<int>(nueva.IDAnimal));
    }
    sqlite3_trace_v2(conexion()->handle(), 0, nullptr, nullptr);

    static const QRegularExpression recorrido(R"(^SCAN TABLE (\w+))");
    int consultas = 0;
    sentencias.removeDuplicates();
    static const QRegularExpression sinPlan(R"(^\s*(SAVEPOINT|RELEASE|ROLLBACK|PRAGMA)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& sql : sentencias) {
        if (sinPlan.match(sql).hasMatch())
            continue;
        ++consultas;
        for (const QString& paso : plan(sql)) {
            const auto m = recorrido.match(paso);
            EXPECT_FALSE(m.hasMatch() && TablasGrandes.contains(m.captured(1)))
                << paso.toStdString() << "\n  in " << sql.toStdString();
        }
    }
    EXPECT_GE(consultas, 60) << "the finders, the save and the deletion ran their statements";
}

} // namespace

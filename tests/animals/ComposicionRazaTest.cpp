// The breed composition record: validation with its messages (up to four breeds over one
// denominator adding up to exactly 1), loading, storing with its stamps, the pending write of
// an animal whose parents are not both known, and breeds set by name.
#include "FincaPrueba.h"

#include "animals/CAnimalRaza.h"
#include "animals/CRazaAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/core/Fecha.h"

#include <QStringList>

namespace {

const QString L = "Debe asignar el lote a la raza.";
const QString D = "Todos los denominadores deben ser iguales.";
const QString T = "La suma de los porcentajes debe ser igual a 1.";
QString U(int k)
{
    return QString("Esta ingresando en numerador o denominador de la raza %1, pero no asignó la raza. Revise si la raza %1 existe.")
        .arg(k);
}
QString C(int k) { return QString("Debe capturar el numerador y el denominador de la raza %1.").arg(k); }
QString R(int k) { return QString("La relación entre el numerador y el denominador de la raza %1 no puede ser mayor a 1.").arg(k); }
QString S(int k) { return QString("Debe seleccionar una raza diferente a las ya seleccionadas en la raza %1.").arg(k); }

struct Ranura {
    int id;
    double num;
    double den;
};

struct CasoValidacion {
    const char* nombre;
    std::vector<Ranura> ranuras;  // missing slots are 0, 0, 0
    int idAnimal;
    bool conLote;
    QStringList mensajes;
};

void cargar(CRazaAnimal& r, const std::vector<Ranura>& ranuras)
{
    for (size_t k = 0; k < 4; ++k) {
        const Ranura x = k < ranuras.size() ? ranuras[k] : Ranura{0, 0, 0};
        r.IDRaza[k] = x.id;
        r.Num[k] = x.num;
        r.Den[k] = x.den;
    }
}

class ComposicionRazaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gSQLRazaPendiente.limpiar();
        for (auto [n, c] : {std::pair{"Landrace", "LD"}, {"Large White", "LW"}, {"Duroc", "DU"}, {"Pietrain", "PI"}})
            conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {n, c});
    }
    void TearDown() override
    {
        gSQLRazaPendiente.limpiar();
        FincaPrueba::TearDown();
    }
    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
};

TEST_F(ComposicionRazaTest, ValidacionConSusMensajes)
{
    // A stand-in lot: the record looks only at whether one is bound.
    int loteFicticio = 0;
    CLote* lote = reinterpret_cast<CLote*>(&loteFicticio);
    const CasoValidacion casos[] = {
        {"registro nuevo sin lote ni razas", {}, 0, false, {L, T}},
        {"nulos en las cuatro razas", {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}, 7, false, {}},
        {"lote sin numero todavia", {{1, 1, 1}}, 0, true, {}},
        {"raza pura", {{1, 1, 1}}, 7, false, {}},
        {"mitades", {{1, 1, 2}, {2, 1, 2}}, 7, false, {}},
        {"la misma raza dos veces", {{1, 1, 2}, {1, 1, 2}}, 7, false, {S(2), T}},
        {"denominadores distintos, suma 1", {{1, 1, 2}, {2, 2, 4}}, 7, false, {D}},
        {"D por cada ranura usada", {{1, 1, 4}, {2, 1, 2}, {3, 1, 4}, {4, 1, 4}}, 7, false, {D, D, D, T}},
        {"ranura 2 vacia con Den2 0", {{1, 1, 2}, {0, 0, 0}, {3, 1, 2}}, 7, false, {D}},
        {"fraccion mayor que 1", {{1, 3, 2}}, 7, false, {R(1), T}},
        {"numerador sin raza", {{1, 1, 1}, {0, 1, 0}}, 7, false, {U(2)}},
        {"raza sin numerador", {{1, 0, 2}, {2, 1, 2}}, 7, false, {C(1), T}},
        {"parte cero", {{1, 1, 1}, {2, 0, 1}}, 7, false, {C(2)}},
        {"parte negativa", {{1, 1, 1}, {2, -1, 1}}, 7, false, {C(2)}},
        {"decimos que no suman 1 en double", {{1, 7, 10}, {2, 2, 10}, {3, 1, 10}}, 7, false, {T}},
        {"decimos en otro orden", {{1, 7, 10}, {2, 1, 10}, {3, 2, 10}}, 7, false, {}},
        {"cuatro razas", {{1, 1, 10}, {2, 2, 10}, {3, 3, 10}, {4, 4, 10}}, 7, false, {}},
        {"tercios", {{1, 1, 3}, {2, 1, 3}, {3, 1, 3}}, 7, false, {}},
        {"Den3 negativo pasa la prueba de presencia", {{1, 1, 1}, {0, 0, 0}, {3, 1, -2}}, 7, false, {D, T}},
        {"Den2 negativo no", {{1, 1, 1}, {2, 1, -2}}, 7, false, {D, C(2)}},
    };
    for (const auto& c : casos) {
        CRazaAnimal r;
        r.IDAnimal = c.idAnimal;
        r.setLote(c.conLote ? lote : nullptr);
        cargar(r, c.ranuras);
        const bool valida = r.Validar();
        EXPECT_EQ(valida, c.mensajes.isEmpty()) << c.nombre;
        const QString esperado = c.mensajes.isEmpty() ? QString() : c.mensajes.join("\r\n") + "\r\n";
        EXPECT_EQ(r.Error.toStdString(), esperado.toStdString()) << c.nombre;
    }

    // A repeated breed is taken out of the record.
    CRazaAnimal r;
    r.IDAnimal = 7;
    cargar(r, {{1, 1, 2}, {1, 1, 2}});
    r.Validar();
    EXPECT_EQ(r.IDRaza[1], -1);
}

TEST_F(ComposicionRazaTest, GuardarConSusSellos)
{
    const QDateTime antes = Fecha::ahora().addSecs(-1);
    CAnimalRaza a;
    a.IDAnimal = 10;
    a.IDRaza[0] = 1;
    a.Num[0] = 1;
    a.Den[0] = 2;
    a.IDRaza[1] = 2;
    a.Num[1] = 1;
    a.Den[1] = 2;
    a.IDRaza[2] = -1;
    ASSERT_TRUE(a.Guardar());
    CRazaAnimal r;
    r.IDAnimal = 11;
    r.IDRaza[0] = 3;
    r.Num[0] = 1;
    r.Den[0] = 1;
    ASSERT_TRUE(r.Guardar());

    const auto fila = [&](int id) {
        return conexion()->consultar("SELECT IDRaza1, Num1, Den1, IDRaza2, IDRaza3, Creado, Modificado FROM RazaAnimales "
                                     "WHERE IDAnimal = ?",
                                     {id}).filas;
    };
    auto f = fila(10);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].toLong(), 1);
    EXPECT_EQ(f[0][2].toDouble(), 2);
    EXPECT_EQ(f[0][3].toLong(), 2);
    EXPECT_EQ(f[0][4].toLong(), -1) << "values are written as they stand";
    EXPECT_GE(f[0][5].toDate(), antes);
    EXPECT_GE(f[0][6].toDate(), antes);
    f = fila(11);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].toLong(), 3);
    EXPECT_GE(f[0][6].toDate(), antes);

    // A second store updates the same row.
    conexion()->ejecutar("UPDATE RazaAnimales SET Creado = ?, Modificado = ?", {Fecha::crear(2020, 1, 1), Fecha::crear(2020, 1, 1)});
    r.IDRaza[0] = 4;
    ASSERT_TRUE(r.Guardar());
    f = fila(11);
    EXPECT_EQ(f[0][0].toLong(), 4);
    EXPECT_EQ(f[0][5].toDate(), Fecha::crear(2020, 1, 1));
    EXPECT_GE(f[0][6].toDate(), antes);
    EXPECT_EQ(uno("SELECT count(*) FROM RazaAnimales").toLong(), 2);

    // A refused write is a failed save.
    conexion()->ejecutar("CREATE TRIGGER sinCambios BEFORE UPDATE ON RazaAnimales BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(r.Guardar());
    EXPECT_FALSE(a.Guardar());
}

TEST_F(ComposicionRazaTest, InitCargaYSinFilaConservaLaComposicion)
{
    conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (20, 2, 3, 4, 1, NULL, NULL)");
    for (int clase = 0; clase < 2; ++clase) {
        std::unique_ptr<FilaRazaAnimales> r;
        if (clase == 0) {
            auto x = std::make_unique<CRazaAnimal>();
            x->Init(20);
            r = std::move(x);
        } else {
            auto x = std::make_unique<CAnimalRaza>();
            x->Init(20);
            r = std::move(x);
        }
        EXPECT_EQ(r->IDAnimal, 20);
        EXPECT_EQ(r->IDRaza[0], 2);
        EXPECT_EQ(r->Num[0], 3);
        EXPECT_EQ(r->Den[0], 4);
        EXPECT_EQ(r->Num[1], -1) << "a Null number loads as -1";
        EXPECT_FALSE(r->GuidAnimalRaza.isEmpty());
        if (auto* x = dynamic_cast<CRazaAnimal*>(r.get()))
            x->Init(21);
        else
            dynamic_cast<CAnimalRaza*>(r.get())->Init(21);
        EXPECT_EQ(r->IDAnimal, 21);
        EXPECT_EQ(r->IDRaza[0], 2) << "no row: the previous composition stays";
        EXPECT_EQ(r->Num[0], 3);
    }
}

TEST_F(ComposicionRazaTest, RazasPorNombre)
{
    CRazaAnimal r;
    r.setRaza(1, "large white");
    r.setRaza(2, "PI");
    r.setRaza(3, "Desconocida");
    EXPECT_EQ(r.IDRaza[0], 2);
    EXPECT_EQ(r.IDRaza[1], 4);
    EXPECT_EQ(r.IDRaza[2], 0);
    CAnimalRaza a;
    a.setRaza(1, "Duroc");
    a.setRaza(2, "LD");
    a.setRaza(4, "Nada");
    EXPECT_EQ(a.IDRaza[0], 3);
    EXPECT_EQ(a.IDRaza[1], 1);
    EXPECT_EQ(a.IDRaza[3], 0);
    EXPECT_EQ(a.Raza(1), "Duroc");
    EXPECT_EQ(a.RazaCorta(2), "LD");
    EXPECT_EQ(a.Raza(4), "");
    a.setTipoConexion(0);
    EXPECT_EQ(a.TipoConexion(), 0);
}

TEST_F(ComposicionRazaTest, SinPadresLaComposicionPropiaQuedaPendiente)
{
    // No row yet: the pending write is an insert, slot 2 emptied by the validation as zeros.
    CRazaAnimal r;
    r.Init(30);
    cargar(r, {{1, 1, 2}, {1, 1, 2}, {2, 1, 2}});
    gSQLRazaPendiente.sql = "anterior";
    EXPECT_EQ(r.RegistraRaza(30, 0, 5), "");
    EXPECT_EQ(gSQLRazaPendiente.sql, "anterior") << "an invalid composition leaves the pending write alone";
    EXPECT_TRUE(r.RegistroFallido());

    cargar(r, {{1, 1, 1}, {-1, 0, 0}});
    EXPECT_EQ(r.RegistraRaza(30, 5, -1), "");
    EXPECT_FALSE(r.RegistroFallido());
    ASSERT_TRUE(gSQLRazaPendiente.sql.startsWith("INSERT INTO RazaAnimales"));
    EXPECT_EQ(uno("SELECT count(*) FROM RazaAnimales").toLong(), 0) << "prepared, not run";
    conexion()->ejecutar(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
    EXPECT_EQ(uno("SELECT IDRaza1 || '/' || IDRaza2 || '/' || Num2 || '/' || Den2 || '/' || IDRaza3 FROM RazaAnimales WHERE "
                  "IDAnimal = 30")
                  .toString(),
              "1/0/0.0/0.0/0");

    // With a row the pending write updates it.
    r.Init(30);
    r.IDRaza[1] = -1;
    r.Num[0] = 1;
    r.Den[0] = 1;
    r.IDRaza[2] = 0;
    r.Num[2] = 0;
    r.Den[2] = 0;
    r.RegistraRaza(30, -1, -1);
    ASSERT_TRUE(gSQLRazaPendiente.sql.startsWith("UPDATE RazaAnimales"));
    EXPECT_EQ(gSQLRazaPendiente.valores.back().toLong(), 30);
}

TEST_F(ComposicionRazaTest, FormaAnteriorGuardaEnElActoYRespetaLoPendiente)
{
    gSQLRazaPendiente.sql = "UPDATE Animales SET Comentarios = 'x'";
    CRazaAnimal r;
    r.Init(40);
    cargar(r, {{1, 3, 4}, {2, 1, 4}});
    QString mensaje;
    EXPECT_TRUE(r.RegistraRaza(40, -1, -1, mensaje));
    EXPECT_EQ(uno("SELECT IDRaza1 || '/' || Num1 || '/' || IDRaza2 FROM RazaAnimales WHERE IDAnimal = 40").toString(), "1/3.0/2");
    EXPECT_EQ(gSQLRazaPendiente.sql, "UPDATE Animales SET Comentarios = 'x'");

    cargar(r, {{1, 3, 4}, {2, 3, 4}});
    EXPECT_FALSE(r.RegistraRaza(40, -1, -1, mensaje));
    EXPECT_EQ(mensaje, T + "\r\n");
}

} // namespace

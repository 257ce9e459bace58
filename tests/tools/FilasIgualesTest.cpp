// The reference farm's bulk writer leaves the rows that the program's own records leave for the
// same animals and events: one small history written both ways, the files compared row by row
// (stamps and GUIDs aside).
#include "FilasComparadas.h"
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/CParametrosVarios.h"
#include "events/CCalorServicio.h"
#include "events/CCondicionCorporal.h"
#include "events/CCurativa.h"
#include "events/CPalpacion.h"
#include "events/CPesaje.h"
#include "events/CSecado.h"
#include "events/SaludMultiple.h"
#include "granja/Escritor.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QDate>

namespace {

using namespace granja;

int d(int anio, int mes, int dia)
{
    return static_cast<int>(QDate(anio, mes, dia).toJulianDay());
}

QString texto(int dia)
{
    return QDate::fromJulianDay(dia).toString("yyyy-MM-dd");
}

// A semen straw, a boar, a sow that came with two farrowings behind her, a purchased gilt and two
// piglets (one of the straw's, one of the boar's), with their first stays and a few events of each
// kind whose record is on hand.
Historia historiaPequena()
{
    Historia h;
    h.inicio = d(2025, 1, 1);
    h.fin = d(2025, 12, 31);
    h.instalaciones.push_back({"Granja La Esperanza", 1, -1, 0, ""});
    auto animal = [&](const char* nombre, ClaseAnimal clase, bool hembra, int nacimiento, int ingreso, Composicion raza) {
        Animal a;
        a.nombre = QString::fromUtf8(nombre);
        a.orejera = a.nombre.isEmpty() ? QString() : "O" + a.nombre;
        a.clase = clase;
        a.hembra = hembra;
        a.nacimiento = nacimiento;
        a.ingresoGranja = a.ingresoSistema = ingreso;
        a.raza = raza;
        h.animales.push_back(a);
        if (clase != ClaseAnimal::Pajilla)
            h.estancias.push_back({static_cast<int>(h.animales.size()) - 1, 0, ingreso, 0});
        return static_cast<int>(h.animales.size()) - 1;
    };
    const int pajilla = animal("DU Semental Atlas", ClaseAnimal::Pajilla, false, d(2022, 5, 1), d(2025, 1, 2),
                               Composicion::pura(Raza::Duroc));
    h.animales[static_cast<size_t>(pajilla)].orejera.clear();
    const int verraco = animal("V-00001", ClaseAnimal::Verraco, false, d(2024, 3, 1), d(2025, 1, 3), Composicion::pura(Raza::Pietrain));
    const int cerda = animal("C-000001", ClaseAnimal::Cerda, true, d(2022, 2, 1), d(2025, 1, 4),
                             Composicion::cruce(Raza::Landrace, Raza::LargeWhite));
    h.animales[static_cast<size_t>(cerda)].ingresoGranja = d(2022, 8, 1);
    h.estancias.back().entrada = d(2022, 8, 1);
    h.animales[static_cast<size_t>(cerda)].partoAnterior = 2;
    h.animales[static_cast<size_t>(cerda)].diaPartoAnterior = d(2024, 12, 10);
    const int nulipara = animal("C-000002", ClaseAnimal::Cerda, true, d(2024, 7, 1), d(2025, 1, 5),
                                Composicion::cruce(Raza::Landrace, Raza::LargeWhite));
    for (int padre : {pajilla, verraco}) {
        const int lechon = animal(padre == pajilla ? "L000001-01" : "L000002-01", ClaseAnimal::Lechon, padre == pajilla,
                                  d(2025, 1, 6), d(2025, 1, 6),
                                  Composicion::cria(h.animales[static_cast<size_t>(padre)].raza,
                                                    h.animales[static_cast<size_t>(cerda)].raza));
        h.animales[static_cast<size_t>(lechon)].motivoIngreso = MotivoEntrada::Nacimiento;
        h.animales[static_cast<size_t>(lechon)].padre = padre;
        h.animales[static_cast<size_t>(lechon)].madre = cerda;
    }

    h.servicios = {{nulipara, d(2025, 2, 1), -1, 2},
                   {cerda, d(2025, 1, 20), pajilla, 1},
                   {cerda, d(2025, 1, 21), pajilla, 1},
                   {nulipara, d(2025, 2, 22), verraco, 3}};
    h.palpaciones = {{cerda, d(2025, 2, 20), 31}, {nulipara, d(2025, 3, 25), 0}};
    h.pesajes = {{nulipara, d(2025, 1, 5), 108.5, 188}, {cerda, d(2025, 1, 6), 231.0, 1070}};
    h.condiciones = {{cerda, d(2025, 1, 6), 3.5}, {nulipara, d(2025, 2, 22), 3.0}};
    h.curativas = {{cerda, Diagnostico::Metritis, d(2025, 1, 8), Tratamiento::Oxitetraciclina, 20, ""},
                   {nulipara, Diagnostico::Aborto, d(2025, 3, 20), Tratamiento::Ninguno, 0, "+"}};
    h.preventivas = {{nulipara, Tratamiento::VacunaParvoErisipela, d(2025, 1, 12), 2}};
    h.secados = {{cerda, d(2025, 1, 6), 27}};
    return h;
}

class FilasIgualesTest : public FincaPrueba {
protected:
    // The history through the program's records, on the open farm file.
    void porLosRegistros(Historia& h)
    {
        auto c = conexion();
        // The lists and installations are set up the same way on both sides.
        Escritor e(*c);
        escribirListas(e);
        escribirInstalaciones(e, h);
        CParametrosVarios::NullInstancia();
        const Catalogos& cat = e.catalogos();
        numerarAnimales(h);

        std::vector<size_t> orden;
        for (size_t i = 0; i < h.animales.size(); ++i)
            orden.push_back(i);
        std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return h.animales[a].id < h.animales[b].id; });
        for (size_t i : orden) {
            const Animal& x = h.animales[i];
            CAnimal a;
            a.NombreAnimal = x.nombre;
            a.NombreFamiliar = x.orejera;
            a.Sexo = x.hembra;
            a.EsPajilla = x.clase == ClaseAnimal::Pajilla;
            a.EsReproductor = x.clase != ClaseAnimal::Lechon;
            a.idMotivoIngreso = a.EsPajilla ? -1 : static_cast<int>(x.motivoIngreso);
            a.setFechaNacimiento(Fecha::crear(QDate::fromJulianDay(x.nacimiento)));
            a.setFechaIngresoGranja(Fecha::crear(QDate::fromJulianDay(x.ingresoGranja)));
            a.setFechaIngresoSistema(Fecha::crear(QDate::fromJulianDay(x.ingresoSistema)));
            a.setFechaEntrada(Fecha::crear(QDate::fromJulianDay(x.ingresoGranja)));
            if (x.padre >= 0) {
                a.IDPadre = h.animales[static_cast<size_t>(x.padre)].id;
                a.IDMadre = h.animales[static_cast<size_t>(x.madre)].id;
            } else {
                for (size_t k = 0; k < 4 && x.raza.raza[k] != Raza::Ninguna; ++k) {
                    a.IDRaza[k] = static_cast<double>(cat.razas[static_cast<size_t>(x.raza.raza[k])]);
                    a.Num[k] = x.raza.num[k];
                    a.Den[k] = x.raza.den[k];
                }
            }
            if (x.partoAnterior > 0) {
                a.setFechaParto(Fecha::crear(QDate::fromJulianDay(x.diaPartoAnterior)));
                a.NumeroParto = QString::number(x.partoAnterior);
            }
            gMicrochipModificado = false;
            ASSERT_TRUE(a.EsPajilla ? a.GrabarPajilla() : a.GrabarAnimal()) << x.nombre.toStdString();
            ASSERT_EQ(a.IDAnimal, x.id) << "numbered as the bulk writer numbers it: " << x.nombre.toStdString();
        }
        auto id = [&](int animal) { return h.animales[static_cast<size_t>(animal)].id; };

        for (size_t i : enOrden(h.servicios, [](const CalorServicio& s) { return s.dia; })) {
            const CalorServicio& s = h.servicios[i];
            CCalorServicio r;
            r.IDAnimal = id(s.hembra);
            r.IDToro = s.toro >= 0 ? id(s.toro) : 0;
            r.IDEmpleado = static_cast<int32_t>(cat.empleados[static_cast<size_t>(s.empleado)]);
            r.Fecha = texto(s.dia);
            r.EsServicio = s.toro >= 0;
            ASSERT_TRUE(r.Guardar());
        }
        for (size_t i : enOrden(h.palpaciones, [](const Palpacion& p) { return p.dia; })) {
            CPalpacion r;
            r.IDAnimal = id(h.palpaciones[i].hembra);
            r.Fecha = texto(h.palpaciones[i].dia);
            r.DiasGestacion = h.palpaciones[i].diasGestacion;
            ASSERT_TRUE(r.Guardar(false)) << r.Error.toStdString();
        }
        for (size_t i : enOrden(h.secados, [](const Secado& s) { return s.dia; })) {
            CSecado r;
            r.IDAnimal = id(h.secados[i].hembra);
            r.Fecha = texto(h.secados[i].dia);
            ASSERT_TRUE(r.Guardar(false)) << r.Error.toStdString();
            EXPECT_EQ(r.DiasLactancia, h.secados[i].diasLactancia);
        }
        for (size_t i : enOrden(h.pesajes, [](const Pesaje& p) { return p.dia; })) {
            CPesaje r;
            r.IDAnimal = id(h.pesajes[i].animal);
            r.Fecha = texto(h.pesajes[i].dia);
            r.Peso = h.pesajes[i].peso;
            r.Edad = h.pesajes[i].edad;
            ASSERT_TRUE(r.Guardar());
        }
        for (size_t i : enOrden(h.condiciones, [](const Condicion& c) { return c.dia; })) {
            CCondicionCorporal r;
            r.IDAnimal = id(h.condiciones[i].animal);
            r.Fecha = texto(h.condiciones[i].dia);
            r.Condicion = h.condiciones[i].valor;
            ASSERT_TRUE(r.Guardar());
        }
        for (size_t i : enOrden(h.curativas, [](const Curativa& c) { return c.dia; })) {
            const Curativa& c = h.curativas[i];
            CCurativa r;
            const auto diagnostico = static_cast<int32_t>(cat.diagnosticos[static_cast<size_t>(c.diagnostico)]);
            if (c.detalle == "+") {
                ASSERT_TRUE(r.IngresarCurativa(diagnostico, texto(c.dia), id(c.animal)));
                continue;
            }
            r.IDAnimal = id(c.animal);
            r.IDDiagnostico = diagnostico;
            r.Fecha = texto(c.dia);
            r.Tratamiento = c.detalle;
            r.setCantidad(c.dosis);
            r.TipoAnimal = true;
            r.IDTratamiento = static_cast<int32_t>(cat.tratamientos[static_cast<size_t>(c.tratamiento)]);
            ASSERT_TRUE(r.Guardar());
        }
        for (size_t i : enOrden(h.preventivas, [](const Preventiva& p) { return p.dia; })) {
            const Preventiva& p = h.preventivas[i];
            TratamientoMultiple t;
            t.idLista = static_cast<int32_t>(cat.tratamientos[static_cast<size_t>(p.tratamiento)]);
            t.fecha = QDate::fromJulianDay(p.dia);
            t.cantidad = p.dosis;
            QStringList avisos;
            ASSERT_TRUE(SaludMultiple::Registrar({id(p.animal)}, t, avisos));
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join(' ').toStdString();
        }
    }
};

TEST_F(FilasIgualesTest, LosRegistrosYLaEscrituraMasivaDejanLasMismasFilas)
{
    Historia porRegistros = historiaPequena();
    abrirFinca(crearFinca("registros.fin"));
    porLosRegistros(porRegistros);
    if (HasFatalFailure())
        return;

    Historia masiva = historiaPequena();
    auto b = db::Conexion::abrir(crearFinca("masiva.fin"), QString());
    Escritor(*b).escribir(masiva);

    EXPECT_EQ(filasDistintas(*conexion(), *b), "");
    // Not an empty comparison: every kind of row is there.
    for (const char* tabla : {"Animales", "Identificacion", "RazaAnimales", "EntradaAnimales", "Partos", "Pastoreo",
                              "CaloresServicios", "Palpaciones", "Secado", "Pesajes", "CondicionCorporal", "Curativa",
                              "PreventivaAplicada"})
        EXPECT_FALSE(filasComparables(*b, tabla).isEmpty()) << tabla;
}

} // namespace

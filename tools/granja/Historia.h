// What the reference farm lived through, held in memory before it is written: its animals,
// installations and dated events. Animals and installations are referred to by their place in
// their list; the writer gives them their numbers in the file. Days are Julian day numbers.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace granja {

// The breeds of the farm; the writer finds or creates them by name.
enum class Raza : int8_t { Ninguna, Landrace, LargeWhite, Duroc, Pietrain };

// A breed composition: up to four breeds, each the share num/den.
struct Composicion {
    std::array<Raza, 4> raza{Raza::Ninguna, Raza::Ninguna, Raza::Ninguna, Raza::Ninguna};
    std::array<double, 4> num{0, 0, 0, 0};
    std::array<double, 4> den{0, 0, 0, 0};

    static Composicion pura(Raza r);
    static Composicion cruce(Raza a, Raza b);
    // The offspring's composition as the system derives it from its sire and dam: the sire's
    // breeds first, the dam's added to the same breed or the next empty place, all over the
    // product of the parents' denominators and then over the sum of the shares.
    static Composicion cria(const Composicion& padre, const Composicion& madre);
};

enum class ClaseAnimal : int8_t { Cerda, Verraco, Pajilla, Lechon };

// The list rows the farm uses, found or created by name when the farm is written.
enum class Diagnostico : int8_t {
    Ninguno, Aborto, Aplastamiento, Inanicion, DiarreaNeonatal, Metritis, Mastitis, Cojera, TorsionGastrica,
    Prolapso, FallaCardiaca, Cantidad
};
enum class Tratamiento : int8_t {
    Ninguno, VacunaParvoErisipela, VacunaMycoplasma, VacunaEColi, HierroDextrano, Oxitetraciclina, Meloxicam,
    Amoxicilina, Cantidad
};
enum class MotivoSalida : int8_t { Venta, Muerte };
enum class Destino : int8_t { Ninguno, Frigorifico, GranjaCeba, Cantidad };
enum class MotivoEntrada : int8_t { Nacimiento = 1, Compra = 2 };

struct Animal {
    QString nombre;
    QString orejera;
    ClaseAnimal clase = ClaseAnimal::Cerda;
    bool hembra = true;
    int nacimiento = 0;
    // The day it came to the farm, and the day its record begins (the first day of its stay).
    int ingresoGranja = 0;
    int ingresoSistema = 0;
    MotivoEntrada motivoIngreso = MotivoEntrada::Compra;
    int padre = -1;  // place in the list of animals, -1 none
    int madre = -1;
    Composicion raza;
    // A sow brought into the farm's records with farrowings before them: her last parity and its
    // day, as the import of animals records them.
    int partoAnterior = 0;
    int diaPartoAnterior = 0;
    // Its exit: day 0 while it is on the farm.
    int salida = 0;
    MotivoSalida motivoSalida = MotivoSalida::Venta;
    Destino destino = Destino::Ninguno;
    Diagnostico causaMuerte = Diagnostico::Ninguno;
    double pesoSalida = 0;
    // The day it was weaned on its own (a piglet), 0 when never.
    int destete = 0;
    // Its number in the file, given when it is written.
    int32_t id = 0;
};

struct Instalacion {
    QString nombre;
    int tipo = 1;     // 1 farm, 2 shed, 3 pen, 4 cage
    int padre = -1;   // place in the list of installations
    double area = 0;
    QString piso;
};

// A heat, or a service when `toro` names the sire.
struct CalorServicio {
    int hembra;
    int dia;
    int toro;  // -1: a heat that was not served
    int empleado;  // 1 to 3
};

struct Palpacion {
    int hembra;
    int dia;
    int diasGestacion;  // 0: empty
};

// A farrowing with its litter.
struct Parto {
    int hembra;
    int numero;
    int dia;
    int padre;
    int nacidos, momias, mortinatos, vivos;
    double pesoAlNacer;
    int camada;  // the litter's place in the list of farrowings plus one (the file numbers it)
    bool registrada = false;  // its piglets are animals of their own
    // Filled once the litters were put together: piglets fostered in and out, and the day and
    // count of their weaning (0 when not weaned by the end).
    int recibidos = 0, entregados = 0, muertos = 0;
    int diaDestete = 0, destetados = 0;
    double pesoDestete = 0;
};

struct Atete {
    int dia;
    int entrega, camadaEntrega;  // female, litter (its place plus one)
    int recibe, camadaRecibe;
    int lechones;
};

struct MuerteCamada {
    int dia;
    int hembra, camada;
    Diagnostico causa;
    int lechones;
};

struct Secado {
    int hembra;
    int dia;
    int diasLactancia;
};

struct Pesaje {
    int animal;
    int dia;
    double peso;
    double edad;  // days
};

struct Condicion {
    int animal;
    int dia;
    double valor;
};

struct Curativa {
    int animal;
    Diagnostico diagnostico;
    int dia;
    Tratamiento tratamiento;
    double dosis;
    QString detalle;
};

struct Preventiva {
    int animal;
    Tratamiento tratamiento;
    int dia;
    double dosis;
};

struct Aborto {
    int hembra;
    int dia;
    int edadFeto;
};

// A stay in an installation; `salida` 0 while open.
struct Estancia {
    int animal;
    int instalacion;
    int entrada;
    int salida;
};

struct CriaCamada {
    int camada;  // the litter's place in the list of farrowings plus one
    int cria;    // place in the list of animals
};

struct Historia {
    int inicio = 0, fin = 0;  // the period the farm's figures cover
    std::vector<Animal> animales;
    std::vector<Instalacion> instalaciones;
    std::vector<CalorServicio> servicios;
    std::vector<Palpacion> palpaciones;
    std::vector<Parto> partos;
    std::vector<CriaCamada> crias;
    std::vector<Atete> atetes;
    std::vector<MuerteCamada> muertes;
    std::vector<Secado> secados;
    std::vector<Pesaje> pesajes;
    std::vector<Condicion> condiciones;
    std::vector<Curativa> curativas;
    std::vector<Preventiva> preventivas;
    std::vector<Aborto> abortos;
    std::vector<Estancia> estancias;
};

} // namespace granja

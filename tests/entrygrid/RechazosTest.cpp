// What the data-entry grid refuses, per record kind: the input, the check that refuses it (when a
// value is picked, when a cell is left, or when the row is left), the message the user reads, and
// the outcome (the cell keeps its previous value, the row stays unwritten and current). One row
// of the table per case; each case brings the history it needs.
#include "FincaGrilla.h"

#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QRegularExpression>
#include <functional>

using dialogs::Guion;

namespace {

// A step of the user: type into a cell, pick from its list, or leave the row. Texts may name
// days: "{D}" is the row's day (ten days ago), "{D-n}" n days before it, "{mañana}" tomorrow.
struct Paso {
    enum Tipo { Escribir, Elegir, Fila } tipo;
    int col = 0;
    const char* texto = "";
};

Paso escribe(int col, const char* texto) { return {Paso::Escribir, col, texto}; }
Paso elige(int col, const char* texto) { return {Paso::Elegir, col, texto}; }
Paso fila() { return {Paso::Fila, 0, ""}; }

struct CasoRechazo {
    const char* nombre;
    const char* clave;
    std::function<void()> preparar;
    std::vector<Paso> antes;  // accepted steps
    Paso rechazado;
    QString mensaje;
    int respuesta = 0;        // the answer to the refusing question, when it asks
};

class Rechazos : public FincaGrilla {
protected:
    const QDate D = haceDias(10);

    QString dias(const char* texto) const
    {
        QString t = QString::fromUtf8(texto);
        static const QRegularExpression menos(QStringLiteral("\\{D-(\\d+)\\}"));
        for (auto m = menos.match(t); m.hasMatch(); m = menos.match(t))
            t.replace(m.captured(0), FincaGrilla::texto(D.addDays(-m.captured(1).toInt())));
        t.replace(QStringLiteral("{D}"), FincaGrilla::texto(D));
        t.replace(QStringLiteral("{mañana}"), FincaGrilla::texto(QDate::currentDate().addDays(1)));
        return t;
    }

    bool dar(const Paso& p)
    {
        switch (p.tipo) {
        case Paso::Escribir: return escribir(p.col, dias(p.texto));
        case Paso::Elegir: return elegir(p.col, dias(p.texto));
        case Paso::Fila: return salirDeFila();
        }
        return false;
    }

    void probar(const std::vector<CasoRechazo>& casos)
    {
        for (const CasoRechazo& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            if (caso.preparar)
                caso.preparar();
            abrir(caso.clave);
            for (const Paso& p : caso.antes)
                ASSERT_TRUE(dar(p)) << "paso previo en la columna " << p.col << ": " << preguntas().join(" / ").toStdString();
            preguntas();
            const QString tabla = grilla().DataSource()->columna(0).tabla;
            const qint64 filas = contar("SELECT COUNT(*) FROM " + tabla);
            const Variant antes = caso.rechazado.tipo == Paso::Fila ? Variant() : grilla().Columns(caso.rechazado.col).Value();
            if (caso.respuesta)
                Guion::responder(caso.respuesta);
            EXPECT_FALSE(dar(caso.rechazado));
            const QStringList hechas = preguntas();
            EXPECT_TRUE(hechas.contains(caso.mensaje)) << "esperado: " << caso.mensaje.toStdString() << "\nhechas: "
                                                       << hechas.join(" / ").toStdString();
            if (caso.rechazado.tipo == Paso::Fila) {
                EXPECT_EQ(contar("SELECT COUNT(*) FROM " + tabla), filas) << "the row stays unwritten";
                EXPECT_TRUE(grilla().DataChanged()) << "and current";
            } else {
                EXPECT_EQ(grilla().Columns(caso.rechazado.col).Value().toString(), antes.toString()) << "the cell keeps its value";
            }
        }
    }

    int sowConParto(const QString& nombre, int diasAntes)
    {
        const int s = hembra(nombre);
        parto(s, 1, D.addDays(-diasAntes));
        camada(s, D.addDays(-diasAntes));
        return s;
    }
};

TEST_F(Rechazos, CaloresYServicios)
{
    const int tito = macho("Tito");
    probar({
        // A row begun in the date column by a key other than the space takes no date of its own.
        {"hembra sin fecha", "Calores", [&] { hembra("Luna"); }, {escribe(0, "")}, elige(1, "Luna"), "Debe capturar la fecha."},
        {"un evento al día", "Calores", [&] { calor(hembra("Ana"), D); }, {escribe(0, "{D}")}, elige(1, "Ana"),
         "Ya existe un evento registrado en esta fecha."},
        {"servicio de hace menos de 18 días", "Calores", [&] { servicio(hembra("Bea"), D.addDays(-10), tito); },
         {escribe(0, "{D}")}, elige(1, "Bea"), "Han trascurrido MENOS de 18 días desde el último servicio. Es correcto?", dialogs::vbNo},
        {"fila sin hembra", "Calores", nullptr, {escribe(0, "{D}"), escribe(3, "nota")}, fila(), "Debe seleccionar primero la hembra."},
        {"el mismo día otra vez en la fila", "Calores", [&] { calor(hembra("Cora"), D); },
         {escribe(0, "{D-1}"), elige(1, "Cora"), escribe(0, "{D}")}, fila(),
         "Ya existe un Servicio para esta cerda el día " + QLocale().toString(D, "yyyy-MMM-dd") + "."},
        {"fecha de mañana", "Calores", nullptr, {}, escribe(0, "{mañana}"), "La fecha no puede ser mayor a hoy"},
        {"fecha que no existe", "Calores", nullptr, {}, escribe(0, "31/02/2024"),
         "El valor capturado no es una fecha. Formato de fecha dia/mes/año."},
        {"hembra tecleada", "Calores", [&] { hembra("Dora"); }, {escribe(0, "{D}")}, escribe(1, "Nadie"),
         "Debe seleccionar un registro de la lista desplegable."},
        {"castración de mañana", "Castraciones", [&] { macho("Capón", QDate(2024, 1, 1), false); }, {}, escribe(2, "{mañana}"),
         "La fecha no puede ser mayor a hoy"},
    });
}

TEST_F(Rechazos, ControlesReproductivos)
{
    probar({
        {"una palpación al día", "Palpaciones", [&] { palpacion(hembra("Luna"), D, 30); }, {escribe(0, "{D}")}, elige(1, "Luna"),
         "Ya existe una palpación registrada en esta fecha."},
        {"días que no son número", "Palpaciones", nullptr, {escribe(0, "{D}")}, escribe(3, "abc"), "El valor capturado debe ser numérico"},
        {"días negativos", "Palpaciones", nullptr, {escribe(0, "{D}")}, escribe(3, "-5"), "Los Días de Gestación no pueden ser negativos "},
        // Checked 40 days after her farrowing with 45 days of gestation: conceived before it.
        {"concepción antes del último parto", "Palpaciones", [&] { sowConParto("Mora", 40); },
         {escribe(0, "{D}"), elige(1, "Mora"), escribe(3, "45"), elige(2, "Cont. Rep.")}, fila(),
         "Hay un error en los días de control reproductivo. La concepcion calculada queda antes de la fecha del ultimo parto"},
    });
}

TEST_F(Rechazos, Partos)
{
    probar({
        {"parto el mismo día", "PartosCamada", [&] { sowConParto("Luna", 0); }, {escribe(0, "{D}")}, elige(1, "Luna"),
         "Ya existe un parto registrado en esta fecha."},
        {"parto posterior", "PartosCamada", [&] { sowConParto("Ana", -5); }, {escribe(0, "{D}")}, elige(1, "Ana"),
         "Existe un parto registrado posterior a la fecha. Es recomendable verificar y/o redigitar."},
        {"intervalo corto cancelado", "PartosCamada", [&] { sowConParto("Bea", 144); }, {escribe(0, "{D}")}, elige(1, "Bea"),
         "Intervalo entre partos menor a 145 días", dialogs::vbCancel},
        {"nacidos cero", "PartosCamada", [&] { hembra("Cora"); },
         {escribe(0, "{D}"), elige(1, "Cora"), escribe(3, "0"), escribe(4, "0"), escribe(5, "0"), escribe(6, "0")}, fila(),
         "El numero de nacidos no puede ser 0."},
        {"la suma pasa de los nacidos", "PartosCamada", [&] { hembra("Dora"); },
         {escribe(0, "{D}"), elige(1, "Dora"), escribe(3, "10"), escribe(4, "1"), escribe(5, "1"), escribe(6, "9")}, fila(),
         "La sumatoria de nacidos vivos, momias y mortinatos no puede ser mayor a nacidos."},
    });
}

TEST_F(Rechazos, CamadasYDestetes)
{
    probar({
        {"cría ya destetada", "Destetes",
         [&] { ejecutar("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (?, ?)", {macho("Lechón", D.addDays(-30), false), Fecha::crear(D)}); },
         {escribe(0, "{D}"), elige(1, "Lechón")}, fila(), "Este animal ya tiene registrado un destete."},
        {"condición de la madre fuera de escala", "Destetes",
         [&] {
             const int madre = hembra("Nodriza");
             const int cria = macho("Lechona", D.addDays(-30), false);
             ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {madre, cria});
         },
         {escribe(0, "{D}"), elige(1, "Lechona"), elige(3, "Sí")}, escribe(4, "7"), "Condición corporal no válida."},
        {"peso de destete fuera de escala", "DesteteCamada", [&] { sowConParto("Luna", 25); },
         {escribe(0, "{D}"), elige(1, "Luna"), escribe(3, "10")}, escribe(4, "25"), "El peso no puede ser menor a 0 o mayor a 20."},
        {"destetos distintos de los esperados", "DesteteCamada", [&] { sowConParto("Ana", 25); },
         {escribe(0, "{D}"), elige(1, "Ana")}, escribe(3, "8"),
         "El número de lechones destetos es diferente al esperado. El valor esperado es 10. Desea continuar?", dialogs::vbNo},
        {"peso individual fuera de escala", "DesteteIndividual", [&] { macho("Gordo", D.addDays(-25), false); },
         {escribe(0, "{D}"), elige(1, "Gordo")}, escribe(2, "25"), "El peso no está en un rango válido"},
        {"atete sin camada activa", "Atetes", [&] { hembra("Seca"); }, {escribe(0, "{D}")}, elige(1, "Seca"),
         "La cerda no tiene una camada activa."},
        {"atete de quince lechones", "Atetes", [&] { sowConParto("Bea", 20); sowConParto("Cora", 20); },
         {escribe(0, "{D}"), elige(1, "Bea"), elige(3, "Cora"), escribe(5, "15")}, fila(),
         "Debe atetar un número de lechones mayor a 0 y menor a 15."},
        {"camada nueva sin destetar", "Atetes", [&] { sowConParto("Dora", 20); sowConParto("Eva", 20); },
         {escribe(0, "{D}"), elige(1, "Dora"), elige(3, "Eva"), escribe(5, "3"), elige(6, "Si")}, fila(),
         "La cerda que recibe no ha sido destetada. No puede tener una camada nueva."},
        {"muerte sin camada activa", "MuerteCamada", [&] { hembra("Vacía"); }, {escribe(0, "{D}")}, elige(1, "Vacía"),
         "La cerda no tiene una camada activa."},
        {"muerte sin motivo", "MuerteCamada", [&] { sowConParto("Flor", 20); },
         {escribe(0, "{D}"), elige(1, "Flor"), escribe(4, "2")}, fila(), "Debe seleccionar un motivo de muerte."},
        {"muerte de cero lechones", "MuerteCamada", [&] { sowConParto("Gala", 20); },
         {escribe(0, "{D}"), elige(1, "Gala"), elige(3, "Aborto"), escribe(4, "0")}, fila(),
         "El número de lechones muertos no puede ser 0."},
    });
}

TEST_F(Rechazos, LecheSecadoYCondicion)
{
    probar({
        {"un control al día", "Leche", [&] { ordeno(sowConParto("Luna", 30), D, 8, false); }, {escribe(0, "{D}")}, elige(1, "Luna"),
         "Ya existe un control lechero registrado en esta fecha."},
        {"litros en cero", "Leche", nullptr, {escribe(0, "{D}")}, escribe(2, "0"), "La cantidad de leche debe ser mayor a 0."},
        {"litros que no son número", "Leche", nullptr, {escribe(0, "{D}")}, escribe(2, "abc"), "No es numérico"},
        {"más de 60 litros", "Leche", nullptr, {escribe(0, "{D}")}, escribe(2, "65"),
         "Se obtuvieron mas de 60 litros en el control. Es correcto?", dialogs::vbNo},
        // Her only farrowing comes after the row's day; her first milking before it.
        {"primer ordeño sin parto", "Leche",
         [&] {
             const int ana = hembra("Ana");
             parto(ana, 1, D.addDays(2));
             ordeno(ana, D.addDays(-5));
         },
         {escribe(0, "{D}")}, elige(1, "Ana"),
         " No existen partos registrados para este animal antes de la fecha dada."},
        {"primer ordeño repetido en la lactancia", "Ordeno", [&] { ordeno(sowConParto("Bea", 120), D.addDays(-100)); },
         {escribe(0, "{D}")}, elige(1, "Bea"),
         "¡Error al Digitar! El animal ya tiene registro de Primer ordeño para esta lactancia. Desea continuar?", dialogs::vbNo},
        {"secado posterior", "Secado",
         [&] { ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (?, ?)", {sowConParto("Cora", 200), Fecha::crear(D.addDays(2))}); },
         {escribe(0, "{D}")}, elige(1, "Cora"), "Existe un registro de secado posterior a la fecha capturada."},
        {"condición al secado fuera de escala", "Secado", nullptr, {escribe(0, "{D}")}, escribe(4, "6"),
         "La Condición Corporal debe ser un valor entre 0 y 5."},
        {"condición corporal bajo 1", "CondicionCorporal", nullptr, {escribe(0, "{D}")}, escribe(2, "0.75"),
         "La Condición Corporal debe ser un valor entre 1 y 5."},
        {"cuarto fuera de escala", "Mastitis", nullptr, {escribe(0, "{D}")}, escribe(3, "10.5"), "Debe capturar un valor entre 0 y 10."},
        {"cuarto que no es número", "Mastitis", nullptr, {escribe(0, "{D}")}, escribe(2, "x"), "El resultado de la prueba debe ser numérico"},
    });
}

TEST_F(Rechazos, VisitasYVentasDeLeche)
{
    ejecutar("INSERT INTO Persona (IDPersona, TipoPersona, Nombre) VALUES (1, 'Técnico', 'Rosa')");
    ejecutar("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (1, 'Finca'), (2, 'Socio Uno')");
    ejecutar("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (1, 'Coop Norte')");
    ejecutar("INSERT INTO Mercado (IDComprador, Fecha, Numero) VALUES (1, ?, 'F-7')", {Fecha::crear(D)});
    probar({
        {"visita de mañana", "Visitas", nullptr, {}, escribe(2, "{mañana}"), "La fecha no puede ser mayor a hoy."},
        {"causa sin rechazados", "Visitas", nullptr, {escribe(7, "0")}, escribe(8, "cojera"),
         "No hay animales rechazados. No hay motivo para anotar causas."},
        {"visita sin machos", "Visitas", nullptr, {elige(0, "Rosa"), elige(1, "Socio Uno"), escribe(2, "{D}"), escribe(4, "3")}, fila(),
         "Falta ingresar datos obligatorios."},
        {"factura repetida", "Mercado", nullptr, {elige(1, "Coop Norte"), escribe(2, "{D}")}, escribe(3, "F-7"),
         "Éste número de factura ya existe, por favor cámbielo"},
        {"periodo al revés", "Mercado", nullptr, {escribe(2, "{D}"), escribe(5, "{D-5}")}, escribe(4, "{D-3}"),
         "La fecha de final de periodo debe ser mayor a la de inicio de periodo"},
        {"precio que no es número", "Mercado", nullptr, {escribe(7, "100")}, escribe(6, "abc"), "No ingresó un número válido."},
    });
}

} // namespace

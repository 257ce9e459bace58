// The twelve tabs of the ribbon: each tab's groups in order and, in each group, its controls
// with their command ids and captions.
#include "shell/frmPrincipal.h"

#include "data/ConexionFinca.h"
#include "platform/ribbon/RibbonBar.h"

#include <initializer_list>
#include <utility>

using namespace ribbon;

namespace {

using Entradas = std::initializer_list<std::pair<int, const char*>>;

Group* grupo(Tab& pestana, const char* titulo, int id, bool centrado = false)
{
    Group* g = pestana.addGroup(QString::fromUtf8(titulo), id);
    g->setControlsCentered(centrado);
    return g;
}

// Plain buttons, in order.
void botones(Group* g, Entradas entradas)
{
    for (const auto& [id, titulo] : entradas)
        g->addControl(ButtonControl, id, QString::fromUtf8(titulo));
}

// A split button with its drop-down entries.
Control* dividido(Group* g, int id, const char* titulo, Entradas entradas)
{
    Control* c = g->addControl(SplitButtonControl, id, QString::fromUtf8(titulo));
    for (const auto& [sub, texto] : entradas)
        c->addControl(ButtonControl, sub, QString::fromUtf8(texto));
    return c;
}

} // namespace

void frmPrincipal::ArmarPestanaFinca(Tab& pestana)
{
    botones(grupo(pestana, "Registrar", 132, true), {{500, "&Granja"}, {701, "Instalaciones"}, {801, "Ficha Lote"}});
    botones(grupo(pestana, "Personalizado", 194, true),
            {{1343, "Filtros"}, {1305, "Listado"}, {1344, "Reporte Tiempo"}, {1345, "Reporte Categoría"},
             {1346, "Exportar Reportes"}});
    botones(grupo(pestana, "Dashboard", 197, true), {{1350, "Mono-Gráfico"}, {1351, "Multi-Gráfico"}});
    botones(grupo(pestana, "Trabajos de Campo", 184, true), {{1301, "Calendario Eventos"}, {527, "Programación E-mail"}});
    Group* conocimiento = grupo(pestana, "Gestión del Conocimiento", 185, true);
    botones(conocimiento, {{518, "Autodiagnóstico"}, {531, "Chat Orvik"}, {513, "Anova"}, {520, "Proyecciones"}});
    botones(grupo(pestana, "Videodata", 179, true), {{511, "Eventos"}, {512, "General"}});
    botones(grupo(pestana, "Ranking de Animales", 195), {{1303, "Pesos Ajustados"}, {1304, "Valor Relativo Cerda"}});
    botones(grupo(pestana, "Entrada Multiple", 137, true), {{521, "Entrada Multiple"}});
    botones(grupo(pestana, "Dashboard", 196, true), {{529, "Generar"}, {530, "Visualizar"}});
}

void frmPrincipal::ArmarPestanaAmbiente(Tab& pestana)
{
    botones(grupo(pestana, "Estrés Calórico", 178, true),
            {{525, "Ingresar Datos"}, {522, "Dispositivos"}, {514, "Temperatura"}, {515, "Humedad"}, {526, "ITH"}});
}

void frmPrincipal::ArmarPestanaInsumos(Tab& pestana)
{
    botones(grupo(pestana, "Proveedores", 189), {{618, "Proveedores"}});
    Group* kardex = grupo(pestana, "Registrar Kardex", 134);
    dividido(kardex, 193, "Insumos",
             {{623, "Lista Insumos"}, {620, "Insumos Activos"}, {625, "Límite Mínimo Insumos"},
              {626, "Correo Informativo Nivel Insumos"}});
    botones(kardex, {{602, "Inventario"}, {603, "Entradas"}, {604, "Salidas"}, {619, "Transferencia"}});
    botones(grupo(pestana, "Listados Kardex", 136),
            {{606, "Entradas"}, {607, "Salidas"}, {608, "Saldo"}, {622, "Movimientos Periodo"}, {621, "Costeo Periodo"},
             {624, "Ficha Producto"}});
    botones(grupo(pestana, "Registrar Semen", 135), {{610, "Inventario"}, {611, "Entradas"}, {612, "Salidas"}});
    botones(grupo(pestana, "Listados Semen", 137), {{614, "Entradas"}, {615, "Salidas"}, {616, "Saldo"}});
    botones(grupo(pestana, "Suplementación", 138, true), {{617, "Listado"}});
}

void frmPrincipal::ArmarPestanaNutricion(Tab& pestana)
{
    botones(grupo(pestana, "Dron Bromatológico", 182, true), {{506, "Bromatológico"}, {523, "Listado"}, {509, "Informe"}});
}

void frmPrincipal::ArmarPestanaPotreros(Tab& pestana)
{
    botones(grupo(pestana, "Registrar", 139, true), {{701, "Instalaciones"}});
    botones(grupo(pestana, "Dron", 182, true), {{508, "Aforo"}, {528, "Listado"}, {509, "Informe"}});
    botones(grupo(pestana, "Listados", 140),
            {{703, "Costos Labores Instalaciones"}, {705, "Entrada Porcinos"}, {706, "Salida Porcinos"}});
}

void frmPrincipal::ArmarPestanaPoblacion(Tab& pestana)
{
    Group* registrar = grupo(pestana, "Registrar", 142);
    botones(registrar, {{801, "Ficha Animal"}});
    dividido(registrar, 802, "Datos",
             {{803, "Ficha Animal"}, {833, "Entradas"}, {804, "Salidas"}, {805, "Identificaciones"}});
    botones(registrar, {{806, "Grupos"}});
    botones(grupo(pestana, "Gráfico de Control", 143, true), {{819, "Población"}});
    Group* listados = grupo(pestana, "Listados", 144);
    dividido(listados, 807, "Inventarios",
             {{808, "Inventario General"}, {813, "Entradas Animales"}, {814, "Salidas Animales"}, {809, "Historias"},
              {811, "Inventario Nulíparas"}, {810, "Inventario Cerdas"}, {812, "Inventario Sementales"},
              {815, "Trazabilidad"}, {816, "Identificaciones"}, {817, "Inventario P y NP"}});
    dividido(listados, 827, "Genética", {{829, "Inventario Genealogía"}, {830, "Inventario Descendientes"}});
    botones(grupo(pestana, "Informes", 145),
            {{820, "Tiempo"}, {821, "Productividad"}, {822, "No.Parto"}, {823, "Genética"}, {824, "Semental"}});
    botones(grupo(pestana, "Videodata", 146), {{825, "Población"}});
}

void frmPrincipal::ArmarPestanaReproduccion(Tab& pestana)
{
    dividido(grupo(pestana, "Registrar", 148), 901, "Datos",
             {{902, "Calores y servicios"}, {903, "Control reproductivo"}, {904, "Partos"}, {905, "Castraciones"}});
    dividido(grupo(pestana, "Gráficos de Control", 149, true), 932, "Días Abiertos", {{933, "Vacía/Preñada"}});
    dividido(grupo(pestana, "Listados", 150), 915, "Reproducción",
             {{916, "Nulíparas Vacías"}, {917, "Cerdas Vacías"}, {918, "Hembras en Celo"},
              {919, "Servicios en un Período"}, {920, "Hembras por Control Reproductivo"},
              {921, "Controles Reproductivos Realizados"}, {922, "Hembras Preñadas"}, {923, "Partos en un Período"},
              {1210, "Abortos en un Período"}});
    botones(grupo(pestana, "Informes", 151),
            {{935, "Tiempo"}, {936, "Productividad"}, {937, "No.Parto"}, {938, "Genética"}, {939, "Semental"}});
    botones(grupo(pestana, "Videodata", 152), {{941, "Reproducción"}});
    botones(grupo(pestana, "Simulador", 153), {{942, "Reproducción"}});
}

void frmPrincipal::ArmarPestanaProduccionCamada(Tab& pestana)
{
    dividido(grupo(pestana, "Registrar", 154), 1001, "&Registrar",
             {{1013, "Atetes"}, {1014, "Lechones Muertos"}, {1015, "Destetes"}, {1028, "Destete Individual"}});
    botones(grupo(pestana, "Gráficos de Control", 155, true), {{1020, "Gráfico"}});
    dividido(grupo(pestana, "Listados", 156), 1017, "&Camada",
             {{1018, "Cerdas en Lactancia"}, {1019, "Atetes Realizados"}, {1106, "Programación Destetes"},
              {1107, "Destetes en un Periodo"}});
    botones(grupo(pestana, "Informes", 157),
            {{1021, "Tiempo"}, {1024, "Productividad"}, {1023, "No.Parto"}, {1025, "Genética"}, {1026, "Semental"}});
    botones(grupo(pestana, "Videodata", 158), {{1027, "Videodata"}});
    botones(grupo(pestana, "Simulador", 159), {{1016, "Camada"}});
}

void frmPrincipal::ArmarPestanaProduccionCarne(Tab& pestana)
{
    dividido(grupo(pestana, "  Registrar  ", 160, true), 1101, "&Carne", {{1102, "Peso"}, {1103, "Condición Corporal"}});
    dividido(grupo(pestana, "Listados", 162), 1105, "&Carne",
             {{1108, "Ganancia de Peso"}, {1109, "Pesajes en un Período"}, {1120, "Engorde Salida de Animales"}});
    botones(grupo(pestana, "Informes", 163), {{1111, "Tiempo"}, {1114, "Genética"}, {1115, "Semental"}});
    botones(grupo(pestana, "Simuladores", 165), {{1118, "Ceba"}});
}

void frmPrincipal::ArmarPestanaSalud(Tab& pestana)
{
    dividido(grupo(pestana, " Registrar ", 166, true), 1201, "&Salud",
             {{1202, "Salud Preventiva"}, {1203, "Salud Curativa"}});
    Group* listado = grupo(pestana, " Listado ", 168, true);
    dividido(listado, 1205, "&Salud",
             {{1206, "Salud Preventiva (Por Aplicar)"}, {1207, "Salud Preventiva (Ejecutado)"}, {1208, "Casos Clínicos"}});
    botones(listado, {{1301, "Calendario Eventos"}});
}

void frmPrincipal::ArmarPestanaAdministracion(Tab& pestana)
{
    Group* contables = grupo(pestana, "Procesos Contables", 182, true);
    dividido(contables, 1338, "Kardex",
             {{1339, "Cierre Inventario Mensual"}, {1340, "Eliminar Último Cierre"}, {1347, "Parámetros"},
              {1348, "Usuarios Kárdex"}, {1349, "Administración Kárdex"}});
    dividido(contables, 1325, "Activos biológicos",
             {{1326, "Valor a Capitalizar"}, {1334, "Proceso de Capitalización y Depreciación"},
              {1335, "Eliminar Última Capitalización y Depreciación"}});
    Group* economia = grupo(pestana, "Economía", 170, true);
    dividido(economia, 1306, "Registrar", {{1307, "Ingresos"}, {1308, "Egresos"}});
    dividido(economia, 1309, "Listados", {{1310, "Ingresos"}, {1311, "Egresos"}, {1312, "Valor Inventario Porcino"}});
    dividido(economia, 1313, "Informes", {{1314, "General"}, {1315, "Por Actividades"}});
    dividido(economia, 1327, "Listados",
             {{1328, "Valorización y Depreciación Activo Fijo Biológico (Cerdas y Reproductores)"},
              {1341, "Depreciación Activo Fijo Biológico en un Periodo"},
              {1342, "Depreciación Activo Fijo Biológico en Ciclo de Vida"},
              {1329, "Salidas Activo Fijo  Biológico (Cerdas y Reproductores)"},
              {1330, "Entradas Activo Fijo Biológico (Nulíparas, entrada cerdas  y/o reproductores)"},
              {1331, "Capitalización Activo Biológico en proceso  de crecimiento y/o engorde"},
              {1332, "Salidas Activo Biológico Proceso de crecimiento - engorde"},
              {1333, "Entradas Activo Biológico entradas de animales a crecimiento y engorde"}});
}

void frmPrincipal::ArmarPestanaHerramientas(Tab& pestana)
{
    dividido(grupo(pestana, "Excel", 172), 1401, "&Importar",
             {{1461, "Lotes"}, {1462, "Entradas"}, {1463, "Salidas"}, {1411, "Peso"}, {1464, "Alimento"}, {1456, "ITH"}});
    Group* electronica = grupo(pestana, "Electrónica", 173);
    dividido(electronica, 1414, "Lector Microchip",
             {{1457, "Entrada Múltiple"}, {1415, "Ficha Animal"}, {1416, "Movimiento Instalaciones"}, {1417, "Grupos"},
              {1418, "Salida Animales"}, {1419, "Servicios"}, {1420, "Control Reproductivo"}, {1421, "Partos"},
              {1423, "Atetes"}, {1424, "Destetes"}, {1425, "Peso"}, {1426, "Condición Corporal"},
              {1427, "Salud Preventiva"}, {1428, "Salud Curativa"}});
    botones(electronica, {{1429, "Cámara"}, {1430, "Lector ITH"}});
    botones(grupo(pestana, "Web", 174), {{1431, "Sincronizar"}, {1440, "Email"}});
    botones(grupo(pestana, "Inteligencia Artificial", 175, true), {{1441, "Inteligencia Artificial"}});
    botones(grupo(pestana, "Escritorio", 176),
            {{1443, "Pantalla Inicial"}, {1444, "Calculadora"}, {1445, "Calculadora de Fechas"}, {1446, "Anotaciones"}});
    Group* configuracion = grupo(pestana, "Configuración", 177);
    botones(configuracion, {{1447, "Parámetros"}, {1448, "Ajustar Listado"}});
    Control* pantalla = configuracion->addControl(SplitButtonControl, 1450, QStringLiteral("Opciones Pantalla"));
    pantalla->addControl(CheckBoxControl, 1451, QStringLiteral("Computador"))->setChecked(gTipoDispositivo == 1);
    pantalla->addControl(CheckBoxControl, 1452, QStringLiteral("Tablet"))->setChecked(gTipoDispositivo == 2);
}

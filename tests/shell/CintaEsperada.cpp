// The ribbon as it must stand after start-up: File menu, "Opciones", then every tab with its
// groups ("c" marks a centred group) and controls (B button, P pop-up, S split button,
// C check box, R radio item; "|" marks a separator before the control).
extern const char* const kCintaEsperada = R"(
Archivo: Archivo
  B 400 &Abrir Granja
  B 401 &Cerrar Granja
  B 402 Crear Granja
  B 403 &Guardar como... (reportes)
  S 404 &Actualización Archivo Granja |
    B 405 Convertir una granja existe a la versión actual
    B 406 Ver reporte de diferencias de la granja actual
    B 407 Actualizar trazabilidad
    B 413 Compactar base de datos
  S 408 &Copia de Seguridad
    B 409 Sacar backup
    B 410 Restaurar
  B 411 &Imprimir
  B 412 Salir
P 0 Opciones
  P 0 Estilos
    B 2890 Office 2007 Blue
    B 2891 Office 2007 Silver
    B 2892 Office 2007 Black
    B 2893 Office 2007 Aqua
    B 2894 Windows 7 Scenic
    B 2895 Office 2010 Blue
    B 2896 Office 2010 Silver
    B 2897 Office 2010 Black
    B 2899 Office 2013
    B 2900 VisualStudio 2015 Blue
    B 2901 VisualStudio 2015 Dark
    B 2902 VisualStudio 2015 Light
    B 2898 System
  P 0 Fuente
    R 32883 System Default
    R 32884 Normal |
    R 32885 Large
    R 32886 Extra Large
T 101 Inicio
 G 132 [Registrar] c
  B 500 &Granja
  B 701 Instalaciones
  B 801 Ficha Lote
 G 194 [Personalizado] c
  B 1343 Filtros
  B 1305 Listado
  B 1344 Reporte Tiempo
  B 1345 Reporte Categoría
  B 1346 Exportar Reportes
 G 197 [Dashboard] c
  B 1350 Mono-Gráfico
  B 1351 Multi-Gráfico
 G 184 [Trabajos de Campo] c
  B 1301 Calendario Eventos
  B 527 Programación E-mail
 G 185 [Gestión del Conocimiento] c
  B 518 Autodiagnóstico
  B 531 Chat Orvik
  B 513 Anova
  B 520 Proyecciones
 G 179 [Videodata] c
  B 511 Eventos
  B 512 General
 G 195 [Ranking de Animales]
  B 1303 Pesos Ajustados
  B 1304 Valor Relativo Cerda
 G 137 [Entrada Multiple] c
  B 521 Entrada Multiple
 G 196 [Dashboard] c
  B 529 Generar
  B 530 Visualizar
T 121 Ambiente
 G 178 [Estrés Calórico] c
  B 525 Ingresar Datos
  B 522 Dispositivos
  B 514 Temperatura
  B 515 Humedad
  B 526 ITH
T 102 Insumos
 G 189 [Proveedores]
  B 618 Proveedores
 G 134 [Registrar Kardex]
  S 193 Insumos
    B 623 Lista Insumos
    B 620 Insumos Activos
    B 625 Límite Mínimo Insumos
    B 626 Correo Informativo Nivel Insumos
  B 602 Inventario
  B 603 Entradas
  B 604 Salidas
  B 619 Transferencia
 G 136 [Listados Kardex]
  B 606 Entradas
  B 607 Salidas
  B 608 Saldo
  B 622 Movimientos Periodo
  B 621 Costeo Periodo
  B 624 Ficha Producto
 G 135 [Registrar Semen]
  B 610 Inventario
  B 611 Entradas
  B 612 Salidas
 G 137 [Listados Semen]
  B 614 Entradas
  B 615 Salidas
  B 616 Saldo
 G 138 [Suplementación] c
  B 617 Listado
T 122 Nutrición
 G 182 [Dron Bromatológico] c
  B 506 Bromatológico
  B 523 Listado
  B 509 Informe
T 103 Instalaciones
 G 139 [Registrar] c
  B 701 Instalaciones
 G 182 [Dron] c
  B 508 Aforo
  B 528 Listado
  B 509 Informe
 G 140 [Listados]
  B 703 Costos Labores Instalaciones
  B 705 Entrada Porcinos
  B 706 Salida Porcinos
T 104 Población
 G 142 [Registrar]
  B 801 Ficha Animal
  S 802 Datos
    B 803 Ficha Animal
    B 833 Entradas
    B 804 Salidas
    B 805 Identificaciones
  B 806 Grupos
 G 143 [Gráfico de Control] c
  B 819 Población
 G 144 [Listados]
  S 807 Inventarios
    B 808 Inventario General
    B 813 Entradas Animales
    B 814 Salidas Animales
    B 809 Historias
    B 811 Inventario Nulíparas
    B 810 Inventario Cerdas
    B 812 Inventario Sementales
    B 815 Trazabilidad
    B 816 Identificaciones
    B 817 Inventario P y NP
  S 827 Genética
    B 829 Inventario Genealogía
    B 830 Inventario Descendientes
 G 145 [Informes]
  B 820 Tiempo
  B 821 Productividad
  B 822 No.Parto
  B 823 Genética
  B 824 Semental
 G 146 [Videodata]
  B 825 Población
T 105 Reproducción
 G 148 [Registrar]
  S 901 Datos
    B 902 Calores y servicios
    B 903 Control reproductivo
    B 904 Partos
    B 905 Castraciones
 G 149 [Gráficos de Control] c
  S 932 Días Abiertos
    B 933 Vacía/Preñada
 G 150 [Listados]
  S 915 Reproducción
    B 916 Nulíparas Vacías
    B 917 Cerdas Vacías
    B 918 Hembras en Celo
    B 919 Servicios en un Período
    B 920 Hembras por Control Reproductivo
    B 921 Controles Reproductivos Realizados
    B 922 Hembras Preñadas
    B 923 Partos en un Período
    B 1210 Abortos en un Período
 G 151 [Informes]
  B 935 Tiempo
  B 936 Productividad
  B 937 No.Parto
  B 938 Genética
  B 939 Semental
 G 152 [Videodata]
  B 941 Reproducción
 G 153 [Simulador]
  B 942 Reproducción
T 106 Camadas
 G 154 [Registrar]
  S 1001 &Registrar
    B 1013 Atetes
    B 1014 Lechones Muertos
    B 1015 Destetes
    B 1028 Destete Individual
 G 155 [Gráficos de Control] c
  B 1020 Gráfico
 G 156 [Listados]
  S 1017 &Camada
    B 1018 Cerdas en Lactancia
    B 1019 Atetes Realizados
    B 1106 Programación Destetes
    B 1107 Destetes en un Periodo
 G 157 [Informes]
  B 1021 Tiempo
  B 1024 Productividad
  B 1023 No.Parto
  B 1025 Genética
  B 1026 Semental
 G 158 [Videodata]
  B 1027 Videodata
 G 159 [Simulador]
  B 1016 Camada
T 107 Producción Carne
 G 160 [  Registrar  ] c
  S 1101 &Carne
    B 1102 Peso
    B 1103 Condición Corporal
 G 162 [Listados]
  S 1105 &Carne
    B 1108 Ganancia de Peso
    B 1109 Pesajes en un Período
    B 1120 Engorde Salida de Animales
 G 163 [Informes]
  B 1111 Tiempo
  B 1114 Genética
  B 1115 Semental
 G 165 [Simuladores]
  B 1118 Ceba
T 108 Salud
 G 166 [ Registrar ] c
  S 1201 &Salud
    B 1202 Salud Preventiva
    B 1203 Salud Curativa
 G 168 [ Listado ] c
  S 1205 &Salud
    B 1206 Salud Preventiva (Por Aplicar)
    B 1207 Salud Preventiva (Ejecutado)
    B 1208 Casos Clínicos
  B 1301 Calendario Eventos
T 109 Administración
 G 182 [Procesos Contables] c
  S 1338 Kardex
    B 1339 Cierre Inventario Mensual
    B 1340 Eliminar Último Cierre
    B 1347 Parámetros
    B 1348 Usuarios Kárdex
    B 1349 Administración Kárdex
  S 1325 Activos biológicos
    B 1326 Valor a Capitalizar
    B 1334 Proceso de Capitalización y Depreciación
    B 1335 Eliminar Última Capitalización y Depreciación
 G 170 [Economía] c
  S 1306 Registrar
    B 1307 Ingresos
    B 1308 Egresos
  S 1309 Listados
    B 1310 Ingresos
    B 1311 Egresos
    B 1312 Valor Inventario Porcino
  S 1313 Informes
    B 1314 General
    B 1315 Por Actividades
  S 1327 Listados
    B 1328 Valorización y Depreciación Activo Fijo Biológico (Cerdas y Reproductores)
    B 1341 Depreciación Activo Fijo Biológico en un Periodo
    B 1342 Depreciación Activo Fijo Biológico en Ciclo de Vida
    B 1329 Salidas Activo Fijo  Biológico (Cerdas y Reproductores)
    B 1330 Entradas Activo Fijo Biológico (Nulíparas, entrada cerdas  y/o reproductores)
    B 1331 Capitalización Activo Biológico en proceso  de crecimiento y/o engorde
    B 1332 Salidas Activo Biológico Proceso de crecimiento - engorde
    B 1333 Entradas Activo Biológico entradas de animales a crecimiento y engorde
T 120 Herramientas
 G 172 [Excel]
  S 1401 &Importar
    B 1461 Lotes
    B 1462 Entradas
    B 1463 Salidas
    B 1411 Peso
    B 1464 Alimento
    B 1456 ITH
 G 173 [Electrónica]
  S 1414 Lector Microchip
    B 1457 Entrada Múltiple
    B 1415 Ficha Animal
    B 1416 Movimiento Instalaciones
    B 1417 Grupos
    B 1418 Salida Animales
    B 1419 Servicios
    B 1420 Control Reproductivo
    B 1421 Partos
    B 1423 Atetes
    B 1424 Destetes
    B 1425 Peso
    B 1426 Condición Corporal
    B 1427 Salud Preventiva
    B 1428 Salud Curativa
  B 1429 Cámara
  B 1430 Lector ITH
 G 174 [Web]
  B 1431 Sincronizar
  B 1440 Email
 G 175 [Inteligencia Artificial] c
  B 1441 Inteligencia Artificial
 G 176 [Escritorio]
  B 1443 Pantalla Inicial
  B 1444 Calculadora
  B 1445 Calculadora de Fechas
  B 1446 Anotaciones
 G 177 [Configuración]
  B 1447 Parámetros
  B 1448 Ajustar Listado
  S 1450 Opciones Pantalla
    C 1451 Computador
    C 1452 Tablet
)";

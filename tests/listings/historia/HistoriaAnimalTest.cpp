// The history page of one animal: every section of a sow's page against a reference worked out
// by hand, the page frame (order, empty sections, end, replacing the page before) and the rules
// of single sections on small farms of their own.
#include "ApoyoCorrida.h"
#include "PaginaEscrita.h"

#include "listings/ArchivoListado.h"
#include "listings/ValoresListado.h"
#include "listings/historia/CalculosHistoria.h"
#include "listings/historia/HistoriaAnimal.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QTextStream>
#include <map>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The blocks of a reference file: the cell that finds each table, then its rows.
std::vector<std::pair<QString, QStringList>> referencia(const QString& archivo)
{
    std::vector<std::pair<QString, QStringList>> bloques;
    for (const QString& linea : apoyo_corrida::referencia(QStringLiteral(PRUEBAS_LISTADOS) + "/historia/datos/" + archivo)) {
        if (linea.startsWith('['))
            bloques.emplace_back(linea.mid(1, linea.size() - 2), QStringList());
        else
            bloques.back().second << linea.trimmed();
    }
    return bloques;
}

class HistoriaAnimal : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        dialogs::Guion::activar();
    }

    LecturaPagina pagina(int32_t id)
    {
        basListados::ListHistoria(id);
        return LecturaPagina(bytesPagina());
    }

    // The sow C104 with two farrowings, their litters, services before and after them, checks,
    // weighings and a condition score, treatments of both kinds, three stays and two farms.
    void cerdaC104()
    {
        conexion()->ejecutarScript(
            "INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD');"
            "INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, IngresoSistema, FechaIngresoGranja,"
            " Color, NumAsoc, Puntaje, Origen, ValorIngreso, ValorActual, IDPadre, Presente)"
            " VALUES (1, 'C104', 'ALT-104', -1, '2020-01-10 00:00:00', '2020-01-10 00:00:00', '2020-01-10 00:00:00',"
            " 'Blanca', 'A-77', 85, 'Granja <Sur>', 250, 300.5, 2, -1);"
            "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (2, 'V9', 0, -1), (3, 'V12', 0, -1);"
            "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (1, 1, 1, 1), (2, 1, 1, 1);"
            "INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Juan');"
            "INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, EsServicio) VALUES"
            " (1, 2, 1, '2021-01-05 00:00:00', NULL, -1),"
            " (1, NULL, NULL, '2021-02-01 00:00:00', 'celo sin servir', 0),"
            " (1, 3, NULL, '2021-04-29 00:00:00', 'Repetir & vigilar', -1),"
            " (1, 2, 1, '2021-09-26 00:00:00', 'Celo <fuerte>', -1);"
            "INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado, Tratamiento) VALUES"
            " (1, '2021-02-02 00:00:00', 28, '2021-04-29 00:00:00', NULL),"
            " (1, '2021-09-26 00:00:00', 0, NULL, '');"
            "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 0, NULL), (1, 1, '2021-04-29 00:00:00'),"
            " (1, 2, '2022-01-18 00:00:00');"
            "INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer,"
            " FechaCamada) VALUES (1, 1, 1, 12, 1, 1, 10, 1.5, '2021-04-29 00:00:00'),"
            " (2, 1, 2, 11, NULL, 0, 11, NULL, '2022-01-18 00:00:00');"
            "INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete)"
            " VALUES (1, 1, '2021-05-24 00:00:00', 10, 6.5);"
            "INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones)"
            " VALUES ('2021-04-30 00:00:00', 50, 99, 1, 1, 2), ('2022-01-19 00:00:00', 1, 2, 50, 98, 1);"
            "INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, NumeroLechonesMuertos)"
            " VALUES ('2021-05-02 00:00:00', 1, 1, 2);"
            "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2021-01-04 00:00:00', 165),"
            " (1, '2020-07-10 00:00:00', 100), (1, '2020-08-09 00:00:00', 115);"
            "INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, '2021-01-04 00:00:00', 3.5);"
            "INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (50, 'Mastitis'), (51, 'Cojera');"
            "INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor) VALUES"
            " (1, 51, '2021-06-10 00:00:00', 'Penicilina', 0), (1, 50, '2021-03-01 00:00:00', 'Oxitetraciclina', 12.5);"
            "INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (1, 'Desparasitación'),"
            " (2, 'Vacuna parvovirus');"
            "INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES"
            " (1, 2, '2021-03-01 00:00:00', 2), (1, 1, '2020-12-01 00:00:00', 1);"
            "INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto) VALUES (1, 'Jaula 3', 'Granja/Gestación/Jaula 3'),"
            " (2, 'Corral', NULL);"
            "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES"
            " (7, 1, '2020-01-10 00:00:00', '2020-06-01 00:00:00'), (1, 1, '2021-04-20 00:00:00', NULL),"
            " (2, 1, '2020-06-01 00:00:00', '2021-04-20 00:00:00');"
            "INSERT INTO Departamentos (IDDepartamento, NombreDepartamento) VALUES (9001, 'Antioquia Norte'),"
            " (9002, 'Caldas Sur');"
            "INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (9001, 1, 'Rionegro'),"
            " (9002, 1, 'Otro');"
            "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda,"
            " FechaEntrada, FechaSalida) VALUES"
            " (1, 'Hatoris & Co', 'casa.fin', 9002, 1, NULL, '2020-01-10 00:00:00', NULL),"
            " (1, 'La Esperanza', 'esperanza.fin', 9001, 1, 'El Tablazo', '2019-12-01 00:00:00', '2020-01-09 00:00:00');");
    }
};

const QStringList kSecciones = {"Reseña", "Reproducción", "Producción camadas", "Peso y condición corporal", "Salud",
                                "Ubicación en instalaciones", "Trazabilidad"};

} // namespace

TEST_F(HistoriaAnimal, PaginaDeUnaCerdaComoLaReferencia)
{
    cerdaC104();
    const LecturaPagina p = pagina(1);
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h1").last(), "Historia del animal");
    EXPECT_EQ(p.textos("h2"), kSecciones);
    const QString categoria = basListados::Categoria(1);
    const auto bloques = referencia("historia_c104.txt");
    EXPECT_EQ(bloques.size(), 9u);
    for (auto [celda, filas] : bloques) {
        filas.replaceInStrings("{categoria}", categoria.trimmed());
        EXPECT_EQ(recortadas(p.tablaCon(celda)), filas) << "tabla de " << celda.toStdString();
    }
    // Texts of the farm file reach the page as character references; the alternate
    // identification of the curative view is never shown.
    const QByteArray bytes = bytesPagina();
    EXPECT_TRUE(bytes.contains("Granja &lt;Sur&gt;"));
    EXPECT_TRUE(bytes.contains("Observaciones:Celo &lt;fuerte&gt; </TD></TR>"));
    EXPECT_TRUE(bytes.contains("Hatoris &amp; Co&nbsp;</TD>"));
    EXPECT_FALSE(bytes.contains("ALT-104"));
    EXPECT_TRUE(bytes.endsWith("</body>\r\n</html>\r\n"));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(HistoriaAnimal, AnimalSinDatosTieneCadaSeccionVaciaYElFinDeLaPagina)
{
    const LecturaPagina p = pagina(999);
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2"), kSecciones);
    EXPECT_EQ(p.textos("p").filter("No hay datos para generar el listado").size(), 7);
    const QByteArray bytes = bytesPagina();
    EXPECT_TRUE(bytes.contains("<H2>Trazabilidad</H2>\r\n<P> No hay datos para generar el listado</P>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(HistoriaAnimal, LaSegundaPaginaReemplazaALaPrimera)
{
    cerdaC104();
    basListados::ListHistoria(1);
    const LecturaPagina p = pagina(2);
    EXPECT_EQ(p.textos("h1").filter("Historia del animal").size(), 1);
    EXPECT_EQ(recortadas(p.tablaCon("Nombre animal :")).first(), "| Nombre animal : | V9");
    EXPECT_EQ(recortadas(p.tablaCon("Sexo :"))[2], "| Sexo : | Macho");
}

TEST_F(HistoriaAnimal, PrimeraHembraSinPartoYSexoVacio)
{
    // A gilt served and checked, never farrowed; her sex is not recorded and she has no sire.
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (5, 'P5', NULL);"
        "INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (5, '2023-03-01 00:00:00', -1);"
        "INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (5, '2023-03-01 00:00:00', 0);");
    const LecturaPagina p = pagina(5);
    EXPECT_EQ(recortadas(p.tablaCon("No.Parto")),
              QStringList({"| No.Parto | Fecha | Evento | Descripción", "| - | 1-mar-2023 | Servicio |",
                           "| - | 1-mar-2023 | Control Rep. | DiasGestacion:0 |"}));
    const QStringList caja3 = recortadas(p.tablaCon("Padre :"));
    EXPECT_EQ(caja3.mid(0, 2), QStringList({"| Padre : |", "| Raza Padre : |"}));
    EXPECT_EQ(recortadas(p.tablaCon("Sexo :"))[2], "| Sexo : | Macho");
}

TEST_F(HistoriaAnimal, SoloLasDosUltimasEstancias)
{
    // Five stays, the fourth in an installation that is gone; an animal with one stay.
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre) VALUES (6, 'A6'), (7, 'A7');"
        "INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto) VALUES (1, 'J1', 'Sala/J1'), (2, 'J2', '');"
        "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES"
        " (1, 6, '2023-01-01 00:00:00', '2023-02-01 00:00:00'), (2, 6, '2023-02-01 00:00:00', '2023-03-01 00:00:00'),"
        " (1, 6, '2023-03-01 00:00:00', '2023-04-01 00:00:00'), (2, 6, '2023-05-01 00:00:00', NULL),"
        " (40, 6, '2023-04-01 00:00:00', '2023-05-01 00:00:00'), (1, 7, '2023-06-01 00:00:00', NULL);");
    EXPECT_EQ(recortadas(pagina(6).tablaCon("Instalación")),
              QStringList({"| Instalación | Fecha de Entrada | Fecha de Salida", "| Inst.No. 40 | 1-abr-2023 | 1-may-2023",
                           "| Inst.No. 2 | 1-may-2023 |"}));
    EXPECT_EQ(recortadas(pagina(7).tablaCon("Instalación")),
              QStringList({"| Instalación | Fecha de Entrada | Fecha de Salida", "| Sala/J1 | 1-jun-2023 |"}));
}

TEST_F(HistoriaAnimal, CondicionesSinPesajes)
{
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre) VALUES (8, 'A8');"
        "INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (8, '2023-05-02 00:00:00', 3),"
        " (8, '2023-01-02 00:00:00', 2.5);");
    EXPECT_EQ(recortadas(pagina(8).tablaCon("Fecha pesaje")).mid(2),
              QStringList({"| - | - | - | - | 2/ene/2023 | 2.5", "| - | - | - | - | 2/may/2023 | 3"}));
}

TEST_F(HistoriaAnimal, PartoSinFechaSeInformaYNoDaIntervalo)
{
    // Farrowings without a date sort first. The second of them is reported and ignored; the
    // dated one after it has nothing to count from, rather than the days since the first day
    // of the calendar.
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (9, 'C9', -1);"
        "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (9, 3, '2023-01-01 00:00:00'), (9, 2, NULL),"
        " (9, 1, NULL);");
    dialogs::Guion::responder(dialogs::vbIgnore);
    const QStringList filas = recortadas(pagina(9).tablaCon("No.Parto"));
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(filas.mid(1), QStringList({"| 1 |  | Parto | IntervaloUltimoParto: 0 |",
                                         "| 2 |  | Parto | IntervaloUltimoParto: |",
                                         "| 3 | 1-ene-2023 | Parto | IntervaloUltimoParto: |"}));
}

TEST(CalculosHistoria, IntervalosEntrePartos)
{
    struct Caso {
        std::vector<std::optional<QDate>> fechas;
        std::vector<QString> intervalos;
        std::vector<size_t> sinFecha;
    };
    const QDate d1(2022, 1, 1), d2(2022, 5, 31), d3(2022, 10, 28);
    const std::vector<Caso> casos = {
        {{d1}, {"0"}, {}},
        {{d1, d2, d3}, {"0", "150", "150"}, {}},
        {{std::nullopt, d1, d2}, {"0", "", "150"}, {}},
        {{d1, std::nullopt, d3}, {"0", "", ""}, {1}},
        {{}, {}, {}},
    };
    for (const auto& c : casos) {
        std::vector<size_t> informados;
        EXPECT_EQ(historia::intervalosPartos(c.fechas, [&](size_t i) { informados.push_back(i); }), c.intervalos);
        EXPECT_EQ(informados, c.sinFecha);
    }
}

TEST(CalculosHistoria, PesoDeCamadaAjustadoA21Dias)
{
    struct Caso {
        Variant nacer, destete;
        int edad;
        Variant destetados;
        double esperado;
    };
    const std::vector<Caso> casos = {
        {1.5, 6.5, 25, 10, 57},                      // (1.5 + 21 x 5 / 25) x 10
        {1.2, 6.0, 27, 11, 54.27},                   // 54.2667 to two decimals
        {1.5, 6.5, 0, 10, 0},                        // weaned on the farrowing day
        {Variant::null(), 6.5, 25, 10, 0},           // no birth weight
        {1.5, Variant::null(), 25, 10, 0},           // no weaning weight
        {1.5, 6.5, 25, Variant::null(), 0},          // no piglets weaned
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(historia::pesoAjustado21(c.nacer, c.destete, c.edad, c.destetados), c.esperado)
            << c.nacer.toString().toStdString() << " " << c.edad;
}

TEST_F(HistoriaAnimal, SalirTrasUnaFallaTerminaLaPaginaDondeQuedo)
{
    // The second farrowing without a date fails; leave ends the page there, with what was
    // written up to it in the file.
    conexion()->ejecutarScript("INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (9, 'C9', -1);"
                               "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (9, 1, NULL), (9, 2, NULL);");
    dialogs::Guion::responder(dialogs::vbAbort);
    basListados::ListHistoria(9);
    const QString texto = QString::fromLatin1(bytesPagina());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("<H2>Reseña</H2>")));
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8("<TH width='55%'>Descripción</TH>\r\n</TR>\r\n"))) << texto.right(200).toStdString();
    EXPECT_FALSE(texto.contains("</html>"));
    // The next page starts afresh.
    dialogs::Guion::responder(dialogs::vbIgnore);
    basListados::ListHistoria(9);
    EXPECT_TRUE(bytesPagina().endsWith("</html>\r\n"));
}

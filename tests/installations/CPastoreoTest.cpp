// The stay record: the chain of stays and its validation messages, storing by GUID, the finders
// by date, and the lot's stays (current stay, stays after a closing day, last stays).
#include "InstalacionesPrueba.h"

#include "data/IDataBase.h"
#include "installations/CPastoreo.h"
#include "platform/core/Fecha.h"

#include <QRegularExpression>
#include <functional>

namespace {

const QString Fin = "\r\n";
const QString NoFecha = "El valor capturado no es una fecha." + Fin;
const QString Futura = "La fecha no puede ser mayor a hoy." + Fin;
const QString SalidaAntes = "La fecha de entrada a la instalación no puede ser mayor a la fecha de salida." + Fin;
const QString NoExiste = "La instalación no existe." + Fin;
const QString Cadena = "La fecha de salida del pastoreo anterior debe ser igual a la fecha de entrada de este pastoreo." + Fin;
const QString Superior = "La fecha de entrada a la instalación no puede ser superior a la fecha actual." + Fin;

class CPastoreoTest : public InstalacionesPrueba {
protected:
    QString dia(const QDate& d) { return CPastoreo::textoDeDia(d); }
    QDate hoy() { return Fecha::hoy().date(); }
    // A stay in hand, not stored.
    void preparar(CPastoreo& s, int id, int potrero, const QString& entrada, const QString& salida = QString())
    {
        s.IDAnimal = id;
        s.IDPotrero = potrero;
        s.FechaEntrada = entrada;
        s.FechaSalida = salida;
    }
};

} // namespace

TEST_F(CPastoreoTest, ValidarLaCadenaDeEstanciasYSusMensajes)
{
    animal(10, "Lola");
    estancia(galponA, 10, marzo(1), marzo(5));
    const int inactivo = potrero("Galpón viejo", 2, porvenir, false, "El Porvenir / Galpón viejo");
    const struct {
        const char* caso;
        int potrero;
        QString entrada;
        QString salida;
        QString mensajes;
    } casos[] = {
        {"entra el día en que salió de la anterior", corral1, dia(marzo(5)), "", ""},
        {"un día después", corral1, dia(marzo(6)), "", Cadena},
        {"entra y sale el mismo día", corral1, dia(marzo(5)), dia(marzo(5)), ""},
        {"sale antes de entrar", corral1, dia(marzo(5)), dia(marzo(4)), SalidaAntes},
        {"entra hoy", corral1, dia(hoy()), "", Cadena},
        {"entra mañana", corral1, dia(hoy().addDays(1)), "", Futura + Cadena + Superior},
        {"sin fecha de entrada", corral1, "", "", NoFecha + Superior},
        {"entrada que no es fecha con salida", corral1, "ayer", dia(marzo(9)), NoFecha + SalidaAntes + Superior},
        {"instalación que no existe", 4242, dia(marzo(5)), "", NoExiste + "La instalación  no está activa." + Fin},
        {"instalación inactiva", inactivo, dia(marzo(5)), "", "La instalación El Porvenir / Galpón viejo no está activa." + Fin},
    };
    for (const auto& c : casos) {
        CPastoreo s;
        preparar(s, 10, c.potrero, c.entrada, c.salida);
        EXPECT_EQ(s.Validar(), c.mensajes.isEmpty()) << c.caso;
        EXPECT_EQ(s.Error(), c.mensajes) << c.caso;
    }
}

TEST_F(CPastoreoTest, LaPrimeraEstanciaPasaYUnaAnteriorAbiertaNo)
{
    animal(10, "Lola");
    CPastoreo primera;
    preparar(primera, 10, galponA, dia(marzo(1)));
    EXPECT_TRUE(primera.Validar()) << primera.Error().toStdString();
    ASSERT_TRUE(primera.Guardar());

    // The stored stay is not compared with itself when validated again.
    EXPECT_TRUE(primera.Validar()) << primera.Error().toStdString();

    CPastoreo siguiente;
    preparar(siguiente, 10, corral1, dia(marzo(4)));
    EXPECT_FALSE(siguiente.Validar());
    EXPECT_EQ(siguiente.Error(), Cadena) << "the previous stay is still open";
}

TEST_F(CPastoreoTest, GuardarInsertaConGuidNuevoYLuegoActualizaLaMismaFila)
{
    animal(10, "Lola");
    CPastoreo s;
    preparar(s, 10, galponA, dia(marzo(1)));
    ASSERT_TRUE(s.Guardar()) << s.Error().toStdString();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$")
                    .match(s.GuidPastoreo).hasMatch())
        << s.GuidPastoreo.toStdString();
    EXPECT_EQ(estancias(10), QStringList{QString("%1:2024-03-01..").arg(galponA)});

    s.FechaSalida = dia(marzo(7));
    s.IDPotrero = corral1;
    ASSERT_TRUE(s.Guardar());
    EXPECT_EQ(estancias(10), QStringList{QString("%1:2024-03-01..2024-03-07").arg(corral1)});
    EXPECT_EQ(filas("SELECT count(*) FROM Pastoreo WHERE GuidPastoreo = ?", {s.GuidPastoreo}), 1);

    // A stay whose GUID came in the DAO wrapper form is found all the same.
    CPastoreo envuelto;
    preparar(envuelto, 10, corral1, dia(marzo(1)), dia(marzo(8)));
    envuelto.GuidPastoreo = "{guid " + s.GuidPastoreo + "}";
    ASSERT_TRUE(envuelto.Guardar());
    EXPECT_EQ(filas("SELECT count(*) FROM Pastoreo"), 1);
}

TEST_F(CPastoreoTest, UnaEscrituraFallidaDejaSuMotivo)
{
    CPastoreo s;
    preparar(s, 10, galponA, dia(marzo(1)));
    conexion()->ejecutar("CREATE TRIGGER Pastoreo_Rechazo BEFORE INSERT ON Pastoreo BEGIN SELECT RAISE(ABORT, 'lleno'); END");
    EXPECT_FALSE(s.Guardar());
    EXPECT_TRUE(s.Error().startsWith("Error guardando la localización: ")) << s.Error().toStdString();
    EXPECT_EQ(filas("SELECT count(*) FROM Pastoreo"), 0);
}

TEST_F(CPastoreoTest, BuscadoresPorFecha)
{
    animal(10, "Lola");
    estancia(galponA, 10, marzo(1), marzo(5));
    estancia(corral1, 10, marzo(5), marzo(9));
    estancia(jaula3, 10, marzo(9));
    const struct {
        const char* caso;
        std::function<void(CPastoreo&)> buscar;
        int potrero;  // 0: nothing found
    } casos[] = {
        {"init del segundo", [](CPastoreo& s) { s.Init(0, 10, marzo(5)); }, 0},
        {"init exacto", [this](CPastoreo& s) { s.Init(corral1, 10, marzo(5)); }, corral1},
        {"último comenzado hasta el 5", [](CPastoreo& s) { s.ObtenerUltimoPastoreoByFecha(10, marzo(5)); }, corral1},
        {"último comenzado hasta el 8", [](CPastoreo& s) { s.ObtenerUltimoPastoreoByFecha(10, marzo(8)); }, corral1},
        {"antes de febrero", [](CPastoreo& s) { s.ObtenerUltimoPastoreoByFecha(10, QDate(2024, 2, 1)); }, 0},
        {"primero", [](CPastoreo& s) { s.ObtenerPrimerPastoreo(10); }, galponA},
        {"anterior al 9", [](CPastoreo& s) { QString g; s.ObtenerPastoreoAnteriorByFecha(10, marzo(9), g); }, corral1},
        {"anterior al 5", [](CPastoreo& s) { QString g; s.ObtenerPastoreoAnteriorByFecha(10, marzo(5), g); }, galponA},
    };
    for (const auto& c : casos) {
        CPastoreo s;
        c.buscar(s);
        EXPECT_EQ(s.GuidPastoreo.isEmpty(), c.potrero == 0) << c.caso;
        if (c.potrero)
            EXPECT_EQ(s.IDPotrero, c.potrero) << c.caso;
    }
    CPastoreo s;
    s.ObtenerPrimerPastoreo(10);
    EXPECT_EQ(s.FechaEntrada, "01/03/2024");
    EXPECT_EQ(s.FechaSalida, "05/03/2024");
    EXPECT_EQ(s.ObtenerNombreLocalizacion(), "");
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'El Porvenir / Galpón A' WHERE IDPotrero = ?", {galponA});
    EXPECT_EQ(s.ObtenerNombreLocalizacion(), "El Porvenir / Galpón A");
}

TEST_F(CPastoreoTest, EstanciasDeUnLoteDespuesDeUnDiaYLasUltimas)
{
    const int l = lote("Lote 1", marzo(1));
    estancia(galponA, l, marzo(1), marzo(5));
    estancia(corral1, l, marzo(5), marzo(10));
    estancia(corral2, l, marzo(10), marzo(12));
    estancia(jaula3, l, marzo(12));
    estancia(galponB, l + 1, marzo(1), marzo(20));

    // The two latest stays up to the 11th, oldest first.
    CPastoreo s;
    auto ultimas = s.ObtenerUltimosPastoreosAnterioresA(l, marzo(11), 2, 1);
    QStringList vistas;
    for (; !ultimas->Eof(); ultimas->MoveNext())
        vistas << ultimas->valor("Potrero").toString();
    EXPECT_EQ(vistas, (QStringList{"Corral 1", "Corral 2"}));
    // Two stays that share the second entry day both come.
    estancia(galponB, l, marzo(5), marzo(5));
    ultimas = s.ObtenerUltimosPastoreosAnterioresA(l, marzo(11), 2, 0);
    EXPECT_EQ(ultimas->RecordCount(), 3);
    EXPECT_EQ(ultimas->ObtenerTipoConexion(), 0);
    EXPECT_EQ(s.ObtenerUltimosPastoreosAnterioresA(l, marzo(11), 20, 1)->RecordCount(), 4);

    auto entre = s.ObtenerPastoreosEntreFechasPorLote(l, marzo(5), marzo(10), 1);
    EXPECT_EQ(entre->RecordCount(), 3);
    EXPECT_EQ(s.Database(), entre) << "the stay works through the new object from then on";

    // Stays that ended after the 10th go, with their deletion records; those that ended on or
    // before it and the open one stay.
    ASSERT_TRUE(s.EliminarPastoreosPosterioresA(l, marzo(10)));
    EXPECT_EQ(estancias(l), (QStringList{QString("%1:2024-03-01..2024-03-05").arg(galponA),
                                         QString("%1:2024-03-05..2024-03-05").arg(galponB),
                                         QString("%1:2024-03-05..2024-03-10").arg(corral1),
                                         QString("%1:2024-03-12..").arg(jaula3)}));
    EXPECT_EQ(filas("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Pastoreo'"), 1);
    EXPECT_EQ(estancias(l + 1).size(), 1);
}

TEST_F(CPastoreoTest, LaEstanciaActualDeUnLoteSigueSusFechas)
{
    // A lot without stays: a new open stay in the main installation from the lot's start.
    const int nuevo = lote("Nuevo", marzo(3));
    LoteDePastoreo datos{nuevo, dia(marzo(3)), QString(), nullptr};
    auto s = CPastoreo::ObtenerOCrearPastoreoActual(datos);
    EXPECT_EQ(s->Error(), "");
    EXPECT_EQ(estancias(nuevo), QStringList{QString("%1:2024-03-03..").arg(porvenir)});

    // An open lot whose latest stay has an exit: the exit is cleared.
    const int abierto = lote("Abierto", marzo(1));
    estancia(galponA, abierto, marzo(1), marzo(6));
    s = CPastoreo::ObtenerOCrearPastoreoActual({abierto, dia(marzo(1)), QString(), nullptr});
    EXPECT_EQ(estancias(abierto), QStringList{QString("%1:2024-03-01..").arg(galponA)});

    // A closed lot: the latest stay begun by the end day takes the end day as its exit.
    const int cerrado = lote("Cerrado", marzo(1), marzo(8));
    estancia(galponA, cerrado, marzo(1), marzo(4));
    estancia(corral1, cerrado, marzo(4));
    estancia(corral2, cerrado, marzo(9));
    s = CPastoreo::ObtenerOCrearPastoreoActual({cerrado, dia(marzo(1)), dia(marzo(8)), nullptr});
    EXPECT_EQ(s->Error(), "") << s->Error().toStdString();
    EXPECT_EQ(estancias(cerrado), (QStringList{QString("%1:2024-03-01..2024-03-04").arg(galponA),
                                               QString("%1:2024-03-04..2024-03-08").arg(corral1),
                                               QString("%1:2024-03-09..").arg(corral2)}));

    // Without a main installation the new stay has nowhere to go: not stored.
    conexion()->ejecutar("UPDATE Potreros SET TipoInstalacion = NULL WHERE TipoInstalacion = 1");
    const int huerfano = lote("Huérfano", marzo(2));
    s = CPastoreo::ObtenerOCrearPastoreoActual({huerfano, dia(marzo(2)), QString(), nullptr});
    EXPECT_TRUE(s->Error().contains(NoExiste)) << s->Error().toStdString();
    EXPECT_TRUE(estancias(huerfano).isEmpty());
}

// The exit dialog driven headless: the fields each motive shows and where they stand, the checks
// of the form, the exit of one animal with its value and weighing, the exits of the animals
// selected in the installations window, each as one action, and the dialog's layout.
#include "Capturas.h"
#include "FincaSalidas.h"
#include "FotoFinca.h"
#include "RevisionDiseno.h"

#include "animals/CSalidaAnimal.h"
#include "animals/frmSalida.h"
#include "data/ConexionFinca.h"
#include "data/ModoCliente.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Propiedades.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

const QString Fin = "\r\n";

class frmSalidaTest : public FincaSalidas {
protected:
    void SetUp() override
    {
        FincaSalidas::SetUp();
        ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Frigorífico'), (2, 'Vecino')");
        ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (40, 'Neumonía')");
        ejecutar("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (7, 'Sacrificio')");
        m_luna = animal("Luna", dia(2022, 1, 1), dia(2022, 3, 1));
        ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (?, 'Luna', 'OR-7')", {m_luna});
        m_lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // The dialog as the animal window opens it, shown.
    std::unique_ptr<frmSalida> unAnimal(int id, const QString& fecha, const QString& motivo)
    {
        auto f = std::make_unique<frmSalida>();
        f->oSalida().Fecha = fecha;
        f->oSalida().IDAnimal = id;
        f->oSalida().setMotivoSalida(motivo);
        f->iTipoSalida = 0;
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        return f;
    }
    // The dialog as the installations window's context menu opens it.
    std::unique_ptr<frmSalida> seleccionados()
    {
        auto f = std::make_unique<frmSalida>();
        f->iTipoSalida = 1;
        f->setListaAnimales(&m_lista);
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        return f;
    }
    void seleccionar(int id, const QString& nombre, bool elegido)
    {
        const int i = m_lista.Add(QString("k%1%2").arg(id, 10, 10, QChar('0')).arg("2023-01-01"), nombre);
        m_lista.elemento(i)->setSelected(elegido);
    }
    static void elegir(controls::ComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); }
    static QStringList entradas(const controls::ComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // The fields shown, by name.
    static QStringList visibles(frmSalida& f)
    {
        QStringList r;
        for (QWidget* w : {static_cast<QWidget*>(f.txtNombreAnimal), static_cast<QWidget*>(f.cboMotivoSalida),
                           static_cast<QWidget*>(f.dpFecha), static_cast<QWidget*>(f.txtGuiaMovilizacion),
                           static_cast<QWidget*>(f.cboDestino), static_cast<QWidget*>(f.txtPeso),
                           static_cast<QWidget*>(f.txtValor), static_cast<QWidget*>(f.cboCausaMuerte),
                           static_cast<QWidget*>(f.txtActaDefuncion), static_cast<QWidget*>(f.txtObservaciones)})
            if (!w->isHidden()) {
                r << w->objectName();
                // Its label goes with it.
                EXPECT_FALSE(f.findChild<QLabel*>(controls::Tag(w))->isHidden()) << w->objectName().toStdString();
            }
        return r;
    }
    QString estadoAnimal(int id)
    {
        return uno("SELECT Presente || '|' || coalesce(Fechadesalida, '') || '|' || coalesce(MotivoSalida, '') || '|' || "
                   "coalesce(ValorSalida, '') FROM Animales WHERE IDAnimal = ?",
                   {id})
            .toString();
    }

    int m_luna = 0;
    controls::ListView m_lista;
};

TEST_F(frmSalidaTest, CadaMotivoMuestraSusCampos)
{
    struct Caso {
        const char* motivo;
        QStringList campos;
    };
    const QStringList todos = {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "txtGuiaMovilizacion", "cboDestino",
                               "txtPeso", "txtValor", "cboCausaMuerte", "txtActaDefuncion", "txtObservaciones"};
    const Caso casos[] = {
        {"Robo", {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "txtObservaciones"}},
        {"Donación", {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "txtGuiaMovilizacion", "cboDestino", "txtPeso",
                      "txtObservaciones"}},
        {"Transferencia", {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "txtGuiaMovilizacion", "cboDestino", "txtPeso",
                           "txtObservaciones"}},
        {"Venta", {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "txtGuiaMovilizacion", "cboDestino", "txtPeso",
                   "txtValor", "txtObservaciones"}},
        {"Muerte", {"txtNombreAnimal", "cboMotivoSalida", "dpFecha", "cboCausaMuerte", "txtActaDefuncion",
                    "txtObservaciones"}},
        {"Otro", todos},
    };
    auto f = unAnimal(m_luna, "10/03/2024", "Venta");
    for (const Caso& c : casos) {
        elegir(f->cboMotivoSalida, QString::fromUtf8(c.motivo));
        EXPECT_EQ(visibles(*f), c.campos) << c.motivo;
        // The shown fields stacked one line each from the top, the remarks two lines high.
        int arriba = 600;
        for (const QString& nombre : c.campos) {
            QWidget* w = f->findChild<QWidget*>(nombre);
            EXPECT_EQ(controls::Top(w), arriba) << c.motivo << " " << nombre.toStdString();
            EXPECT_EQ(controls::Top(f->findChild<QLabel*>(controls::Tag(w))), arriba) << nombre.toStdString();
            arriba += controls::Height(w) > 315 ? 720 : 360;
        }
        EXPECT_EQ(controls::Top(f->cmdAceptar), arriba) << c.motivo;
        EXPECT_EQ(controls::Top(f->cmdCancelar), arriba) << c.motivo;
        EXPECT_TRUE(disenoCorrecto(f.get())) << c.motivo;
    }
    elegir(f->cboMotivoSalida, "Robo");
    MostrarYCapturar(*f, "frmSalida_Robo");
    elegir(f->cboMotivoSalida, "Otro");
    MostrarYCapturar(*f, "frmSalida_Otro");
}

TEST_F(frmSalidaTest, AlAbrirseDesdeLaFichaTomaLaSalidaPreparada)
{
    auto f = unAnimal(m_luna, "10/03/2024", "muerte");
    EXPECT_EQ(f->windowTitle(), "Salida de animales");
    EXPECT_EQ(f->lblTitulo->text(), "FORMULARIO DE SALIDA DE ANIMALES");
    EXPECT_EQ(f->txtNombreAnimal->text(), "Luna");
    EXPECT_EQ(f->dpFecha->date(), dia(2024, 3, 10));
    EXPECT_EQ(f->cboMotivoSalida->currentText(), "Muerte");
    EXPECT_EQ(entradas(f->cboMotivoSalida), QStringList({"Donación", "Muerte", "Otro", "Robo", "Transferencia", "Venta"}))
        << "only the motives the dialog knows";
    EXPECT_EQ(entradas(f->cboDestino), QStringList({"Frigorífico", "Vecino"}));
    EXPECT_TRUE(f->txtPeso->text().isEmpty() && f->txtValor->text().isEmpty()) << "the value is not taken from the animal";

    // A motive the dialog does not offer: no choice, every field, and no acceptance.
    auto g = unAnimal(m_luna, "10/03/2024", "Sacrificio");
    EXPECT_EQ(g->cboMotivoSalida->currentIndex(), -1);
    EXPECT_EQ(visibles(*g).size(), 10);
    g->cmdAceptar->click();
    EXPECT_EQ(mensajes(), QStringList({"Debe seleccionar un motivo de salida." + Fin}));
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales"), 0);
}

TEST_F(frmSalidaTest, LasRevisionesDelFormulario)
{
    struct Caso {
        const char* nombre;
        bool cliente;
        std::function<void(frmSalida&)> llenar;
        QString mensaje;
    };
    const Caso casos[] = {
        {"a later date", false, [](frmSalida& f) { f.dpFecha->setDate(QDate::currentDate().addDays(1)); },
         "La fecha no puede ser superior a la actual." + Fin},
        {"weight and value not numbers", false,
         [](frmSalida& f) {
             f.txtPeso->setText("ochenta");
             f.txtValor->setText("1,5,0");
         },
         QString::fromUtf8("El peso no es válido.") + Fin + QString::fromUtf8("El valor no es válido.") + Fin},
        {"a death without cause or certificate, client mode", true,
         [](frmSalida& f) { elegir(f.cboMotivoSalida, "Muerte"); },
         "Debe seleccionar la causa de muerte del animal." + Fin + QString::fromUtf8("Debe ingresar el acta de defunción del animal.") +
             Fin},
        {"a death with its cause but no certificate, client mode", true,
         [](frmSalida& f) {
             elegir(f.cboMotivoSalida, "Muerte");
             elegir(f.cboCausaMuerte, QString::fromUtf8("Neumonía"));
         },
         QString::fromUtf8("Debe ingresar el acta de defunción del animal.") + Fin},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        gModoNubrecia = c.cliente;
        auto f = unAnimal(m_luna, "10/03/2024", "Venta");
        c.llenar(*f);
        f->cmdAceptar->click();
        EXPECT_EQ(mensajes(), QStringList({c.mensaje})) << c.nombre;
        EXPECT_TRUE(f->isVisible()) << c.nombre;
        EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales"), 0) << c.nombre;
    }
    // Outside the client mode a death needs neither.
    gModoNubrecia = false;
    Guion::limpiar();
    auto f = unAnimal(m_luna, "10/03/2024", "Muerte");
    f->cmdAceptar->click();
    EXPECT_EQ(mensajes(), QStringList({"Salida guardada satisfactoriamente para el animal Luna." + Fin}));
    EXPECT_EQ(uno("SELECT IDDiagnostico || '|' || ActaDefuncion || '|' || IDMotivoSalida FROM SalidaAnimales").toString(), "0||2");
}

// Value, exit and weighing of one animal: the weighing of the day takes the weight and keeps its
// age and condition, and nothing else of the animal's record changes.
TEST_F(frmSalidaTest, LaSalidaDeUnAnimal)
{
    pesaje(m_luna, dia(2024, 3, 10), 95, 800, 3.5);
    estancia(m_luna, 2, dia(2023, 5, 1));
    auto f = unAnimal(m_luna, "10/03/2024", "Venta");
    elegir(f->cboDestino, "Vecino");
    f->txtGuiaMovilizacion->setText("G-77");
    f->txtPeso->setText("120.5");
    f->txtValor->setText("640");
    f->txtObservaciones->setPlainText("Lote de Don José's");
    f->cmdAceptar->click();

    EXPECT_EQ(mensajes(), QStringList({"Salida guardada satisfactoriamente para el animal Luna." + Fin}));
    EXPECT_FALSE(f->isVisible()) << "closed after a recorded exit";
    EXPECT_EQ(uno("SELECT Fecha || '|' || IDMotivoSalida || '|' || Destino || '|' || GuiaMovilizacion || '|' || Peso || '|' || "
                  "Valor || '|' || Observaciones || '|' || IDDiagnostico FROM SalidaAnimales WHERE IDAnimal = ?",
                  {m_luna})
                  .toString(),
              "2024-03-10 00:00:00|1|2|G-77|120.5|640.0|Lote de Don José's|0");
    EXPECT_EQ(estadoAnimal(m_luna), "0|2024-03-10 00:00:00|1|640");
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2024-03-10 00:00:00'", {m_luna}), 2);
    EXPECT_EQ(uno("SELECT Peso || '|' || Edad || '|' || Condicion FROM Pesajes WHERE IDAnimal = ?", {m_luna}).toString(),
              "120.5|800.0|3.5");
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ?", {m_luna}), 1);
    EXPECT_EQ(uno("SELECT Orejera FROM Identificacion WHERE IDAnimal = ?", {m_luna}).toString(), "OR-7");
    EXPECT_EQ(uno("SELECT FechaIngresoGranja FROM Animales WHERE IDAnimal = ?", {m_luna}).toString(), "2022-03-01 00:00:00");
    EXPECT_EQ(contar("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = ?", {m_luna}), 1);
}

// A write late in the exit fails and the user leaves: nothing of the animal's exit is kept, the
// line names the step, and the dialog stays open for another try.
TEST_F(frmSalidaTest, UnPasoQueFallaDeshaceLaSalidaDelAnimal)
{
    struct Caso {
        const char* sabotaje;
        const char* linea;
        bool preguntaAlUsuario;  // the weighing's own save answers a refusal without asking
    };
    const Caso casos[] = {
        {"CREATE TRIGGER s BEFORE UPDATE OF ValorSalida ON Animales BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Error al guardar el valor de salida del animal Luna.", true},
        {"CREATE TRIGGER s BEFORE UPDATE OF Presente ON Animales BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Error al guardar los datos de salida del animal Luna.", true},
        {"CREATE TRIGGER s BEFORE INSERT ON Pesajes BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Error al guardar el pesaje de salida del animal Luna.", false},
    };
    for (const Caso& c : casos) {
        ConexionFinca::cerrar();
        SetUp();
        ejecutar(c.sabotaje);
        auto f = unAnimal(m_luna, "10/03/2024", "Venta");
        f->txtPeso->setText("120");
        f->txtValor->setText("640");
        const auto antes = fotoFinca(*conexion());
        if (c.preguntaAlUsuario)
            Guion::responder(dialogs::vbAbort);
        f->cmdAceptar->click();
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << c.linea;
        EXPECT_EQ(Guion::pendientes(), 0) << c.linea << ": the failure was reported";
        ASSERT_FALSE(Guion::preguntas().empty());
        EXPECT_EQ(Guion::preguntas().back().texto, QString::fromUtf8(c.linea) + Fin);
        EXPECT_EQ(Guion::preguntas().back().estilo, dialogs::vbCritical);
        EXPECT_TRUE(f->isVisible()) << c.linea;
    }
}

TEST_F(frmSalidaTest, UnaSalidaQueLaFincaNoAdmiteNoEscribeNada)
{
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha) VALUES (?, '2024-04-02 00:00:00')", {m_luna});
    auto f = unAnimal(m_luna, "10/03/2024", "Venta");
    f->txtPeso->setText("120");
    const auto antes = fotoFinca(*conexion());
    f->cmdAceptar->click();
    EXPECT_EQ(mensajes(), QStringList({QString::fromUtf8("La fecha de salida es anterior al último evento del animal Luna "
                                                         "(02/04/2024).") +
                                       Fin}));
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(frmSalidaTest, LaSalidaDeLosAnimalesSeleccionados)
{
    const int bruma = animal("Bruma");
    const int coral = animalFuera("Coral", dia(2024, 1, 5));
    const int dalia = animal("Dalia");
    const int eva = animal("Eva");
    seleccionar(m_luna, "Luna", true);
    seleccionar(coral, "Coral", true);
    seleccionar(eva, "Eva", false);
    seleccionar(bruma, "Bruma", true);
    seleccionar(dalia, "Dalia", false);

    auto f = seleccionados();
    EXPECT_EQ(entradas(f->cboMotivoSalida), QStringList({"Donación", "Otro", "Robo", "Transferencia", "Venta"}));
    EXPECT_EQ(visibles(*f), QStringList({"cboMotivoSalida", "dpFecha", "txtGuiaMovilizacion", "cboDestino", "txtObservaciones"}));
    EXPECT_EQ(f->dpFecha->date(), QDate::currentDate());
    EXPECT_TRUE(disenoCorrecto(f.get()));
    MostrarYCapturar(*f, "frmSalida_Seleccionados");

    elegir(f->cboMotivoSalida, "Venta");
    f->dpFecha->setDate(dia(2024, 3, 10));
    elegir(f->cboDestino, QString::fromUtf8("Frigorífico"));
    // Hidden fields are read too, but no weight or value is typed in this mode.
    f->cmdAceptar->click();
    EXPECT_EQ(mensajes(), QStringList({"Salida guardada satisfactoriamente para el animal Luna." + Fin +
                                       QString::fromUtf8("El animal Coral ya salió de la finca.") + Fin +
                                       "Salida guardada satisfactoriamente para el animal Bruma." + Fin}));
    EXPECT_EQ(Guion::preguntas().back().estilo, dialogs::vbCritical);
    EXPECT_TRUE(f->isVisible()) << "stays open after a failed animal";
    for (int id : {m_luna, bruma})
        EXPECT_EQ(estadoAnimal(id), "0|2024-03-10 00:00:00|1|") << id;
    EXPECT_EQ(uno("SELECT group_concat(IDAnimal || ':' || Destino) FROM SalidaAnimales WHERE Fecha = '2024-03-10 00:00:00'")
                  .toString(),
              QString("%1:1,%2:1").arg(m_luna).arg(bruma));
    EXPECT_EQ(estadoAnimal(coral), "0|2024-01-05 00:00:00|1|") << "the earlier exit stays as it was";
    for (int id : {eva, dalia})
        EXPECT_EQ(estadoAnimal(id), "-1|||") << id;
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes"), 0);

    // Nothing selected: nothing written, an empty report, and the dialog closes.
    Guion::limpiar();
    for (int i = 0; i < m_lista.Count(); ++i)
        m_lista.setSelected(i, false);
    auto g = seleccionados();
    elegir(g->cboMotivoSalida, "Otro");
    g->cmdAceptar->click();
    EXPECT_EQ(mensajes(), QStringList({QString()}));
    EXPECT_FALSE(g->isVisible());
}

TEST_F(frmSalidaTest, UnaCausaElegidaAntesDeCambiarDeMotivoSeGuarda)
{
    auto f = unAnimal(m_luna, "10/03/2024", "Muerte");
    elegir(f->cboCausaMuerte, QString::fromUtf8("Neumonía"));
    elegir(f->cboMotivoSalida, "Venta");
    EXPECT_TRUE(f->cboCausaMuerte->isHidden());
    f->cmdAceptar->click();
    EXPECT_EQ(uno("SELECT IDMotivoSalida || '|' || IDDiagnostico FROM SalidaAnimales").toString(), "1|40");
}

} // namespace

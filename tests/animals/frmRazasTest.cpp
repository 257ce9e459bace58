// The breed composition dialog driven headless: a valid composition accepted (pending write,
// text, object for the opener), invalid ones refused with their messages while the dialog
// stays open, the opening with a stored composition, the key filter, a new breed, the lot
// window's way of taking the object, and cancel.
#include "FincaPrueba.h"

#include "animals/CAnimalRaza.h"
#include "animals/TextoRazaAnimal.h"
#include "animals/frmRazas.h"
#include "data/VentanaModal.h"
#include "data/basDatosRaza.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

const QString Fin = "\r\n";

class frmRazasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gSQLRazaPendiente.limpiar();
        strRazaN = "anterior";
        for (auto [n, c] : {std::pair{"Landrace", "LD"}, {"Large White", "LW"}, {"Duroc", "DU"}, {"Pietrain", "PI"}}) {
            conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {n, c});
            m_id[n] = static_cast<int>(conexion()->ultimoIdInsertado());
        }
        // The opener of the animal window: it shows every error in an information box.
        QObject::connect(&f, &frmRazas::Error, [](const QString& m) { dialogs::MsgBox(m, dialogs::vbInformation); });
        QObject::connect(&f, &frmRazas::Aceptar, [this](std::shared_ptr<CAnimalRaza> r) { aceptadas.push_back(r); });
    }
    void TearDown() override
    {
        gSQLRazaPendiente.limpiar();
        FincaPrueba::TearDown();
    }
    template <class T = QLineEdit>
    T* control(const QString& nombre) { return f.findChild<T*>(nombre); }
    QComboBox* cbo(int k) { return control<QComboBox>(QString("cboRaza%1").arg(k)); }
    void elegir(int k, const QString& raza) { cbo(k)->setCurrentIndex(cbo(k)->findText(raza)); }
    // Shows the dialog through the modal layer; `jugar` plays the user once it is on screen,
    // then the typed actions run.
    int mostrar(const std::function<void()>& jugar, const QString& acciones)
    {
        Guion::alPreguntar([&](const dialogs::Pregunta& p) {
            if (p.tipo == "Ventana")
                jugar();
        });
        Guion::encolar("Ventana", acciones);
        const int r = VentanaModal::mostrar(f);
        Guion::alPreguntar({});
        return r;
    }
    QStringList mensajes()
    {
        QStringList m;
        for (const auto& p : Guion::preguntas())
            if (p.tipo == "MsgBox")
                m << p.texto;
        return m;
    }

    frmRazas f;
    std::map<QString, int> m_id;
    std::vector<std::shared_ptr<CAnimalRaza>> aceptadas;
};

TEST_F(frmRazasTest, ComposicionValidaQuedaPendienteConSuTexto)
{
    EXPECT_EQ(f.windowTitle(), "Razas");
    EXPECT_EQ(control<QLabel>("lblTitulo")->text(), "Nombre :");
    f.setAnimal(5);
    const int r = mostrar(
        [&] {
            EXPECT_EQ(cbo(1)->count(), 5);
            EXPECT_EQ(cbo(1)->itemText(0), "(Ninguna)");
            EXPECT_EQ(cbo(1)->currentIndex(), -1);
            elegir(1, "Landrace");
            elegir(2, "Large White");
            elegir(3, "Duroc");
        },
        "txtNombre=Luna\ntxtNumero=5\ntxtNum1=2\ntxtDen1=4\ntxtNum2=1\ntxtDen2=4\ntxtNum3=1\ntxtDen3=4\ncmdAceptar");
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(mensajes().isEmpty());
    EXPECT_EQ(strRazaN, "50% Landrace 25% Large White 25% Duroc");
    ASSERT_EQ(aceptadas.size(), 1u);
    EXPECT_EQ(aceptadas[0]->IDAnimal, 5);
    EXPECT_EQ(aceptadas[0]->IDRaza[1], m_id["Large White"]);
    EXPECT_EQ(aceptadas[0]->Den[2], 4);
    EXPECT_EQ(aceptadas[0]->IDRaza[3], 0);

    // The dialog writes nothing itself; the pending write stores the composition once run.
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RazaAnimales").toLong(), 0);
    ASSERT_TRUE(gSQLRazaPendiente.sql.startsWith("INSERT INTO RazaAnimales"));
    conexion()->ejecutar(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
    EXPECT_EQ(conexion()->valorEscalar("SELECT IDRaza1 || ' ' || Num1 || '/' || Den1 || ' ' || IDRaza3 || ' ' || IDRaza4 || "
                                       "' ' || Num4 FROM RazaAnimales WHERE IDAnimal = 5")
                  .toString(),
              QString("%1 2.0/4.0 %2 0 0.0").arg(m_id["Landrace"]).arg(m_id["Duroc"]));

    // Closed: boxes and lists empty, captions back. A second showing loads the stored row and
    // the acceptance becomes an update.
    EXPECT_TRUE(control("txtNombre")->text().isEmpty());
    EXPECT_EQ(cbo(1)->count(), 0);
    mostrar(
        [&] {
            EXPECT_EQ(cbo(1)->currentText(), "Landrace");
            EXPECT_EQ(cbo(3)->currentText(), "Duroc");
            EXPECT_EQ(cbo(4)->currentText(), "(Ninguna)");
            EXPECT_EQ(control("txtNum1")->text(), "2");
            EXPECT_EQ(control("txtDen2")->text(), "4");
            EXPECT_EQ(control("txtDen4")->text(), "0");
            elegir(3, "(Ninguna)");
        },
        "txtNombre=Luna\ntxtNumero=5\ntxtNum2=2\ncmdAceptar");
    EXPECT_TRUE(mensajes().isEmpty());
    ASSERT_TRUE(gSQLRazaPendiente.sql.startsWith("UPDATE RazaAnimales"));
    EXPECT_EQ(strRazaN, "50% Landrace 50% Large White") << "rows 3 and 4 at (Ninguna)";
}

TEST_F(frmRazasTest, ComposicionesInvalidasRechazadas)
{
    struct Caso {
        const char* nombre;
        std::vector<QString> razas;       // row k's breed, "" for none
        std::vector<QString> fracciones;  // "num/den" per row
        QString mensajes;
    };
    const QString D = "Todos los denominadores deben ser iguales." + Fin;
    const QString S = "Debe seleccionar una raza diferente a las ya seleccionadas." + Fin;
    const QString T = "La suma de los porcentajes debe ser igual a 1." + Fin;
    const QString C = "Debe capturar el numerador y el denominador." + Fin;
    const QString R = "La relación entre el numerador y el denominador no puede ser mayor a 1." + Fin;
    const Caso casos[] = {
        {"la misma raza dos veces", {"Landrace", "Large White", "Landrace"}, {"1/4", "1/4", "1/4"}, S + T},
        {"sextos que no suman 1 en double", {"Landrace", "Large White", "Duroc", "Pietrain"}, {"1/6", "1/6", "3/6", "1/6"}, T},
        {"fraccion mayor que 1", {"Landrace"}, {"3/2"}, R + T},
        {"numerador vacio", {"Landrace", "Large White"}, {"/2", "1/2"}, C + T},
        {"denominadores 4 y 04", {"Landrace", "Large White"}, {"2/4", "2/04"}, D},
        {"D por cada fila con raza", {"Landrace", "Large White", "Duroc", "Pietrain"}, {"1/2", "1/4", "1/8", "1/8"}, D + D + D},
        {"texto que no es numero", {"Landrace", "Large White"}, {"1a/2", "1/2"}, R + T},
        {"fila 1 en (Ninguna) con raza en la fila 2", {"(Ninguna)", "Large White"}, {"1/1", "1/1"}, D},
    };
    for (const auto& c : casos) {
        Guion::limpiar();
        gSQLRazaPendiente.sql = "anterior";
        f.setAnimal(6);
        f.show();
        for (size_t k = 0; k < c.razas.size(); ++k)
            if (!c.razas[k].isEmpty())
                elegir(static_cast<int>(k) + 1, c.razas[k]);
        for (size_t k = 0; k < c.fracciones.size(); ++k) {
            control(QString("txtNum%1").arg(k + 1))->setText(c.fracciones[k].section('/', 0, 0));
            control(QString("txtDen%1").arg(k + 1))->setText(c.fracciones[k].section('/', 1, 1));
        }
        control("txtNombre")->setText("Luna");
        control("txtNumero")->setText("6");
        control<QPushButton>("cmdAceptar")->click();
        EXPECT_EQ(mensajes(), QStringList{c.mensajes}) << c.nombre;
        EXPECT_TRUE(f.isVisible()) << c.nombre << ": the dialog stays open";
        EXPECT_EQ(gSQLRazaPendiente.sql, "anterior") << c.nombre;
        EXPECT_EQ(strRazaN, "anterior") << c.nombre;
        f.reject();
    }
    EXPECT_TRUE(aceptadas.empty());
}

TEST_F(frmRazasTest, RepetidaYNingunaDejanSusCambios)
{
    f.setAnimal(6);
    f.show();
    elegir(1, "(Ninguna)");
    elegir(2, "Duroc");
    elegir(3, "Duroc");
    control("txtNum1")->setText("1");
    control("txtDen1")->setText("2");
    control<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(control("txtNum1")->text(), "0");
    EXPECT_EQ(control("txtDen1")->text(), "0");
    EXPECT_EQ(cbo(1)->currentIndex(), -1);
    EXPECT_EQ(cbo(3)->currentIndex(), -1) << "the repeated breed is taken out";
    f.reject();
}

TEST_F(frmRazasTest, SinRazasSeAceptaConCeros)
{
    f.setAnimal(7);
    mostrar([] {}, "txtNombre=Sol\ntxtNumero=7\ncmdAceptar");
    EXPECT_TRUE(mensajes().isEmpty());
    EXPECT_EQ(strRazaN, "");
    ASSERT_EQ(gSQLRazaPendiente.valores.size(), 13u);
    for (size_t i = 1; i < 13; ++i)
        EXPECT_EQ(gSQLRazaPendiente.valores[i].toDouble(), 0);
}

TEST_F(frmRazasTest, SinNombreONumeroNoHayEscritura)
{
    // The animal window with a new animal: the number box is editable and leaving it sets Animal.
    mostrar(
        [&] {
            elegir(1, "Landrace");
            control("txtNumero")->setText("12.5 kg");
            QFocusEvent salida(QEvent::FocusOut);
            QApplication::sendEvent(control("txtNumero"), &salida);
        },
        "txtNum1=1\ntxtDen1=1\ncmdAceptar");
    EXPECT_EQ(f.Animal(), 12) << "the number at the start, halves to even";
    EXPECT_EQ(mensajes(), QStringList{"Debe capturar el nombre y número de animal para continuar"});
    EXPECT_EQ(aceptadas.size(), 1u) << "the object is handed over before the check";
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    EXPECT_EQ(strRazaN, "anterior");
}

TEST_F(frmRazasTest, VentanaDeLoteTomaElObjetoYCierra)
{
    // The lot window keeps the object, closes the dialog and shows no message for the error
    // that follows its own acceptance.
    frmRazas d;
    std::shared_ptr<CAnimalRaza> raza;
    int errores = 0;
    QObject::connect(&d, &frmRazas::Aceptar, [&](std::shared_ptr<CAnimalRaza> r) {
        raza = r;
        d.close();
    });
    QObject::connect(&d, &frmRazas::Error, [&](const QString&) { ++errores; });
    d.setAnimal(31);
    d.show();
    d.findChild<QLineEdit*>("txtNombre")->setText("Lote 1");
    d.findChild<QLineEdit*>("txtNumero")->setText("31");
    auto* c1 = d.findChild<QComboBox*>("cboRaza1");
    c1->setCurrentIndex(c1->findText("Pietrain"));
    d.findChild<QLineEdit*>("txtNum1")->setText("1");
    d.findChild<QLineEdit*>("txtDen1")->setText("1");
    d.findChild<QPushButton*>("cmdAceptar")->click();
    ASSERT_TRUE(raza);
    EXPECT_EQ(raza->IDAnimal, 31);
    EXPECT_EQ(raza->IDRaza[0], m_id["Pietrain"]);
    EXPECT_EQ(raza->ObtenerRazaCorta(), "100% PI");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(errores, 1);
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    EXPECT_EQ(strRazaN, "anterior");
    // The lot is stored later with the object.
    ASSERT_TRUE(raza->Guardar());
    EXPECT_EQ(conexion()->valorEscalar("SELECT IDRaza1 FROM RazaAnimales WHERE IDAnimal = 31").toLong(), m_id["Pietrain"]);
}

TEST_F(frmRazasTest, FiltroDeTeclasYDenominadorCopiado)
{
    f.show();
    const auto teclear = [](QLineEdit* c, int tecla, const QString& texto) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(c, &e);
    };
    QLineEdit* num1 = control("txtNum1");
    QLineEdit* num2 = control("txtNum2");
    teclear(num1, Qt::Key_1, "1");
    teclear(num1, Qt::Key_Backspace, "\b");
    EXPECT_TRUE(mensajes().isEmpty()) << "digits and backspace pass in row 1";
    teclear(num1, Qt::Key_1, "1");
    teclear(num1, Qt::Key_A, "a");
    EXPECT_EQ(num1->text(), "1a") << "warned, not discarded";
    teclear(num2, Qt::Key_Backspace, "\b");
    EXPECT_EQ(mensajes(), (QStringList{"El dato debe ser numérico.", "El dato debe ser numérico."}));

    // Choosing a breed in rows 2 to 4 copies row 1's denominator, even over one typed there.
    control("txtDen1")->setText("8");
    control("txtDen3")->setText("4");
    elegir(3, "Duroc");
    EXPECT_EQ(control("txtDen3")->text(), "8");
    elegir(1, "Landrace");
    EXPECT_TRUE(control("txtDen2")->text().isEmpty()) << "row 1's choice copies nothing";
    f.reject();
}

TEST_F(frmRazasTest, NuevaRazaSeAgregaAlFinal)
{
    f.show();
    auto* chk = control<QCheckBox>("chkNuevaRaza");
    auto* marco = control<QGroupBox>("fraRazas");
    EXPECT_FALSE(marco->isVisible());
    chk->setChecked(true);
    EXPECT_TRUE(marco->isVisible());
    // The given heights, or what the controls need in the font shown.
    const int abierta = f.height();
    EXPECT_GE(abierta, 311);
    EXPECT_EQ(abierta, std::max(311, f.layout()->minimumSize().height()));
    control<QPushButton>("cmdCrear")->click();
    control("txtRaza")->setText("Hampshire");
    control("txtAbreviacion")->setText("  ");
    control<QPushButton>("cmdCrear")->click();
    EXPECT_EQ(mensajes(), (QStringList{"Debe capturar el nombre de la raza.", "Debe capturar el nombre corto de la raza."}));

    elegir(2, "Duroc");
    control("txtAbreviacion")->setText("HA");
    control<QPushButton>("cmdCrear")->click();
    EXPECT_FALSE(chk->isChecked());
    EXPECT_FALSE(marco->isVisible());
    EXPECT_GE(f.height(), 224);
    EXPECT_LT(f.height(), abierta);
    EXPECT_EQ(control("txtRaza")->text(), "Hampshire") << "the boxes keep their texts";
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(cbo(k)->count(), 6);
        EXPECT_EQ(cbo(k)->itemText(5), "Hampshire");
    }
    EXPECT_EQ(cbo(2)->currentText(), "Duroc") << "no selection changes";
    control<QPushButton>("cmdCrear")->click();
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Razas WHERE Nombre = 'Hampshire'").toLong(), 2);
    f.reject();
}

TEST_F(frmRazasTest, CancelarNoCambiaNada)
{
    gSQLRazaPendiente.sql = "anterior";
    f.setAnimal(5);
    const int r = mostrar([&] { elegir(1, "Landrace"); }, "txtNum1=1\ntxtDen1=1\ncmdVolver");
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(strRazaN, "anterior");
    EXPECT_EQ(gSQLRazaPendiente.sql, "anterior");
    EXPECT_TRUE(aceptadas.empty());
    EXPECT_EQ(f.Animal(), 5) << "kept for the next showing";
}

} // namespace

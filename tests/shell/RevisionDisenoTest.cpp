// The layout check finds what a user would see as a fault: cut texts, controls outside their
// window or over one another, a window smaller than its layout or empty; a sound window passes.
#include "RevisionDiseno.h"

#include "platform/ribbon/RibbonBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace {

struct Caso {
    const char* nombre;
    std::function<void(QWidget&)> armar;
    const char* falla;  // part of the fault expected; null for a sound window
};

TEST(RevisionDisenoTest, EncuentraLoCortadoLoEncimadoYLoVacio)
{
    const Caso casos[] = {
        {"ventana sana",
         [](QWidget& v) {
             auto* l = new QVBoxLayout(&v);
             l->addWidget(new QLabel("Nombre del animal"));
             l->addWidget(new QPushButton("Aceptar"));
             l->addWidget(new QCheckBox("Incluir descendientes"));
             v.resize(400, 200);
         },
         nullptr},
        {"etiqueta cortada",
         [](QWidget& v) {
             auto* e = new QLabel("Identificación electrónica del animal", &v);
             e->setGeometry(5, 5, 60, 20);
             v.resize(300, 100);
         },
         "no cabe"},
        {"botón cortado",
         [](QWidget& v) {
             (new QPushButton("Guardar los cambios de la ficha", &v))->setGeometry(5, 5, 50, 25);
             v.resize(300, 100);
         },
         "no cabe"},
        {"casilla cortada",
         [](QWidget& v) {
             (new QCheckBox("Mostrar animales vendidos", &v))->setGeometry(5, 5, 60, 20);
             v.resize(300, 100);
         },
         "no cabe"},
        {"título de marco cortado",
         [](QWidget& v) {
             (new QGroupBox("Datos reproductivos de la cerda", &v))->setGeometry(5, 5, 60, 60);
             v.resize(300, 100);
         },
         "no cabe"},
        {"pestaña cortada",
         [](QWidget& v) {
             auto* t = new QTabBar(&v);
             t->addTab("Genealogía completa");
             t->addTab("Descendientes");
             t->setElideMode(Qt::ElideRight);
             t->setGeometry(0, 0, 80, 30);
             v.resize(300, 100);
         },
         "no cabe"},
        {"encabezado cortado",
         [](QWidget& v) {
             auto* modelo = new QStandardItemModel(1, 2, &v);
             modelo->setHorizontalHeaderLabels({"Identificación del animal", "Fecha"});
             auto* tabla = new QTableView(&v);
             tabla->setModel(modelo);
             tabla->horizontalHeader()->resizeSection(0, 40);
             tabla->setGeometry(0, 0, 290, 90);
             v.resize(300, 100);
         },
         "Identificación del animal"},
        {"control fuera de la ventana",
         [](QWidget& v) {
             (new QPushButton("Salir", &v))->setGeometry(250, 5, 100, 25);
             v.resize(300, 100);
         },
         "sale de su contenedor"},
        {"controles encimados",
         [](QWidget& v) {
             (new QPushButton("Uno", &v))->setGeometry(5, 5, 100, 25);
             (new QPushButton("Dos", &v))->setGeometry(50, 10, 100, 25);
             v.resize(300, 100);
         },
         "tapa a"},
        {"ventana más pequeña que su contenido",
         [](QWidget& v) {
             auto* l = new QVBoxLayout(&v);
             for (int i = 0; i < 6; ++i)
                 l->addWidget(new QPushButton(QString("Botón %1").arg(i)));
             v.setMinimumSize(0, 0);
             l->setSizeConstraint(QLayout::SetNoConstraint);
             v.resize(300, 60);
         },
         "más pequeña que su contenido"},
        {"ventana vacía", [](QWidget& v) { v.resize(300, 100); }, "vacía"},
        {"botón de la cinta apretado",
         [](QWidget& v) {
             auto* cinta = new ribbon::RibbonBar(&v);
             ribbon::Control* c = cinta->insertTab(0, "Inicio", 1)->addGroup("Registrar", 2)->addControl(
                 ribbon::ButtonControl, 3, "Ficha Animal");
             cinta->setGeometry(0, 0, 400, cinta->sizeHint().height());
             v.resize(400, 200);
             v.show();
             c->button()->resize(20, c->button()->height());
         },
         "\"Animal\" sale del control"},
        {"título que no cabe",
         [](QWidget& v) {
             v.setWindowTitle("Buscar animales por identificación");
             new QLabel("A", &v);
             v.resize(124, 92);
         },
         "título"},
    };
    for (const Caso& c : casos) {
        QWidget ventana;
        c.armar(ventana);
        const QStringList fallas = fallasDeDiseno(&ventana);
        if (!c.falla) {
            EXPECT_TRUE(fallas.isEmpty()) << c.nombre << ": " << fallas.join("; ").toStdString();
            continue;
        }
        EXPECT_TRUE(fallas.join("\n").contains(QString::fromUtf8(c.falla)))
            << c.nombre << ": " << fallas.join("; ").toStdString();
    }
}

} // namespace

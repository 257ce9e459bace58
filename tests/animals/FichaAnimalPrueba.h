// The farm of the animal window's tests: a new farm file with its farm installation, exit
// motives, two breeds, the place catalogue and a small herd whose rows the tests name.
//
//   10 Luna     female, present, born 2022-01-10, entered 2022-03-01 (motive 2), stay from
//               2022-03-01, parities 0 (no date), 1 (2023-02-01) and 2 (2024-01-15), breed 100% LW
//   20 Atlas    male breeder, present, born 2021-05-01, breed 50% LW 50% DU
//   30 Bruma    female born 2022-05-26, left on 2023-06-30 (motive 1, "Venta") after a stay from her birth,
//               breed 100% DU
//   40 Trueno   semen record (male, not present), born 2019-01-01
#pragma once

#include "FincaPrueba.h"

#include "platform/core/Variant.h"

#include <QPointer>
#include <QWidget>

class frmAnimal;

// Texts in failure messages as the text they are.
inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

class FichaAnimalPrueba : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
    long cuenta(const QString& sql, const db::Parametros& p = {}) { return static_cast<long>(uno(sql, p).toLong()); }
    // The messages asked so far, in order.
    QStringList mensajes() const;
};

// The animal window on that farm, driven headless: found controls by name, the focus leaving a
// control as the user's next click would make it.
class VentanaAnimalPrueba : public FichaAnimalPrueba {
protected:
    void TearDown() override;

    // Opens the window on an animal (the opener's request), or on a new one for 0.
    frmAnimal& abrir(int32_t idAnimal = 0);
    // Picks a selector row by its animal and leaves the selector, which loads it.
    void elegir(int32_t idAnimal);
    template <class T = QWidget>
    T* w(const QString& nombre) const
    {
        T* c = raiz()->template findChild<T*>(nombre);
        EXPECT_TRUE(c) << nombre.toStdString();
        return c;
    }
    // The window as a widget (the class is only declared here).
    QWidget* raiz() const;
    void salir(const QString& control) const;
    void clic(const QString& boton) const;
    QString texto(const QString& caja) const;
    void escribir(const QString& caja, const QString& texto) const;
    // The tabs of the tab strip as "key=caption".
    QStringList pestanas() const;
    // The entries of a list as "text=item data".
    QStringList entradas(const QString& lista) const;

    QPointer<frmAnimal> m_ventana;
};

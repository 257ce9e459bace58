// A farm file for the data-entry grid: animals born on 1 January 2023 unless told otherwise, a
// gestation length of 114 days, short ways to record their history, and the window driven as the
// user drives it (a cell typed or picked from its list, the row left, a new row begun), through
// the grid's events in their real order.
#pragma once

#include "FincaPrueba.h"

#include "entrygrid/frmDatos.h"
#include "lots/IGrid.h"

#include <QDate>
#include <QList>
#include <memory>

namespace grid {
class DataGrid;
}

// A controller that notes the window it is handed.
class ControladorPrueba : public IGrid {
public:
    void setContext(QWidget* v) override { contextos << v; }
    void setGrid(QWidget*) override {}
    void SetEditability(int) override {}
    QList<QWidget*> contextos;
};

class FincaGrilla : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate dia(int anio, int mes, int d) { return QDate(anio, mes, d); }
    // A day relative to today, for the checks that refuse future dates.
    static QDate haceDias(int dias) { return QDate::currentDate().addDays(-dias); }
    static QString texto(const QDate& d) { return d.toString("dd/MM/yyyy"); }

    void parametro(const QString& nombre, const QString& valor);
    int hembra(const QString& nombre, const QDate& nacimiento = QDate(2023, 1, 1));
    int macho(const QString& nombre, const QDate& nacimiento = QDate(2023, 1, 1), bool reproductor = true);
    int pajilla(const QString& nombre);
    void parto(int hembra, int numero, const QDate& fecha, int observacion = 1);
    // A litter of the sow at the date, open until weaned; its id.
    int camada(int hembra, const QDate& fecha, int vivos = 10, int parto = 1);
    void servicio(int hembra, const QDate& fecha, int toro = 0);
    void calor(int hembra, const QDate& fecha);
    void palpacion(int hembra, const QDate& fecha, int diasGestacion);
    void ordeno(int hembra, const QDate& fecha, double litros = 1, bool primero = true);

    qint64 contar(const QString& sql, const db::Parametros& valores = {});
    Variant valor(const QString& sql, const db::Parametros& valores = {});
    void ejecutar(const QString& sql, const db::Parametros& valores = {});

    // The window on one tab, as a ribbon command opens it.
    frmDatos& abrir(const QString& clave, const QString& titulo = QString());
    frmDatos& ventana() { return *m_ventana; }
    grid::DataGrid& grilla();
    // The user types into a cell of the current row; false when the grid refused it.
    bool escribir(int col, const QString& texto);
    bool escribir(int col, const QDate& d) { return escribir(col, texto(d)); }
    // The user picks an entry of the cell's drop-down list by its text.
    bool elegir(int col, const QString& textoEntrada);
    // The user leaves the row; false when it stayed unwritten.
    bool salirDeFila();
    // The user goes to the add-new line.
    void filaNueva();
    // The texts of a column's drop-down list, as the list shows them.
    QStringList lista(int col);
    // The questions asked since the last call (texts only), then forgotten.
    QStringList preguntas();

private:
    int animal(const QString& nombre, bool hembra, const QDate& nacimiento, bool reproductor, bool pajilla);
    int m_siguiente = 1000;
    std::unique_ptr<frmDatos> m_ventana;
    size_t m_vistas = 0;
};

// What the treatment grids of animals (preventive and curative) do alike. Each is an entry grid:
// it opens empty and shows the rows typed since it was last laid out. A new row takes a stamp, a
// GUID and the remembered date (the last date accepted, today at first and after a grid error);
// a typed date must be a date not after today and fills the animal list for that day. Before a
// row is written its record is checked together with the stock of its supply, and the supply exit
// is made or updated in place; the row and its exit are one user action, kept only when the grid
// wrote the row. A deletion is refused in a closed inventory month, else asked, and takes the
// exit with it, each after its deletion record.
#pragma once

#include "lots/CGridRecargable.h"
#include "lots/AccionDeFila.h"
#include "lots/FechaFilaNueva.h"

#include <QDate>
#include <memory>

class CKardexSalida;
class CLoginInterno;

class CGridTratamiento : public CGridRecargable {
public:
    ~CGridTratamiento() override;

    void setGrid(QWidget* grilla) override;

protected:
    // What tells the two grids apart in the shared steps.
    struct Ficha {
        QString objeto;
        QString columnaGuid;
        int tablaSincronizacion = 0;
        QString preguntaEliminar;
        int columnaSalida = 0;
    };
    explicit CGridTratamiento(Ficha ficha);

    // The check of a typed cell other than the date; false refuses it.
    virtual bool validarCelda(int col) = 0;
    // A value picked from a list, once it is in its cell.
    virtual void alElegir(int col) {}
    // The row into the record, then the record's checks and the exit. The messages of every
    // failure; empty when the row may be written, the exit's id then in `salida`.
    virtual QString procesarFila(CKardexSalida& salida) = 0;

    // The date column's check: a date not after today, which fills the animal list and is
    // remembered. False (after its message) refuses the cell.
    bool validarFecha();
    // The animals without exit that are not semen straws, in the animal column.
    void cargarAnimales();
    // The id a list or number cell holds; 0 when empty or no number.
    int32_t entero(int col) const;
    double numero(int col) const;
    // The date cell as the records keep their dates (as typed when it is no date).
    QString textoFecha(int col) const;

    std::shared_ptr<CLoginInterno> m_login;
    Ficha m_ficha;

private:
    void grdDatos_BeforeColEdit(int col, int tecla);
    bool grdDatos_BeforeColUpdate(int col);
    void grdDatos_OnAddNew();
    bool grdDatos_BeforeUpdate();
    bool grdDatos_BeforeDelete();
    void grdDatos_Error(int numero, int& respuesta);

    FechaFilaNueva m_fecha;
    AccionDeFila m_accion;
};

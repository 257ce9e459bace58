// A farm file and a host window with one grid, for the grid controllers: the controller is handed
// the grid and then the host (as the grid factory does), and the grid is driven as the user
// drives it (a cell typed or picked from its list, the row left, a new row begun or given up).
#pragma once

#include "FincaPrueba.h"

#include "lots/ILote.h"
#include "platform/core/Variant.h"

#include <QDate>
#include <QWidget>
#include <memory>

class IGrid;
namespace grid {
class DataGrid;
}

class Anfitrion : public QWidget, public ILote {
public:
    Anfitrion();
    int IDLote() const override { return lote; }
    int lote = 0;
    grid::DataGrid* grilla;
};

class RejillaAnfitrion : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // The controller on a host with the lot given (0: none).
    template <typename T>
    T& servir(int lote = 0)
    {
        auto c = std::make_shared<T>();
        T& referencia = *c;
        entregar(c, lote);
        return referencia;
    }
    void entregar(std::shared_ptr<IGrid> controlador, int lote);

    grid::DataGrid& g() { return *anfitrion.grilla; }
    bool escribir(int col, const QString& texto);
    bool elegir(int col, const QString& texto);
    bool salirDeFila();
    void filaNueva();
    void abandonar();
    QDate fechaCelda();
    qint64 contar(const QString& sql, const std::vector<Variant>& valores = {});
    void ejecutar(const QString& sql, const std::vector<Variant>& valores = {});
    // The text of the last question or message; empty when none.
    QString ultimaPregunta();
    QStringList lista(int col);

    Anfitrion anfitrion;
    std::shared_ptr<IGrid> controlador;
};

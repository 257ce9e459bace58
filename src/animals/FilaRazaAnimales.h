// One row of `RazaAnimales` in memory: the breed composition of an animal (or of a lot on a
// fattening farm) as up to four breeds, each a fraction Num/Den, with its stamps and GUID, and
// the data access it is read and stored through. The two record classes over the table share
// its loading and storing here.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class IDataBase;

// Breed ids of the four slots. Taking the animal entity's ids (numbers with decimals) rounds
// them to whole numbers, halves to even; -1 stays -1.
struct IdsRaza : std::array<int32_t, 4> {
    IdsRaza& operator=(const std::array<double, 4>& ids);
};

class FilaRazaAnimales {
public:
    FilaRazaAnimales(const FilaRazaAnimales&) = delete;
    FilaRazaAnimales& operator=(const FilaRazaAnimales&) = delete;
    virtual ~FilaRazaAnimales();

    // 0 works through the ADO connection of the open farm file, any other value through DAO.
    void setTipoConexion(int tipoConexion);
    int TipoConexion() const;

    int32_t IDAnimal = 0;
    // Breeds 1 to 4 at indexes 0 to 3. A slot is empty when its id is 0 or below; a loaded
    // Null column gives -1.
    IdsRaza IDRaza{};
    std::array<double, 4> Num{0, 0, 0, 0};
    std::array<double, 4> Den{0, 0, 0, 0};
    // As loaded; never written back.
    QString Modificado;
    QString Creado;
    QString GuidAnimalRaza;

protected:
    // `objeto` is the name the handler is told.
    explicit FilaRazaAnimales(QString objeto);

    // Opens the row of `id` on the object's data access (after setting `IDAnimal`).
    void abrir(int32_t id);
    // Copies the open row, if any, column by column; a Null number loads as -1, a Null text as
    // empty text. Without a row every property keeps its value.
    void copiarFila();
    // Inserts the row of `IDAnimal` when missing (with the whole composition and both stamps,
    // or with the id alone), then writes the twelve breed columns and the modification stamp.
    // False when a statement was not done or the handler answered leave.
    bool guardar(bool insertarComposicion);

    IDataBase& bd() { return *m_bd; }
    const QString& objeto() const { return m_objeto; }

private:
    QString m_objeto;
    std::unique_ptr<IDataBase> m_bd;
};

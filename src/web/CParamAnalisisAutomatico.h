// The figures of the automatic analysis that the farm data cannot give (table
// `ParamAnalisisAutomatico`, one row per fixed number 1 to 7): read into memory by the shared
// holder, each one written to its row the moment it is set. The holder belongs to the farm file
// it was read from: once another file is open the next use reads that one.
#pragma once

#include <QString>
#include <array>
#include <memory>

class IDataBase;
namespace db {
class Conexion;
}

class CParamAnalisisAutomatico {
public:
    static std::shared_ptr<CParamAnalisisAutomatico> Instancia();
    static void NullInstancia();

    // Reads every row of the open farm file; a missing row or a Null value reads as empty text.
    CParamAnalisisAutomatico();
    ~CParamAnalisisAutomatico();

    // Each setter keeps the text as given and updates the row of its number (value and
    // modification stamp); a missing row is not made, so the value then lives in memory only.
    QString MateriaSecaCarnePorcentaje() const { return m_valores[0]; }
    void setMateriaSecaCarnePorcentaje(const QString& v) { asignar(1, v); }
    QString MateriaSecaLechePorcentaje() const { return m_valores[1]; }
    void setMateriaSecaLechePorcentaje(const QString& v) { asignar(2, v); }
    QString EdadMercado() const { return m_valores[2]; }
    void setEdadMercado(const QString& v) { asignar(3, v); }
    QString CapacidadCarga() const { return m_valores[3]; }
    void setCapacidadCarga(const QString& v) { asignar(4, v); }
    QString AreaParaVacas() const { return m_valores[4]; }
    void setAreaParaVacas(const QString& v) { asignar(5, v); }
    QString PesoAdultoPromedio() const { return m_valores[5]; }
    void setPesoAdultoPromedio(const QString& v) { asignar(6, v); }
    QString PesoEdadApta() const { return m_valores[6]; }
    void setPesoEdadApta(const QString& v) { asignar(7, v); }

    // The same by row number (1 to 7); empty text for another number.
    QString valor(int id) const;
    void setValor(int id, const QString& v) { asignar(id, v); }

private:
    void asignar(int id, const QString& v);
    void Guardar(int id, const QString& v);

    std::array<QString, 7> m_valores;
    std::unique_ptr<IDataBase> m_bd;
    std::shared_ptr<db::Conexion> m_conexion;
};

// The category catalogue: the ten categories of the farm file (ids 1 to 10, odd female, even
// male) read once, at the first use of the catalogue, and kept for the whole run; and the two
// lookups by age, which read the table at every call. Ages are compared with the limits as the
// caller passes them (the catalogue converts no units).
#pragma once

#include "animals/CCategoriaDto.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class IDataBase;

class CCategoria {
public:
    CCategoria();
    ~CCategoria();
    CCategoria(const CCategoria&) = delete;
    CCategoria& operator=(const CCategoria&) = delete;

    // The object kept for the whole run; the lookups are called on it.
    static CCategoria& Predeterminado();
    // The catalogue, filled at its first use from the farm file open then; never refilled.
    CCategoria& Instancia();

    // The first category (lowest id) of that sex (0 male, -1 female) whose limit is at least
    // the age or that has no limit; an unfilled value when none qualifies; none when the
    // handler answered leave.
    std::shared_ptr<CCategoriaDto> ObtenerCategoriaPorEdadSexo(int16_t Edad, int32_t Sexo);
    // The same among the male categories, where lots are placed.
    std::shared_ptr<CCategoriaDto> ObtenerCategoriaPorEdadLote(int16_t Edad);

    // The named members by category id; each empty when its row is missing.
    std::shared_ptr<CCategoriaDto> HembraLactante() const { return m_miembros[0]; }
    void setHembraLactante(std::shared_ptr<CCategoriaDto> v) { m_miembros[0] = std::move(v); }
    std::shared_ptr<CCategoriaDto> MachoLactante() const { return m_miembros[1]; }
    void setMachoLactante(std::shared_ptr<CCategoriaDto> v) { m_miembros[1] = std::move(v); }
    std::shared_ptr<CCategoriaDto> HembraCrecimiento1() const { return m_miembros[2]; }
    void setHembraCrecimiento1(std::shared_ptr<CCategoriaDto> v) { m_miembros[2] = std::move(v); }
    std::shared_ptr<CCategoriaDto> MachoCrecimiento1() const { return m_miembros[3]; }
    void setMachoCrecimiento1(std::shared_ptr<CCategoriaDto> v) { m_miembros[3] = std::move(v); }
    std::shared_ptr<CCategoriaDto> HembraCrecimiento2() const { return m_miembros[4]; }
    void setHembraCrecimiento2(std::shared_ptr<CCategoriaDto> v) { m_miembros[4] = std::move(v); }
    std::shared_ptr<CCategoriaDto> MachoCrecimiento2() const { return m_miembros[5]; }
    void setMachoCrecimiento2(std::shared_ptr<CCategoriaDto> v) { m_miembros[5] = std::move(v); }
    std::shared_ptr<CCategoriaDto> Nulipara() const { return m_miembros[6]; }
    void setNulipara(std::shared_ptr<CCategoriaDto> v) { m_miembros[6] = std::move(v); }
    std::shared_ptr<CCategoriaDto> MachoCeba() const { return m_miembros[7]; }
    void setMachoCeba(std::shared_ptr<CCategoriaDto> v) { m_miembros[7] = std::move(v); }
    std::shared_ptr<CCategoriaDto> Cerda() const { return m_miembros[8]; }
    void setCerda(std::shared_ptr<CCategoriaDto> v) { m_miembros[8] = std::move(v); }
    std::shared_ptr<CCategoriaDto> Reproductor() const { return m_miembros[9]; }
    void setReproductor(std::shared_ptr<CCategoriaDto> v) { m_miembros[9] = std::move(v); }

    // The text of the last statement the object ran.
    QString UltimaSentencia() const { return m_sql; }

private:
    void CargarCategorias();
    std::shared_ptr<CCategoriaDto> Init(int32_t IDCategoria);
    std::shared_ptr<CCategoriaDto> CargarPropiedades(IDataBase& bd);

    std::array<std::shared_ptr<CCategoriaDto>, 10> m_miembros;
    std::unique_ptr<CCategoria> m_catalogo;
    std::unique_ptr<IDataBase> m_bd;
    QString m_sql;
};

#include "animals/FilaRazaAnimales.h"

#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

#include <cmath>

IdsRaza& IdsRaza::operator=(const std::array<double, 4>& ids)
{
    for (size_t i = 0; i < size(); ++i)
        (*this)[i] = static_cast<int32_t>(std::nearbyint(ids[i]));
    return *this;
}

FilaRazaAnimales::FilaRazaAnimales(QString objeto)
    : m_objeto(std::move(objeto)), m_bd(basFactories::ObtenerBaseDatos(1))
{
}

FilaRazaAnimales::~FilaRazaAnimales() = default;

void FilaRazaAnimales::setTipoConexion(int tipoConexion)
{
    m_bd = basFactories::ObtenerBaseDatos(tipoConexion);
}

int FilaRazaAnimales::TipoConexion() const
{
    return m_bd->ObtenerTipoConexion();
}

void FilaRazaAnimales::abrir(int32_t id)
{
    IDAnimal = id;
    m_bd->OpenRecordset(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ?"), {id});
}

void FilaRazaAnimales::copiarFila()
{
    if (m_bd->Eof())
        return;
    using basFunciones::CargarPropiedad;
    CargarPropiedad(IDAnimal, *m_bd, QStringLiteral("IDAnimal"));
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        CargarPropiedad(IDRaza[k], *m_bd, QStringLiteral("IDRaza") + n);
        CargarPropiedad(Num[k], *m_bd, QStringLiteral("Num") + n);
        CargarPropiedad(Den[k], *m_bd, QStringLiteral("Den") + n);
    }
    CargarPropiedad(Modificado, *m_bd, QStringLiteral("Modificado"));
    CargarPropiedad(Creado, *m_bd, QStringLiteral("Creado"));
    CargarPropiedad(GuidAnimalRaza, *m_bd, QStringLiteral("GuidAnimalRaza"));
}

bool FilaRazaAnimales::guardar(bool insertarComposicion)
{
    Trampa t(QStringLiteral("Guardar"), m_objeto);
    db::Parametros composicion;
    for (int k = 0; k < 4; ++k)
        composicion.insert(composicion.end(), {IDRaza[k], Num[k], Den[k]});

    // A failed search is taken for a missing row, so the insert is tried.
    bool existe = false;
    if (!t.paso(1, [&] {
            m_bd->OpenRecordset(QStringLiteral("SELECT IDAnimal FROM RazaAnimales WHERE IDAnimal = ?"), {IDAnimal});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return false;

    // The row and its composition land together: a row inserted with its id alone is never
    // left behind by a refused or abandoned update.
    AccionUsuario accion(*m_bd);
    bool hecho = true;
    if (!existe && !t.paso(1, [&] {
            if (insertarComposicion) {
                const QDateTime ahora = Fecha::ahora();
                db::Parametros valores{IDAnimal};
                valores.insert(valores.end(), composicion.begin(), composicion.end());
                valores.insert(valores.end(), {ahora, ahora});
                hecho = m_bd->Execute(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, "
                                                     "Den2, IDRaza3, Num3, Den3, IDRaza4, Num4, Den4, Modificado, Creado) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                      valores) && hecho;
            } else {
                hecho = m_bd->Execute(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal) VALUES (?)"), {IDAnimal}) && hecho;
            }
        }))
        return false;

    if (!t.paso(1, [&] {
            db::Parametros valores = composicion;
            valores.insert(valores.end(), {Fecha::ahora(), IDAnimal});
            hecho = m_bd->Execute(QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, "
                                                 "Num2 = ?, Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, "
                                                 "Den4 = ?, Modificado = ? WHERE IDAnimal = ?"),
                                  valores) && hecho;
        }))
        return false;
    // A statement the data access refused is a failed save, even when nothing was raised, and
    // leaves nothing written.
    if (!hecho)
        return false;
    return accion.confirmar(t, 1) && t.fallos() == 0;
}

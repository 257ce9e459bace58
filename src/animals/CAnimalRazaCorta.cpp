// The animal entity's short breed composition text, by the rule that every composition text
// of the program follows.
#include "animals/CAnimal.h"

#include "animals/TextoComposicion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"

#include <cmath>

QString CAnimal::BuscarRazaCorta()
{
    Trampa t(QStringLiteral("BuscarRazaCorta"), QStringLiteral("CAnimal"));
    t.setPaso(0);
    QString texto;
    bool abierta = false;
    if (!t.paso([&] {
            m_dao->OpenRecordset(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"),
                                 {static_cast<long long>(std::nearbyint(IDAnimal))});
            abierta = true;
        }))
        return texto;
    if (abierta && !m_dao->Eof())
        texto = TextoComposicion::DeFila(t, *m_dao);
    m_dao->CloseRecordset();
    return texto;
}

#include "listings/personalizado/CamposLote.h"

#include "listings/personalizado/TablasTrabajo.h"

void CamposLote::agregar(const QString& expresion, const QString& nombre, const QString& tabla)
{
    m_columnas += ", " + (expresion.isEmpty() ? QStringLiteral("CAST('Calculado' AS TEXT)") : expresion) + " AS "
                  + tablas::cita(nombre);
    if (!tabla.isEmpty() && !m_tablas.contains(tabla))
        m_tablas << tabla;
}

QString CamposLote::sentencia(bool soloPresentes, bool distintos) const
{
    QString desde = QStringLiteral("Lote AS a");
    if (soloPresentes)
        desde += QStringLiteral(" INNER JOIN sb_PresentesLote AS sb_Presentes ON a.IDLote = sb_Presentes.IDAnimal");
    for (const QString& t : m_tablas)
        desde += " INNER JOIN " + tablas::cita(t) + " ON a.IDLote = " + tablas::cita(t) + ".IDLote";
    return "CREATE TABLE " + tablas::Personalizado + " AS SELECT " + (distintos ? QStringLiteral("DISTINCT ") : QString())
           + "CAST(a.IDLote AS TEXT) AS Animal" + m_columnas + " FROM FechasListados AS fl, " + desde
           + (distintos ? QStringLiteral(" ORDER BY a.Nombre") : QString());
}

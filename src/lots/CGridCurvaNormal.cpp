#include "lots/CGridCurvaNormal.h"

#include "data/Trampa.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

QString CGridCurvaNormal::nombreClase() const
{
    return QString::fromLatin1(m_curva.tabla) == QLatin1String("DatoNormalPeso") ? QStringLiteral("CGridPesoNormal")
                                                                                  : QStringLiteral("CGridAlimentacionNormal");
}

void CGridCurvaNormal::setGrid(QWidget* grilla)
{
    CGridBase::setGrid(grilla);
    if (!datos())
        return;
    sellarCeldasEditadas();
    sellarFilasNuevas(QString::fromLatin1(m_curva.columnaGuid));
    registrarEliminaciones(m_curva.numeroTabla, QString::fromLatin1(m_curva.columnaGuid));
}

void CGridCurvaNormal::setContext(QWidget* ventana)
{
    CGridBase::setContext(ventana);
    if (datos())
        AlistarRejilla();
}

void CGridCurvaNormal::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejilla"), nombreClase());
    const QString valor = QString::fromLatin1(m_curva.columnaValor);
    const QString guid = QString::fromLatin1(m_curva.columnaGuid);
    if (!enlazarGrilla(t, QStringLiteral("SELECT Edad, %1, Modificado, %2 FROM %3 ORDER BY Edad")
                              .arg(valor, guid, QString::fromLatin1(m_curva.tabla))))
        return;
    const std::pair<int, QString> visibles[] = {{0, QStringLiteral("Edad")}, {1, QString::fromUtf8(m_curva.titulo)}};
    for (const auto& [col, titulo] : visibles)
        if (!t.paso(3 + col, [&] {
                grid::Column& c = g.Columns(col);
                c.setWidth(1500);
                c.setCaption(titulo);
                c.setHeadAlignment(grid::dbgCenter);
                c.setAlignment(grid::dbgLeft);
            }))
            return;
    if (!t.paso(5, [&] {
            g.Columns(QStringLiteral("Modificado")).setVisible(false);
            g.Columns(guid).setVisible(false);
        }))
        return;
    conservarColumnas(t, 6);
}

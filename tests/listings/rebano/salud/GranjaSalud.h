// The small farm of the health, growth and value listings, and the way a test runs one of them:
// the farm's animals, lots, treatments, tests, weighings, feeding and labours inserted through
// SQL, with the values each listing must show worked out by hand in the references of `datos`.
#pragma once

#include "ApoyoCorrida.h"

#include <QDate>
#include <QStringList>
#include <vector>

class GranjaSalud : public PruebaCorrida {
protected:
    GranjaSalud();
    void SetUp() override;

    // Animals 1 Rosa (sow), 2 Lila (gilt), 3 Tomás (young boar), 4 Iris (gone); lots 10 L-Norte,
    // 11 L-Sur (open) and 12 L-Viejo (closed before June 2024); their treatments, mastitis
    // tests, weighings, body condition, feeding and the labours of two installations.
    void poblarGranja();
    // Four sows of the same age (class 3 at June 2024) for the relative sow value: three with a
    // litter in the first half of 2024 that weaned 10, 20 and 30 piglets, one without.
    void poblarCerdas();

    // Runs a listing of the farm by animals as the user does: the period dialog answered with
    // the interval (or the projection date) and the script's clicks, then the page.
    void correr(int numero, const QDate& inicio, const QDate& fin, const QString& guion = QStringLiteral("cmdAceptar"));
    // Runs the labours listing with the labour filter answered: the interval and the labour types
    // picked by name (none: every labour); then the answers to the boxes the run shows.
    void correrLabores(const QDate& inicio, const QDate& fin, const QStringList& labores = {},
                       const std::vector<int>& respuestas = {});
    // Runs a listing of the farm by lots the way the listing run does: the period stored, the work
    // table from the lot catalogue's view, its totals, the writer called with the title.
    void correrLote(int numero, const QDate& inicio, const QDate& fin);

    // The data tables of the page, each "tabla <id>" followed by its rows.
    static QStringList tablasDatos() { return tablasLeidas(pagina(), QStringLiteral("tablaDatos")); }
};

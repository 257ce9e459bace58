// Typing a date into a date box: each part of the typed date lands in its own part of the box,
// whether the user types the separators or not, and a month shown by its name takes its number.
#include "platform/controls/DatePicker.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CasoTecleo {
    const char* teclas;
    QDate esperada;
};

void PrintTo(const CasoTecleo& caso, std::ostream* os)
{
    *os << '"' << caso.teclas << '"';
}

class FechaTecleadaTest : public ::testing::TestWithParam<CasoTecleo> {};

TEST_P(FechaTecleadaTest, CadaParteVaASuLugar)
{
    const CasoTecleo& caso = GetParam();
    QWidget ventana;
    QLineEdit antes(&ventana);
    controls::DatePicker fecha(&ventana);
    fecha.move(0, 40);
    fecha.setDate(QDate(2025, 3, 5));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    antes.setFocus();
    fecha.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&fecha, QString::fromUtf8(caso.teclas));
    QTest::keyClick(&fecha, Qt::Key_Tab);
    EXPECT_EQ(fecha.date().toString(Qt::ISODate).toStdString(), caso.esperada.toString(Qt::ISODate).toStdString())
        << caso.teclas;
}

INSTANTIATE_TEST_SUITE_P(
    Fechas, FechaTecleadaTest,
    ::testing::Values(CasoTecleo{"17/12/2026", QDate(2026, 12, 17)}, CasoTecleo{"17122026", QDate(2026, 12, 17)},
                      CasoTecleo{"9/10/2026", QDate(2026, 10, 9)}, CasoTecleo{"09-1-2024", QDate(2024, 1, 9)},
                      CasoTecleo{"2/3/2024", QDate(2024, 3, 2)}, CasoTecleo{"1/07/2030", QDate(2030, 7, 1)},
                      CasoTecleo{"17/dic/2026", QDate(2026, 12, 17)}));

TEST(FechaTecleada, ElMesSeAjustaAlDiaQueCabe)
{
    QWidget ventana;
    controls::DatePicker fecha(&ventana);
    fecha.setDate(QDate(2025, 1, 31));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    fecha.setFocus(Qt::TabFocusReason);
    fecha.setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(&fecha, '2');
    EXPECT_EQ(fecha.date(), QDate(2025, 2, 28));
    EXPECT_EQ(fecha.currentSection(), QDateTimeEdit::YearSection);
}

} // namespace

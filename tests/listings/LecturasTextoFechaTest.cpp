// Dates read from work-table cells: the day form the listing views write is read as the
// general reader reads it, and what is no date stays none.
#include "listings/personalizado/LecturasTexto.h"
#include "platform/core/Fecha.h"

#include <gtest/gtest.h>

namespace {

TEST(LecturasTextoFechaTest, ElDiaDeLasVistasYLosDemasFormatos)
{
    struct Caso {
        const char* texto;
        QDate esperada;  // invalid: no date
    };
    const Caso casos[] = {
        {"2024-06-30", QDate(2024, 6, 30)},
        {" 2024-02-29 ", QDate(2024, 2, 29)},
        {"2024-06-30 10:15:00", QDate(2024, 6, 30)},
        {"2023-02-29", QDate()},   // no such day
        {"2024-13-01", QDate()},
        {"2024-0a-01", QDate()},
        {"2024/06/30", QDate(2024, 6, 30)},
        {"-", QDate()},
        {"", QDate()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto f = LecturasTexto::fecha(QString::fromLatin1(c.texto));
        ASSERT_EQ(f.has_value(), c.esperada.isValid());
        if (f) {
            EXPECT_EQ(f->date(), c.esperada);
            EXPECT_EQ(*f, Fecha::crear(f->date(), f->time())) << "the program's own form of a date";
        }
    }
}

} // namespace

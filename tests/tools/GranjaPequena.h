// A reference farm of 200 sows over 3 years, written once for the tests that read it, and the
// period its figures cover.
#pragma once

#include "FincaPrueba.h"

#include <QString>

class GranjaPequena : public FincaPrueba {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // A copy of the farm in the test's folder, opened as the program opens a farm file.
    void abrirGranja();

    static QString rutaGranja();
    // The first and last day of the farm's figures.
    static const char* inicio() { return "2023-07-01"; }
    static const char* fin() { return "2026-06-30"; }
};

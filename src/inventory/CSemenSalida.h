// An exit of semen straws: one row of `SalidasSemen`. Only what the service records ask of it
// for now: which service, if any, used the straws.
#pragma once

#include <QString>
#include <cstdint>

class CSemenSalida {
public:
    int32_t IDSalidaSemen = 0;
    // The GUID of the service that used the straws; empty when the exit belongs to none.
    QString GuidServicio;

    // Loads the exit with that id; with none the object keeps its values. False only when a
    // failure made the handler answer leave.
    bool Init(int32_t idSalidaSemen);
};

// The verdict on the user name and password typed in the external login: whoever answers it
// (the client firm's user-validation service, a stand-in in tests) is installed here.
#pragma once

#include <QString>
#include <memory>

class IValidadorIngreso {
public:
    virtual ~IValidadorIngreso() = default;
    // True when the user may enter. Never shows, logs or keeps the password.
    virtual bool ValidarConexionNubrecia(const QString& usuario, const QString& password) = 0;

    // The verdict in use; by default the check against the last credentials accepted on this
    // workstation.
    static std::shared_ptr<IValidadorIngreso> actual();
    // Installs another verdict; null restores the default.
    static void establecer(std::shared_ptr<IValidadorIngreso> validador);
    // True when a verdict other than the default is installed (the web login). The default
    // alone admits nobody the web login never admitted.
    static bool hayServicio();
};

// Runs the steps of a procedure under the central error handler, so that no procedure writes
// the leave / retry / ignore loop by hand. A step is a block of statements: a run-time failure
// in it goes to `ManejoErrores` with the procedure, object, step and animal; retry runs the step
// again, ignore goes on after it, leave makes `paso` answer false and the procedure returns.
//
//     Trampa t("Guardar", "CListaGenerica");
//     if (!t.paso(1, [&] { ... })) return false;
//
// Only `ErrorEjecucion` is trapped; anything else propagates.
#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class ErrorEjecucion;

class Trampa {
public:
    Trampa(QString procedimiento, QString objeto, int idAnimal = 0);

    // Runs a step; false when the handler answered leave (or any value other than retry and
    // ignore). After a leave every further step is skipped and answers false; so is every
    // step inside a user action that was left (see `AccionUsuario`).
    bool paso(int numero, const std::function<void()>& cuerpo);
    // The same with the step number that the procedure last used.
    bool paso(const std::function<void()>& cuerpo) { return paso(m_paso, cuerpo); }

    void setIdAnimal(int idAnimal) { m_idAnimal = idAnimal; }
    void setPaso(int numero) { m_paso = numero; }
    bool salio() const { return m_salio; }
    // The last failure trapped (number 0 when none) and how many were trapped, ignored ones
    // included: a procedure whose result must say that something failed reads these.
    int ultimoError() const { return m_ultimoError; }
    int fallos() const { return m_fallos; }

    // Hands one failure to the handler with this procedure's names and returns its answer.
    int reportar(const ErrorEjecucion& error);
    // A failure with this number is the procedure's own to answer: `accion` runs (a message,
    // say) and the procedure leaves, without the handler.
    void atender(int numero, std::function<void()> accion);

private:
    QString m_procedimiento;
    QString m_objeto;
    int m_idAnimal;
    int m_paso = 1;
    bool m_salio = false;
    int m_ultimoError = 0;
    int m_fallos = 0;
    std::vector<std::pair<int, std::function<void()>>> m_atendidos;
};

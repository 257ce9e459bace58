// One user action, one transaction: everything a user action writes to a farm file (a record
// with its dependent rows, a deletion with its cascade and deletion records, a move with its
// stays) lands whole or not at all. The scope opens a savepoint on the connection and undoes it
// when it is left without `confirmar`: an exception, or a procedure that returns because the
// step helper's answer was "leave". Retry and ignore stay inside the action (a retried step runs
// again, an ignored one is skipped and the rest is kept). Nested actions nest savepoints; only
// the outermost one reaches the file.
//
//     AccionUsuario accion;
//     Trampa t("Eliminar", "CAnimal", id);
//     if (!t.paso(1, [&] { ... })) return false;   // leave: the scope undoes step 1's work
//     ...
//     return accion.confirmar(t, 9);
#pragma once

#include <memory>

class IDataBase;
class Trampa;
namespace db {
class Conexion;
}

class AccionUsuario {
public:
    // On the open farm file; without one, the scope does nothing.
    AccionUsuario();
    explicit AccionUsuario(std::shared_ptr<db::Conexion> conexion);
    // On the connection the data object works on (the open farm file or another one).
    explicit AccionUsuario(const IDataBase& base);
    ~AccionUsuario();
    AccionUsuario(const AccionUsuario&) = delete;
    AccionUsuario& operator=(const AccionUsuario&) = delete;

    // Keeps what the action wrote. Raises the engine's error when it cannot (the transaction was
    // lost to a disk failure, or the commit failed); the action is then undone whole. An action
    // the user left is undone without a word: the user was already asked.
    void confirmar();
    // The same as a step of a procedure: the failure goes to the central handler, and the answer
    // is true only when the action was really kept.
    bool confirmar(Trampa& trampa, int paso);
    // Undoes what the action wrote so far; the scope is closed.
    void deshacer();

    bool abierta() const { return m_abierta; }
    bool confirmada() const { return m_confirmada; }

    // True while an action is open and the handler was answered leave inside it.
    static bool abandonada();
    // Gives up the action in progress (nothing happens when none is open).
    static void abandonar();

private:
    void cerrar();

    std::shared_ptr<db::Conexion> m_conexion;
    bool m_abierta = false;
    bool m_confirmada = false;
};

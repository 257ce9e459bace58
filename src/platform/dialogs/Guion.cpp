#include "platform/dialogs/Guion.h"

#include <deque>
#include <stdexcept>

namespace dialogs {

namespace {

struct Estado {
    bool activo = false;
    std::deque<std::pair<QString, Variant>> cola;
    std::vector<Pregunta> preguntas;
    std::function<void(const Pregunta&)> inesperado;
    std::function<void(const Pregunta&)> alPreguntar;
};

Estado& estado()
{
    static Estado e;
    return e;
}

} // namespace

void Guion::activar(bool activo)
{
    estado().activo = activo;
}

bool Guion::activo()
{
    return estado().activo;
}

void Guion::responder(int boton)
{
    encolar("MsgBox", Variant(boton));
}

void Guion::responderTexto(const QString& texto)
{
    encolar("InputBox", Variant(texto));
}

void Guion::encolar(const QString& tipo, const Variant& valor)
{
    estado().cola.emplace_back(tipo, valor);
}

Variant Guion::tomar(const Pregunta& pregunta, bool sinEleccion, const Variant& porDefecto)
{
    Estado& e = estado();
    e.preguntas.push_back(pregunta);
    if (e.alPreguntar)
        e.alPreguntar(pregunta);
    if (!e.cola.empty() && e.cola.front().first == pregunta.tipo && !sinEleccion) {
        Variant v = e.cola.front().second;
        e.cola.pop_front();
        return v;
    }
    if (sinEleccion)
        return porDefecto;
    if (e.inesperado)
        e.inesperado(pregunta);
    throw std::logic_error(("Pregunta inesperada (" + pregunta.tipo + "): " + pregunta.texto).toStdString());
}

const std::vector<Pregunta>& Guion::preguntas()
{
    return estado().preguntas;
}

int Guion::pendientes()
{
    return static_cast<int>(estado().cola.size());
}

void Guion::limpiar()
{
    estado().cola.clear();
    estado().preguntas.clear();
    estado().alPreguntar = nullptr;
}

void Guion::alPreguntar(std::function<void(const Pregunta&)> accion)
{
    estado().alPreguntar = std::move(accion);
}

void Guion::alInesperado(std::function<void(const Pregunta&)> manejador)
{
    estado().inesperado = std::move(manejador);
}

} // namespace dialogs

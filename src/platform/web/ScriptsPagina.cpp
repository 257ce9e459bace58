#include "platform/web/ScriptsPagina.h"

#include <QFile>

namespace web::scripts {

namespace {

// Serialises an element with the context the program's handlers read.
const char* const kSerializar = R"JS(
function __hatorisTexto(v) { return (v === undefined || v === null) ? '' : String(v); }
function __hatorisSerializar(el, indice) {
    var atributos = [];
    if (el.attributes)
        for (var i = 0; i < el.attributes.length; i++)
            atributos.push([el.attributes[i].name, el.attributes[i].value]);
    var p = el.parentElement, a = p ? p.parentElement : null;
    if (indice === undefined)
        indice = Array.prototype.indexOf.call(document.getElementsByTagName('*'), el);
    return {
        tag: __hatorisTexto(el.tagName).toUpperCase(),
        id: __hatorisTexto(el.id),
        name: __hatorisTexto(el.getAttribute ? el.getAttribute('name') : ''),
        atributos: atributos,
        innerHTML: __hatorisTexto(el.innerHTML),
        innerText: __hatorisTexto(el.innerText),
        value: (typeof el.value === 'string') ? el.value : '',
        idPadre: p ? __hatorisTexto(p.id) : '',
        tagPadre: p ? __hatorisTexto(p.tagName).toUpperCase() : '',
        idAbuelo: a ? __hatorisTexto(a.id) : '',
        tagAbuelo: a ? __hatorisTexto(a.tagName).toUpperCase() : '',
        indice: indice
    };
}
function __hatorisBuscar(id) {
    var el = document.getElementById(id);
    if (el) return el;
    var todos = document.getElementsByTagName('*'), buscado = String(id).toLowerCase();
    for (var i = 0; i < todos.length; i++)
        if (todos[i].id && todos[i].id.toLowerCase() === buscado) return todos[i];
    return null;
}
)JS";

const char* const kEventos = R"JS(
(function () {
    if (window.__hatorisPuente !== undefined) return;
    window.__hatorisPuente = null;
    var pendientes = [];
    function enviar(tipo, el, tecla) {
        if (!el || el.nodeType !== 1) el = document.body || document.documentElement;
        if (!el) return;
        var datos = __hatorisSerializar(el);
        if (window.__hatorisPuente) window.__hatorisPuente.evento(tipo, datos, tecla);
        else if (typeof qt !== 'undefined' && qt.webChannelTransport) pendientes.push([tipo, datos, tecla]);
    }
    if (typeof qt !== 'undefined' && qt.webChannelTransport && typeof QWebChannel !== 'undefined') {
        new QWebChannel(qt.webChannelTransport, function (canal) {
            window.__hatorisPuente = canal.objects.puente;
            for (var i = 0; i < pendientes.length; i++)
                window.__hatorisPuente.evento(pendientes[i][0], pendientes[i][1], pendientes[i][2]);
            pendientes = [];
        });
    }
    document.addEventListener('click', function (e) {
        e.preventDefault();
        enviar('click', e.target, 0);
    }, false);
    document.addEventListener('keyup', function (e) {
        e.preventDefault();
        enviar('keyup', e.target, e.keyCode || 0);
    }, false);
})();
)JS";

QString qwebchannelJs()
{
    static const QString fuente = [] {
        QFile f(":/qtwebchannel/qwebchannel.js");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    return fuente;
}

} // namespace

QString puente()
{
    return qwebchannelJs() + "\n" + kSerializar + "\n" + kEventos;
}

QString instantanea()
{
    return QString::fromLatin1(kSerializar) + R"JS(
(function () {
    var todos = document.getElementsByTagName('*'), r = [];
    for (var i = 0; i < todos.length; i++) r.push(__hatorisSerializar(todos[i], i));
    return r;
})();
)JS";
}

QString aplicar(const QString& cambiosJson)
{
    return QString::fromLatin1(kSerializar) + R"JS(
(function (cambios) {
    var hechos = 0;
    for (var i = 0; i < cambios.length; i++) {
        var c = cambios[i], el = __hatorisBuscar(c.id);
        if (!el) continue;
        switch (c.propiedad) {
        case 'texto': el.innerText = c.valor; break;
        case 'valor': el.value = c.valor; break;
        case 'html': el.innerHTML = c.valor; break;
        case 'atributo': el.setAttribute(c.atributo, c.valor); break;
        default:
            if (el.tagName.toLowerCase() === 'span') el.innerText = c.valor;
            else el.value = c.valor;
        }
        hechos++;
    }
    return hechos;
})()JS" + cambiosJson + ");\n";
}

} // namespace web::scripts

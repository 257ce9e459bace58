// Scripts of the listing pages the program writes.

// Sorts the rows of the table whose heading was clicked by one of its columns: as text
// ("Cadena") or as a number ("numero", a cell that is no number sorting first). A second click
// on the same heading reverses the order.
function sortReport(columna, tipo) {
    var evento = window.event;
    var tabla = evento ? (evento.target || evento.srcElement) : null;
    while (tabla && tabla.tagName !== 'TABLE')
        tabla = tabla.parentNode;
    if (!tabla || !tabla.tBodies.length)
        return;
    var cuerpo = tabla.tBodies[0];
    var filas = Array.prototype.slice.call(cuerpo.rows);
    var clave = function (fila) {
        var celda = fila.cells[columna];
        var texto = celda ? celda.textContent.trim() : '';
        if (tipo === 'numero') {
            var n = parseFloat(texto.replace(/,/g, ''));
            return isNaN(n) ? -Infinity : n;
        }
        return texto.toLocaleLowerCase();
    };
    var ascendente = tabla.getAttribute('data-orden') !== columna + 'a';
    filas.sort(function (a, b) {
        var x = clave(a), y = clave(b);
        var r = tipo === 'numero' ? (x < y ? -1 : x > y ? 1 : 0) : String(x).localeCompare(String(y));
        return ascendente ? r : -r;
    });
    tabla.setAttribute('data-orden', columna + (ascendente ? 'a' : 'd'));
    filas.forEach(function (fila) { cuerpo.appendChild(fila); });
}

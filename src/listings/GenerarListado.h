// Running a listing by its number and showing its page in a new listing window. For now the
// listings of the work-table engine: 35, the custom listing of `Personalizado`, and 106, the
// numbers behind a chart.
#pragma once

class frmListado;

namespace basListados {

// The listing window that shows the page; none for a number without a listing here.
frmListado* GenerarListado(short numero);

} // namespace basListados

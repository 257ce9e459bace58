// Layouts of the technical visits (typed in only), and of the catalogues edited in place: the
// devices, the preventive events and supplies, the alert addresses, the minimum stocks, the
// inventory users with their password button, the capitalisation values, the suppliers and the
// supply elements.
#include "entrygrid/frmDatos.h"

#include "common/basCombos.h"
#include "data/Trampa.h"
#include "entrygrid/ColumnasGrilla.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using namespace ColumnasGrilla;

namespace {

const QString Objeto = QStringLiteral("frmDatos");

struct Columna {
    int ancho;            // 0: the grid's width
    const char* caption;  // null: the field's own name
    unsigned ajustes;
};

// Sets columns 0.. in order.
void ajustarColumnas(grid::DataGrid& g, std::initializer_list<Columna> columnas)
{
    int i = 0;
    for (const Columna& c : columnas)
        ajustar(g, i++, c.ancho, c.caption ? QString::fromUtf8(c.caption) : QString(), c.ajustes);
}

} // namespace

void frmDatos::AlistarRejillaVisitas()
{
    Trampa t(QStringLiteral("AlistarRejillaVisitas"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT IDPersona AS \"Técnico\", IDPotrero AS Socio, fechaVisita AS Fecha, "
                                          "cantMachos AS Machos, cantHembras AS Hembras, totAnimales AS Total, "
                                          "totAprobados AS Aprobados, totRechazados AS Rechazados, causaRechazo AS Causa "
                                          "FROM VisitasTecnicas WHERE IDVisita IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustarColumnas(g, {{2000, nullptr, Centrado}, {1500, nullptr, Centrado}, {1200, nullptr, Centrado},
                                {700, nullptr, Centrado}, {720, nullptr, Centrado}, {700, nullptr, Centrado},
                                {1000, nullptr, Centrado}, {1200, nullptr, Centrado}, {3500, nullptr, Centrado}});
            g.Columns(2).setNumberFormat(FormatoFecha);
        }))
        return;
    const QDate hoy = Fecha::hoy().date();
    t.paso(0, [&] {
        CargarComboGeneral(QStringLiteral("Persona"), 0, 0, 2, QStringLiteral("Nombre"), hoy);
        CargarComboGeneral(QStringLiteral("Potreros"), 1, 0, 1, QStringLiteral("Nombre"), hoy);
    });
}

void frmDatos::AlistarRejillaDispositivo()
{
    // The stored devices stay on screen while the user works.
    m_estado.bDialogoAbierto = true;
    Trampa t(QStringLiteral("AlistarRejillaDispositivo"), Objeto);
    grid::DataGrid& g = *grdDatos;
    // A farm file without the device table shows nothing, without a word.
    t.atender(NumError::AdoTablaNoEncontrada, [] {});
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT IDTolvaneDispositivo, Imei, TipoDispositivo, Modificado, GuidTolvaneDispositivo "
                                          "from TolvaneDispositivo"), false))
        return;
    t.paso(2, [&] {
        ajustar(g, 0, 0, QString(), Centrado | Oculta);
        ajustar(g, 1, 2000, QStringLiteral("Imei"), Centrado | Izquierda);
        ajustar(g, 2, 1500, QStringLiteral("Tipo Dispositivo"), Centrado | CeldaCentrada);
        basFunciones::CargarComboGrilla(g, 2, QStringLiteral("TipoDispositivo"), QStringLiteral("IDTipoDispositivo"),
                                        QStringLiteral("Descripcion"), 1500, QStringLiteral("IDTipoDispositivo = 6"),
                                        QStringLiteral("Descripcion"), QString(), 0, grid::dbgSortedComboBox);
        ajustar(g, 3, 1200, QStringLiteral("Modificado"), Centrado | Izquierda | SoloLectura | Oculta);
        ajustar(g, 4, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaEventos()
{
    Trampa t(QStringLiteral("AlistarRejillaEventos"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT IDPreventiva, DescripcionTratamiento, Activo, GuidListaTratamientoPreventivo, "
                                          "Modificado FROM ListaPreventiva Order by DescripcionTratamiento"), false))
        return;
    t.paso(2, [&] {
        ajustar(g, 0, 4500, QStringLiteral("ID Evento"), Centrado | Oculta);
        ajustar(g, 1, 5500, QStringLiteral("Evento o Insumo"), Centrado | Izquierda);
        ajustar(g, 2, 1200, QStringLiteral("Activo"), Centrado | CeldaCentrada).ValueItems().setPresentation(grid::dbgCheckBox);
        ajustar(g, 3, 0, QString(), Oculta);
        ajustar(g, 4, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaCorreo()
{
    Trampa t(QStringLiteral("AlistarRejillaCorreo"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT IDCorreo, Correo, Modificado, GuidListaCorreo from ListaCorreo "), true))
        return;
    t.paso(0, [&] {
        ajustarColumnas(g, {{0, nullptr, Oculta}, {2000, "Correo", Centrado | Izquierda}, {0, nullptr, Oculta},
                            {0, nullptr, Oculta}});
        cerrarDisposicion();
    });
}

void frmDatos::AlistarRejillaLimiteElementos()
{
    Trampa t(QStringLiteral("AlistarRejillaLimiteElementos"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT IDLimiteElemento, IDElemento, CantidadMinima, Modificado, GuidLimiteElemento "
                                          "from LimiteElemento "), true))
        return;
    t.paso(0, [&] {
        ajustarColumnas(g, {{0, nullptr, Oculta}, {1500, "Insumo", Centrado | Izquierda},
                            {1500, "Cantidad mínima", Centrado | Izquierda}, {0, nullptr, Oculta}, {0, nullptr, Oculta}});
        basFunciones::CargarComboGrilla(g, 1, QStringLiteral("ListaElementos"), QStringLiteral("IDElemento"),
                                        QStringLiteral("Descripcion"), 1500, QStringLiteral("1"), QStringLiteral("Descripcion"),
                                        QString(), 0, grid::dbgSortedComboBox);
        cerrarDisposicion();
    });
}

void frmDatos::AlistarRejillaUsuarios()
{
    Trampa t(QStringLiteral("AlistarRejillaUsuarios"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT IDUsuario, Usuario, Nombre, 'Definir Contraseña', Modificado, GuidUsuario, "
                                          "Password from Usuario ORDER BY Usuario"), true))
        return;
    t.paso(0, [&] {
        ajustarColumnas(g, {{0, nullptr, Oculta}, {1500, "Usuario", Centrado | Izquierda}, {1500, "Nombre", Centrado | Izquierda},
                            {1500, "Contraseña", Centrado | Izquierda | SoloLectura}, {0, nullptr, Oculta},
                            {0, nullptr, Oculta}});
        // The password is set by its button alone and never shown, not even masked. Every row,
        // a new one too, offers the button under its constant text.
        g.Columns(3).setButton(true);
        g.Columns(3).setDefaultValue(Variant(QStringLiteral("Definir Contraseña")));
        g.Columns(3).setWidth(2300);
        grid::Column& clave = g.Columns(QStringLiteral("Password"));
        clave.setVisible(false);
        clave.setLocked(true);
        clave.setEditMask(QStringLiteral("*"));
        cerrarDisposicion();
    });
}

void frmDatos::AlistarRejillaCapitalizacion()
{
    Trampa t(QStringLiteral("AlistarRejillaCapitalizacion"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT IDCapitalizacion, IDCategoria, Anio, Mes, Valor, Modificado, GuidCapitalizacion "
                                          "FROM Capitalizacion order by Anio, Mes, IDCategoria "), false))
        return;
    t.paso(3, [&] {
        ajustar(g, 0, 0, QString(), Oculta);
        ajustar(g, 1, 2000, QStringLiteral("Categoria"));
        basFunciones::CargarComboGrilla(g, 1, QStringLiteral("Categorias"), QStringLiteral("IDCategoria"), QStringLiteral("Nombre"),
                                        2000, QStringLiteral("1"), QStringLiteral("IDCategoria"), QStringLiteral("-Todas-"), 0,
                                        grid::dbgComboBox);
        ajustar(g, 2, 1500, QStringLiteral("Año"));
        ajustar(g, 3, 1500, QStringLiteral("Mes"));
        basFunciones::CargarComboGrillaMeses(g, 3, QString(), 0, grid::dbgComboBox);
        ajustar(g, 4, 1500, QStringLiteral("Valor"), Centrado, QStringLiteral("Currency"));
        ajustar(g, 5, 0, QString(), Oculta);
        ajustar(g, 6, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaProveedores()
{
    Trampa t(QStringLiteral("AlistarRejillaProveedores"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT IDProveedores, Nombre, Telefono, Direccion, Mail, Contacto, Modificado, "
                                          "GuidProveedores FROM Proveedores "), false))
        return;
    t.paso(3, [&] {
        ajustarColumnas(g, {{0, nullptr, Oculta}, {2000, "Proveedor", Centrado}, {1500, "Teléfono", Centrado},
                            {1500, "Dirección", Centrado}, {1500, "Mail", Centrado}, {1500, "Contacto", Centrado},
                            {0, nullptr, Oculta}, {0, nullptr, Oculta}});
    });
}

void frmDatos::AlistarRejillaInsumos()
{
    Trampa t(QStringLiteral("AlistarRejillaInsumos"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT IDElemento, Descripcion, GuidListaElementoKardex, Modificado FROM ListaElementos "
                                          "Order by descripcion"), false))
        return;
    t.paso(2, [&] {
        ajustarColumnas(g, {{4500, "ID Elemento", Centrado | Oculta}, {5500, "Elemento", Centrado | Izquierda},
                            {0, nullptr, Oculta}, {0, nullptr, Oculta}});
    });
}

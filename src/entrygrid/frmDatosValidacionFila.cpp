// The whole-row check before the grid writes a row, per record kind, and the records that a
// valid row implies: the litter of a farrowing with its breed, first milk record, piglets,
// abortion or curative record; the dry-off, milk and condition records of the production rows;
// the service of an embryo transfer; the piglets picked for a litter event; the weaning records.
#include "entrygrid/frmDatos.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "data/basDatosRaza.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "events/CDesteteCamada.h"
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "events/basCamada.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace {

const QString Objeto = QStringLiteral("frmDatos");
constexpr int TipoPartoNormal = 1;
constexpr int TipoAborto = 4;

void invalida(const QString& texto)
{
    dialogs::MsgBox(texto, dialogs::vbInformation);
    gFilaInvalida = true;
}

QString fechaMensaje(const QDate& d)
{
    return QLocale().toString(d, QStringLiteral("yyyy-MMM-dd"));
}

} // namespace

void frmDatos::ValidaFila(int columnas)
{
    gFilaInvalida = false;
    const QString kind = clave();
    Trampa t(QStringLiteral("ValidaFila"), Objeto);
    // Row checks: the first kind that matches runs its own.
    bool fin = false;
    if (!t.paso(1, [&] {
            if (kind == QStringLiteral("Calores")) {
                filaCalores();
                fin = gFilaInvalida;
            } else if (kind == QStringLiteral("DesteteCamada")) {
                RegistrosDerivados::Secado(entero(1), fecha(0), 1);
            } else if (kind == QStringLiteral("PartosCamada") || kind == QStringLiteral("Partos")) {
                filaPartos();
            } else if (kind == QStringLiteral("Atetes")) {
                filaAtetes();
            } else if (kind == QStringLiteral("MuerteCamada")) {
                filaMuerteCamada();
            } else if (kind == QStringLiteral("Palpaciones")) {
                filaPalpaciones();
                fin = gFilaInvalida;
            } else if (kind == QStringLiteral("Destetes")) {
                filaDestetes();
                fin = gFilaInvalida;
            } else if (kind == QStringLiteral("Visitas")) {
                filaVisitas();
                fin = gFilaInvalida;
            } else if (kind == QStringLiteral("Leche")) {
                filaLeche();
                fin = gFilaInvalida;
            } else if (kind == QStringLiteral("DesteteIndividual")) {
                ValidarDesteteIndividual(columnas);
            }
        }))
        return;
    if (fin)
        return;
    // An empty remark is stored as "Ninguna"; a farrowing row has none.
    if (kind != QStringLiteral("PartosCamada") && kind != QStringLiteral("Partos")) {
        for (int col = 0; col <= columnas && col < grdDatos->ColumnsCount(); ++col)
            if (vacia(col) && grdDatos->Columns(col).Caption() == QStringLiteral("Observaciones"))
                poner(col, Variant(QStringLiteral("Ninguna")));
    }
    if (gFilaInvalida)
        return;
    // The ticked piglets of a litter event: all written, or the row is refused and undoes them.
    bool crias = true;
    t.paso(2, [&] {
        if (kind == QStringLiteral("PartosCamada") || kind == QStringLiteral("Partos")) {
            derivadosPartos();
        } else if (kind == QStringLiteral("Palpaciones")) {
            conceptoPalpacion();
        } else if (kind == QStringLiteral("Ordeno")) {
            derivadosOrdeno();
        } else if (kind == QStringLiteral("Secado")) {
            derivadosSecado();
        } else if (kind == QStringLiteral("Destetes")) {
            derivadosDestetes();
        } else if (kind == QStringLiteral("Transferencia")) {
            RegistrosDerivados::ServicioTransferencia(entero(1), entero(2), fecha(0));
        } else if (kind == QStringLiteral("Atetes")) {
            crias = basCamada::CrearCriasAtetarArray(entero(7), DiaEvento::texto(fecha(0)), m_estado.oArrayCrias.get());
        } else if (kind == QStringLiteral("MuerteCamada")) {
            crias = basCamada::CrearMuerteCamadaArray(DiaEvento::texto(fecha(0)), entero(3), m_estado.oArrayCrias.get());
        } else if (kind == QStringLiteral("DesteteCamada")) {
            crias = basCamada::CrearDesteteCamadaArray(DiaEvento::texto(fecha(0)), entero(2), m_estado.oArrayCrias.get());
        } else if (kind == QStringLiteral("DesteteIndividual")) {
            CrearDatosDestete();
        }
    });
    if (!crias)
        gFilaInvalida = true;
}

// --- heats, services, pregnancy checks --------------------------------------------------------

void frmDatos::filaCalores()
{
    if (vacia(1)) {
        invalida(QStringLiteral("Debe seleccionar primero la hembra."));
        return;
    }
    // A row without its date cannot be weighed against the day's records: it is refused.
    const QDate dia = fecha(0);
    if (!dia.isValid()) {
        invalida(QStringLiteral("Debe capturar la fecha."));
        return;
    }
    const bool repetido = !ConexionesAbiertas::dao()
                               .OpenRecordset(QStringLiteral("SELECT 1 FROM CaloresServicios WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                                              {valor(1), DiaEvento::desde(dia), DiaEvento::hasta(dia)})
                               ->Eof();
    if (repetido)
        invalida(QStringLiteral("Ya existe un Servicio para esta cerda el día ") + fechaMensaje(dia) + QStringLiteral("."));
}

void frmDatos::filaPalpaciones()
{
    if (vacia(2)) {
        // Without a method the days are the check's own, none found.
        poner(2, Variant(true));
        poner(3, Variant(0));
        return;
    }
    const int64_t metodo = valor(2).toLong();
    if (metodo != -1 && metodo != 0)
        invalida(QStringLiteral("Debe seleccionar el método para estimar los días de gestación."));
}

void frmDatos::conceptoPalpacion()
{
    const QDate dia = fecha(0);
    const QDate concepcion = dia.addDays(-static_cast<qint64>(DiaEvento::numero(valor(3).toString())));
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT MAX(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL"), {valor(1)});
    if (rs->Eof() || rs->valor(0).sinValor())
        return;
    if (rs->valor(0).toDate().date() > concepcion) {
        dialogs::MsgBox(QStringLiteral("Hay un error en los días de control reproductivo. La concepcion calculada queda antes de la "
                                       "fecha del ultimo parto"));
        gFilaInvalida = true;
    }
}

// --- farrowings -------------------------------------------------------------------------------

void frmDatos::filaPartos()
{
    auto conteo = [this](const char* campo) { return ReglasGrilla::numero(valor(QString::fromLatin1(campo))); };
    auto enBlanco = [this](const char* campo) { return valor(QString::fromLatin1(campo)).toString().trimmed().isEmpty(); };
    const auto nacidos = conteo("Nacidos");
    const auto vivos = conteo("NacidosVivos");
    const auto momias = conteo("Momias");
    const auto mortinatos = conteo("Mortinatos");
    const bool aborto = entero(2) == TipoAborto;
    if (enBlanco("Nacidos") || (nacidos && *nacidos == 0))
        invalida(QStringLiteral("El numero de nacidos no puede ser 0."));
    if ((enBlanco("NacidosVivos") || (vivos && *vivos == 0)) && !aborto)
        invalida(QStringLiteral("El numero de nacidos vivos no puede ser CERO \"0\" o registre como aborto."));
    const QString mayor = QStringLiteral("La sumatoria de nacidos vivos, momias y mortinatos no puede ser mayor a nacidos.");
    const QString menor = QStringLiteral("El número de nacidos es mayor que la sumatoria de nacidos vivos, momias y mortinatos. "
                                         "Rectificar.");
    if (!nacidos || !vivos || !momias || !mortinatos) {
        // The sum cannot be compared: both messages, and the row waits for its zeros.
        invalida(mayor);
        dialogs::MsgBox(menor, dialogs::vbInformation);
    } else {
        const double suma = *vivos + *mortinatos + *momias;
        if (suma > *nacidos)
            invalida(mayor);
        else if (suma < *nacidos)
            dialogs::MsgBox(menor, dialogs::vbInformation);
    }
    for (const char* campo : {"Momias", "Mortinatos", "NacidosVivos", "PesoAlNacer"})
        if (enBlanco(campo))
            poner(QString::fromLatin1(campo), Variant(0));
    poner(QStringLiteral("IDCamada"), Variant(RegistrosDerivados::BuscarIDCamada()));
    const auto padre = ReglasGrilla::numero(valor(QStringLiteral("IDPadre")));
    const auto madre = ReglasGrilla::numero(valor(QStringLiteral("p.IDAnimal")));
    if (padre && madre)
        basDatos::DefineRazaCamada(entero(12), static_cast<int>(*padre), static_cast<int>(*madre));
    if (!gFilaInvalida)
        RegistrosDerivados::PrimerControlLechero(entero(1), fecha(0));
}

void frmDatos::derivadosPartos()
{
    const int32_t cerda = entero(1);
    const QDate dia = fecha(0);
    const int tipo = entero(2);
    if (tipo == TipoPartoNormal) {
        // Piglets that could not all be written refuse the row, which undoes them.
        if (!basCamada::CrearCriasCamadaArray(cerda, entero(13), dia, entero(12), entero(10), m_estado.oArrayCrias.get()))
            gFilaInvalida = true;
    } else if (tipo >= TipoAborto && tipo <= 7) {
        if (tipo == TipoAborto) {
            // The farrowing row carries no sex of the foetus; the mummified count stands for it.
            RegistrosDerivados::RegistrarAborto(cerda, dia, m_estado.iEdadFeto, entero(4), m_estado.sObservacionesAborto);
            m_estado.Diagnostico = 19;
        } else {
            m_estado.Diagnostico = 15 + tipo;
        }
        RegistrosDerivados::RegistrarCurativa(cerda, m_estado.Diagnostico, dia);
    }
    // An animal was saved with the row (a piglet): an open animal window shows the sow once the
    // row itself is written, with the parity it adds.
    if (gRegistroGrabado) {
        m_cerdaParaFicha = cerda;
        unsetCursor();
    }
}

// --- litters ----------------------------------------------------------------------------------

void frmDatos::filaAtetes()
{
    const auto lechones = ReglasGrilla::numero(valor(5));
    if (vacia(5) || !lechones || *lechones == 0 || *lechones > 14)
        invalida(QStringLiteral("Debe atetar un número de lechones mayor a 0 y menor a 15."));
    if (vacia(1) || vacia(2))
        invalida(QStringLiteral("Debe seleccionar una cerda que entrega."));
    if (vacia(3) || vacia(4)) {
        invalida(QStringLiteral("Debe seleccionar una cerda que reciba."));
        return;
    }
    // Weaned since her latest farrowing before the date, and before the date.
    const QDate dia = fecha(0);
    const bool destetada = !ConexionesAbiertas::dao()
                                .OpenRecordset(QStringLiteral("SELECT 1 FROM DesteteCamada WHERE IDAnimal = ? AND FechaDestete < ? "
                                                              "AND FechaDestete >= (SELECT date(MAX(Fecha), '+1 day') FROM Partos "
                                                              "WHERE IDAnimal = ? AND Fecha < ?)"),
                                               {valor(3), DiaEvento::desde(dia), valor(3), DiaEvento::desde(dia)})
                                ->Eof();
    if (vacia(6))
        poner(6, Variant(false));
    if (valor(6).toBool() && !destetada)
        invalida(QStringLiteral("La cerda que recibe no ha sido destetada. No puede tener una camada nueva."));
}

void frmDatos::filaMuerteCamada()
{
    if (vacia(2))
        invalida(QStringLiteral("Debe seleccionar un animal de la lista."));
    if (vacia(3))
        invalida(QStringLiteral("Debe seleccionar un motivo de muerte."));
    const auto muertos = ReglasGrilla::numero(valor(4));
    if (vacia(4) || (muertos && *muertos == 0))
        invalida(QStringLiteral("El número de lechones muertos no puede ser 0."));
}

// --- production -------------------------------------------------------------------------------

void frmDatos::filaLeche()
{
    if (DiaEvento::numero(valor(2).toString()) <= 0)
        invalida(QStringLiteral("La cantidad de leche debe ser mayor a 0."));
}

void frmDatos::derivadosOrdeno()
{
    poner(3, Variant(true));
    RegistrosDerivados::FechaPrimerControl(entero(1), fecha(0));
}

void frmDatos::derivadosSecado()
{
    const int32_t hembra = entero(1);
    const QDate dia = fecha(0);
    if (!vacia(3))
        RegistrosDerivados::ControlLechero(hembra, dia, DiaEvento::numero(valor(3).toString()), valor(2).toString());
    if (!vacia(4))
        RegistrosDerivados::CondicionCorporal(hembra, dia, DiaEvento::numero(valor(4).toString()), true);
}

void frmDatos::filaDestetes()
{
    if (vacia(1)) {
        invalida(QStringLiteral("Falta el nombre del animal."));
        return;
    }
    if (!ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT 1 FROM Destetes WHERE IDAnimal = ?"), {valor(1)})->Eof())
        invalida(QStringLiteral("Este animal ya tiene registrado un destete."));
}

void frmDatos::derivadosDestetes()
{
    const int32_t madre = entero(7);
    const QDate dia = fecha(0);
    if (madre <= 0)
        return;
    if (!vacia(4) && !RegistrosDerivados::tieneCondicion(madre, dia))
        RegistrosDerivados::CondicionCorporal(madre, dia, DiaEvento::numero(valor(4).toString()), false);
    if (!vacia(5) && !RegistrosDerivados::tieneControlLechero(madre, dia))
        RegistrosDerivados::ControlLechero(madre, dia, DiaEvento::numero(valor(5).toString()));
    if (entero(3) == 1)
        RegistrosDerivados::Secado(madre, dia, 0);
}

void frmDatos::filaVisitas()
{
    // The technician and member go with the next new row, even when this one is refused.
    for (int col = 0; col <= 7; ++col) {
        if (col == 0)
            m_estado.iUltimoTecnico = entero(0);
        else if (col == 1)
            m_estado.iUltimoSocio = entero(1);
        if (vacia(col)) {
            dialogs::MsgBox(QStringLiteral("Falta ingresar datos obligatorios."), dialogs::vbInformation, QStringLiteral("Error en Datos"));
            gFilaInvalida = true;
            return;
        }
    }
}

void frmDatos::CrearDatosDestete()
{
    Trampa t(QStringLiteral("CrearDatosDestete"), Objeto);
    const auto numero = ReglasGrilla::numero(valor(QStringLiteral("IDAnimal")));
    if (!numero)
        return;
    const int32_t id = static_cast<int32_t>(*numero);
    const QDate dia = fecha(grdDatos->Columns(QStringLiteral("Fecha")).ColIndex());
    const QString peso = valor(QStringLiteral("Peso")).toString();
    bool grabado = false;
    t.paso(1, [&] {
        CAnimal buscador;
        auto animal = buscador.BuscarAnimalCorto(id, false);
        animal->setFechaDestete(QDateTime(dia, QTime(0, 0)));
        grabado = animal->GrabarAnimal();
    });
    if (grabado && DiaEvento::numero(peso) > 0) {
        t.paso(1, [&] {
            CPesaje pesaje;
            pesaje.IDAnimal = id;
            pesaje.Peso = DiaEvento::numero(peso);
            pesaje.Fecha = DiaEvento::texto(dia);
            pesaje.Guardar();
        });
    }
    t.paso(1, [&] {
        if (!CDesteteCamada::Predeterminado().DestetarCamada(id, DiaEvento::texto(dia), peso))
            gFilaInvalida = true;
    });
}

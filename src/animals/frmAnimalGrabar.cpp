// Saving from the animal window: the review collected and checked, the animal or semen record
// stored with its identification and microchip in one user action, the window brought up to
// date afterwards; the apply, accept, cancel and delete buttons.
#include "animals/frmAnimal.h"

#include "animals/CAnimal.h"
#include "animals/ControlesHistoria.h"
#include "animals/EstadoVentanaAnimal.h"
#include "animals/GrabacionResena.h"
#include "animals/IdentificacionResena.h"
#include "animals/ReglasResena.h"
#include "common/VentanasAbiertas.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// The hourglass while a save runs.
class RelojArena {
public:
    RelojArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojArena() { QApplication::restoreOverrideCursor(); }
};

std::optional<int32_t> elegido(const controls::ComboBox* lista)
{
    const int i = lista->ListIndex();
    if (i < 0)
        return std::nullopt;
    return lista->ItemData(i);
}

// The item data of the chosen entry of a list that must have one (381 otherwise).
int32_t requerido(const controls::ComboBox* lista)
{
    if (lista->ListIndex() < 0)
        throw ErrorEjecucion(381, QStringLiteral("Índice de matriz de propiedades no válido"));
    return lista->ItemData(lista->ListIndex());
}

} // namespace

DatosResena frmAnimal::recogerResena() const
{
    DatosResena d;
    d.indiceSelector = cboIdentifica->ListIndex();
    d.idSeleccionado = idSeleccionado();
    d.numero = txtNumero->text();
    d.nombre = txtNombre->text();
    d.nombreBrandal = txtNombreBrandal->text();
    d.brandalVisible = !txtNombreBrandal->isHidden();
    d.microchip = txtMicrochip->text();
    d.pajilla = chkPajilla->isChecked();
    d.sexo = optSex[1]->isChecked() ? 1 : optSex[2]->isChecked() ? 2 : 0;
    d.raza = txtRaza->text();
    d.nacimiento = dtpNacimiento->date();
    d.ingresoGranja = dtpIngresoGranja->date();
    d.ingresoSistema = dtpIngresoSistema->date();
    d.fechaDestete = txtFechaDesteteAnimal->text();
    d.posicionTatuaje = txtPosicionTatuaje->text();
    d.color = txtColor->text();
    d.puntaje = txtPuntaje->text();
    d.familia = txtFamilia->text();
    d.comentarios = txtComentarios->text();
    d.padre = elegido(cboPadre);
    d.madre = elegido(cboMadre);
    d.reproductor = chkReprod->isChecked();
    d.presente = chkPresente->isChecked();
    d.castrado = chkCastrado->isChecked();
    d.fechaCastrado = dtFechaCastrado->date();
    d.motivoIngreso = elegido(cboMotivoIngreso);
    d.textoMotivoIngreso = cboMotivoIngreso->Text();
    d.fechaSalida = txtFechaSalida->text();
    d.indiceMotivoSalida = cboMotivoSalida->ListIndex();
    d.motivoSalida = elegido(cboMotivoSalida);
    d.textoMotivoSalida = cboMotivoSalida->Text();
    d.criador = txtCriador->text();
    d.tecnico = txtTecnicoRegistrador->text();
    d.fincaCriador = txtFincaCriador->text();
    d.pais = elegido(cboPaisNacimiento);
    d.departamento = elegido(cboDeptoNacimiento);
    d.municipio = elegido(cboCiudadNacimiento);
    d.numeroParto = txtNumeroParto->text();
    d.fechaPartoVisible = !dtFechaParto->isHidden();
    d.fechaParto = dtFechaParto->date();
    d.animalNuevo = gAnimalNuevo;
    d.numeroModificado = gNumeroModificado;
    d.fechaSalidaOriginal = m_estado.fechaSalidaAnterior;
    if (m_mostrada)
        d.mostrada = *m_mostrada;
    return d;
}

bool frmAnimal::ValidaResena()
{
    Trampa t(QStringLiteral("ValidaResena"), Ventana);
    DatosResena d = recogerResena();
    std::optional<RechazoResena> rechazo;
    if (!t.paso(1, [&] { rechazo = ResenaAnimal::Validar(d); }))
        return false;
    if (rechazo) {
        dialogs::MsgBox(rechazo->mensaje, dialogs::vbInformation);
        if (!rechazo->control.isEmpty())
            foco(rechazo->control);
        if (rechazo->abrirRaza)
            cmdRaza_Click();
        return false;
    }

    // The save, the identification and the microchip land together or not at all.
    AccionUsuario accion;
    GrabacionResena grabacion(d);
    if (!(d.pajilla ? grabacion.GrabarPajilla() : grabacion.GrabarAnimal()))
        return false;
    if (!d.pajilla) {
        Trampa ti(QStringLiteral("GrabarIdentificacion"), Ventana);
        if (!ti.paso(1, [&] { IdentificacionResena::Grabar(d.numeroEntero(), d.nombre); }))
            return false;
    }
    if (!t.paso(17, [&] {
            // An empty box over a microchip never recorded leaves it unrecorded.
            ConexionesAbiertas::dao().Execute(
                QStringLiteral("UPDATE Animales SET NumeroMicrochip = ? WHERE IDAnimal = ? AND coalesce(NumeroMicrochip, '') <> ?"),
                {d.microchip, d.valorNumero(), d.microchip}, db::BaseDatosDAO::dbFailOnError);
        }))
        return false;
    if (!accion.confirmar(t, 17))
        return false;
    gAnimalNuevo = false;
    gDatosModificados = false;
    t.paso(17, [&] { aplicarResultado(grabacion.resultado()); });
    return true;
}

void frmAnimal::aplicarResultado(const ResultadoResena& r)
{
    const int32_t numero = numeroAnimal();
    if (r.criador) {
        txtCriador->setText(r.criador->criador);
        txtTecnicoRegistrador->setText(r.criador->tecnico);
        txtFincaCriador->setText(r.criador->finca);
        cargarPaises(QString::number(r.criador->pais));
        cargarDeptos(QString::number(r.criador->departamento));
        cargarMunicipios(QString::number(r.criador->municipio));
    }
    if (r.fechaSalidaVaciada)
        txtFechaSalida->clear();
    const bool salidaQuitada = !m_estado.fechaSalidaAnterior.sinValor() && r.fechaSalidaOriginal.sinValor();
    m_estado.fechaSalidaAnterior = r.fechaSalidaOriginal;
    if (r.entregada) {
        if (salidaQuitada) {
            LeeIdentificaciones();
            seleccionarAnimal(numero);
        }
        if (r.salida && !m_salidaEntregada) {
            m_salidaEntregada = true;
            emit salidaPorRegistrar(r.salida->fecha, r.salida->idAnimal, r.salida->motivo);
        }
        return;
    }
    if (!r.terminada)
        return;
    if (optSex[2]->isChecked() && !chkPajilla->isChecked()) {
        quitarPestanasParto();
        agregarPestanasParto(r.partos, false);
    }
    // The semen record is shown again before its message, the animal after it.
    if (chkPajilla->isChecked()) {
        LeeIdentificaciones();
        seleccionarAnimal(numero);
        dialogs::MsgBox(QStringLiteral("Creación o modificación realizada."), dialogs::vbInformation);
        return;
    }
    dialogs::MsgBox(QStringLiteral("Creación o modificación realizada."), dialogs::vbInformation);
    LeeIdentificaciones();
    seleccionarAnimal(numero);
}

void frmAnimal::cmdApply_Click()
{
    Trampa t(QStringLiteral("cmdApply_Click"), Ventana);
    if (cmdApply->text() == QLatin1String("C&errar")) {
        // The edit view closes with its pending row written; the tab shown again reloads.
        t.paso(1, [&] {
            m_historia->grdEditar->confirmarFila();
            cmdApply->setText(QStringLiteral("&Aplicar"));
            tabHistoria_Click();
        });
        return;
    }
    bool valido = true;
    m_salidaEntregada = false;
    const QString clave = tabHistoria->SelectedKey();
    if (clave == QLatin1String("Resena")) {
        if (!aplicarResena(valido))
            return;
    } else if (clave == QLatin1String("DatosCriador")) {
        aplicarCriador();
    }
    if (!valido)
        return;
    t.paso(6, [&] {
        gFilasGrilla = 0;
        txtNumeroParto->setReadOnly(true);
        dtFechaParto->setEnabled(false);
    });
}

bool frmAnimal::aplicarResena(bool& valido)
{
    Trampa t(QStringLiteral("cmdApply_Click"), Ventana);
    const int32_t numero = numeroAnimal();
    if (gFechaPartoModificada && !t.paso(4, [&] {
            AccionUsuario accion;
            ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE Partos SET Fecha = ? WHERE IDAnimal = ? AND IDParto = ?"),
                                              {Fecha::crear(dtFechaParto->date()), numero, txtNumeroParto->text().trimmed().toInt()},
                                              db::BaseDatosDAO::dbFailOnError);
            accion.confirmar();
            gFechaPartoModificada = false;
        }))
        return false;
    if (!txtNombreBrandal->isHidden() && txtNombreBrandal->text().isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Debe asignar el nombre al animal"), dialogs::vbInformation);
        txtNombreBrandal->setFocus();
        return false;
    }
    if (gDatosModificados || gNumeroModificado) {
        RelojArena reloj;
        valido = ValidaResena();
    }
    if (!valido)
        return false;
    // An exit date that differs from the stored one is saved even when nothing was marked.
    bool otraSalida = false;
    if (!t.paso(4, [&] {
            const Variant guardada = ConexionesAbiertas::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT Fechadesalida FROM Animales WHERE IDAnimal = ?"), {numeroAnimal()});
            const QString dia = guardada.sinValor() ? QString() : guardada.toDate().date().toString(QStringLiteral("yyyy-MM-dd"));
            const QDate escrita = ReglasResena::LeerFecha(txtFechaSalida->text());
            otraSalida = dia != (escrita.isValid() ? escrita.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        }))
        return false;
    if (otraSalida) {
        RelojArena reloj;
        ValidaResena();
    }
    if (m_estado.nacimientoModificado && !t.paso(4, [&] {
            // The animal's birth record in its dam's farrowings and its birth weighing move with it.
            const QDateTime nacimiento = Fecha::crear(dtpNacimiento->date());
            const QDate anterior = m_estado.fechaNacimientoAnterior;
            AccionUsuario accion;
            db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
            bd.Execute(QStringLiteral("UPDATE Partos SET Fecha = ? WHERE IDCria = ?"), {nacimiento, numeroAnimal()},
                       db::BaseDatosDAO::dbFailOnError);
            if (anterior.isValid())
                bd.Execute(QStringLiteral("UPDATE Pesajes SET Fecha = ? WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                           {nacimiento, numeroAnimal(), Fecha::crear(anterior), Fecha::crear(anterior.addDays(1))},
                           db::BaseDatosDAO::dbFailOnError);
            accion.confirmar();
            m_estado.nacimientoModificado = false;
        }))
        return false;
    return true;
}

void frmAnimal::aplicarCriador()
{
    Trampa t(QStringLiteral("cmdApply_Click"), Ventana);
    const int32_t numero = numeroAnimal();
    AccionUsuario accion;
    if (!t.paso(4, [&] {
            ConexionesAbiertas::dao().Execute(
                QStringLiteral("UPDATE Animales SET Criador = ?, FincaNacimiento = ?, IDPaisNacimiento = ?, "
                               "IDDepartamentoNacimiento = ?, IDMunicipioNacimiento = ?, TecnicoRegistrador = ? WHERE IDAnimal = ?"),
                {txtCriador->text(), txtFincaCriador->text(), requerido(cboPaisNacimiento), requerido(cboDeptoNacimiento),
                 requerido(cboCiudadNacimiento), txtTecnicoRegistrador->text(), numero},
                db::BaseDatosDAO::dbFailOnError);
        }))
        return;
    if (!t.paso(5, [&] {
            db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
            const Variant fila = bd.conexion()->valorEscalar(
                QStringLiteral("SELECT IDIdentificacion FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion"), {numero});
            if (fila.sinValor())
                bd.Execute(QStringLiteral("INSERT INTO Identificacion (CertificadoADN, IdentificacionNacional, IDAnimal) VALUES (?, ?, ?)"),
                           {txtCertificadoADN->text(), txtNumeroSINIGA->text(), numero}, db::BaseDatosDAO::dbFailOnError);
            else
                bd.Execute(QStringLiteral("UPDATE Identificacion SET CertificadoADN = ?, IdentificacionNacional = ? WHERE IDAnimal = ?"),
                           {txtCertificadoADN->text(), txtNumeroSINIGA->text(), numero}, db::BaseDatosDAO::dbFailOnError);
        }))
        return;
    accion.confirmar(t, 5);
}

void frmAnimal::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), Ventana);
    cmdApply_Click();
    t.paso(1, [&] { basFunciones::CerrarFormulario(this); });
}

void frmAnimal::cmdCancelar_Click()
{
    Trampa t(QStringLiteral("cmdCancelar_Click"), Ventana);
    t.paso(1, [&] {
        if (gDatosModificados) {
            if (dialogs::MsgBox(QStringLiteral("Desea perder las modificaciones realizadas."), dialogs::vbYesNo) != dialogs::vbYes)
                return;
            gDatosModificados = false;
        }
        basFunciones::CerrarFormulario(this);
    });
}

void frmAnimal::cmdEliminar_Click()
{
    Trampa t(QStringLiteral("cmdEliminar_Click"), Ventana);
    if (dialogs::MsgBox(QStringLiteral("Al eliminar un Animal se borra toda su información asociada y no se puede recuperar. "
                                       "Desea continuar?"),
                        dialogs::vbOKCancel)
        != dialogs::vbOK)
        return;
    RelojArena reloj;
    if (!t.paso(3, [&] {
            AccionUsuario accion;
            CAnimal::Predeterminado().EliminarAnimal(idSeleccionado());
            accion.confirmar();
        }))
        return;
    t.paso(4, [&] {
        LeeIdentificaciones();
        cboIdentifica->setListIndex(0);
        cboIdentifica_LostFocus();
    });
}

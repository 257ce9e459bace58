// Loading the farm record into the window and saving it back.
#include "farm/frmGranja.h"

#include "common/basDisenoVentanas.h"
#include "data/Trampa.h"
#include "farm/CatalogoLugares.h"
#include "farm/ControlesFinca.h"
#include "farm/RegistroFinca.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>

namespace {

const QString Objeto = QStringLiteral("frmGranja");

} // namespace

void frmGranja::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(0, [&] { basFunciones::CentrarFormulario(this); }))
        return;
    if (!t.paso(0, [&] {
            for (auto* g : {m_grdAdicionales, m_grdEquipos, m_grdTopografia})
                basFunciones::ModificarDisenoGrid(*g);
        }))
        return;
    t.setPaso(1);
    PrepararTablasFinca();
    if (!t.paso(2, [&] {
            const QSignalBlocker bloqueo(m_tab);
            m_tab->setSelectedIndex(0);
            m_paginas->setCurrentIndex(0);
        }))
        return;
    t.setPaso(3);
    CargarPaises();
    t.setPaso(4);
    CargarCombos();
    std::vector<std::pair<QString, Variant>> filas;
    if (!t.paso(5, [&] { filas = RegistroFinca::leer(); }))
        return;
    for (const auto& [control, valor] : filas) {
        bool conocido = true;
        if (!t.paso(6, [&] { conocido = aplicarValor(control, valor.toString()); }))
            return;
        // A row whose key names no control of this window is not the farm record's: it goes.
        if (!conocido)
            RegistroFinca::eliminarClave(control);
    }
    if (!t.paso(6, [&] {
            for (int i = 0; i < m_cboPais->ListCount(); ++i)
                if (m_cboPais->ItemData(i) == m_idPais)
                    seleccionarPais(i);
            for (int i = 0; i < m_cboDepto->ListCount(); ++i)
                if (m_cboDepto->ItemData(i) == m_idDepto)
                    seleccionarDepto(i);
            for (int i = 0; i < m_cboMpio->ListCount(); ++i)
                if (m_cboMpio->ItemData(i) == m_idMpio)
                    m_cboMpio->setListIndex(i);
            // The demonstration farm keeps its user name.
            if (m_txtAliasFinca->text() == QStringLiteral("Demostración"))
                m_txtAliasFinca->setEnabled(false);
        }))
        return;
}

void frmGranja::CargarCombos()
{
    Trampa t(QStringLiteral("CargarCombos"), Objeto);
    t.paso(0, [&] {
        m_cboDepto->Clear();
        for (const auto& d : CatalogoLugares::departamentos())
            ControlesFinca::agregarOrdenado(*m_cboDepto, d.texto, d.id);
        m_cboExplotacion->Clear();
        const auto rs = gBaseDatos->OpenRecordset(QStringLiteral("SELECT IDListaExplotacion, Descripcion FROM ListaExplotacion"));
        for (; !rs->Eof(); rs->MoveNext())
            ControlesFinca::agregarOrdenado(*m_cboExplotacion, rs->valor(1).toString(), rs->valor(0).toInt32());
        m_cboQuien->Clear();
        m_cboQuien->AddItem(QStringLiteral("Propietario"));
        m_cboQuien->AddItem(QStringLiteral("Asistente técnico"));
        m_cboQuien->setListIndex(0);
        cboQuien_Click();
    });
}

bool frmGranja::aplicarValor(const QString& control, const QString& valor)
{
    QWidget* w = findChild<QWidget*>(control);
    if (!w)
        return false;
    if (auto* caja = qobject_cast<QLineEdit*>(w)) {
        if (!valor.isEmpty())
            caja->setText(valor);
    } else if (auto* caja2 = qobject_cast<QPlainTextEdit*>(w)) {
        if (!valor.isEmpty())
            caja2->setPlainText(valor);
    } else if (auto* combo = qobject_cast<controls::ComboBox*>(w)) {
        if (valor.isEmpty())
            return true;
        const int i = ControlesFinca::buscarExacto(*combo, valor);
        if (i < 0)
            return true;
        if (combo == m_cboPais) {
            m_idPais = combo->ItemData(i);
            seleccionarPais(i);
        } else if (combo == m_cboDepto) {
            m_idDepto = combo->ItemData(i);
            seleccionarDepto(i);
        } else {
            if (combo == m_cboMpio)
                m_idMpio = combo->ItemData(i);
            combo->setListIndex(i);
        }
    } else if (auto* casilla = qobject_cast<QCheckBox*>(w)) {
        const int estado = valor.isEmpty() ? 0 : static_cast<int>(Variant(valor).toLong());
        if (estado < 0 || estado > 2)
            throw ErrorEjecucion(NumError::ValorPropiedadInvalido, QStringLiteral("Valor de propiedad no válido"));
        // "1" is ticked and "2" greyed, which a click never produces.
        casilla->setTristate(estado == 2);
        casilla->setCheckState(estado == 0 ? Qt::Unchecked : estado == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
    return true;
}

std::optional<QString> frmGranja::valorParaGuardar(QWidget* w) const
{
    if (auto* caja = qobject_cast<QLineEdit*>(w)) {
        if (caja->text().isEmpty())
            return std::nullopt;
        return caja->text();
    }
    if (auto* caja2 = qobject_cast<QPlainTextEdit*>(w)) {
        if (caja2->toPlainText().isEmpty())
            return std::nullopt;
        return caja2->toPlainText();
    }
    if (auto* combo = qobject_cast<controls::ComboBox*>(w)) {
        // A typed text that matches no entry is not a choice: the stored value stays.
        const int i = combo->ListIndex();
        if (i < 0)
            return std::nullopt;
        return combo->List(i);
    }
    if (auto* casilla = qobject_cast<QCheckBox*>(w)) {
        const Qt::CheckState e = casilla->checkState();
        return QString::number(e == Qt::Unchecked ? 0 : e == Qt::Checked ? 1 : 2);
    }
    return std::nullopt;
}

bool frmGranja::ValidarDatos2()
{
    QStringList mensajes;
    Trampa t(QStringLiteral("ValidarDatos2"), Objeto);
    t.paso(0, [&] {
        mensajes = RegistroFinca::mensajesCoordenadas(findChild<QLineEdit*>(QStringLiteral("txtLatitud"))->text(),
                                                      findChild<QLineEdit*>(QStringLiteral("txtLongitud"))->text());
    });
    m_validacion = mensajes.isEmpty();
    if (!m_validacion)
        dialogs::MsgBox(QStringLiteral("Hay errores en los siguientes campos:\n\n") + mensajes.join(QLatin1Char('\n')),
                        dialogs::vbInformation | dialogs::vbOKOnly, QStringLiteral("Error en Datos"));
    return m_validacion;
}

void frmGranja::cmdAplicar_Click()
{
    if (!ValidarDatos2())
        return;
    // Every key that names a control of this window, with the value it stores (or none).
    QHash<QString, std::optional<QString>> valores;
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (n.startsWith(QLatin1String("txt")) || n.startsWith(QLatin1String("cbo")) || n.startsWith(QLatin1String("chk")))
            valores.insert(n, valorParaGuardar(w));
    }
    const auto r = RegistroFinca::guardar(valores);
    if (r.claveSinProteger)
        dialogs::MsgBox(QStringLiteral("La contraseña web no se guardó: esta instalación no tiene la clave con la que se "
                                       "protegen las contraseñas (Hatoris.ini, sección [Finca], ClaveWeb)."),
                        dialogs::vbExclamation, QStringLiteral("Información de la Finca"));
}

void frmGranja::cmdAceptar_Click()
{
    cmdAplicar_Click();
    if (m_validacion)
        close();
}

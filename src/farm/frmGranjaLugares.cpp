// The country, department and municipality combos of the farm window: the lists, their
// cascade, and the creation of a place from a typed name that is not in its list.
#include "farm/frmGranja.h"

#include "data/Trampa.h"
#include "farm/CatalogoLugares.h"
#include "farm/ControlesFinca.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/MsgBox.h"

#include <QScopedValueRollback>

namespace {

const QString Objeto = QStringLiteral("frmGranja");
const QString Titulo = QStringLiteral("Hatoris");

void llenar(controls::ComboBox& combo, const std::vector<CatalogoLugares::Entrada>& entradas)
{
    combo.Clear();
    for (const auto& e : entradas)
        ControlesFinca::agregarOrdenado(combo, e.texto, e.id);
}

} // namespace

void frmGranja::PrepararTablasFinca()
{
    CatalogoLugares::PrepararTablasFinca();
}

void frmGranja::CargarPaises()
{
    Trampa t(QStringLiteral("CargarPaises"), Objeto);
    t.paso(0, [&] { llenar(*m_cboPais, CatalogoLugares::paises()); });
}

// A selection made by code runs the cascade as a pick does.
void frmGranja::seleccionarPais(int indice)
{
    m_cboPais->setListIndex(indice);
    cboPais_Click();
}

void frmGranja::seleccionarDepto(int indice)
{
    m_cboDepto->setListIndex(indice);
    cboDepto_Click();
}

void frmGranja::cboPais_Click()
{
    Trampa t(QStringLiteral("cboPais_Click"), Objeto);
    t.paso(0, [&] {
        const int i = m_cboPais->ListIndex();
        if (i < 0)
            return;
        m_cboDepto->Clear();
        m_cboMpio->Clear();
        llenar(*m_cboDepto, CatalogoLugares::departamentosDe(m_cboPais->ItemData(i)));
    });
}

void frmGranja::cboDepto_Click()
{
    Trampa t(QStringLiteral("cboDepto_Click"), Objeto);
    t.paso(0, [&] {
        const int i = m_cboDepto->ListIndex();
        if (i < 0)
            return;
        m_cboMpio->Clear();
        llenar(*m_cboMpio, CatalogoLugares::municipiosDe(m_cboDepto->ItemData(i)));
    });
}

void frmGranja::cboPais_LostFocus()
{
    // A question shown from here takes the focus away again; that loss is not the user's.
    if (m_enFoco)
        return;
    const QScopedValueRollback<bool> guarda(m_enFoco, true);
    Trampa t(QStringLiteral("cboPais_LostFocus"), Objeto);
    t.paso(0, [&] {
        const QString texto = m_cboPais->Text().trimmed();
        if (texto.isEmpty()) {
            m_cboDepto->Clear();
            m_cboMpio->Clear();
            return;
        }
        // The whole entry (name and code) must match, letter case included.
        const int i = ControlesFinca::buscarExacto(*m_cboPais, texto);
        if (i >= 0) {
            if (i != m_cboPais->ListIndex())
                seleccionarPais(i);
            return;
        }
        m_cboDepto->Clear();
        if (dialogs::MsgBox(QStringLiteral("El país no se encuentra en la base de datos. Desea crearlo?"),
                            dialogs::vbYesNo, Titulo)
            != dialogs::vbYes) {
            m_cboPais->setFocus();
            return;
        }
        CrearPais(m_cboPais->Text());
        CargarPaises();
        const int nuevo = ControlesFinca::buscarSinMayusculas(*m_cboPais, m_paisCreado);
        if (nuevo >= 0)
            seleccionarPais(nuevo);
    });
}

void frmGranja::CrearPais(const QString& nombre)
{
    Trampa t(QStringLiteral("CrearPais"), Objeto);
    t.paso(0, [&] {
        const QString codigo = CatalogoLugares::codigoDeRespuesta(
            dialogs::InputBox(QStringLiteral("Introduzca el código del pais"), Titulo, nombre));
        m_paisCreado = CatalogoLugares::crearPais(m_cboPais->Text(), codigo);
    });
}

void frmGranja::cboDepto_LostFocus()
{
    if (m_enFoco)
        return;
    const QScopedValueRollback<bool> guarda(m_enFoco, true);
    Trampa t(QStringLiteral("cboDepto_LostFocus"), Objeto);
    t.paso(0, [&] {
        const int pais = m_cboPais->ListIndex();
        if (pais < 0)
            return;
        const QString texto = m_cboDepto->Text().trimmed();
        if (texto.isEmpty()) {
            m_cboMpio->Clear();
            return;
        }
        const int i = ControlesFinca::buscarExacto(*m_cboDepto, texto);
        if (i >= 0) {
            if (i != m_cboDepto->ListIndex())
                seleccionarDepto(i);
            return;
        }
        m_cboMpio->Clear();
        if (dialogs::MsgBox(QStringLiteral("El departamento no se encuentra en la base de datos. Desea crearlo?"),
                            dialogs::vbYesNo, Titulo)
            != dialogs::vbYes) {
            m_cboPais->setFocus();
            return;
        }
        const QString nombre = m_cboDepto->Text();
        CatalogoLugares::crearDepartamento(nombre, m_cboPais->ItemData(pais));
        cboPais_Click();
        const int nuevo = ControlesFinca::buscarSinMayusculas(*m_cboDepto, nombre);
        if (nuevo >= 0)
            seleccionarDepto(nuevo);
    });
}

void frmGranja::cboMpio_LostFocus()
{
    if (m_enFoco)
        return;
    const QScopedValueRollback<bool> guarda(m_enFoco, true);
    Trampa t(QStringLiteral("cboMpio_LostFocus"), Objeto);
    t.paso(0, [&] {
        const int depto = m_cboDepto->ListIndex();
        if (depto < 0)
            return;
        const QString texto = m_cboMpio->Text().trimmed();
        if (texto.isEmpty())
            return;
        const int i = ControlesFinca::buscarExacto(*m_cboMpio, texto);
        if (i >= 0) {
            m_cboMpio->setListIndex(i);
            return;
        }
        if (dialogs::MsgBox(QStringLiteral("El municipio no se encuentra en la base de datos. Desea crearlo?"),
                            dialogs::vbYesNo, Titulo)
            != dialogs::vbYes) {
            m_cboMpio->setFocus();
            return;
        }
        const QString nombre = m_cboMpio->Text();
        CatalogoLugares::crearMunicipio(m_cboDepto->ItemData(depto), nombre);
        cboDepto_Click();
        const int nuevo = ControlesFinca::buscarSinMayusculas(*m_cboMpio, nombre);
        if (nuevo >= 0)
            m_cboMpio->setListIndex(nuevo);
    });
}

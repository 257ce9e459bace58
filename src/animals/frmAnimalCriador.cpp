// The breeder tab of the animal window: where and by whom the animal was bred, its national
// identification and DNA certificate; the three linked birthplace lists, which take a typed
// name and offer to add it when the farm file does not hold it yet.
#include "animals/frmAnimal.h"

#include "animals/LugaresNacimiento.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/MsgBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");
using LugaresNacimiento::Nivel;

QString texto(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

} // namespace

void frmAnimal::llenarLugares(controls::ComboBox* lista, int nivel, int32_t padre, const QString& marcador, const QString& id)
{
    {
        const QSignalBlocker bloqueo(lista);
        lista->Clear();
        lista->AddItem(marcador);
        lista->setItemData(lista->NewIndex(), 0);
        for (const auto& l : LugaresNacimiento::Lugares(static_cast<Nivel>(nivel), padre)) {
            lista->AddItem(l.texto);
            lista->setItemData(lista->NewIndex(), l.id);
        }
        lista->setListIndex(-1);
    }
    // Choosing the entry runs the list's own choice, which fills the list below it.
    bool esNumero = false;
    const int buscado = id.trimmed().toInt(&esNumero);
    int elegido = 0;
    for (int i = 0; esNumero && i < lista->ListCount(); ++i)
        if (lista->ItemData(i) == buscado) {
            elegido = i;
            break;
        }
    lista->setListIndex(elegido);
}

void frmAnimal::cargarPaises(const QString& id)
{
    Trampa t(QStringLiteral("cargarPaises"), Ventana);
    t.paso(1, [&] {
        llenarLugares(cboPaisNacimiento, static_cast<int>(Nivel::Pais), 0, QStringLiteral("(Seleccione pais)"), id);
    });
}

void frmAnimal::cargarDeptos(const QString& id)
{
    Trampa t(QStringLiteral("cargarDeptos"), Ventana);
    t.paso(1, [&] {
        {
            const QSignalBlocker bloqueo(cboCiudadNacimiento);
            cboCiudadNacimiento->Clear();
        }
        const int i = cboPaisNacimiento->ListIndex();
        const int32_t pais = i < 0 ? 0 : cboPaisNacimiento->ItemData(i);
        llenarLugares(cboDeptoNacimiento, static_cast<int>(Nivel::Departamento), pais,
                      QStringLiteral("(Seleccione departamento)"), id);
    });
}

void frmAnimal::cargarMunicipios(const QString& id)
{
    Trampa t(QStringLiteral("cargarMunicipios"), Ventana);
    t.paso(1, [&] {
        const int i = cboDeptoNacimiento->ListIndex();
        const int32_t departamento = i < 0 ? 0 : cboDeptoNacimiento->ItemData(i);
        llenarLugares(cboCiudadNacimiento, static_cast<int>(Nivel::Municipio), departamento,
                      QStringLiteral("(Selecionar ciudad o provincia)"), id);
    });
}

void frmAnimal::AlistarDatosCriador()
{
    Trampa t(QStringLiteral("AlistarDatosCriador"), Ventana);
    t.setPaso(1);
    const int32_t id = idSeleccionado();
    db::Conexion& c = *ConexionesAbiertas::dao().conexion();
    db::Resultado fila;
    if (!t.paso([&] {
            fila = c.consultar(QStringLiteral("SELECT IDPaisNacimiento, IDDepartamentoNacimiento, IDMunicipioNacimiento, "
                                              "Criador, FincaNacimiento, TecnicoRegistrador FROM Animales WHERE IDAnimal = ?"),
                               {id});
        }))
        return;
    if (fila.filas.empty()) {
        if (!t.paso([&] { cargarPaises(QStringLiteral("0")); }))
            return;
        for (QLineEdit* caja : {txtCriador, txtFincaCriador, txtNumeroSINIGA, txtCertificadoADN, txtTecnicoRegistrador})
            caja->clear();
        return;
    }
    const auto& a = fila.filas.front();
    if (!t.paso([&] {
            // A department is looked at only under a country, a municipality only under a department.
            if (a[0].sinValor()) {
                cargarPaises(QStringLiteral("0"));
                return;
            }
            cargarPaises(a[0].toString());
            if (a[1].sinValor())
                return;
            cargarDeptos(a[1].toString());
            if (!a[2].sinValor())
                cargarMunicipios(a[2].toString());
        }))
        return;
    if (!t.paso([&] {
            txtCriador->setText(texto(a[3]));
            txtFincaCriador->setText(texto(a[4]));
        }))
        return;
    if (!t.paso([&] {
            const db::Resultado identificacion = c.consultar(
                QStringLiteral("SELECT IdentificacionNacional, CertificadoADN FROM Identificacion WHERE IDAnimal = ? "
                               "ORDER BY IDIdentificacion LIMIT 1"),
                {id});
            txtNumeroSINIGA->setText(identificacion.filas.empty() ? QString() : texto(identificacion.filas.front()[0]));
            txtCertificadoADN->setText(identificacion.filas.empty() ? QString() : texto(identificacion.filas.front()[1]));
        }))
        return;
    t.paso([&] { txtTecnicoRegistrador->setText(texto(a[5])); });
}

void frmAnimal::lugarEscrito(controls::ComboBox* lista, int nivel)
{
    const Nivel n = static_cast<Nivel>(nivel);
    const QString escrito = lista->currentText();
    if (escrito.isEmpty()) {
        const QSignalBlocker b1(cboDeptoNacimiento), b2(cboCiudadNacimiento);
        if (n == Nivel::Pais)
            cboDeptoNacimiento->Clear();
        if (n != Nivel::Municipio)
            cboCiudadNacimiento->Clear();
        return;
    }
    // The parent place must be chosen (an entry past its placeholder).
    auto elegido = [](controls::ComboBox* c) {
        const int i = c->ListIndex();
        return i > 0 ? c->ItemData(i) : 0;
    };
    const int32_t padre = n == Nivel::Pais ? 0 : elegido(n == Nivel::Departamento ? cboPaisNacimiento : cboDeptoNacimiento);
    if (!m_estado.lugarNacimientoModificado || (n != Nivel::Pais && padre == 0))
        return;

    // Choosing an entry shows its text and runs the list's own choice, whatever was chosen before.
    auto elegir = [lista](int i) {
        lista->setListIndex(-1);
        lista->setListIndex(i);
    };
    const int32_t encontrado = LugaresNacimiento::Buscar(n, escrito, padre);
    if (encontrado != 0) {
        for (int i = 0; i < lista->ListCount(); ++i)
            if (lista->ItemData(i) == encontrado) {
                elegir(i);
                break;
            }
    } else {
        const QString mayusculas = escrito.toUpper();
        bool agregar = false;
        if (n == Nivel::Pais)
            agregar = dialogs::MsgBox(QStringLiteral("Desea agregar el nuevo pais '%1'?").arg(mayusculas),
                                      dialogs::vbYesNo | dialogs::vbInformation, QStringLiteral("Agregar Estado"))
                      == dialogs::vbYes;
        else
            agregar = dialogs::MsgBox(n == Nivel::Departamento ? QStringLiteral("Desea agregar el nuevo estado '%1'?").arg(mayusculas)
                                                               : QStringLiteral("Desea agregar la nueva ciudad '%1'?").arg(mayusculas),
                                      dialogs::vbOKCancel | dialogs::vbInformation,
                                      n == Nivel::Departamento ? QStringLiteral("Agregar Estado") : QStringLiteral("Agregar Ciudad"))
                      == dialogs::vbOK;
        if (agregar) {
            AccionUsuario accion;
            const QString id = QString::number(LugaresNacimiento::Agregar(n, escrito, padre));
            accion.confirmar();
            if (n == Nivel::Pais)
                cargarPaises(id);
            else if (n == Nivel::Departamento)
                cargarDeptos(id);
            else
                cargarMunicipios(id);
        } else {
            elegir(0);
        }
    }
    m_estado.lugarNacimientoModificado = false;
}

void frmAnimal::cboPaisNacimiento_LostFocus()
{
    Trampa t(QStringLiteral("cboPaisNacimiento_LostFocus"), Ventana);
    t.paso(1, [&] { lugarEscrito(cboPaisNacimiento, static_cast<int>(Nivel::Pais)); });
}

void frmAnimal::cboDeptoNacimiento_LostFocus()
{
    Trampa t(QStringLiteral("cboDeptoNacimiento_LostFocus"), Ventana);
    t.paso(1, [&] { lugarEscrito(cboDeptoNacimiento, static_cast<int>(Nivel::Departamento)); });
}

void frmAnimal::cboCiudadNacimiento_LostFocus()
{
    Trampa t(QStringLiteral("cboCiudadNacimiento_LostFocus"), Ventana);
    t.paso(1, [&] { lugarEscrito(cboCiudadNacimiento, static_cast<int>(Nivel::Municipio)); });
}

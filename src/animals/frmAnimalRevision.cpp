// Loading the review tab of the animal window: its lists, every field of the chosen animal (or
// the empty review of a new one), its age, category, parents with their breeds, entry and
// exit, and a female's parity tabs.
#include "animals/frmAnimal.h"

#include "animals/CCategoriaAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/ResenaAnimal.h"
#include "animals/TextoComposicion.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");
// The category of a breeding male, whatever his age.
constexpr int CategoriaReproductor = 10;

QString texto(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

bool verdadero(const Variant& v)
{
    return !v.sinValor() && v.toBool();
}

// The name of a category, when the catalogue has it.
std::optional<QString> nombreCategoria(int id)
{
    const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT Nombre FROM Categorias WHERE IDCategoria = ?"), {id});
    if (r.filas.empty())
        return std::nullopt;
    return texto(r.filas.front()[0]);
}

} // namespace

void frmAnimal::CargarDatosRaza(int32_t idAnimal)
{
    Trampa t(QStringLiteral("CargarDatosRaza"), Ventana);
    t.setPaso(0);
    std::unique_ptr<IDataBase> bd;
    if (!t.paso([&] {
            bd = basFactories::ObtenerBaseDatos(0);
            bd->OpenRecordset(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {idAnimal});
            gTextoRaza.clear();
        }))
        return;
    if (!bd->Eof())
        gTextoRaza = TextoComposicion::DeFila(t, *bd);
    else
        txtRaza->clear();
    bd->CloseRecordset();
}

void frmAnimal::quitarPestanasParto()
{
    for (int i = 0; i < tabHistoria->TabsCount();) {
        if (tabHistoria->Key(i).startsWith(QLatin1String("Parto")))
            tabHistoria->TabsRemove(i);
        else
            ++i;
    }
}

void frmAnimal::agregarPestanasParto(const std::vector<int32_t>& partos, bool conEspacio)
{
    for (int32_t parto : partos) {
        const QString clave = QStringLiteral("Parto") + QStringLiteral("%1").arg(parto, 2, 10, QLatin1Char('0'));
        try {
            tabHistoria->TabsAdd(clave, (conEspacio ? QStringLiteral("Parto ") : QStringLiteral("Parto")) + QString::number(parto));
        } catch (const ErrorEjecucion& e) {
            // A parity recorded twice keeps its one tab.
            if (e.numero() != 35602)
                throw;
        }
    }
}

void frmAnimal::AlistarResenaAnimal()
{
    Trampa t(QStringLiteral("AlistarResenaAnimal"), Ventana);
    db::Conexion& c = *ConexionesAbiertas::dao().conexion();
    if (!t.paso(1, [&] {
            const db::Resultado r = c.consultar(
                QStringLiteral("SELECT IDMotivoEntrada, NombreMotivo FROM ListaMotivosEntrada ORDER BY NombreMotivo"));
            {
                const QSignalBlocker bloqueo(cboMotivoIngreso);
                cboMotivoIngreso->Clear();
                for (const auto& f : r.filas) {
                    cboMotivoIngreso->AddItem(texto(f[1]));
                    cboMotivoIngreso->setItemData(cboMotivoIngreso->NewIndex(), f[0].toInt32());
                }
                cboMotivoIngreso->setListIndex(-1);
            }
            if (cboMotivoIngreso->ListCount() > 0)
                cboMotivoIngreso->setListIndex(0);
        }))
        return;
    if (!t.paso(2, [&] {
            const db::Resultado r = c.consultar(
                QStringLiteral("SELECT IDMotivoSalida, NombreMotivo FROM ListaMotivosSalida ORDER BY NombreMotivo"));
            const QSignalBlocker bloqueo(cboMotivoSalida);
            cboMotivoSalida->Clear();
            if (!r.filas.empty()) {
                cboMotivoSalida->AddItem(QString());
                cboMotivoSalida->setItemData(cboMotivoSalida->NewIndex(), 0);
                for (const auto& f : r.filas) {
                    cboMotivoSalida->AddItem(texto(f[1]));
                    cboMotivoSalida->setItemData(cboMotivoSalida->NewIndex(), f[0].toInt32());
                }
            }
            cboMotivoSalida->setListIndex(-1);
        }))
        return;
    if (!t.paso(3, [&] { cargarCombosPadres(); }))
        return;
    if (!t.paso(4, [&] {
            m_mostrada.reset();
            txtEdadAnios->setText(QStringLiteral("0"));
            txtEdadMeses->setText(QStringLiteral("0"));
            txtPosicionTatuaje->clear();
            for (controls::DatePicker* p : {dtpIngresoGranja, dtpIngresoSistema, dtpNacimiento})
                p->setDate(Fecha::hoy().date());
            chkPresente->setChecked(true);
        }))
        return;

    // The fields filled from the farm file count as unchanged, the birth date among them.
    auto fin = [&] {
        gDatosModificados = false;
        gNumeroModificado = false;
        m_estado.nacimientoModificado = false;
    };
    if (cboIdentifica->ListIndex() == 0) {
        if (!t.paso(5, [&] {
                BorraDatosResena();
                gTextoRaza.clear();
                m_estado.fechaSalidaAnterior = Variant::null();
            }))
            return;
        fin();
        return;
    }

    const int32_t id = idSeleccionado();
    db::Resultado fila;
    if (!t.paso(6, [&] {
            txtRazaPadre->setEnabled(false);
            txtRazaMadre->setEnabled(false);
            fila = c.consultar(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id});
        }))
        return;
    if (fila.filas.empty()) {
        fin();
        return;
    }
    std::map<QString, Variant> a;
    for (size_t i = 0; i < fila.columnas.size(); ++i)
        a[fila.columnas[i].nombre.toLower()] = fila.filas.front()[i];
    auto col = [&](const char* nombre) { return a[QString::fromLatin1(nombre).toLower()]; };
    auto fecha = [](controls::DatePicker* p, const Variant& v) {
        if (!v.sinValor())
            p->setDate(v.toDate().date());
    };

    if (!t.paso(7, [&] {
            txtNombre->setText(texto(col("Nombre")));
            txtMicrochip->setText(texto(col("NumeroMicrochip")));
            txtNombreBrandal->setText(texto(col("NombreBrandal")));
            const Variant destete = col("FechaDestete");
            txtFechaDesteteAnimal->setText(destete.sinValor() ? QString()
                                                              : QLocale().toString(destete.toDate().date(), QLocale::ShortFormat));
            txtNumero->setText(texto(col("IDAnimal")));
            gIDAnimalActual = col("IDAnimal").toInt32();
            txtPosicionTatuaje->setText(texto(col("PosicionTatuaje")));
            fecha(dtpNacimiento, col("Nacimiento"));
        }))
        return;
    if (!t.paso(8, [&] {
            const Variant salida = col("Fechadesalida");
            const QDate referencia = salida.sinValor() ? Fecha::hoy().date() : salida.toDate().date();
            if (!col("Nacimiento").sinValor()) {
                const auto edad = ReglasResena::EdadPorDias(col("Nacimiento").toDate().date().daysTo(referencia));
                txtEdadAnios->setText(QString::number(edad.anios));
                txtEdadMeses->setText(QString::number(edad.meses));
            }
            fecha(dtpIngresoSistema, col("IngresoSistema"));
            fecha(dtpIngresoGranja, col("FechaIngresoGranja"));
        }))
        return;
    if (!t.paso(9, [&] {
            txtFamilia->setText(texto(col("Familia")));
            txtPuntaje->setText(texto(col("Puntaje")));
            txtColor->setText(texto(col("Color")));
        }))
        return;
    // The parents before the animal's own breed: choosing a parent empties that box.
    auto padre = [&](controls::ComboBox* lista, QLineEdit* raza, const Variant& idPadre) {
        lista->setListIndex(-1);
        raza->clear();
        if (idPadre.sinValor())
            return;
        for (int i = 0; i < lista->ListCount(); ++i)
            if (lista->ItemData(i) == idPadre.toDouble()) {
                lista->setListIndex(i);
                CargarDatosRaza(idPadre.toInt32());
                raza->setText(gTextoRaza);
                return;
            }
    };
    if (!t.paso(10, [&] { padre(cboPadre, txtRazaPadre, col("IDPadre")); }) ||
        !t.paso(11, [&] { padre(cboMadre, txtRazaMadre, col("IDMadre")); }))
        return;

    const bool macho = !col("Sexo").sinValor() && !col("Sexo").toBool();
    auto categoria = [&](int idCategoria) {
        if (const auto nombre = nombreCategoria(idCategoria))
            txtCategoria->setText(*nombre);
    };
    auto calculada = [&](int sexo) {
        CCategoriaAnimal cat;
        cat.IDAnimal = id;
        cat.Sexo = static_cast<int16_t>(sexo);
        return static_cast<int>(cat.CalculaCategoria(col("Nacimiento").toDate()));
    };
    if (!t.paso(12, [&] {
            limpiarSexo();
            if (!macho) {
                elegirSexo(2);
                return;
            }
            elegirSexo(1);
            if (verdadero(col("EsPajilla"))) {
                chkPajilla->setChecked(true);
                lblFechaNacimiento->hide();
                dtpNacimiento->hide();
                while (tabHistoria->TabsCount() > 1)
                    tabHistoria->TabsRemove(1);
            } else {
                chkPajilla->setChecked(false);
                lblFechaNacimiento->show();
                dtpNacimiento->show();
            }
            chkReprod->setChecked(verdadero(col("Rep")));
            const Variant castracion = col("FechaCastracion");
            if (!castracion.sinValor()) {
                chkCastrado->setChecked(true);
                dtFechaCastrado->setDate(castracion.toDate().date());
                dtFechaCastrado->show();
                chkCastrado->setEnabled(false);
            } else {
                chkCastrado->setChecked(false);
                dtFechaCastrado->hide();
                chkCastrado->setEnabled(true);
            }
        }))
        return;
    if (!t.paso(13, [&] {
            if (col("Nacimiento").sinValor())
                return;
            if (!macho)
                categoria(calculada(-1));
            else if (chkPajilla->isChecked() || chkReprod->isChecked())
                categoria(CategoriaReproductor);
            else
                categoria(calculada(0));
        }))
        return;
    if (!t.paso(14, [&] {
            const Variant motivo = col("Motivodeingreso");
            for (int i = 0; !motivo.sinValor() && i < cboMotivoIngreso->ListCount(); ++i)
                if (cboMotivoIngreso->ItemData(i) == motivo.toDouble()) {
                    cboMotivoIngreso->setListIndex(i);
                    break;
                }
        }))
        return;
    if (!t.paso(15, [&] {
            const Variant salida = col("Fechadesalida");
            txtFechaSalida->setText(salida.sinValor() ? QString() : ReglasResena::TextoFecha(salida.toDate().date()));
            m_estado.fechaSalidaAnterior = salida.sinValor() ? Variant::null() : Variant(salida.toDate());
            cboMotivoSalida->setListIndex(-1);
            const Variant motivo = col("MotivoSalida");
            for (int i = 0; !motivo.sinValor() && i < cboMotivoSalida->ListCount(); ++i)
                if (cboMotivoSalida->ItemData(i) == motivo.toDouble()) {
                    cboMotivoSalida->setListIndex(i);
                    break;
                }
        }))
        return;
    if (!t.paso(16, [&] {
            quitarPestanasParto();
            if (!optSex[2]->isChecked())
                return;
            const db::Resultado partos = c.consultar(
                QStringLiteral("SELECT DISTINCT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY IDParto"), {id});
            for (const auto& p : partos.filas) {
                const int32_t numero = p[0].sinValor() ? 0 : p[0].toInt32();
                agregarPestanasParto({numero}, true);
                txtNumeroParto->setText(QString::number(numero));
            }
        }))
        return;
    if (!t.paso(17, [&] {
            chkPresente->setChecked(verdadero(col("Presente")));
            txtComentarios->setText(texto(col("Comentarios")));
            CargarDatosRaza(id);
            txtRaza->setText(gTextoRaza);
            // What the user leaves as shown keeps its stored value when the review is saved.
            m_mostrada = std::make_unique<ResenaMostrada>(recogerResena().comoMostrada());
        }))
        return;
    fin();
}

void frmAnimal::BorraDatosResena()
{
    Trampa t(QStringLiteral("BorraDatosResena"), Ventana);
    if (!t.paso(1, [&] {
            for (QLineEdit* c : {txtNombre, txtNumero, txtMicrochip})
                c->clear();
            for (controls::DatePicker* p : {dtFechaCastrado, dtpIngresoGranja, dtpNacimiento})
                p->setDate(Fecha::hoy().date());
            txtFechaSalida->clear();
            cboMotivoSalida->setListIndex(-1);
            for (QLineEdit* c : {txtPuntaje, txtRaza, txtColor, txtComentarios})
                c->clear();
            cboPadre->setListIndex(-1);
            txtRazaPadre->clear();
            txtRazaPadre->setEnabled(false);
            cboMadre->setListIndex(-1);
            txtRazaMadre->clear();
            txtRazaMadre->setEnabled(false);
            for (QCheckBox* c : {chkPajilla, chkReprod, chkCastrado})
                c->setChecked(false);
            for (QLineEdit* c : {txtCategoria, txtEdadAnios, txtEdadMeses, txtFechaDesteteAnimal})
                c->clear();
        }))
        return;
    if (!t.paso(2, [&] {
            agregarPestanasFijas();
            while (tabHistoria->TabsCount() > 6)
                tabHistoria->TabsRemove(tabHistoria->TabsCount() - 1);
        }))
        return;
    t.paso(3, [&] {
        limpiarSexo();
        txtNumeroParto->setText(QStringLiteral("0"));
        dtFechaParto->hide();
        txtFamilia->clear();
        txtNombreBrandal->clear();
    });
}

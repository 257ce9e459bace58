#include "animals/frmRazas.h"

#include "animals/CAnimalRaza.h"
#include "animals/TextoComposicion.h"
#include "animals/TextoRazaAnimal.h"
#include "common/BusquedaValores.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

QString strRazaN;

namespace {

const QString Objeto = QStringLiteral("frmRazas");
const QString Titulo = QStringLiteral("Razas");
const QString TituloNombre = QStringLiteral("Nombre :");
const QString Ninguna = QStringLiteral("(Ninguna)");
const QString Fin = QStringLiteral("\r\n");

// The number at the start of a text, blanks ignored, 0 when it does not start with one.
double numeroInicial(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    QString sinBlancos = texto;
    sinBlancos.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    const auto m = numero.match(sinBlancos);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

// The whole text as a number; 13 (type mismatch) when it is not one.
double comoNumero(const QString& texto)
{
    return Variant(texto).toDouble();
}

double dividir(double num, double den)
{
    if (den == 0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    return num / den;
}

using controls::caja;
using controls::etiqueta;

} // namespace

frmRazas::frmRazas(QWidget* parent) : QDialog(parent)
{
    setObjectName(Objeto);
    setWindowTitle(Titulo);

    m_lblTitulo = etiqueta(QStringLiteral("lblTitulo"), TituloNombre, this);
    m_txtNombre = caja(QStringLiteral("txtNombre"), this);
    m_txtNumero = caja(QStringLiteral("txtNumero"), this);
    m_txtNumero->installEventFilter(this);

    auto* rejilla = new QGridLayout();
    rejilla->addWidget(m_lblTitulo, 0, 0);
    rejilla->addWidget(m_txtNombre, 0, 1, 1, 4);
    rejilla->addWidget(etiqueta(QStringLiteral("Label4"), QStringLiteral("Número :"), this), 1, 0);
    rejilla->addWidget(m_txtNumero, 1, 1, 1, 4);
    rejilla->addWidget(etiqueta(QStringLiteral("Label1"), QStringLiteral("Raza"), this), 2, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Label2"), QStringLiteral("Numer."), this), 2, 2);
    rejilla->addWidget(etiqueta(QStringLiteral("Label3"), QStringLiteral("Denom."), this), 2, 4);
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        m_cbo[k] = new controls::ComboBox(this);
        m_cbo[k]->setObjectName(QStringLiteral("cboRaza") + n);
        m_cbo[k]->setEditable(false);
        m_num[k] = caja(QStringLiteral("txtNum") + n, this);
        m_den[k] = caja(QStringLiteral("txtDen") + n, this);
        m_num[k]->installEventFilter(this);
        m_den[k]->installEventFilter(this);
        rejilla->addWidget(m_cbo[k], 3 + k, 1);
        rejilla->addWidget(m_num[k], 3 + k, 2);
        rejilla->addWidget(etiqueta(QStringLiteral("Label%1").arg(5 + k), QStringLiteral("/"), this), 3 + k, 3);
        rejilla->addWidget(m_den[k], 3 + k, 4);
        if (k > 0) {
            // A choice by the user or by the opening alike.
            connect(m_cbo[k], qOverload<int>(&QComboBox::currentIndexChanged), this, [this, k] { cboRaza_Click(k); });
            connect(m_cbo[k], qOverload<int>(&QComboBox::activated), this, [this, k] { cboRaza_Click(k); });
        }
    }

    m_chkNuevaRaza = new QCheckBox(QStringLiteral("Nueva Raza"), this);
    m_chkNuevaRaza->setObjectName(QStringLiteral("chkNuevaRaza"));
    connect(m_chkNuevaRaza, &QCheckBox::toggled, this, &frmRazas::chkNuevaRaza_Click);

    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setAutoDefault(false);
    auto* volver = new QPushButton(QStringLiteral("&Cancelar"), this);
    volver->setObjectName(QStringLiteral("cmdVolver"));
    volver->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, &frmRazas::cmdAceptar_Click);
    connect(volver, &QPushButton::clicked, this, [this] { reject(); });

    m_fraRazas = new QGroupBox(this);
    m_fraRazas->setObjectName(QStringLiteral("fraRazas"));
    m_txtRaza = caja(QStringLiteral("txtRaza"), m_fraRazas);
    m_txtAbreviacion = caja(QStringLiteral("txtAbreviacion"), m_fraRazas);
    auto* crear = new QPushButton(QStringLiteral("Crear"), m_fraRazas);
    crear->setObjectName(QStringLiteral("cmdCrear"));
    crear->setAutoDefault(false);
    connect(crear, &QPushButton::clicked, this, &frmRazas::cmdCrear_Click);
    auto* marco = new QGridLayout(m_fraRazas);
    marco->addWidget(etiqueta(QStringLiteral("Label9"), QStringLiteral("Raza :"), m_fraRazas), 0, 0);
    marco->addWidget(m_txtRaza, 0, 1);
    marco->addWidget(etiqueta(QStringLiteral("Label10"), QStringLiteral("Nombre corto :"), m_fraRazas), 1, 0);
    marco->addWidget(m_txtAbreviacion, 1, 1);
    marco->addWidget(crear, 1, 2);
    m_fraRazas->hide();

    auto* botones = new QHBoxLayout();
    botones->addWidget(m_chkNuevaRaza);
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(volver);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(rejilla);
    capa->addLayout(botones);
    capa->addWidget(m_fraRazas);
    capa->addStretch(1);
    ajustarAlto();
}

frmRazas::~frmRazas() = default;

void frmRazas::ajustarAlto()
{
    // The given height, or more when the controls need more in the font shown.
    const int alto = twips::aPixeles(m_chkNuevaRaza->isChecked() ? AltoAbierto : AltoCerrado);
    layout()->activate();
    setFixedHeight(std::max(alto, layout()->minimumSize().height()));
}

void frmRazas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        Form_Activate();
}

void frmRazas::done(int resultado)
{
    limpiar();
    QDialog::done(resultado);
}

void frmRazas::limpiar()
{
    // The lists first: clearing a list empties it without copying a denominator.
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker bloqueo(m_cbo[k]);
        m_cbo[k]->Clear();
    }
    for (int k = 0; k < 4; ++k) {
        m_num[k]->clear();
        m_den[k]->clear();
    }
    m_txtNombre->clear();
    m_txtNumero->clear();
    m_txtRaza->clear();
    m_txtAbreviacion->clear();
    m_chkNuevaRaza->setChecked(false);
    setWindowTitle(Titulo);
    m_lblTitulo->setText(TituloNombre);
}

void frmRazas::agregarRaza(const QString& nombre, int idRaza)
{
    // Adding an entry is no choice: it copies no denominator.
    for (auto* cbo : m_cbo) {
        const QSignalBlocker bloqueo(cbo);
        cbo->AddItem(nombre);
        cbo->setItemData(cbo->NewIndex(), idRaza);
    }
}

void frmRazas::Form_Activate()
{
    Trampa t(QStringLiteral("Form_Activate"), Objeto);
    t.setPaso(0);
    t.paso([&] {
        for (auto* cbo : m_cbo) {
            const QSignalBlocker bloqueo(cbo);
            cbo->Clear();
            cbo->AddItem(Ninguna);
            cbo->setItemData(cbo->NewIndex(), 0);
        }
    });
    t.paso([&] {
        auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDRaza, Nombre FROM Razas"));
        for (; !rs->Eof(); rs->MoveNext())
            agregarRaza(rs->valor(1).toString(), rs->valor(0).toInt32());
        rs->Close();
    });
    t.paso([&] { m_cbo[0]->setListIndex(-1); });
    if (m_animal <= 0)
        return;
    t.paso([&] {
        auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ?"),
                                                          {m_animal});
        if (rs->Eof())
            return;
        for (int p = 0; p < m_cbo[0]->ListCount(); ++p)
            for (int k = 0; k < 4; ++k) {
                const Variant id = rs->valor(QStringLiteral("IDRaza%1").arg(k + 1));
                if (!id.sinValor() && m_cbo[k]->ItemData(p) == id.toDouble())
                    m_cbo[k]->setListIndex(p);
            }
        for (int k = 0; k < 4; ++k) {
            const auto texto = [](const Variant& v) { return v.sinValor() ? QStringLiteral("0") : QString::number(v.toDouble(), 'g', 15); };
            m_num[k]->setText(texto(rs->valor(QStringLiteral("Num%1").arg(k + 1))));
            m_den[k]->setText(texto(rs->valor(QStringLiteral("Den%1").arg(k + 1))));
        }
        rs->Close();
    });
}

void frmRazas::cboRaza_Click(int k)
{
    m_den[k]->setText(m_den[0]->text());
}

bool frmRazas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_txtNumero) {
        if (evento->type() == QEvent::FocusIn)
            txtNumero_GotFocus();
        else if (evento->type() == QEvent::FocusOut)
            txtNumero_LostFocus();
        return QDialog::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        for (int k = 0; k < 4; ++k)
            for (QLineEdit* c : {m_num[k], m_den[k]})
                if (objeto == c)
                    teclaFraccion(c, k == 0, tecla->key(), tecla->text());
    }
    // The key always reaches the box, also after a warning.
    return QDialog::eventFilter(objeto, evento);
}

void frmRazas::teclaFraccion(QLineEdit* caja, bool aceptaRetroceso, int tecla, const QString& texto)
{
    // Only keys that type a character (backspace and enter among them) are looked at.
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab)
        return;
    const bool retroceso = tecla == Qt::Key_Backspace;
    if (!retroceso && texto.isEmpty())
        return;
    const bool digito = texto.size() == 1 && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9');
    if (digito || (retroceso && aceptaRetroceso))
        return;
    dialogs::MsgBox(QStringLiteral("El dato debe ser numérico."), dialogs::vbInformation);
    caja->setFocus();
}

void frmRazas::txtNumero_GotFocus()
{
    m_txtNumero->selectAll();
}

void frmRazas::txtNumero_LostFocus()
{
    m_animal = static_cast<int32_t>(std::nearbyint(numeroInicial(m_txtNumero->text())));
}

void frmRazas::chkNuevaRaza_Click()
{
    m_fraRazas->setVisible(m_chkNuevaRaza->isChecked());
    if (m_chkNuevaRaza->isChecked())
        m_txtRaza->setFocus();
    ajustarAlto();
}

void frmRazas::cmdCrear_Click()
{
    if (m_txtRaza->text().trimmed().isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Debe capturar el nombre de la raza."), dialogs::vbInformation);
        m_txtRaza->setFocus();
        return;
    }
    if (m_txtAbreviacion->text().trimmed().isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Debe capturar el nombre corto de la raza."), dialogs::vbInformation);
        m_txtAbreviacion->setFocus();
        return;
    }
    Trampa t(QStringLiteral("cmdCrear_Click"), Objeto);
    t.setPaso(0);
    if (!t.paso([&] {
            ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)"),
                                              {m_txtRaza->text(), m_txtAbreviacion->text()});
        }))
        return;
    m_chkNuevaRaza->setChecked(false);
    t.paso([&] {
        auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDRaza, Nombre FROM Razas ORDER BY IDRaza DESC"));
        if (!rs->Eof())
            agregarRaza(rs->valor(1).toString(), rs->valor(0).toInt32());
        rs->Close();
    });
}

void frmRazas::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), Objeto);
    t.setPaso(0);
    QString mensajes;
    double suma = 0;
    const auto agregar = [&](const char* texto) { mensajes += QString::fromUtf8(texto) + Fin; };

    for (int k = 0; k < 4; ++k) {
        controls::ComboBox* cbo = m_cbo[k];
        if (cbo->ListIndex() == 0) {
            m_num[k]->setText(QStringLiteral("0"));
            m_den[k]->setText(QStringLiteral("0"));
            cbo->setListIndex(-1);
        }
        if (cbo->ListIndex() <= 0)
            continue;
        if (k > 0) {
            bool distintos = false;
            for (int j = 1; j <= k; ++j)
                distintos = distintos || m_den[0]->text() != m_den[j]->text();
            if (distintos)
                agregar("Todos los denominadores deben ser iguales.");
            bool repite = false;
            for (int j = 0; j < k; ++j)
                repite = repite || cbo->ListIndex() == m_cbo[j]->ListIndex();
            if (repite) {
                agregar("Debe seleccionar una raza diferente a las ya seleccionadas.");
                cbo->setListIndex(-1);
                continue;
            }
        }
        if (m_num[k]->text().isEmpty() || m_den[k]->text().isEmpty()) {
            agregar("Debe capturar el numerador y el denominador.");
            m_num[k]->setFocus();
            continue;
        }
        // A ratio that cannot be worked out (a text that is no number, a denominator of 0) and
        // is passed over counts as a ratio above 1.
        double razon = 0;
        const int fallosAntes = t.fallos();
        if (!t.paso([&] { razon = dividir(comoNumero(m_num[k]->text()), comoNumero(m_den[k]->text())); }))
            return;
        if (t.fallos() > fallosAntes || razon > 1) {
            agregar("La relación entre el numerador y el denominador no puede ser mayor a 1.");
            m_num[k]->setFocus();
        } else {
            suma += razon;
        }
    }
    bool conRaza = false;
    for (auto* cbo : m_cbo)
        conRaza = conRaza || cbo->ListIndex() > 0;
    if (conRaza && suma != 1)
        agregar("La suma de los porcentajes debe ser igual a 1.");
    if (!mensajes.isEmpty()) {
        emit Error(mensajes);
        return;
    }

    emit Aceptar(ObtenerObjetoCAnimalRaza());
    if (m_txtNombre->text().trimmed().isEmpty() || numeroInicial(m_txtNumero->text()) == 0) {
        emit Error(QStringLiteral("Debe capturar el nombre y número de animal para continuar"));
        return;
    }

    db::Parametros composicion;
    for (int k = 0; k < 4; ++k) {
        if (m_cbo[k]->ListIndex() > 0)
            composicion.insert(composicion.end(), {m_cbo[k]->ItemData(m_cbo[k]->ListIndex()), comoNumero(m_num[k]->text()),
                                                   comoNumero(m_den[k]->text())});
        else
            composicion.insert(composicion.end(), {0, 0.0, 0.0});
    }
    bool existe = false;
    if (!t.paso([&] {
            auto rs = ConexionesAbiertas::dao().OpenRecordset(
                QStringLiteral("SELECT IDAnimal FROM RazaAnimales WHERE IDAnimal = ?"), {m_animal});
            existe = !rs->Eof();
            rs->Close();
        }))
        return;
    SentenciaPendiente sentencia;
    if (existe) {
        sentencia.sql = QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, "
                                       "Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ?, "
                                       "Modificado = ? WHERE IDAnimal = ?");
        sentencia.valores = composicion;
        sentencia.valores.insert(sentencia.valores.end(), {Fecha::ahora(), m_animal});
    } else {
        sentencia.sql = QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, "
                                       "IDRaza3, Num3, Den3, IDRaza4, Num4, Den4) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sentencia.valores = {m_animal};
        sentencia.valores.insert(sentencia.valores.end(), composicion.begin(), composicion.end());
    }
    strRazaN = CalcularRaza();
    gSQLRazaPendiente = sentencia;
    accept();
}

std::shared_ptr<CAnimalRaza> frmRazas::ObtenerObjetoCAnimalRaza()
{
    auto raza = std::make_shared<CAnimalRaza>();
    Trampa t(QStringLiteral("ObtenerObjetoCAnimalRaza"), Objeto);
    t.setPaso(1);
    raza->IDAnimal = m_animal;
    for (int k = 0; k < 4; ++k) {
        // A box that does not read as a number leaves its property at 0.
        t.paso([&] { raza->IDRaza[k] = static_cast<int32_t>(basFunciones::fncGetItemData(m_cbo[k])); });
        t.paso([&] { raza->Num[k] = comoNumero(m_num[k]->text()); });
        t.paso([&] { raza->Den[k] = comoNumero(m_den[k]->text()); });
    }
    return raza;
}

QString frmRazas::CalcularRaza()
{
    // The same rule as every composition text, with the breeds' full names.
    Trampa t(QStringLiteral("CalcularRaza"), Objeto);
    t.setPaso(0);
    double num[4];
    double den[4];
    for (int k = 0; k < 4; ++k) {
        num[k] = numeroInicial(m_num[k]->text());
        den[k] = numeroInicial(m_den[k]->text());
    }
    return TextoComposicion::Componer(t, num, den, [&](int k) { return m_cbo[k]->currentText(); });
}

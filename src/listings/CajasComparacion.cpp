#include "listings/CajasComparacion.h"

#include "common/TextoNumerico.h"
#include "data/basDatosEntrada.h"
#include "listings/TablaFiltro.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTime>
#include <QTimer>

CajasComparacion::CajasComparacion(const std::array<QLineEdit*, 3>& cajas, Manejo manejo, QObject* padre)
    : QObject(padre), m_cajas(cajas), m_manejo(manejo)
{
    for (int i = 0; i < 3; ++i) {
        QLineEdit* c = m_cajas[static_cast<size_t>(i)];
        connect(c, &QLineEdit::textChanged, this, [this, i] { alCambiar(i); });
        connect(c, &QLineEdit::textEdited, this, [this, i] { alEscribir(i); });
        c->installEventFilter(this);
    }
}

QStringList CajasComparacion::valores() const
{
    return TablaFiltro::ValoresComparacion(m_cajas[0]->text(), m_cajas[1]->text(), m_cajas[2]->text());
}

void CajasComparacion::asignar(const QString& valor)
{
    const int i = TablaFiltro::CajaDeValor(valor);
    if (i >= 0)
        m_cajas[static_cast<size_t>(i)]->setText(valor.mid(1));
}

void CajasComparacion::aplicarRegla(int i)
{
    m_vaciando = true;
    if (i == 2) {
        m_cajas[0]->clear();
        m_cajas[1]->clear();
    } else {
        m_cajas[2]->clear();
    }
    m_vaciando = false;
}

void CajasComparacion::alEscribir(int i)
{
    // What the user types; a box filled from code is not checked.
    QLineEdit* c = m_cajas[static_cast<size_t>(i)];
    if (m_manejo == Manejo::NumeroAlCambiar && !TextoNumerico::esNumerico(c->text()))
        c->clear();
    else if (m_manejo == Manejo::HoraAlCambiar) {
        const QString hora = basDatos::FormatearHora(c->text());
        if (hora != c->text()) {
            c->setText(hora);
            c->setCursorPosition(static_cast<int>(hora.size()));
        }
    }
}

void CajasComparacion::alCambiar(int i)
{
    if (m_vaciando)
        return;
    QLineEdit* c = m_cajas[static_cast<size_t>(i)];
    switch (m_manejo) {
    case Manejo::Ninguno:
    case Manejo::NumeroAlSalir:
        return;
    case Manejo::NumeroAlCambiar:
    case Manejo::HoraAlCambiar:
        aplicarRegla(i);
        return;
    case Manejo::NumeroConFoco:
        if (c->text().trimmed().isEmpty())
            return;
        if (TextoNumerico::esNumerico(c->text()))
            aplicarRegla(i);
        else
            c->setFocus();
        return;
    }
}

void CajasComparacion::alSalir(int i)
{
    QLineEdit* c = m_cajas[static_cast<size_t>(i)];
    if (m_manejo == Manejo::HoraAlCambiar) {
        const QTime hora = QTime::fromString(c->text(), QStringLiteral("H:mm"));
        if (hora.isValid())
            c->setText(QLocale::c().toString(hora, QStringLiteral("hh:mm AP")));
        return;
    }
    if (m_manejo != Manejo::NumeroAlSalir || c->text().isEmpty())
        return;
    if (TextoNumerico::esNumerico(c->text()))
        aplicarRegla(i);
    else
        // The move is refused: the box takes the focus back once the move is over.
        QTimer::singleShot(0, c, [c] { c->setFocus(); });
}

bool CajasComparacion::eventFilter(QObject* objeto, QEvent* evento)
{
    for (int i = 0; i < 3; ++i) {
        QLineEdit* c = m_cajas[static_cast<size_t>(i)];
        if (objeto != c)
            continue;
        if (evento->type() == QEvent::FocusOut)
            alSalir(i);
        // Entering a box checked as it is typed selects its whole text, ready to be replaced.
        else if (evento->type() == QEvent::FocusIn
                 && (m_manejo == Manejo::NumeroAlCambiar || m_manejo == Manejo::HoraAlCambiar))
            QTimer::singleShot(0, c, [c] { c->selectAll(); });
    }
    return QObject::eventFilter(objeto, evento);
}

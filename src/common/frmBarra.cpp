#include "common/frmBarra.h"

#include "platform/core/ErrorEjecucion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QPointer<frmBarra>& instanciaCompartida()
{
    static QPointer<frmBarra> v;
    return v;
}

} // namespace

frmBarra::frmBarra(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmBarra");
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_mensaje = new QLabel(QString::fromUtf8(MensajeInicial), this);
    m_mensaje->setObjectName("lbMensaje");
    m_barra = new QProgressBar(this);
    m_barra->setObjectName("ProgressBar1");
    m_barra->setRange(0, 100);
    m_barra->setValue(0);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_mensaje);
    capa->addWidget(m_barra);
    setFixedWidth(420);
}

void frmBarra::setValor(int valor)
{
    if (valor < m_barra->minimum() || valor > m_barra->maximum())
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, "El valor de la propiedad no es válido.");
    m_barra->setValue(valor);
}

int frmBarra::valor() const
{
    return m_barra->value();
}

void frmBarra::setMensaje(const QString& texto)
{
    m_mensaje->setText(texto);
}

void frmBarra::ceder()
{
    QCoreApplication::processEvents();
}

frmBarra* frmBarra::compartida()
{
    QPointer<frmBarra>& v = instanciaCompartida();
    if (!v)
        v = new frmBarra();
    return v;
}

void frmBarra::descargarCompartida()
{
    QPointer<frmBarra>& v = instanciaCompartida();
    delete v.data();
    v.clear();
}

#include "common/frmPeriodoHora.h"

#include "platform/core/Fecha.h"

#include <QDateTimeEdit>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPeriodoHora::frmPeriodoHora(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPeriodoHora");
    setWindowTitle(QStringLiteral("Hora de proyección"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The two lines of the heading share one name, told apart by their index.
    auto* titulo = new QLabel(QStringLiteral("Seleccione hora de proyección"), this);
    titulo->setObjectName("Label2");
    titulo->setProperty("Index", 0);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto* explicacion = new QLabel(QStringLiteral("Indique la hora en la cual quiere proyectar la información"), this);
    explicacion->setObjectName("Label2");
    explicacion->setProperty("Index", 1);

    auto* etiqueta = new QLabel(QStringLiteral("Hora:"), this);
    etiqueta->setObjectName("Label1");
    // The picker starts at the current time, to the second.
    m_hora = new QDateTimeEdit(Fecha::ahora(), this);
    m_hora->setObjectName("dtpHora");
    m_hora->setDisplayFormat("hh:mm:ss");  // 24-hour clock

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName("cmdAceptar");
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName("cmdCancelar");
    connect(aceptar, &QPushButton::clicked, this, &frmPeriodoHora::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmPeriodoHora::cmdCancelar_Click);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(titulo);
    capa->addWidget(explicacion);
    auto* fila = new QHBoxLayout();
    fila->addWidget(etiqueta);
    fila->addWidget(m_hora, 1);
    capa->addLayout(fila);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capa->addLayout(botones);
}

void frmPeriodoHora::cmdAceptar_Click()
{
    const QDateTime hora = Fecha::normalizar(m_hora->dateTime());
    hide();
    emit Aceptar(hora);
    done(QDialog::Accepted);
    close();
}

void frmPeriodoHora::cmdCancelar_Click()
{
    emit Cancelar();
    done(QDialog::Rejected);
    close();
}

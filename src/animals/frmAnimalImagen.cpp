#include "animals/frmAnimalImagen.h"

#include "common/FotosEImagenes.h"
#include "data/ConexionFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/dialogs/CommonDialog.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Objeto = QStringLiteral("frmAnimalImagen");
const QString FilaAnimal = QStringLiteral("SELECT IDAnimal, Imagen FROM Animales WHERE IDAnimal = ?");
}

frmAnimalImagen::frmAnimalImagen(QWidget* parent) : QDialog(parent)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Imagen animal"));
    setAttribute(Qt::WA_DeleteOnClose);

    picAnimal = new QLabel(this);
    picAnimal->setObjectName("picAnimal");
    picAnimal->setMinimumSize(320, 240);
    picAnimal->setAlignment(Qt::AlignCenter);
    picAnimal->setFrameShape(QFrame::Box);
    cmdBuscar = new QPushButton(QStringLiteral("Buscar imagen"), this);
    cmdBuscar->setObjectName("cmdBuscar");
    cmdCancelar = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdCancelar->setObjectName("cmdCancelar");

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(picAnimal, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    botones->addWidget(cmdBuscar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);

    connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::close);
}

void frmAnimalImagen::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada) {
        m_cargada = true;
        CargarImagenAnimal();
    }
}

void frmAnimalImagen::CargarImagenAnimal()
{
    Trampa t(QStringLiteral("CargarImagenAnimal"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] { rs = ConexionesAbiertas::ado().abrirRecordset(FilaAnimal, {lIDAnimal}); }))
        return;
    t.paso(1, [&] {
        if (!rs->Eof())
            basFunciones::CargarImagenDeCampo(*picAnimal, *rs, QStringLiteral("Imagen"));
    });
    if (rs)
        rs->Close();
}

void frmAnimalImagen::cmdBuscar_Click()
{
    dialogs::CommonDialog dialogo;
    dialogo.DialogTitle = QStringLiteral(" Seleccionar imagen para grabar en campo OLE ");
    dialogo.ShowOpen();
    if (dialogo.FileName.isEmpty())
        return;
    // A file that is not a picture ends here without a word: the stored picture stays.
    QImageReader lector(dialogo.FileName);
    const QImage imagen = lector.read();
    if (imagen.isNull())
        return;
    picAnimal->setPixmap(QPixmap::fromImage(imagen));
    SalvarImagenAnimal();
}

void frmAnimalImagen::SalvarImagenAnimal()
{
    Trampa t(QStringLiteral("SalvarImagenAnimal"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] { rs = ConexionesAbiertas::ado().abrirRecordset(FilaAnimal, {lIDAnimal}); }))
        return;
    t.paso(1, [&] {
        if (!rs->Eof())
            basFunciones::GuardarImagenEnCampo(*picAnimal, *rs, QStringLiteral("Imagen"));
    });
    if (rs)
        rs->Close();
}

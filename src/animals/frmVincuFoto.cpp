// The photo-link window (see the header).
#include "animals/frmVincuFoto.h"

#include "common/FotosEImagenes.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <cstdio>

using namespace dialogs;

namespace {

const QString Objeto = QStringLiteral("frmVincuFoto");
const QString TituloVinculo = QStringLiteral("Vinculada Foto al Animal");

using controls::etiqueta;

} // namespace

frmVincuFoto::frmVincuFoto(QWidget* padre) : QWidget(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Vincular Foto a un Animal"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmbAnimal = new QComboBox(Frame1);
    cmbAnimal->setObjectName(QStringLiteral("cmbAnimal"));
    cmbAnimal->setEditable(true);
    cmbAnimal->setInsertPolicy(QComboBox::NoInsert);
    drvUnidad = new QComboBox(Frame1);
    drvUnidad->setObjectName(QStringLiteral("drvUnidad"));
    dirCarpetas = new QListWidget(Frame1);
    dirCarpetas->setObjectName(QStringLiteral("dirCarpetas"));
    flArchivos = new QListWidget(Frame1);
    flArchivos->setObjectName(QStringLiteral("flArchivos"));
    imgFoto = new QLabel(Frame1);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setMinimumSize(240, 180);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setScaledContents(false);
    cmdVincular = new QPushButton(QStringLiteral("Vincular Foto"), Frame1);
    cmdVincular->setObjectName(QStringLiteral("cmdVincular"));

    auto* rejilla = new QGridLayout(Frame1);
    rejilla->addWidget(etiqueta("lbMensaje", "Sistema de Vinculación de Fotos a la Historia de Cada Animal", Frame1), 0, 0, 1, 2);
    rejilla->addWidget(etiqueta("Label2_0", "1. Animal al que se le va a vincular la foto :", Frame1), 1, 0);
    rejilla->addWidget(cmbAnimal, 2, 0);
    rejilla->addWidget(etiqueta("Label4", "2. Disco o Memoria en donde esta la foto:", Frame1), 3, 0);
    rejilla->addWidget(drvUnidad, 4, 0);
    rejilla->addWidget(etiqueta("Label1", "3. Carpeta o ubicación de la Foto", Frame1), 5, 0);
    rejilla->addWidget(dirCarpetas, 6, 0);
    rejilla->addWidget(etiqueta("Label2_2", "4. Nombre del archivo de la foto del animal :", Frame1), 7, 0);
    rejilla->addWidget(flArchivos, 8, 0);
    rejilla->addWidget(imgFoto, 1, 1, 8, 1);
    rejilla->addWidget(cmdVincular, 9, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Frame1);
    // Captions kept outside the frame, hidden behind it as in the original layout.
    for (QLabel* l : {etiqueta("Label2_1", "Animal al que se le va a vincular la foto :", this),
                      etiqueta("Label3", "Carpeta o ubicación de la Foto", this)})
        l->hide();

    connect(drvUnidad, &QComboBox::textActivated, this, [this](const QString& u) { drvUnidad_Change(u); });
    connect(dirCarpetas, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        dirCarpetas_Change(QDir(m_carpeta).absoluteFilePath(item->text()));
    });
    connect(flArchivos, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { flArchivos_Click(item->text()); });
    connect(flArchivos, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { flArchivos_DblClick(item->text()); });
    connect(cmdVincular, &QPushButton::clicked, this, [this] { cmdVincular_Click(); });
}

void frmVincuFoto::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] {
            drvUnidad->clear();
            for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes())
                if (volumen.isValid() && volumen.isReady())
                    drvUnidad->addItem(volumen.rootPath());
            const QString actual = QDir::currentPath();
            m_carpeta.clear();
            dirCarpetas_Change(actual);
            const int unidad = drvUnidad->findText(QStorageInfo(actual).rootPath());
            drvUnidad->setCurrentIndex(unidad);
        }))
        return;
    if (!t.paso(2, [&] {
            cmbAnimal->clear();
            cmbAnimal->addItem(QString::fromLatin1(Marcador), 0);
            cmbAnimal->setCurrentIndex(0);
        }))
        return;
    t.paso(3, [&] {
        auto rs = gBaseDatos->OpenRecordset(QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales"));
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString nombre = rs->valor(1).toString();
            const Variant presente = rs->valor(2);
            const bool esta = !presente.esNull() && presente.toBool();
            cmbAnimal->addItem(esta ? nombre : "[" + nombre + "  NP]", rs->valor(0).toInt32());
        }
        // The box lists its entries in alphabetical order; the placeholder sorts first.
        cmbAnimal->model()->sort(0);
        cmbAnimal->setCurrentIndex(0);
    });
}

void frmVincuFoto::drvUnidad_Change(const QString& unidad)
{
    const QDir raiz(unidad);
    if (!raiz.exists() || !raiz.isReadable())
        return;
    dirCarpetas_Change(raiz.absolutePath());
}

void frmVincuFoto::dirCarpetas_Change(const QString& carpeta)
{
    const QDir dir(carpeta);
    if (!dir.exists() || !dir.isReadable())
        return;
    m_carpeta = QDir::cleanPath(dir.absolutePath());
    llenarCarpetas();
    llenarArchivos();
}

void frmVincuFoto::llenarCarpetas()
{
    dirCarpetas->clear();
    QDir dir(m_carpeta);
    if (!dir.isRoot())
        dirCarpetas->addItem(QStringLiteral(".."));
    dirCarpetas->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void frmVincuFoto::llenarArchivos()
{
    // Another folder: no file is chosen any more, so the preview is cleared.
    flArchivos->clear();
    QDir dir(m_carpeta);
    dir.setNameFilters({QStringLiteral("*.jpg")});
    dir.setFilter(QDir::Files);
    flArchivos->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_archivo.clear();
    mostrarVistaPrevia(QString());
}

void frmVincuFoto::mostrarVistaPrevia(const QString& ruta)
{
    QPixmap imagen;
    if (!ruta.isEmpty() && imagen.load(ruta))
        imgFoto->setPixmap(imagen.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        imgFoto->clear();
}

bool frmVincuFoto::hayVistaPrevia() const
{
    return !imgFoto->pixmap().isNull();
}

void frmVincuFoto::flArchivos_Click(const QString& archivo)
{
    m_archivo = archivo;
    const auto encontrados = flArchivos->findItems(archivo, Qt::MatchExactly);
    if (!encontrados.isEmpty())
        flArchivos->setCurrentItem(encontrados.first());
    mostrarVistaPrevia(m_carpeta + "/" + archivo);
}

void frmVincuFoto::flArchivos_DblClick(const QString& archivo)
{
    flArchivos_Click(archivo);
    cmdVincular_Click();
}

void frmVincuFoto::cmdVincular_Click()
{
    Trampa t(QStringLiteral("cmdVincular_Click"), Objeto);
    const QString origen = m_carpeta + "/" + m_archivo;
    // The photo belongs to the text of the box: a name typed in is taken as it stands.
    const QString animal = cmbAnimal->currentText();
    QString destino;
    if (!t.paso(1, [&] { destino = basFunciones::RutaArchivoFoto(animal); }))
        return;
    if (cmbAnimal->currentIndex() == 0 && animal == cmbAnimal->itemText(0)) {
        MsgBox(QStringLiteral("Se debe Seleccionar un Animal"), vbInformation, TituloVinculo);
        return;
    }
    const QString carpetaFotos = QFileInfo(destino).absolutePath();
    if (!QDir(carpetaFotos).exists()) {
        QDir().mkpath(carpetaFotos);
        if (!QDir(carpetaFotos).exists()) {
            MsgBox(QStringLiteral("Error creando subdirectorio: \r\n") + QDir::toNativeSeparators(carpetaFotos + "/")
                       + QStringLiteral(".\r\nPor favor creelo manualmente."),
                   vbExclamation, QStringLiteral("Imposible Crear Directorio de Fotos"));
            return;
        }
    }
    if (QFileInfo::exists(destino)
        && MsgBox(QStringLiteral("Desea sobre-escribir el archivo?"), vbQuestion | vbOKCancel,
                  QStringLiteral("Existe una Foto para el Animal"))
            != vbOK)
        return;
    bool copiada = false;
    if (!t.paso(6, [&] {
            // The new picture is copied beside the old one first: a failed copy keeps the old photo.
            const QString temporal = destino + ".tmp";
            QFile::remove(temporal);
            if (m_archivo.isEmpty() || !QFileInfo(origen).isFile() || !QFile::copy(origen, temporal)) {
                QFile::remove(temporal);
                throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo", Objeto);
            }
            if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
                QFile::remove(temporal);
                throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + destino, Objeto);
            }
            copiada = true;
        }))
        return;
    if (copiada)
        MsgBox(QStringLiteral("La fotografía se vinculó con exito"), vbInformation, TituloVinculo);
}

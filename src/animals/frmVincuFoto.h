// Linking a picture file to an animal: the chosen JPEG file is copied into the program's photo
// folder under a name made of the open farm's name and the animal's name. Nothing is written to
// the farm file: an animal has a photo exactly when that file exists.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmVincuFoto : public QWidget {
    Q_OBJECT
public:
    explicit frmVincuFoto(QWidget* padre = nullptr);

    // The placeholder entry of the animal box (five leading blanks, so that it sorts first).
    static constexpr const char* Marcador = "     (Seleccione el Animal)";

    // Fills the animal box and starts the lists in the program's current folder.
    void Form_Load();

    // The drive, folder and file lists, as the user moves through them. A drive or folder that
    // cannot be read leaves the lists as they were.
    void drvUnidad_Change(const QString& unidad);
    void dirCarpetas_Change(const QString& carpeta);
    void flArchivos_Click(const QString& archivo);
    void flArchivos_DblClick(const QString& archivo);
    void cmdVincular_Click();

    QString carpeta() const { return m_carpeta; }
    QString archivo() const { return m_archivo; }
    // Whether the preview shows a picture.
    bool hayVistaPrevia() const;

    QGroupBox* Frame1;
    QComboBox* cmbAnimal;
    QComboBox* drvUnidad;
    QListWidget* dirCarpetas;
    QListWidget* flArchivos;
    QLabel* imgFoto;
    QPushButton* cmdVincular;

private:
    void llenarCarpetas();
    void llenarArchivos();
    void mostrarVistaPrevia(const QString& ruta);

    QString m_carpeta;
    QString m_archivo;
};

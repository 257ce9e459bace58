#include "farm/frmAnotaciones.h"

#include "common/DialogosArchivo.h"
#include "data/Trampa.h"
#include "farm/Anotaciones.h"
#include "platform/controls/RichTextBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/Guion.h"

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmAnotaciones");

// The font chosen in the font box; none when it was cancelled. Under the test script it is a
// question of kind "Fuente" (text: the initial font) answered with a font's description.
std::optional<QFont> elegirFuente(const QFont& inicial, QWidget* padre)
{
    if (dialogs::Guion::activo()) {
        const QString r = dialogs::Guion::tomar({QStringLiteral("Fuente"), inicial.toString(), QString(), 0}).toString();
        if (r.isEmpty())
            return std::nullopt;
        QFont f;
        f.fromString(r);
        return f;
    }
    bool aceptado = false;
    const QFont f = QFontDialog::getFont(&aceptado, inicial, padre, QString(), QFontDialog::DontUseNativeDialog);
    return aceptado ? std::optional<QFont>(f) : std::nullopt;
}

} // namespace

frmAnotaciones::frmAnotaciones(QWidget* padre) : QWidget(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Anotaciones"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips::aPixeles(7710), twips::aPixeles(5280));
    m_tbrRtf = new QToolBar(this);
    m_tbrRtf->setObjectName(QStringLiteral("tbrRtf"));
    m_tbrRtf->setIconSize(QSize(16, 16));
    m_txtTexto = new controls::RichTextBox(this);
    m_txtTexto->setObjectName(QStringLiteral("txtTexto"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(1, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(m_tbrRtf);
    capa->addWidget(m_txtTexto, 1);
    ArmarToolbar();
}

void frmAnotaciones::ArmarToolbar()
{
    Trampa t(QStringLiteral("ArmarToolbar"), Objeto);
    t.paso(0, [&] {
        m_tbrRtf->clear();
        QStyle* estilo = QApplication::style();
        const auto boton = [&](const QString& clave, QStyle::StandardPixmap imagen, void (frmAnotaciones::*accion)()) {
            QAction* a = m_tbrRtf->addAction(estilo->standardIcon(imagen), QString());
            a->setObjectName(clave);
            a->setToolTip(clave);
            connect(a, &QAction::triggered, this, accion);
        };
        boton(QStringLiteral("Salvar"), QStyle::SP_DialogSaveButton, &frmAnotaciones::GuardarAnotacion);
        boton(QStringLiteral("Imprimir"), QStyle::SP_FileDialogDetailedView, &frmAnotaciones::Imprimir);
        m_tbrRtf->addSeparator();
        boton(QStringLiteral("Fuente"), QStyle::SP_FileDialogContentsView, &frmAnotaciones::CambiarFuente);
    });
}

void frmAnotaciones::CargarAnotacion()
{
    Trampa t(QStringLiteral("CargarAnotacion"), Objeto);
    t.paso(0, [&] {
        const Anotaciones::Nota n = Anotaciones::leer(m_lIDAnotacion);
        if (!n.existe)
            return;
        if (!n.descripcion.esNull())
            setWindowTitle(QStringLiteral("Anotaciones - ") + n.descripcion.toString());
        if (!n.texto.esNull())
            m_txtTexto->setTextRTF(n.texto.toString());
    });
}

void frmAnotaciones::GuardarAnotacion()
{
    Trampa t(QStringLiteral("GuardarAnotacion"), Objeto);
    // A note deleted meanwhile: nothing is written and nothing is said.
    t.paso(0, [&] { Anotaciones::guardarTexto(m_lIDAnotacion, m_txtTexto->TextRTF()); });
}

void frmAnotaciones::CambiarFuente()
{
    Trampa t(QStringLiteral("CambiarFuente"), Objeto);
    t.paso(0, [&] {
        if (const auto fuente = elegirFuente(m_txtTexto->SelFont(), this))
            m_txtTexto->setSelFont(*fuente);
    });
}

void frmAnotaciones::Imprimir()
{
    Trampa t(QStringLiteral("Imprimir"), Objeto);
    t.paso(0, [&] {
        dialogs::CommonDialog& d = basFunciones::DialogoPrincipal();
        d.CancelError = true;
        try {
            d.ShowPrinter();
        } catch (const ErrorEjecucion& e) {
            d.CancelError = false;
            if (e.numero() == NumError::CancelarDialogo)
                return;
            throw;
        }
        d.CancelError = false;
        if (d.impresora())
            m_txtTexto->imprimir(*d.impresora());
    });
}

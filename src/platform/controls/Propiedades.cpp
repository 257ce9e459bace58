#include "platform/controls/Propiedades.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace controls {

QString Tag(const QWidget* c)
{
    return c->property("Tag").toString();
}

void setTag(QWidget* c, const QString& tag)
{
    c->setProperty("Tag", tag);
}

int TabIndex(const QWidget* c)
{
    const QVariant v = c->property("TabIndex");
    return v.isValid() ? v.toInt() : -1;
}

void setTabIndex(QWidget* c, int indice)
{
    c->setProperty("TabIndex", indice);
}

int Index(const QWidget* c)
{
    const QVariant v = c->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

void setIndex(QWidget* c, int indice)
{
    c->setProperty("Index", indice);
}

namespace {

// A value set in twips reads back as set while the control still sits on the pixel it gave,
// so that positions computed in twips do not drift by the rounding to pixels.
int leer(const QWidget* c, const char* nombre, int pixeles)
{
    const QVariant v = c->property(nombre);
    if (v.isValid() && twips::aPixeles(v.toInt()) == pixeles)
        return v.toInt();
    return twips::desdePixeles(pixeles);
}

const QRect geometria(const QWidget* c)
{
    return c->isWindow() ? c->frameGeometry() : c->geometry();
}

} // namespace

int Top(const QWidget* c) { return leer(c, "_twTop", geometria(c).y()); }
int Left(const QWidget* c) { return leer(c, "_twLeft", geometria(c).x()); }
int Width(const QWidget* c) { return leer(c, "_twWidth", geometria(c).width()); }
int Height(const QWidget* c) { return leer(c, "_twHeight", geometria(c).height()); }

namespace {
void comprobarTamano(int t)
{
    if (t < 0)
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, "Valor de propiedad no válido");
}
} // namespace

void setTop(QWidget* c, int t)
{
    c->move(geometria(c).x(), twips::aPixeles(t));
    c->setProperty("_twTop", t);
}

void setLeft(QWidget* c, int t)
{
    c->move(twips::aPixeles(t), geometria(c).y());
    c->setProperty("_twLeft", t);
}

void setWidth(QWidget* c, int t)
{
    comprobarTamano(t);
    const int marco = c->isWindow() ? c->frameGeometry().width() - c->width() : 0;
    c->resize(std::max(0, twips::aPixeles(t) - marco), c->height());
    c->setProperty("_twWidth", t);
}

void setHeight(QWidget* c, int t)
{
    comprobarTamano(t);
    const int marco = c->isWindow() ? c->frameGeometry().height() - c->height() : 0;
    c->resize(c->width(), std::max(0, twips::aPixeles(t) - marco));
    c->setProperty("_twHeight", t);
}

} // namespace controls

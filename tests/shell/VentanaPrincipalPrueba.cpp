#include "VentanaPrincipalPrueba.h"

#include "data/RegTool.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"
#include "shell/RegistroFabricasPrograma.h"

#include <QFile>

void VentanaPrincipalPrueba::SetUp()
{
    FincaPrueba::SetUp();
    settings::establecerCarpetaAjustes(carpeta() + "/ajustes");
    shell::registrarFabricas();
    gTipoDispositivo = 1;
}

void VentanaPrincipalPrueba::TearDown()
{
    m_ventana.reset();
    gModoFinca = 0;
    gTipoDispositivo = 1;
    FincaPrueba::TearDown();
}

void VentanaPrincipalPrueba::iniciar(int modoFinca)
{
    gModoFinca = modoFinca;
    QFile ini(settings::Instalacion::ruta());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QString("[Finca]\nModo = %1\n%2").arg(modoFinca).arg(lineasInstalacion).toUtf8());
    ini.close();
    settings::Instalacion::recargar();
    if (gTipoDispositivo == 2) {
        const QString clave = "SOFTWARE\\TELMAR\\" + settings::nombreProducto();
        RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, clave);
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, clave, "TipoDispositivo", QString("Tablet"), RegTool::REG_SZ);
    }
    m_ventana = std::make_unique<frmPrincipal>();
    m_ventana->MDIForm_Load();
}

ribbon::Control* VentanaPrincipalPrueba::control(int id)
{
    ribbon::Control* c = barra().findControl(ribbon::AnyControl, id);
    EXPECT_NE(c, nullptr) << "no hay control " << id;
    return c;
}

bool VentanaPrincipalPrueba::utilizable(ribbon::Control* c)
{
    for (ribbon::Control* p = c; p; p = p->parentControl())
        if (!p->Visible() || !p->isEffectivelyEnabled())
            return false;
    ribbon::Group* g = c->group();
    if (g && (!g->Visible() || !g->tab()->Visible()))
        return false;
    return true;
}

#include "data/CDatosFinca.h"

#include "data/ClaveWebFinca.h"
#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

namespace {

std::shared_ptr<CDatosFinca>& compartido()
{
    static std::shared_ptr<CDatosFinca> instancia;
    return instancia;
}

bool esAgua(const QString& control)
{
    return control == QLatin1String("chkPozo") || control == QLatin1String("chkRio")
        || control == QLatin1String("chkSuperficiales") || control == QLatin1String("chkOtras");
}

} // namespace

CDatosFinca::CDatosFinca()
{
    // No trap here: a failure while loading belongs to whoever asked for the holder.
    if (!gBaseDatos)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o bloque With no establecido"),
                             QStringLiteral("CDatosFinca"));
    const auto rs = gBaseDatos->OpenRecordset(QStringLiteral("SELECT Control, Valor FROM DatosFinca"));
    while (!rs->Eof()) {
        // A later row with the same control replaces the earlier one.
        aplicar(rs->valor(0).toString(), rs->valor(1).toString());
        rs->MoveNext();
    }
    rs->Close();
}

std::shared_ptr<CDatosFinca> CDatosFinca::Instancia()
{
    auto& instancia = compartido();
    if (!instancia)
        instancia = std::make_shared<CDatosFinca>();
    return instancia;
}

void CDatosFinca::NullInstancia()
{
    compartido().reset();
}

// Control names compare exactly, letter case included; a control without a property is ignored.
void CDatosFinca::aplicar(const QString& control, const QString& valor)
{
    // A water source is absent only when its box was stored clear ("0").
    const QString v = esAgua(control) ? (valor == QLatin1String("0") ? QStringLiteral("No") : QStringLiteral("Si")) : valor;
    if (control == QLatin1String("txtNomFinca"))
        m_NombreFinca = v;
    else if (control == QLatin1String("cboDepto"))
        m_Departamento = v;
    else if (control == QLatin1String("cboMpio"))
        m_Municipio = v;
    else if (control == QLatin1String("txtVereda"))
        m_Vereda = v;
    else if (control == QLatin1String("txtHectareas"))
        m_Hectareas = v;
    else if (control == QLatin1String("cboExplotacion"))
        m_Explotacion = v;
    else if (control == QLatin1String("txtNomProp0"))
        m_PropietarioNombre = v;
    else if (control == QLatin1String("txtDirecProp0"))
        m_PropietarioDireccion = v;
    else if (control == QLatin1String("txtTelProp0"))
        m_PropietarioTelefono = v;
    else if (control == QLatin1String("txtMailProp0"))
        m_PropietarioMail = v;
    else if (control == QLatin1String("txtAltura"))
        m_AlturaSobreNivelMar = v;
    else if (control == QLatin1String("txtPrecipitacion"))
        m_Precipitacion = v;
    else if (control == QLatin1String("txtTempMax"))
        m_TemperaturaMaxima = v;
    else if (control == QLatin1String("txtTempMin"))
        m_TemperaturaMinima = v;
    else if (control == QLatin1String("txtHumRel"))
        m_HumedadRelativa = v;
    else if (control == QLatin1String("chkPozo"))
        m_AguaPozo = v;
    else if (control == QLatin1String("chkRio"))
        m_AguaRio = v;
    else if (control == QLatin1String("chkSuperficiales"))
        m_AguaSuperficial = v;
    else if (control == QLatin1String("chkOtras"))
        m_AguaOtras = v;
    else if (control == QLatin1String("txtNomProp1"))
        m_TecnicoNombre = v;
    else if (control == QLatin1String("txtDirecProp1"))
        m_TecnicoDireccion = v;
    else if (control == QLatin1String("txtTelProp1"))
        m_TecnicoTelefono = v;
    else if (control == QLatin1String("txtMailProp1"))
        m_TecnicoMail = v;
    else if (control == QLatin1String("cboPais"))
        m_Pais = v;
    else if (control == QLatin1String("txtCodigoWeb"))
        m_CodigoWeb = v;
    else if (control == QLatin1String("txtAliasFinca"))
        m_AliasFinca = v;
    else if (control == QLatin1String("txtPassword"))
        m_Password = ClaveWebFinca::recuperar(v);
    else if (control == QLatin1String("txtPwdTecnico"))
        m_PasswordTecnico = ClaveWebFinca::recuperar(v);
    else if (control == QLatin1String("txtLatitud"))
        m_Latitud = v;
    else if (control == QLatin1String("txtLongitud"))
        m_Longitud = v;
}

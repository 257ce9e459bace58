// The farm's basic record (table `DatosFinca`, one row per input control of the farm window,
// keyed by the control's name), read once into 30 text properties. It never writes the table:
// the setters change only memory. The shared holder belongs to the open farm file; opening
// another file drops it, so the next use reads the new file. A caller may keep a private holder,
// which sees the table as it was when created.
#pragma once

#include <QString>
#include <memory>

class CDatosFinca {
public:
    // Creates a private holder and loads the table of the open farm file. A failure (no farm
    // file open, no table) reaches the caller.
    CDatosFinca();

    // The shared holder: created and loaded on first use, then the same object until
    // `NullInstancia`. A failed load leaves no holder, so the next call tries again.
    static std::shared_ptr<CDatosFinca> Instancia();
    // Drops the shared holder; nothing is written.
    static void NullInstancia();

    // The water properties read "Si" or "No". `Password` and `PasswordTecnico` hold the clear
    // web passwords for the clients that send them: never show or log them.
    const QString& NombreFinca() const { return m_NombreFinca; }
    void setNombreFinca(const QString& v) { m_NombreFinca = v; }
    const QString& Departamento() const { return m_Departamento; }
    void setDepartamento(const QString& v) { m_Departamento = v; }
    const QString& Municipio() const { return m_Municipio; }
    void setMunicipio(const QString& v) { m_Municipio = v; }
    const QString& Vereda() const { return m_Vereda; }
    void setVereda(const QString& v) { m_Vereda = v; }
    const QString& Hectareas() const { return m_Hectareas; }
    void setHectareas(const QString& v) { m_Hectareas = v; }
    const QString& Explotacion() const { return m_Explotacion; }
    void setExplotacion(const QString& v) { m_Explotacion = v; }
    const QString& PropietarioNombre() const { return m_PropietarioNombre; }
    void setPropietarioNombre(const QString& v) { m_PropietarioNombre = v; }
    const QString& PropietarioDireccion() const { return m_PropietarioDireccion; }
    void setPropietarioDireccion(const QString& v) { m_PropietarioDireccion = v; }
    const QString& PropietarioTelefono() const { return m_PropietarioTelefono; }
    void setPropietarioTelefono(const QString& v) { m_PropietarioTelefono = v; }
    const QString& PropietarioMail() const { return m_PropietarioMail; }
    void setPropietarioMail(const QString& v) { m_PropietarioMail = v; }
    const QString& AlturaSobreNivelMar() const { return m_AlturaSobreNivelMar; }
    void setAlturaSobreNivelMar(const QString& v) { m_AlturaSobreNivelMar = v; }
    const QString& Precipitacion() const { return m_Precipitacion; }
    void setPrecipitacion(const QString& v) { m_Precipitacion = v; }
    const QString& TemperaturaMaxima() const { return m_TemperaturaMaxima; }
    void setTemperaturaMaxima(const QString& v) { m_TemperaturaMaxima = v; }
    const QString& TemperaturaMinima() const { return m_TemperaturaMinima; }
    void setTemperaturaMinima(const QString& v) { m_TemperaturaMinima = v; }
    const QString& HumedadRelativa() const { return m_HumedadRelativa; }
    void setHumedadRelativa(const QString& v) { m_HumedadRelativa = v; }
    const QString& AguaPozo() const { return m_AguaPozo; }
    void setAguaPozo(const QString& v) { m_AguaPozo = v; }
    const QString& AguaRio() const { return m_AguaRio; }
    void setAguaRio(const QString& v) { m_AguaRio = v; }
    const QString& AguaSuperficial() const { return m_AguaSuperficial; }
    void setAguaSuperficial(const QString& v) { m_AguaSuperficial = v; }
    const QString& AguaOtras() const { return m_AguaOtras; }
    void setAguaOtras(const QString& v) { m_AguaOtras = v; }
    const QString& TecnicoNombre() const { return m_TecnicoNombre; }
    void setTecnicoNombre(const QString& v) { m_TecnicoNombre = v; }
    const QString& TecnicoDireccion() const { return m_TecnicoDireccion; }
    void setTecnicoDireccion(const QString& v) { m_TecnicoDireccion = v; }
    const QString& TecnicoTelefono() const { return m_TecnicoTelefono; }
    void setTecnicoTelefono(const QString& v) { m_TecnicoTelefono = v; }
    const QString& TecnicoMail() const { return m_TecnicoMail; }
    void setTecnicoMail(const QString& v) { m_TecnicoMail = v; }
    const QString& Pais() const { return m_Pais; }
    void setPais(const QString& v) { m_Pais = v; }
    const QString& CodigoWeb() const { return m_CodigoWeb; }
    void setCodigoWeb(const QString& v) { m_CodigoWeb = v; }
    const QString& AliasFinca() const { return m_AliasFinca; }
    void setAliasFinca(const QString& v) { m_AliasFinca = v; }
    const QString& Password() const { return m_Password; }
    void setPassword(const QString& v) { m_Password = v; }
    const QString& PasswordTecnico() const { return m_PasswordTecnico; }
    void setPasswordTecnico(const QString& v) { m_PasswordTecnico = v; }
    const QString& Latitud() const { return m_Latitud; }
    void setLatitud(const QString& v) { m_Latitud = v; }
    const QString& Longitud() const { return m_Longitud; }
    void setLongitud(const QString& v) { m_Longitud = v; }

private:
    void aplicar(const QString& control, const QString& valor);

    QString m_NombreFinca;
    QString m_Departamento;
    QString m_Municipio;
    QString m_Vereda;
    QString m_Hectareas;
    QString m_Explotacion;
    QString m_PropietarioNombre;
    QString m_PropietarioDireccion;
    QString m_PropietarioTelefono;
    QString m_PropietarioMail;
    QString m_AlturaSobreNivelMar;
    QString m_Precipitacion;
    QString m_TemperaturaMaxima;
    QString m_TemperaturaMinima;
    QString m_HumedadRelativa;
    QString m_AguaPozo;
    QString m_AguaRio;
    QString m_AguaSuperficial;
    QString m_AguaOtras;
    QString m_TecnicoNombre;
    QString m_TecnicoDireccion;
    QString m_TecnicoTelefono;
    QString m_TecnicoMail;
    QString m_Pais;
    QString m_CodigoWeb;
    QString m_AliasFinca;
    QString m_Password;
    QString m_PasswordTecnico;
    QString m_Latitud;
    QString m_Longitud;
};

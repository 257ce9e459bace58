// The farm's named parameters (table `ParametrosVarios`): read once into memory when a holder
// is created, every write stored at once in the farm file and in memory. The shared holder
// belongs to the open farm file; opening another file drops it so the next use reads the new
// file. A caller may also keep a private holder, which sees the table as it was when created.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class IDataBase;

class CParametrosVarios {
public:
    // Creates a private holder and loads the table of the open farm file. A failure while
    // loading reaches the caller.
    CParametrosVarios();
    ~CParametrosVarios();
    CParametrosVarios(const CParametrosVarios&) = delete;
    CParametrosVarios& operator=(const CParametrosVarios&) = delete;

    // The shared holder: created and loaded on first use, then the same object until
    // `NullInstancia`. A holder kept by a caller across a drop keeps its old values.
    static std::shared_ptr<CParametrosVarios> Instancia();
    // Drops the shared holder; nothing is written.
    static void NullInstancia();

    // Stores the value under the name in the table (inserting the row when missing) and then in
    // memory. Every failure, a statement the file refuses included, goes to the central error
    // handler; memory keeps the old value unless the table took the new one.
    void GuardarParametro(const QString& nombre, const QString& valor);

    // The value held in memory for a key, compared exactly (letter case included); empty text
    // when missing. Never touches the table.
    QString valor(const QString& nombre) const;

    QString Titulo() const;
    void setTitulo(const QString& v);
    QString PuertoBascula() const;
    void setPuertoBascula(const QString& v);
    QString PuertoSensor() const;
    void setPuertoSensor(const QString& v);
    QString TiempoEsperaSensor() const;
    void setTiempoEsperaSensor(const QString& v);
    QString TipoIdentificacion() const;
    void setTipoIdentificacion(const QString& v);
    QString PrefijoFinca() const;
    void setPrefijoFinca(const QString& v);
    QString MiembroClave() const;
    void setMiembroClave(const QString& v);
    QString VelocidadBascula() const;
    void setVelocidadBascula(const QString& v);
    QString VelocidadSensor() const;
    void setVelocidadSensor(const QString& v);
    QString DiasGestacion() const;
    void setDiasGestacion(const QString& v);
    QString PlanAlimentacionDefecto() const;
    void setPlanAlimentacionDefecto(const QString& v);
    QString GrabarMovimientosKardex() const;
    void setGrabarMovimientosKardex(const QString& v);
    QString EdadDeSalvamento() const;
    void setEdadDeSalvamento(const QString& v);
    QString ValorDeSalvamento() const;
    void setValorDeSalvamento(const QString& v);
    QString ZoomPotrero() const;
    void setZoomPotrero(const QString& v);
    // The three password parameters hold the protected (hashed) form, never the clear text;
    // empty means that no password is set. Never show or log them.
    QString PasswordContabilidad() const;
    void setPasswordContabilidad(const QString& v);
    QString PasswordEconomia() const;
    void setPasswordEconomia(const QString& v);
    QString VerNoPrivadoPadres() const;
    void setVerNoPrivadoPadres(const QString& v);
    QString ContrasenaTransferencia() const;
    void setContrasenaTransferencia(const QString& v);
    QString PesoNacimientoLechones() const;
    void setPesoNacimientoLechones(const QString& v);
    // Stores "6" when empty.
    QString PeriodoCostoPromedio();
    void setPeriodoCostoPromedio(const QString& v);
    // Always answers "2015/12/31", storing it again when another value is held.
    QString FechaCruceValidoLM();
    void setFechaCruceValidoLM(const QString& v);
    QString RegistrarReabsorcionAutomatico() const;
    void setRegistrarReabsorcionAutomatico(const QString& v);
    QString RegistrarAbortoAutomatico() const;
    void setRegistrarAbortoAutomatico(const QString& v);
    QString UsuarioKardex() const;
    void setUsuarioKardex(const QString& v);
    // Stores "3" when empty.
    QString DiasCorreoLimiteInsumo();
    void setDiasCorreoLimiteInsumo(const QString& v);
    // Stores "54" when empty.
    QString FilasPorListado();
    void setFilasPorListado(const QString& v);
    QString CostoLechonEntrada() const;
    void setCostoLechonEntrada(const QString& v);
    QString PrecioVentaKgCerdo() const;
    void setPrecioVentaKgCerdo(const QString& v);
    QString EdadVentaCerdo() const;
    void setEdadVentaCerdo(const QString& v);
    QString FechaUltimaCopiaExterna() const;
    void setFechaUltimaCopiaExterna(const QString& v);

private:
    QString conDefecto(const QString& nombre, const QString& defecto);

    QHash<QString, QString> m_valores;
    std::unique_ptr<IDataBase> m_bd;
};

// `IDataBase` over the DAO side: read-only snapshots; writes go through `Execute`, which never
// reports to the handler and answers false with `ErrorNumber` set.
#pragma once

#include "data/IDataBase.h"

class CDatabaseDAO : public IDataBase {
public:
    CDatabaseDAO();

    void setDatabase(std::shared_ptr<db::Conexion> conexion) override;
    std::shared_ptr<db::Conexion> Database() const override { return m_conexion; }
    int ErrorNumber() const override { return m_error; }
    void OpenRecordset(const QString& sql, const db::Parametros& parametros = {}) override;
    bool Eof() override;
    std::shared_ptr<db::Recordset> rs() const override { return m_rs; }
    void CloseRecordset() override;
    CampoOpcional Fields(const QString& nombre) override;
    CampoOpcional Fields(int indice) override;
    int FieldsCount() override;
    bool FieldExists(const QString& nombre) override;
    bool Execute(const QString& sql, const db::Parametros& parametros = {}) override;
    void MoveNext() override;
    void MoveFirst() override;
    void MoveLast() override;
    void Move(int filas) override;
    int RecordCount() override;
    int ObtenerTipoConexion() const override { return 1; }

private:
    std::shared_ptr<db::Conexion> conexionVigente();
    std::optional<db::Campo> campo(const std::function<db::Campo()>& obtener);

    std::shared_ptr<db::Conexion> m_conexion;
    std::shared_ptr<db::Recordset> m_rs;
    int m_error = 0;
};

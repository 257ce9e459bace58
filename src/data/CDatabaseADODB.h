// `IDataBase` over the ADO side: updatable client-side result sets that the editable grids
// bind to; a failed `Execute` goes to the central handler, and a missing table counts as done.
#pragma once

#include "data/IDataBase.h"

class CDatabaseADODB : public IDataBase {
public:
    CDatabaseADODB();

    void setDatabase(std::shared_ptr<db::Conexion> conexion) override { m_conexion = std::move(conexion); }
    std::shared_ptr<db::Conexion> Database() const override { return m_conexion; }
    int ErrorNumber() const override { return 0; }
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
    int ObtenerTipoConexion() const override { return 0; }

private:
    db::Recordset& abierto();

    std::shared_ptr<db::Conexion> m_conexion;
    std::shared_ptr<db::Recordset> m_rs;
};

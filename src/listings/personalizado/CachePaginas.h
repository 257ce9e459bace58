// A larger page cache of the farm file's connection while the work-table engine reads the same
// pages of a big farm again and again (the copy of a view, then each column's calculation):
// every page read afresh is decrypted afresh, which is a large share of that work. The size the
// connection had comes back when the object goes.
#pragma once

#include <memory>

namespace db {
class Conexion;
}

class CachePaginas {
public:
    explicit CachePaginas(std::shared_ptr<db::Conexion> conexion);
    ~CachePaginas();
    CachePaginas(const CachePaginas&) = delete;
    CachePaginas& operator=(const CachePaginas&) = delete;

private:
    std::shared_ptr<db::Conexion> m_conexion;
    long long m_anterior = 0;
    bool m_cambiado = false;
};

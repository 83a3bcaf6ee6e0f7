// Mapper bases: one object <-> one table row.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <string>

class DAO;
class TypedRowMapper;

class QEM_API Mapper {
public:
    std::string tableName;

    virtual ~Mapper() = default;
    // The same mapper as a TypedRowMapper, when it is one (else null).
    virtual TypedRowMapper* typed() { return nullptr; }
    // Fills `row` from `object`: 1 when object is null (row untouched), else 0.
    virtual int toTableData(ITableData& row, DAO* object) = 0;
    // A new object built from `row`; the caller owns it.
    virtual DAO* toObject(const ITableData& row) = 0;
};

class QEM_API subDBMapper : public Mapper {};
class QEM_API totalMapper : public Mapper {};

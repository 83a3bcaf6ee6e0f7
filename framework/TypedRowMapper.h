// A mapper that also exchanges its rows with the service as typed values,
// without the texts of an ITableData (which are made and parsed again on
// every row). Each operation gives exactly what the ITableData one gives:
//  - toObject(view) makes the object that toObject makes from the ITableData
//    that getITableData hands out for the same row;
//  - toRowValues gives values whose writing stores what writing the row of
//    toTableData stores.
// DAOFinder and DAO::save use these operations where a mapper has them.
#pragma once

#include "Export.h"

class DAO;
class HBRRowView;
struct HBRRowValues;

class QEM_API TypedRowMapper {
public:
    virtual ~TypedRowMapper() = default;
    // A new object built from `row`; the caller owns it.
    virtual DAO* toObject(const HBRRowView& row) = 0;
    // Fills `out` from `object`: 1 when object is null (out untouched), else
    // 0. The values point into the object, valid while it lives unchanged.
    virtual int toRowValues(HBRRowValues& out, DAO* object) = 0;
    // toRowValues into a row that the mapper keeps (and reuses on the next
    // call): valid until then, and while the object lives unchanged. Null
    // when `object` is null.
    virtual const HBRRowValues* rowValues(DAO* object) = 0;
};

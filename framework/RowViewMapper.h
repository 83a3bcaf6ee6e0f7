// A mapper that also builds its object straight from a row view of the
// service (no texts made and parsed again). For every row the object equals
// the one that toObject makes from the ITableData that getITableData would
// hand out for the same row; DAOFinder reads through it where a mapper has it.
#pragma once

class DAO;
class HBRRowView;

class RowViewMapper {
public:
    virtual ~RowViewMapper() = default;
    // A new object built from `row`; the caller owns it.
    virtual DAO* toObject(const HBRRowView& row) = 0;
};

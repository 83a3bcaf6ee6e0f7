// A work-database record with one integer column written by its mapper and two
// BLOB columns of the same row, written and read only through the blob calls
// below: "CDoublePrtData_114" (an array of doubles) and "CBlobCharPrtData_114"
// (an array of characters). The row is the one whose id is this record's id;
// save the record first. The blob calls commit nothing.
//
// Buffers handed out by the two reads are allocated with std::malloc; the
// caller releases them with std::free.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API BlobTestDAO : public subDBDAO {
public:
    int intData = 0;

    QEM_RECORD(BlobTestDAO)

    // Stores `count` doubles from `data`.
    ResultMsg saveDoublePrtData(double* data, int count);
    // `data` gets a new buffer of `count` doubles (null and 0 when the row has
    // none); on a failure `data` is null and `count` 0.
    ResultMsg getDoublePrtData(double*& data, int& count);
    // Stores `count` characters from `data`. They are kept as whole doubles:
    // the stored array is padded with zero bytes to a multiple of 8; no byte
    // beyond data[count - 1] is read.
    ResultMsg saveBlobCharPrtData(char* data, int count);
    // `data` gets a new buffer of `count` characters (a multiple of 8: 13 saved
    // characters come back as 16, the last 3 zero). When no buffer comes back
    // `data` is left as it was and `count` is 0.
    ResultMsg getBlobCharPrtData(char*& data, int& count);

    // Refused (code 1, nothing stored): null data with a positive count, a
    // negative count, a blob of more than INT_MAX bytes (after the padding of
    // the character variant). No work database open: code 1, logged as
    // every framework operation logs it. An id that names no row: the
    // service's non-zero code.
};

QEM_MAPPER(BlobTestMapper, BlobTestDAO, subDBMapper)

// The bottom girders' y and the horizontal stringers' and decks' z
// coordinates, each list kept as one text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API BottomHorizonDAO : public subDBDAO {
public:
    std::string bottomGirderYcodinate;
    std::string horiStringerDeckZcodinate;

    QEM_RECORD(BottomHorizonDAO)
};

QEM_MAPPER(BottomHorizonMapper, BottomHorizonDAO, subDBMapper)

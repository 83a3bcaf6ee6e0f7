// Internal to the service library: the local-time texts of StringHelper, for
// a given second (the logger formats each second once). Defined beside
// StringHelper::currTimeStr in StringHelper.cpp.
#pragma once

#include <ctime>
#include <string>

namespace hbr {

// kind 2: "YYYY-MM-DD-HH-MM-SS"; any other kind: "YYYY-MM-DD HH:MM:SS".
std::string localTimeText(std::time_t secs, int kind);

}  // namespace hbr

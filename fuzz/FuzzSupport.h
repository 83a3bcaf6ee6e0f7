// Shared bits of the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A fresh folder under the temporary directory, made the working directory
// (the facade keeps its project-management file and log there); ends with "/".
std::string enterScratchFolder(const char* name);

// The input as lines (split at '\n'; a final empty line is dropped).
std::vector<std::string> linesOf(const uint8_t* data, size_t size);

// Fields of a line split at '|' (at most `count`, the last takes the rest).
std::vector<std::string> fieldsOf(const std::string& line, size_t count);

// Stops the run with a message when `holds` is false (libFuzzer keeps the input).
void require(bool holds, const std::string& what);

}  // namespace fuzz

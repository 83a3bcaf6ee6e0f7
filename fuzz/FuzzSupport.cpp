/*
 * Turns raw fuzz bytes into lines and then fields, and gives a target its own working folder and a
 * check that aborts the process.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fuzz {

std::string enterScratchFolder(const char* name) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a zero
    // byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    std::filesystem::current_path(buf.data());
    return std::string(buf.data()) + "/";
}

std::vector<std::string> linesOf(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Inner empty lines survive: "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line, size_t count) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() + 1 < count) {
        size_t bar = line.find('|', start);
        if (bar == std::string::npos) break;
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(line.substr(start));
    // Pads with empty strings, so callers may index up to count - 1 unchecked. With count 2,
    // "x|y|z" gives "x" and "y|z", and "x" gives "x" and "".
    fields.resize(count);
    return fields;
}

void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz

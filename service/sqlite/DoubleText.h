// Internal to the service library: the shortest text of a double that reads
// back to the same double, exactly as std::to_chars(first, last, value)
// writes it (fixed or exponent form, whichever is shorter; fixed on a tie).
#pragma once

namespace hbr {

// Writes the text to `buf` (room for 32 characters) and returns its end.
char* doubleText(char* buf, double value);

}  // namespace hbr

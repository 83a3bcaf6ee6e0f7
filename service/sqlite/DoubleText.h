// Internal to the service library: the shortest text of a double that reads
// back to the same double, exactly as std::to_chars(first, last, value)
// writes it (fixed or exponent form, whichever is shorter; fixed on a tie).
#pragma once

namespace hbr {

// Writes the text to `buf` (room for 32 characters) and returns its end.
char* doubleText(char* buf, double value);

// How a REAL column holds NaN: SQLite cannot store NaN as a real (a NaN bound
// as a real becomes NULL, which the column refuses), but it keeps a text
// that is not a number as text in a REAL column. The text is the one
// doubleText writes for a NaN of positive sign, the NaN that reads back.
constexpr char kStoredNaN[] = "nan";
constexpr int kStoredNaNSize = 3;

}  // namespace hbr

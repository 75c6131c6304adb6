#pragma once
// Number texts in the invariant culture: a point as the decimal separator and no grouping, whatever
// the machine's locale.
//
// The general form is the one the game's saved values and displays use: up to 7 significant digits
// for a float and 15 for a double, trailing zeros dropped, scientific with a signed two-digit exponent
// when the exponent is at least the digit count or below -4 ("1.234568E+07", "1E+15", "1E-05").
// Digits are rounded to nearest (an exact tie to even). Zero prints as "0" whatever its sign;
// non-finite values as "NaN", "Infinity" and "-Infinity".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string GeneralText(float v);
std::string GeneralText(double v);
// Exactly `decimals` digits after the point, rounded to nearest; a result of zero carries no sign.
std::string FixedText(double v, int decimals);

// A decimal number: optional sign, digits with an optional point, optional exponent, blanks around.
// Nothing for anything else (thousands separators, hex, infinities, NaN) and for values out of range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine

#pragma once
// The number texts of saved values beyond the engine's general form, in the invariant culture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole text as a decimal integer, or nothing.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
// A decimal mantissa followed by at most one unit letter (K M B T P E Z Y S), as 2.5K.
bool IsUnitNumberText(std::string_view text);
// The shortest text that reads back as exactly the same double ("0.30000000000000004", "1E+300").
std::string RoundTripText(double value);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables a teacher chooses ("7", "3 4", "6,8", "2-5", "2 t/m 5"): read
// from the settings text and written back in one plain form. No Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::int32_t KleinsteTafel = 0;
inline constexpr std::int32_t GrootsteTafel = 100;

// Ascending, without repeats; empty for a blank text (every table).
// Nothing when the text is no list of tables: numbers from KleinsteTafel to
// GrootsteTafel, single or as a range "a-b" or "a t/m b", separated by
// blanks, commas or semicolons.
std::optional<std::vector<std::int32_t>> LeesTafels(std::string_view tekst);

// "2-5, 7": runs of three or more as a range; empty for every table.
std::string SchrijfTafels(const std::vector<std::int32_t>& tafels);

#pragma once

#include <cstdint>
#include <string>

namespace report {

// Whether the statistics file may hold this exercise type code (exercises::TypeCode gives
// 1 ... 19, and UnknownTypeCode for an instruction the table lacks).
bool IsKnownTypeCode(std::uint8_t code);

// The Polish name a therapist reads for an exercise type code ("Brakująca litera").
std::string ExerciseTypeName(std::uint8_t code);

}  // namespace report

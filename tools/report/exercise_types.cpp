#include "exercise_types.h"

#include <string_view>

#include "exercises/type_codes.h"

namespace report {

namespace {

// By code, as exercises::TypeCode numbers the instructions; each name says what the child
// does, as the spoken instruction of the type asks for it.
constexpr std::string_view TypeNames[] = {
    "",
    "Liczby po kolei",                          // 1: S1a, S1b
    "Pary takich samych obrazków",              // 2: S1_2
    "Pary pasujących obrazków",                 // 3: S1_6
    "Pary takich samych cyfr",                  // 4: S1_8
    "Nazwa obrazka z liter",                    // 5: S10
    "Liczba i jej cyfra",                       // 6: S11
    "Szukanie takich samych liczb",             // 7: S12
    "Szukanie takich samych liter",             // 8: S15
    "Szukanie obrazków i głosek",               // 9: S171, S1721, S1722
    "Litery w kolejności alfabetu",             // 10: S2a, S2b
    "Ile wychodzi?",                            // 11: S3
    "Szukanie pasujących obrazków",             // 12: S3_11
    "Szukanie takich samych cyfr",              // 13: S3_4a
    "Plus czy minus?",                          // 14: S4a
    "Uzupełnianie rachunku",                    // 15: S4_4
    "Porównywanie liczb",                       // 16: S5
    "Pary obrazków przedstawiających to samo",  // 17: S6
    "Brakująca litera",                         // 18: S9
    "Obrazek pasujący do rzędu",                // 19: S2_1
};

constexpr std::size_t TypeCount = std::size(TypeNames) - 1;

}  // namespace

bool IsKnownTypeCode(std::uint8_t code) {
    return (code >= 1 && code <= TypeCount) || code == exercises::UnknownTypeCode;
}

std::string ExerciseTypeName(std::uint8_t code) {
    if (code >= 1 && code <= TypeCount) {
        return std::string(TypeNames[code]);
    }
    if (code == exercises::UnknownTypeCode) {
        return "Ćwiczenie nieznanego typu";
    }
    return "Typ " + std::to_string(code);
}

}  // namespace report

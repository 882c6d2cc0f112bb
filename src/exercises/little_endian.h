#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace exercises {

// Appends value to out as little-endian two's complement, whatever the host's byte order.
template <std::integral T>
void PutLittleEndian(std::string& out, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>(bits & 0xFFu));
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

// Reads a T that PutLittleEndian wrote at bytes[at]; the caller has checked that it is there.
template <std::integral T>
T GetLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<std::make_unsigned_t<T>>(
            bits | static_cast<std::make_unsigned_t<T>>(bytes[at + i]) << (8 * i));
    }
    return static_cast<T>(bits);
}

}  // namespace exercises

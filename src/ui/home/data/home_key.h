#pragma once

namespace orvane {

// Which top-level lists a reader needs; only those are required and decoded.
enum class HomeKey : unsigned {
    Category = 1u << 0,
    Banner = 1u << 1,
    HairSpecialist = 1u << 2,
    Arrival = 1u << 3,
    All = Category | Banner | HairSpecialist | Arrival,
};
[[nodiscard]] constexpr bool hasKey(HomeKey set, HomeKey key)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(key)) != 0;
}
[[nodiscard]] constexpr HomeKey operator|(HomeKey a, HomeKey b)
{
    return static_cast<HomeKey>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

} // namespace orvane

/*
 * Turns a guide type into its name, by table for the first values and by arithmetic for the book
 * pages, so both tables must follow the order of the enumerators.
 */
#include "core/guide/TipsEventType.h"

#include <array>

namespace lumo {

std::string nameOf(TipsEventType type) {
    static constexpr std::array kMenus{"None",           "MainOpenBook", "MainPlayerSeting", "Main01",
                                       "Main02",         "Main03",       "NextPage",         "LastPage",
                                       "GameSelectGame", "GameITime",    "GameQTime",        "Tavot"};
    static constexpr std::array kUnits{"TT", "EC", "PGC", "BHVF", "SP",  "FF", "FD",
                                       "CA", "EB", "AF",  "BSG",  "FYF", "SE", "UM"};
    constexpr size_t kPagesPerUnit = 4;
    constexpr size_t kFirstPage = 2;

    const auto number = static_cast<size_t>(type);
    if (number < kMenus.size()) return kMenus[number];
    if (number > static_cast<size_t>(TipsEventType::GameLife_UM05)) return std::to_string(static_cast<int>(type));
    // With twelve menu names, 17 gives page 5: unit 5 / 4 = 1 is "EC", page 2 + 5 % 4 = 3, hence
    // "GameLife_EC03".
    const size_t page = number - kMenus.size();
    return std::string("GameLife_") + kUnits.at(page / kPagesPerUnit) + "0" +
           std::to_string(kFirstPage + page % kPagesPerUnit);
}

}  // namespace lumo

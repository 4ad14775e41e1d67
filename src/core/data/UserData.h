#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/GameGloble.h"

namespace lumo {

/// The seven picture books and the seven topics. A level's number is also that of its stone.
enum LevelName {
    LifeTT,
    LifeEC,
    LifePGC,
    LifeFF,
    LifeSP,
    LifeFD,
    LifeBHVF,
    LifeCA,
    LifeEB,
    LifeAF,
    LifeBSG,
    LifeFYF,
    LifeUM,
    LifeSE,
    LifeMax,
};

/// The layout that holds all pages of the picture book of that level.
inline std::string pictureBookLayout(int level) {
    return "Prefab/picturebook/" + std::to_string(level % (LifeBHVF + 1));
}

/// The avatar pictures.
enum class ClotheName { A, B, C, D, E, F, G };

struct Birthday {
    /// The years that the birthday's wheel offers.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;
    /// The days of a month of the Gregorian calendar.
    static int daysIn(int year, int month);

    int Year;
    int Month;
    int Day;
};

namespace GuideConst {
inline constexpr int GUIDE_PAGE_STEP_1_LOADING = 1;
inline constexpr int GUIDE_PAGE_STEP_2_SETTING_1 = 2;
inline constexpr int GUIDE_PAGE_STEP_2_SETTING_2 = 3;
inline constexpr int GUIDE_PAGE_STEP_2_SETTING_3 = 4;
inline constexpr int GUIDE_PAGE_STEP_3_MAIN_PAGE_CHOOSE_TYPE = 5;
inline constexpr int GUIDE_PAGE_MAX = 6;
}  // namespace GuideConst

/// All that the app remembers, with the values of a first run. It comes from a file, so check a value before using it
/// as an index.
struct UserData {
    /// Keys that are missing take the zero of their type. Throws if the text is not such a record, or holds a number
    /// beyond what its field holds.
    /// A value beyond what the app could have stored is brought into its range, and a nickname cut to
    /// `kNameCharacters`.
    static UserData fromJson(const std::string& text);
    std::string toJson() const;

    /// As many as the nickname's field takes.
    static constexpr int kNameCharacters = 8;

    int clotheName = 0;
    std::optional<std::string> name;
    int Year = 2010;
    int Month = 1;
    int Day = 1;
    /// The picture books that have been opened.
    std::vector<int> LevelprogressList;
    /// Finished pages, as level * 10 + page.
    std::vector<int> TopicLevelOverList;
    std::vector<int> stoneList;
    std::vector<int> tipsEventTypesList;
    int curGuidePageIndex = GuideConst::GUIDE_PAGE_STEP_1_LOADING;
    float musicVol = 1;
    float soundVol = 1;

    // The rest reminder, in seconds.
    int playTime = GameGloble::MAX_PLAY_TIME_SEC;
    int restTime = GameGloble::MAX_REST_TIME_SEC;
    int alreadyPlayTime = 0;
    int alreadyRestTime = 0;
    /// On the local clock: the last second of play, or the start of the rest. 0 is none.
    std::int64_t beginRestTime = 0;
    /// 1 while the reminder is switched on.
    int playRestTimeUI = 0;

    std::string localNoticeVersion;
    std::string token;
    /// In UTC seconds.
    std::int64_t tokenExpireTime = 0;
    std::string iosDownloadUrl;
    std::string apkDownloadUrl;
    std::string authorityDownloadUrl;
    bool AgreeService = false;
};

}  // namespace lumo

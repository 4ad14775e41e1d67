/*
 * Turns the user record into JSON text and back. Both directions walk the same list of fields, so
 * they cannot disagree about keys. Reading checks a number's range before converting it, then
 * limits certain values once all fields are in. Bad input leaves as one of the JSON library's
 * exceptions, which `readFile` in `DataManager.cpp` takes as a damaged file.
 */
#include "core/data/UserData.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace lumo {
namespace {

using Json = nlohmann::ordered_json;

/// Hands `field` every member under its key, in the order of the file.
template <class Record, class Visitor>
void forEachField(Record& data, Visitor field) {
    // These keys are the file's format. After a rename, older files would read as if the member
    // were missing, and its saved value would be lost.
    field("clotheName", data.clotheName);
    field("name", data.name);
    field("Year", data.Year);
    field("Month", data.Month);
    field("Day", data.Day);
    field("LevelprogressList", data.LevelprogressList);
    field("TopicLevelOverList", data.TopicLevelOverList);
    field("stoneList", data.stoneList);
    field("tipsEventTypesList", data.tipsEventTypesList);
    field("curGuidePageIndex", data.curGuidePageIndex);
    field("musicVol", data.musicVol);
    field("soundVol", data.soundVol);
    field("playTime", data.playTime);
    field("restTime", data.restTime);
    field("alreadyPlayTime", data.alreadyPlayTime);
    field("alreadyRestTime", data.alreadyRestTime);
    field("beginRestTime", data.beginRestTime);
    field("playRestTimeUI", data.playRestTimeUI);
    field("localNoticeVersion", data.localNoticeVersion);
    field("token", data.token);
    field("tokenExpireTime", data.tokenExpireTime);
    field("iosDownloadUrl", data.iosDownloadUrl);
    field("apkDownloadUrl", data.apkDownloadUrl);
    field("authorityDownloadUrl", data.authorityDownloadUrl);
    field("AgreeService", data.AgreeService);
}

template <class T>
struct IsList : std::false_type {};
// Lets `checkRange` look into a list and test each item by the item's own type.
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

/// The parser turns a fraction into an integer by a cast, which is undefined beyond the integer's range.
template <class T>
void checkRange(const Json& value) {
    if constexpr (IsList<T>::value) {
        if (value.is_array()) {
            for (const Json& item : value) checkRange<typename T::value_type>(item);
        }
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        // The negated minimum is a power of two and so exact as a double, which the maximum of a
        // 64-bit type is not. For a 32-bit `int`, 2147483647.5 passes and is cut to 2147483647,
        // while 2147483648.0 throws.
        const double bound = -static_cast<double>(std::numeric_limits<T>::min());
        if (value.is_number_float() && !(value.get<double>() >= -bound && value.get<double>() < bound)) {
            throw Json::out_of_range::create(406, "a number is out of range", &value);
        }
    }
}

template <class T>
void read(const Json& value, T& member) {
    checkRange<T>(value);
    // Null gives the type's zero, even where a new `UserData` starts with something else.
    member = value.is_null() ? T{} : value.get<T>();
}

void read(const Json& value, std::optional<std::string>& member) {
    // Null leaves the member unset, which keeps "no name yet" apart from an empty name.
    if (!value.is_null()) member = value.get<std::string>();
}

template <class T>
Json write(const T& member) {
    return member;
}

Json write(const std::optional<std::string>& member) {
    return member ? Json(*member) : Json();
}

void cutToCharacters(std::string& utf8, int characters) {
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte starts
        // one.
        const bool startsCharacter = (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80;
        // The cut falls just before the first character too many, so none is split. With a limit
        // of 2, characters of 1, 2 and 3 bytes are cut at byte 3.
        if (startsCharacter && characters-- == 0) {
            utf8.resize(at);
            return;
        }
    }
}

/// What the file holds is brought into the ranges that the app itself stores; a key that is missing keeps its zero.
void bringIntoRange(const Json& record, UserData& data) {
    const auto holds = [&](const char* key) { return record.contains(key); };
    const int avatars = static_cast<int>(ClotheName::G) + 1;
    if (data.clotheName < 0 || data.clotheName >= avatars) data.clotheName = 0;
    if (data.name) cutToCharacters(*data.name, UserData::kNameCharacters);
    if (holds("Year")) data.Year = std::clamp(data.Year, Birthday::kFirstYear, Birthday::kLastYear);
    if (holds("Month")) data.Month = std::clamp(data.Month, 1, 12);
    // Comes last, because the limit depends on the year and month already corrected. A missing
    // month is still 0 here, hence the second clamp. Day 31 in February of a leap year becomes 29.
    if (holds("Day")) data.Day = std::clamp(data.Day, 1, Birthday::daysIn(data.Year, std::clamp(data.Month, 1, 12)));
    data.musicVol = std::clamp(data.musicVol, 0.f, 1.f);
    data.soundVol = std::clamp(data.soundVol, 0.f, 1.f);
}

}  // namespace

int Birthday::daysIn(int year, int month) {
    // `month` must be 1 to 12, as the calendar gives no meaningful last day for others.
    const std::chrono::day last = (std::chrono::year(year) / month / std::chrono::last).day();
    return static_cast<int>(static_cast<unsigned>(last));
}

UserData UserData::fromJson(const std::string& text) {
    const Json record = Json::parse(text);
    // Without this, "[]" would parse, every key would seem to be missing and an empty record would
    // pass as good data.
    if (!record.is_object()) throw Json::type_error::create(306, "the user data is not a record", &record);
    UserData data;
    // Each value is read where it is: a copy recurses once for each level of nesting.
    const Json none;
    forEachField(data, [&](const char* key, auto& member) {
        const auto value = record.find(key);
        read(value == record.end() ? none : *value, member);
    });
    bringIntoRange(record, data);
    return data;
}

std::string UserData::toJson() const {
    Json record;
    forEachField(*this, [&](const char* key, const auto& member) { record[key] = write(member); });
    // Bytes that are not valid UTF-8 become replacement characters. The library's default would
    // throw, and one bad name would then block every save.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumo

/*
 * Holds the child's record in memory and writes the whole of it back after a change. Construction
 * reads the file, restores stones that are missing, counts time away as rest and hands the login
 * token to `HttpPlt`; only then does it listen for logins. Setters end in `SaveJson`, which a
 * living `OneSave` postpones and which writes nothing while an unreadable file still stands in the
 * way.
 */
#include "core/data/DataManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/app/Sys.h"
#include "core/net/HttpPlt.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/BGMContreller.h"
#include "core/ui/BookTools.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

constexpr int kFirstQuizPage = 3;
constexpr int kSecondQuizPage = 5;
/// Time away counts as rest up to this many seconds, which is longer than any rest.
constexpr std::int64_t kLongestAbsence = 365 * 24 * 3600;

// Level 3, page 5 gives 35. Pages must stay below 10 to keep the keys distinct, and saved files
// hold these numbers, so the formula cannot change without losing progress.
int progressKey(int level, int pageIndex) {
    return level * 10 + pageIndex;
}

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

Storage& storage() {
    return Engine::get().platform().storage();
}

// Neither data nor `damaged` means that there is no file.
struct ReadFile {
    std::optional<UserData> data;
    bool damaged = false;
};

ReadFile readFile() {
    if (!storage().exists(DataManager::kFileName)) {
        Log::info("读取的文件不存在！");
        return {};
    }
    try {
        // A file that exists but yields no text becomes "", which the parser rejects. It then
        // counts as damaged and is kept, not taken for a first run and overwritten.
        return {UserData::fromJson(storage().read(DataManager::kFileName).value_or(""))};
    } catch (const nlohmann::json::exception&) {
        return {.damaged = true};
    }
}

}  // namespace

DataManager::DataManager() {
    ReadPlayDate();
    EventMgr::getInstance().addEventListener(this);
}

void DataManager::ReadPlayDate() {
    const auto [saved, damaged] = readFile();
    if (damaged) {
        // Not the parser's own words, which may quote the token.
        if (storage().moveAside(kFileName)) {
            Log::error("the user data cannot be read and is kept aside");
        } else {
            m_damagedInPlace = true;
            Log::error("the user data cannot be read, nor moved aside: nothing is saved until it can be moved");
        }
    }
    // Also true after a damaged file, since the app then starts from an empty record.
    isOnes = !saved;
    if (!saved) return;
    userData = *saved;
    giveMissingStones();
    if (userData.beginRestTime != 0) {
        // A clock that was put back must not lengthen the rest.
        const std::int64_t now = BookTools::getUnixtime();
        // A start 600 seconds ago gives 600, and one in the future gives 0. The lower limit also
        // keeps the difference small enough for an `int`.
        userData.alreadyRestTime =
            static_cast<int>(now - std::clamp(userData.beginRestTime, now - kLongestAbsence, now));
    }
    HttpPlt::ins->addHeaderToken(userData.token);
}

void DataManager::giveMissingStones() {
    for (int level = 0; level < LifeMax; ++level) {
        // Changes the record in memory only; the stone reaches the file with the next save.
        if (IsTopicGameOver(level) && !HasStone(level)) userData.stoneList.push_back(level);
    }
}

void DataManager::SaveJson() {
    if (m_holdingSaves > 0) {
        m_saveHeld = true;
        return;
    }
    if (damagedFileKeptAside()) storage().write(kFileName, userData.toJson());
}

DataManager::OneSave::~OneSave() {
    // With two guards alive the count goes from 2 to 1 to 0, and only the last one saves, and only
    // if a setter asked for it. The count must be 0 before `SaveJson` runs, or the save would be
    // held again.
    if (--m_store.m_holdingSaves == 0 && std::exchange(m_store.m_saveHeld, false)) m_store.SaveJson();
}

// Tried again at each save until the move succeeds. From then on saving works as usual.
bool DataManager::damagedFileKeptAside() {
    if (!m_damagedInPlace) return true;
    if (!storage().moveAside(kFileName)) return false;
    m_damagedInPlace = false;
    Log::info("the user data that could not be read is now kept aside");
    return true;
}

void DataManager::addOnce(std::vector<int>& list, int value) {
    if (!holds(list, value)) list.push_back(value);
    // Saves even when the value was already listed, which gives an earlier failed write another
    // chance.
    SaveJson();
}

void DataManager::onEvent(EUIEvent eId, const EventArgs& objs) {
    // The event must carry the token first and its expiry second, in seconds, as `verifyToken`
    // compares it with a time in seconds.
    if (eId == EUIEvent::ON_LOGIN) setTokenInfo(objs.getString(0), objs.getInt(1));
}

void DataManager::SetClotheName(ClotheName clothe) {
    userData.clotheName = static_cast<int>(clothe);
    SaveJson();
}

void DataManager::SetName(const std::string& name) {
    userData.name = name;
    // Without a login the name cannot be sent yet, so the flag stays up for `isChangeName`. It is
    // not part of the saved record and ends with the app.
    changeName = !HttpPlt::ins->hasLogin();
    HttpPlt::ins->setNickname();
    SaveJson();
}

bool DataManager::isChangeName() {
    // Asking clears the flag, so a caller that gets true must deal with the change itself.
    return std::exchange(changeName, false);
}

void DataManager::SetBirthday(Birthday birthday) {
    userData.Year = birthday.Year;
    userData.Month = birthday.Month;
    userData.Day = birthday.Day;
    SaveJson();
}

void DataManager::SetAddLevelName(int level) {
    addOnce(userData.LevelprogressList, level);
}

void DataManager::AddTopicLevelOver(int level, int pageIndex) {
    addOnce(userData.TopicLevelOverList, progressKey(level, pageIndex));
}

bool DataManager::isQGameOver(int level, int pageIndex) const {
    return holds(userData.TopicLevelOverList, progressKey(level, pageIndex));
}

bool DataManager::isQ1GameOver(int level) const {
    return isQGameOver(level, kFirstQuizPage);
}

bool DataManager::IsTopicGameOver(int level) const {
    return isQ1GameOver(level) && isQGameOver(level, kSecondQuizPage);
}

void DataManager::updateTopicGameOver() {
    bool changed = false;
    for (int level = 0; level < LifeMax; ++level) {
        // A level with one quiz done keeps it. For level 2, keys 23 and 25 go together. Its stone
        // must be given before this, because `giveMissingStones` recognises a finished level by
        // the same two keys.
        if (!IsTopicGameOver(level)) continue;
        std::erase(userData.TopicLevelOverList, progressKey(level, kFirstQuizPage));
        std::erase(userData.TopicLevelOverList, progressKey(level, kSecondQuizPage));
        changed = true;
    }
    if (changed) SaveJson();
}

void DataManager::SetAddStoneName(int stone) {
    addOnce(userData.stoneList, stone);
}

bool DataManager::HasStone(int stone) const {
    return holds(userData.stoneList, stone);
}

void DataManager::SetAddTipsEventType(TipsEventType type) {
    addOnce(userData.tipsEventTypesList, static_cast<int>(type));
}

bool DataManager::isPlayTips(TipsEventType type) const {
    return holds(userData.tipsEventTypesList, static_cast<int>(type));
}

void DataManager::SetGuideIndex(int index) {
    // Going back to an earlier guide page leaves the saved step as it is.
    if (index <= userData.curGuidePageIndex || index < GuideConst::GUIDE_PAGE_STEP_3_MAIN_PAGE_CHOOSE_TYPE) return;
    userData.curGuidePageIndex = index;
    SaveJson();
}

void DataManager::SetMusicVol(float volume) {
    userData.musicVol = volume;
    applyVolumes();
    SaveJson();
}

void DataManager::SetSoundVol(float volume) {
    userData.soundVol = volume;
    applyVolumes();
    SaveJson();
}

void DataManager::applyVolumes() const {
    // Only the values handed out are limited here; the record keeps what the setter stored.
    const float sound = std::clamp(userData.soundVol, 0.f, 1.f);
    GameGloble::Ins().soundValue = sound;
    AAudioMgr::getInstance().setSoundVol(sound);
    BGMContreller::intance->setVolume(std::clamp(userData.musicVol, 0.f, 1.f));
}

void DataManager::SetPlayTime(int duration) {
    userData.playTime = duration;
    SaveJson();
}

void DataManager::SetRestTime(int duration) {
    userData.restTime = duration;
    SaveJson();
}

void DataManager::resetAlreadyPlayAndRestTime() {
    userData.alreadyPlayTime = 0;
    userData.alreadyRestTime = 0;
    SaveJson();
}

void DataManager::EndRest() {
    Log::info("qvtest EndRest");
    // Zero marks that no rest is pending, so the next start does not count the time away.
    userData.beginRestTime = 0;
    SaveJson();
}

void DataManager::setPlayAndRestState(bool on) {
    userData.playRestTimeUI = on ? 1 : 0;
    SaveJson();
}

void DataManager::setLocalNoticeVersion(const std::string& version) {
    userData.localNoticeVersion = version;
    SaveJson();
}

void DataManager::setTokenInfo(const std::string& token, std::int64_t expireTime) {
    userData.token = token;
    userData.tokenExpireTime = expireTime;
    SaveJson();
}

bool DataManager::verifyToken() {
    if (userData.token.empty()) return false;
    if (Sys::getTimestampToSeconds() < userData.tokenExpireTime) return true;
    doLogout();
    // `doLogout` empties only the saved token, so the header has to be cleared separately. A token
    // counts as expired from the very second of its expiry.
    HttpPlt::ins->addHeaderToken("");
    return false;
}

void DataManager::setDownloadInfo(const std::string& ios, const std::string& apk, const std::string& authority) {
    userData.iosDownloadUrl = ios;
    userData.apkDownloadUrl = apk;
    userData.authorityDownloadUrl = authority;
    SaveJson();
}

void DataManager::AgreeService() {
    userData.AgreeService = true;
    SaveJson();
}

}  // namespace lumo

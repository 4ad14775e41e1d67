#pragma once

#include "core/data/UserData.h"
#include "core/event/EventMgr.h"
#include "core/guide/TipsEventType.h"

namespace lumo {

enum class BackMainType { Null, Home, Life };

/// Keeps the user data and its file, which every setter rewrites. Levels and stones are `LevelName` numbers.
class DataManager : public Tracked, public IEventListener {
public:
    static constexpr char kFileName[] = "UserData.json";

    /// The first use reads the file.
    static DataManager& Ins() { return Engine::get().state<DataManager>(); }
    DataManager();

    /// A failure is logged; the next change tries again. While a `OneSave` lives, it waits for that to end.
    void SaveJson();

    /// Makes the changes made while it lives one save, when the last of them ends: a step of progress that takes
    /// several setters reaches the disk whole or not at all.
    class [[nodiscard]] OneSave {
    public:
        explicit OneSave(DataManager& store) : m_store(store) { ++store.m_holdingSaves; }
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        DataManager& m_store;
    };
    OneSave oneSave() { return OneSave(*this); }

    // The child.
    void SetClotheName(ClotheName clothe);
    /// Tells the server too, now or after the next login.
    void SetName(const std::string& name);
    std::string GetName() const { return userData.name.value_or(""); }
    /// True once after a change of name that the server has not been told of.
    bool isChangeName();
    void SetBirthday(Birthday birthday);

    // Progress.
    void SetAddLevelName(int level);
    void AddTopicLevelOver(int level, int pageIndex);
    bool isQGameOver(int level, int pageIndex) const;
    bool isQ1GameOver(int level) const;
    /// Both quizzes are done.
    bool IsTopicGameOver(int level) const;
    /// Forgets the quizzes of every finished level, so that it can be played afresh. Its stone stays.
    void updateTopicGameOver();
    void SetAddStoneName(int stone);
    bool HasStone(int stone) const;

    // Guides.
    void SetAddTipsEventType(TipsEventType type);
    bool isPlayTips(TipsEventType type) const;
    /// Only steps from the choice of a theme on are kept, and never an earlier one.
    void SetGuideIndex(int index);
    int GetGuideIndex() const { return userData.curGuidePageIndex; }

    // Settings.
    void SetMusicVol(float volume);
    void SetSoundVol(float volume);
    /// Hands the saved volumes to the music, the audio events and the sound effects.
    void applyVolumes() const;
    void SetPlayTime(int duration);
    void SetRestTime(int duration);
    void resetAlreadyPlayAndRestTime();
    void EndRest();
    void setPlayAndRestState(bool on);

    // The servers.
    void setLocalNoticeVersion(const std::string& version);
    const std::string& getLocalNoticeVersion() const { return userData.localNoticeVersion; }
    void setTokenInfo(const std::string& token, std::int64_t expireTime);
    void doLogout() { setTokenInfo("", 0); }
    /// Whether there is a login. One that has expired is cleared.
    bool verifyToken();
    void setDownloadInfo(const std::string& ios, const std::string& apk, const std::string& authority);
    const std::string& getApkDownloadUrl() const { return userData.apkDownloadUrl; }
    void AgreeService();
    bool isAgreeService() const { return userData.AgreeService; }

    void onEvent(EUIEvent eId, const EventArgs& objs) override;

    UserData userData;
    /// A first run: there was no file to read.
    bool isOnes = false;
    /// Which menu the child left a picture book for. Not saved.
    BackMainType backMainType = BackMainType::Null;

private:
    void ReadPlayDate();
    /// A finished unit whose stone was not saved with its last quiz, as older versions could leave it.
    void giveMissingStones();
    /// Whether the file may be written: one that could not be read is moved aside first.
    bool damagedFileKeptAside();
    void addOnce(std::vector<int>& list, int value);

    bool changeName = false;
    int m_holdingSaves = 0;
    bool m_saveHeld = false;
    /// The file could not be read, nor moved aside; it may still hold a child's stones.
    bool m_damagedInPlace = false;
};

}  // namespace lumo

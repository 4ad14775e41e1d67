#pragma once

#include "book/home/MainPage01.h"
#include "book/home/StongAnimController.h"

namespace lumo {

/// Which half of a picture book's stone view is in front: the stones or the user settings.
enum class StonePageState { Left, Right };

/// The collection of fourteen stones, with the child's card. It is page 50 of the main book, whose next page holds the
/// user settings. A picture book shows the layout "Prefab/main/stoneView" instead, which has the settings beside it,
/// and says through `setHost` how to move between the two and how to leave.
class StongManager : public Component {
public:
    struct Host {
        std::function<void(StonePageState)> slideTo;
        Action leave;
    };

    void setHost(Host host) { m_host = std::move(host); }
    void UpdateUserData();

    void fields(Fields& field) override;

private:
    static Host mainBook();

    void onStart() override;
    void onStoneBtnClick(int index);

    Host m_host = mainBook();
    Ref<Text> userName;
    Ref<Text> userBirthday;
    Ref<Image> Head;
    std::vector<PictureRef> Heads;
    ObjectRef setingBtn;
    ObjectRef stongExitLastBtn;
    /// The slots, by level.
    std::vector<ObjectRef> stones;
    Ref<StongAnimController> StoneAnims;
    // Only in a picture book.
    Ref<MainPage01> userSetting;
    ObjectRef userSetLastBtn;
};

}  // namespace lumo

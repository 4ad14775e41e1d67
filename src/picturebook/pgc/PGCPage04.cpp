#include "engine/scene/Fields.h"
#include "picturebook/SideFilms.h"
#include "picturebook/pgc/LifePGCSounds.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;
using enum SoundPlayType;

/// Three stories of a plant, told once with its leaves and once without them. Each of the six can be paused.
class PGCPage04 : public SideFilmsPage {
public:
    PGCPage04() : SideFilmsPage("sceneAnim", "onAnimOver") {}

private:
    /// The switch's position and the scenes' `isRightInt`.
    enum Side { Leaf, NOLeaf };

    void initPageInfo() override {
        curPageTipsEventType = TipsEventType::GameLife_PGC04;
        replayOnSpace = true;
    }
    void PlayTitleSound() override { sayTitle(LifePGC04_TitleVoice, 2, Only); }

    void playSide(int side) override { play(LifePGC04_iconBtnDown, side, Only); }
    void playSign(int index) override { play(LifePGC04_PaiZiDownVoice, index, Only); }
    void playFilm(int index) override {
        play(side() == Leaf ? LifePGC04_RightAnimVoice : LifePGC04_ErrorAnimVoice, index, Only);
    }
    /// The running story is drawn over the others.
    void onFilmStart(int index) override { films[index]->object()->setAsLastSibling(); }
    void onSwitch() override {
        switchBtn->SetTiShiAnim(false, 0);
        switchBtn->SetTiShiAnim(false, 1);
    }
};
LUMO_COMPONENT(PGCPage04);

}  // namespace
}  // namespace lumo

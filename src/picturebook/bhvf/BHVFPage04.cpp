#include "engine/scene/Fields.h"
#include "picturebook/SideFilms.h"
#include "picturebook/bhvf/LifeBHVFSoundType.h"

namespace lumo {
namespace {

using enum LifeBHVFSoundType;
using enum SoundPlayType;

/// Three animals meet teeth that cross and teeth that face each other. Each of the six films can be paused.
class BHVFPage04 : public SideFilmsPage {
public:
    BHVFPage04() : SideFilmsPage("chiAnim", "onPage04AnimOver") {}

private:
    /// Crossing and facing teeth: the carousel's index and the animators' `isRightInt`.
    enum Side { CuoChi, DuiChi };

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_BHVF04; }
    void PlayTitleSound() override { play(LifeBHVF04_TitleVoice, Only); }

    void playSide(int side) override { play(LifeBHVF04_biaoti, side, Only); }
    void playSign(int index) override { play(LifeBHVF04_PaiZiBtnDown, index, Only); }
    void playFilm(int) override { play(side() == DuiChi ? LifeBHVF04_duichiPlay : LifeBHVF04_cuochiPlay, Only); }
};
LUMO_COMPONENT(BHVFPage04);

}  // namespace
}  // namespace lumo

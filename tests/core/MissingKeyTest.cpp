/*
 * Looks up keys that do not exist through layouts, pictures, clips, sounds and page records, and
 * checks that each attempt logs exactly one error with the expected text. The cases run in one
 * loop, which empties the error list after every look-up so that none sees the error of another.
 */
#include "CoreTest.h"
#include "book/kit/BaseCfgModel.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/ResMgr.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Layout.h"

namespace lumo {
namespace {

using MissingKey = CoreTest;

TEST_F(MissingKey, EveryLookUpOfOneLogsAnError) {
    const ObjectRef parent = box("parent");
    Audio& audio = Engine::get().services().audio;
    SkelAnim clip;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { EXPECT_FALSE(ResMgr::load("Prefab/none", parent)); },
         "qvtest load error: no layout found, path=Prefab/none"},
        {[&] { EXPECT_FALSE(Layout::instantiate("Prefab/none", parent)); }, "missing layout: Prefab/none"},
        {[&] { EXPECT_FALSE(ResMgr::loadRes("image/none")); }, "无法加载资源:image/none!"},
        {[&] { clip.initFlash(box("clip", {}, parent), "anim/none"); }, "SkelAnim 该路径无法找到动画资源:anim/none"},
        {[&] { AudioSource(audio, "audio/none").play(); }, "missing sound: audio/none"},
        {[&] { AudioEvent(audio, "event:/none"); }, "missing audio event: event:/none"},
        {[&] { EXPECT_EQ(baked(AssetKind::Sound, "audio/none"), "audio/none"); },
         "a page's record names a key that is not baked: audio/none"},
    };
    for (const auto& [lookUp, error] : cases) {
        lookUp();
        EXPECT_THAT(takeErrors(), ElementsAre(error));
    }
    // The counterpart: a key that exists comes back just as a missing one does, so the log is what
    // tells them apart.
    EXPECT_EQ(baked(AssetKind::Sound, "audio/anim/common.pop"), "audio/anim/common.pop");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace lumo

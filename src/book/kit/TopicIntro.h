#pragma once

#include <string>
#include <string_view>

#include "book/BookBindinger.h"
#include "book/kit/GameChoosePage.h"
#include "book/kit/GameLoadingPage.h"

namespace lumo {

/// What differs between the topics' loading and choose pages: "anim/game/<family>/loading/<loading>_SkeletonData",
/// which loops `loadingClip` (its first clip if empty), and "image/game/<family>/gameChoose/" with `chooseBg`, "g1"
/// and "g2".
struct TopicIntro {
    const char* family;
    const char* chooseBg = "bg";
    const char* loadingClip = "";
    const char* loading = "loading";

    std::string loadingAnim() const;
    std::string choosePicture(std::string_view name) const;
};

template <const TopicIntro& intro>
class TopicLoadingPage : public GameLoadingPage {
    void onInit(ObjectRef root) override {
        GameLoadingPage::onInit(root);
        setAnim(intro.loadingAnim(), intro.loadingClip);
    }
    std::vector<std::string> loadsBeyondItsLayout() const override { return {intro.loadingAnim()}; }
};

template <const TopicIntro& intro>
class TopicChoosePage : public GameChoosePage {
    void onInit(ObjectRef root) override {
        GameChoosePage::onInit(root);
        const std::vector<std::string> pictures = loadsBeyondItsLayout();
        setBg(pictures[0]);
        setG1AndG2(pictures[1], pictures[2]);
    }
    /// The background, then the pictures of its first and second game.
    std::vector<std::string> loadsBeyondItsLayout() const override {
        return {intro.choosePicture(intro.chooseBg), intro.choosePicture("g1"), intro.choosePicture("g2")};
    }
};

/// A topic's six pages, the first two made from its intro.
template <const TopicIntro& intro, class G1I, class G1Q, class G2I, class G2Q>
TopicPages topicPages() {
    return topicPages<TopicLoadingPage<intro>, TopicChoosePage<intro>, G1I, G1Q, G2I, G2Q>();
}

}  // namespace lumo

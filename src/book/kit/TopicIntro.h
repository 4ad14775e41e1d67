#pragma once

#include "book/BookBindinger.h"
#include "book/kit/GameChoosePage.h"
#include "book/kit/GameLoadingPage.h"

namespace lumo {

/// What a topic's loading and choose pages show: the only things in which the topics' first two pages differ.
struct TopicIntro {
    const char* loadingAnim;  ///< a skeleton that fills the page, backdrop and name included
    const char* loadingClip;  ///< the clip that it loops; empty for its first
    const char* chooseBg;
    const char* game1;
    const char* game2;
};

template <const TopicIntro& intro>
class TopicLoadingPage : public GameLoadingPage {
    void onInit(ObjectRef root) override {
        GameLoadingPage::onInit(root);
        setAnim(intro.loadingAnim, intro.loadingClip);
    }
};

template <const TopicIntro& intro>
class TopicChoosePage : public GameChoosePage {
    void onInit(ObjectRef root) override {
        GameChoosePage::onInit(root);
        setBg(intro.chooseBg);
        setG1AndG2(intro.game1, intro.game2);
    }
};

/// A topic's six pages, the first two made from its intro.
template <const TopicIntro& intro, class G1I, class G1Q, class G2I, class G2Q>
TopicPages topicPages() {
    return topicPages<TopicLoadingPage<intro>, TopicChoosePage<intro>, G1I, G1Q, G2I, G2Q>();
}

}  // namespace lumo

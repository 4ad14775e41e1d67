/*
 * Builds the asset paths of a topic's loading skeleton and choose pictures from the names in its
 * intro.
 */
#include "book/kit/TopicIntro.h"

namespace lumo {

std::string TopicIntro::loadingAnim() const {
    return std::string("anim/game/").append(family).append("/loading/").append(loading).append("_SkeletonData");
}

std::string TopicIntro::choosePicture(std::string_view name) const {
    return std::string("image/game/").append(family).append("/gameChoose/").append(name);
}

}  // namespace lumo

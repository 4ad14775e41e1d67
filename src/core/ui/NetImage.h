#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumo {

/// Downloads a picture into its object's `Image`.
class NetImage : public Component {
public:
    /// The image hangs from its top edge, `width` wide, and its parent takes the same size. A failure is logged and
    /// changes nothing.
    void localNetImage(const std::string& url, float width);

private:
    void show(std::string_view bytes, float width);
};

}  // namespace lumo

#pragma once

#include <memory>
#include <string>

#include "engine/draw/Picture.h"

namespace lumo {

/// HTML laid out as text and background colours, in design pixels. Nothing that it refers to is loaded or run.
class HtmlPage {
public:
    HtmlPage(Pictures& pictures, const std::string& html, float width);

    float height() const;
    /// The part from `top` down, centred on its origin, so that a long page never needs one huge texture.
    PictureRef strip(float top, float height) const;

private:
    class Document;
    class Strip;
    std::shared_ptr<Document> m_document;
};

}  // namespace lumo

/*
 * Fetches an encoded picture over HTTP, decodes it and fits it to a given width on the component's
 * object.
 */
#include "core/ui/NetImage.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(NetImage);

void NetImage::localNetImage(const std::string& url, float width) {
    if (!isWebUrl(url)) return Log::error("qvtest load net image error: not an http or https address");
    Engine::get().services().http.get(this, url, {}, [this, width](const HttpResponse& response) {
        response.ok() ? show(response.body, width) : Log::error(response.error);
    });
}

void NetImage::show(std::string_view bytes, float width) {
    // Decoding comes before any change, so bytes that are no picture leave the object and its
    // parent as they were.
    const PictureRef picture = Engine::get().services().pictures.fromEncoded(bytes);
    if (!picture) return Log::error("qvtest load net image error");
    const Ref<Image> image = object()->getOrAdd<Image>();
    image->picture = picture;
    image->color = kWhite;
    object()->pivot = {0.5f, 1};
    // One factor scales both axes: an 800 by 400 picture at width 200 gets 200 / 800 = 0.25 and
    // becomes 200 by 100.
    object()->size = picture->rect().size() * (width / picture->rect().size().x);
    object()->parent()->size = object()->size;
}

}  // namespace lumo

#pragma once

#include "Cache.h"
#include "Drawing.h"

namespace lumo::bake {

// Paint that is ready to be rasterised: its `region` fills `rect`, in design pixels about the picture's origin.
struct Picture {
    std::string paint;
    Box region;
    Box rect;
    Where where;
};

// Turns picture sources into pictures, and collects those that the pack needs.
class Pictures {
public:
    // A picture at the resolution at which it is drawn.
    struct Bitmap {
        Picture picture;
        int width = 0;
        int height = 0;

        std::string recipe() const;
    };

    Pictures(SvgFiles& files, Cache& cache) : files(files), cache(cache) {}

    Drawing drawing(const Yaml& source) { return Drawing::load(source, files); }
    Picture load(const Yaml& source);
    Picture frame(const Drawing& drawing, const Yaml& source);
    // The box around all that shows of the paint.
    Box ink(const std::string& paint, const Where& where);

    // Pixels to the design pixel for something that is drawn `zoom` times as large. They come in steps, so that
    // nearly equal sizes share a bitmap.
    static double density(const Box& rect, double zoom);
    // Returns the key: the given one, or else one made from the content.
    std::string add(Picture picture, double density, std::string key = "");
    const std::map<std::string, Bitmap>& all() const { return bitmaps; }
    std::string webp(const Bitmap& bitmap);

private:
    // Words drawn on a shape keep clear of its edges.
    void checkLettering(const Drawing& drawing, const Picture& picture);

    SvgFiles& files;
    Cache& cache;
    Memo<Box> inks;
    Memo<std::string> overhangs;
    Memo<std::string> webps;
    std::mutex mutex;
    std::map<std::string, Bitmap> bitmaps;
};

}  // namespace lumo::bake

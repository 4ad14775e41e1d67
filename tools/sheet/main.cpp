// Draws a contact sheet: frames of a skeleton's clips, or of the states of a layout's first animator, a row to a clip.

#include <glm/glm.hpp>
#include <iostream>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Layout.h"

namespace lumo {
namespace {

constexpr int kFrames = 6;
constexpr float kSheetWidth = 1800;
constexpr float kMostHeight = 2000;
// Seconds per engine step. A frame is taken after the first step that reaches its moment, so it
// can be late by up to about one step.
constexpr float kStep = 1.f / 30;
const Color kPaper{0.80f, 0.86f, 0.86f, 1};

/// What is to be drawn, and how to start one of its clips, which tells its length.
struct Subject {
    // Drawn when the command line names no clips.
    std::vector<std::string> clips;
    // Starts the named clip and returns its length in seconds; throws when there is no such clip.
    std::function<float(const std::string&)> start;
};

Subject skeletonSubject(Ref<Skeleton> skeleton) {
    return {skeleton->clipNames(), [skeleton](const std::string& clip) {
                if (!skeleton->play(clip)) throw std::runtime_error("no clip " + clip);
                return skeleton->duration(clip);
            }};
}

/// A clip is "state" or "object:state"; the empty name shows the layout as it wakes.
Subject layoutSubject(ObjectRef root) {
    return {{""}, [root](const std::string& clip) {
                // Nothing is played for the empty name, so the layout runs on its own for two
                // seconds.
                if (clip.empty()) return 2.f;
                const size_t colon = clip.find(':');
                const ObjectRef top = colon == std::string::npos ? root : root->findDeep(clip.substr(0, colon));
                // "door:open" gives the state "open" below the object "door". Without a colon,
                // npos + 1 wraps to 0 and the whole name is the state.
                const std::string state = clip.substr(colon + 1);
                for (const Ref<Animator>& animator : top->components<Animator>(true)) {
                    // The first animator with a length above zero for this state is taken.
                    if (animator->clipLength(state) <= 0) continue;
                    // Switches on the object and all its parents before playing, as the state may
                    // belong to a part that the layout starts hidden.
                    for (ObjectRef o = animator->object(); o; o = o->parent()) o->setActive(true);
                    animator->play(state);
                    return animator->clipLength(state);
                }
                throw std::runtime_error("no clip " + clip);
            }};
}

// Layouts are tried first, so a key that names both a layout and a skeleton is drawn as the
// layout.
Subject load(const std::string& key) {
    if (const ObjectRef root = Layout::instantiate(key)) return layoutSubject(root);
    const Ref<Skeleton> skeleton = Object::create("skeleton")->add<Skeleton>();
    if (!skeleton->load(key)) throw std::runtime_error("no skeleton or layout " + key);
    return skeletonSubject(skeleton);
}

/// What the frames cover of the screen, in clip space.
Rect extentOf(const std::vector<DrawList>& frames) {
    // Starts inside out, with min above max, so that corners on the screen pull both ends to
    // themselves.
    Rect extent{{1, 1}, {-1, -1}};
    for (const DrawList& frame : frames) {
        for (const Quad& quad : frame.quads) {
            for (const Vec4& corner : quad.corners) {
                extent = {glm::min(extent.min, Vec2(corner)), glm::max(extent.max, Vec2(corner))};
            }
        }
    }
    if (extent.empty()) throw std::runtime_error("nothing is drawn");
    // Cut to the screen, which spans -1 to 1, so quads that hang over its edge do not shrink the
    // visible part.
    return {glm::max(extent.min, -1.f), glm::min(extent.max, 1.f)};
}

/// Moves a frame from `extent` into `cell` of the sheet, cut to it.
void paste(DrawList& sheet, const DrawList& frame, const Rect& extent, const Rect& cell) {
    const Quad whole{
        {Vec4(cell.min, 0, 1), {cell.max.x, cell.min.y, 0, 1}, Vec4(cell.max, 0, 1), {cell.min.x, cell.max.y, 0, 1}}};
    // Taken before the push, so it is the index that the cell's own mask gets.
    const int cellMask = static_cast<int>(sheet.masks.size());
    sheet.masks.push_back(whole);
    sheet.quads.push_back({.corners = whole.corners, .color = kPaper});
    const auto moved = [&](Quad quad) {
        // Turns the corner into its share of the extent, then into the same share of the cell:
        // with an extent from -0.5 to 0.5, a corner at 0 has the share 0.5.
        for (Vec4& corner : quad.corners) corner = Vec4(cell.at((Vec2(corner) - extent.min) / extent.size()), 0, 1);
        // The frame's masks follow directly after the cell's. If the sheet held 5 masks, the
        // cell's is 5, the frame's mask 0 becomes 6, and an index of -1 becomes 5, the cell
        // itself.
        quad.mask += cellMask + 1;
        return quad;
    };
    // Masks go through `moved` too, so a mask that refers to another keeps its link. Their order
    // must stay as in the frame.
    for (const Quad& mask : frame.masks) sheet.masks.push_back(moved(mask));
    for (const Quad& quad : frame.quads) sheet.quads.push_back(moved(quad));
}

// The locals are destroyed in reverse order: the subject goes before the engine, and the engine
// before the platform and pack it was given.
void run(const std::string& key, const std::string& file, std::vector<std::string> clips) {
    const Pack pack(programDirectory() / "lumo.pack");
    HeadlessPlatform platform({.dataDirectory = std::filesystem::temp_directory_path()});
    Engine engine(platform, pack);
    const Subject subject = load(key);
    if (clips.empty()) clips = subject.clips;

    std::vector<DrawList> frames;
    for (const std::string& clip : clips) {
        const float length = subject.start(clip);
        std::cout << clip << ": " << length << " s\n";
        // Moments are measured from the start of the clip, so the overshoot of single steps does
        // not add up. Each frame shows the middle of its sixth: a clip of 1.2 s is caught at about
        // 0.1, 0.3, 0.5, 0.7, 0.9 and 1.1 s.
        const double start = Time::now();
        for (int i = 0; i < kFrames; ++i) {
            while (Time::now() - start < length * (i + 0.5f) / kFrames) engine.step(kStep);
            frames.push_back(Painter::paintScene());
        }
    }

    // One extent for all frames keeps the scale and position equal from cell to cell, so movement
    // can be compared.
    const Rect extent = extentOf(frames);
    const Vec2 grid{kFrames, clips.size()};
    const Vec2 natural = extent.size() * Camera::screenSize() * grid;
    // The smaller factor keeps the proportions within both limits: 3600 by 1000 is halved to 1800
    // by 500, and 1200 by 4000 to 600 by 2000.
    platform.display().size = natural * std::min(kSheetWidth / natural.x, kMostHeight / natural.y);
    DrawList sheet{kWhite};
    for (size_t i = 0; i < frames.size(); ++i) {
        // Clip space points up, so rows are counted from the bottom to put the first clip on top.
        // With two clips, frame 7 lands in column 1 of row 0, the lower one.
        const Vec2 place{i % kFrames, clips.size() - 1 - i / kFrames};
        // A full cell would be 2 / grid; 1.97 leaves a thin white gap between neighbours.
        paste(sheet, frames[i], extent, Rect::around((place + 0.5f) / grid * 2.f - 1.f, 1.97f / grid));
    }
    engine.services().renderer.draw(sheet);
    writePng(engine.services().renderer.readPixels(), file);
}

}  // namespace
}  // namespace lumo

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: lumo-sheet KEY out.png [CLIP...]\n";
        return 2;
    }
    try {
        // With no clips given the range is empty, and `run` falls back on the subject's own list.
        lumo::run(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}

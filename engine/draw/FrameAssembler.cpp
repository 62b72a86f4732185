#include "engine/draw/FrameAssembler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Time.h"
#include "engine/draw/FieldHasher.h"
#include "engine/draw/PassChanges.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"

namespace engine {

FrameAssembler::FrameAssembler(std::future<FontSet> fonts) : glyphs_(std::move(fonts)), builder_(glyphs_) {}

namespace {
// An effect's settings and the step of its own animation now.
void HashEffect(FieldHasher& h, ImageEffect& e) {
    e.Reflect(h);
    uint64_t step = e.AnimationStep(Time::realtimeSinceStartup);
    h.Mix(&step, sizeof step);
}
}  // namespace

uint64_t FrameAssembler::EffectStateHash() const {
    FieldHasher h;
    for (Camera* cam : Camera::allCameras()) {
        for (ImageEffect* e : cam->imageEffects()) {
            uint64_t id = e->instanceId();
            h.Mix(&id, sizeof id);
            HashEffect(h, *e);
        }
    }
    return h.hash;
}

bool FrameAssembler::Prepare(bool force) {
    uint64_t version = ChangeTracker::version() ^ EffectStateHash() * 31u;
    bool resized = Screen::width != lastWidth_ || Screen::height != lastHeight_;
    if (!force && !resized && version == lastVersion_)
        return false;
    lastVersion_ = version;
    lastWidth_ = Screen::width;
    lastHeight_ = Screen::height;
    std::swap(list_, last_);  // the frame on screen, to compare with; its buffers are reused
    uint64_t generation = 0;
    do {  // a full atlas starts over mid-build: build again with the glyphs in their new places
        generation = glyphs_.generation();
        builder_.Build(list_);
    } while (generation != glyphs_.generation());
    dirty_ = ChangedArea({0, 0, Screen::width, Screen::height}, force || resized);
    return !dirty_.empty();
}

void FrameAssembler::Forget() {
    lastVersion_ = ~0ull;
    passHashes_.clear();
}

PixelRect FrameAssembler::ChangedArea(PixelRect screen, bool whole) {
    // Passes whose picture changed, where they are now and where they were, need drawing again.
    std::vector<uint64_t> hashes(list_.passes.size());
    std::vector<PixelRect> areas(list_.passes.size());
    whole = whole || hashes.size() != passHashes_.size();
    PixelRect dirty;
    for (size_t i = 0; i < list_.passes.size(); ++i) {
        const DrawPass& pass = list_.passes[i];
        FieldHasher effects;
        for (ImageEffect* e : pass.effects) HashEffect(effects, *e);
        hashes[i] = list_.PassHash(i) ^ effects.hash * 31u;
        areas[i] = PixelRect::Around(pass.viewport).Intersect(screen);
        if (whole || !(hashes[i] != passHashes_[i] || areas[i] != passAreas_[i]))
            continue;
        if (areas[i] == passAreas_[i] && pass.effects.empty()) {
            dirty = dirty.Union(PassChanges(list_, last_, i, areas[i]));
        } else {
            dirty = dirty.Union(areas[i]).Union(passAreas_[i]);
        }
    }
    // An effect filters its camera's whole picture: redraw all of it, and what lies under it first.
    for (size_t i = 0; i < list_.passes.size() && !whole; ++i) {
        if (!list_.passes[i].effects.empty() && !dirty.Intersect(areas[i]).empty())
            dirty = dirty.Union(areas[i]);
    }
    passHashes_ = std::move(hashes);
    passAreas_ = std::move(areas);
    return whole ? screen : dirty.Intersect(screen);
}

}  // namespace engine

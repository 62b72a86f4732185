#include "engine/draw/FrameAssembler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Time.h"
#include "engine/draw/FieldHasher.h"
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
    glyphs_.RasterizeRequested();  // before the frame's own texts, so none of them is moved out
    uint64_t version = ChangeTracker::version() ^ EffectStateHash() * 31u;
    bool resized = Screen::width != lastWidth_ || Screen::height != lastHeight_;
    if (!force && !resized && version == lastVersion_)
        return false;
    lastVersion_ = version;
    lastWidth_ = Screen::width;
    lastHeight_ = Screen::height;
    uint64_t generation = 0;
    do {  // a full atlas starts over mid-build: build again with the glyphs in their new places
        generation = glyphs_.generation();
        builder_.Build(list_);
    } while (generation != glyphs_.generation());
    FindChanges({0, 0, Screen::width, Screen::height}, force || resized);
    return !dirty_.empty();
}

void FrameAssembler::Forget() {
    lastVersion_ = ~0ull;
    passHashes_.clear();
}

void FrameAssembler::FindChanges(PixelRect screen, bool whole) {
    const size_t count = list_.passes.size();
    std::vector<uint64_t> hashes(count), contents(count);
    std::vector<PixelRect> areas(count);
    std::vector<PassSnapshot> snapshots(count);
    whole = whole || count != passHashes_.size();
    dirty_.Clear();
    for (size_t i = 0; i < count; ++i) {
        const DrawPass& pass = list_.passes[i];
        FieldHasher effects;
        for (ImageEffect* e : pass.effects) HashEffect(effects, *e);
        contents[i] = list_.PassHash(i);
        hashes[i] = contents[i] ^ effects.hash * 31u;
        areas[i] = PixelRect::Around(pass.viewport).Intersect(screen);
        const bool same = !whole && hashes[i] == passHashes_[i] && areas[i] == passAreas_[i];
        snapshots[i] = same ? std::move(snapshots_[i]) : PassSnapshot::Take(list_, i);
        if (whole || same)
            continue;
        // A pass with an effect, one that moved, or one whose own state changed is drawn again
        // whole, where it was and where it is.
        if (!pass.effects.empty() || areas[i] != passAreas_[i] ||
            !snapshots[i].AddChanges(snapshots_[i], areas[i], dirty_)) {
            dirty_.Add(areas[i]);
            dirty_.Add(passAreas_[i]);
        }
    }
    // An effect filters its camera's whole picture: redraw all of it, and what lies under it first.
    for (size_t i = 0; i < count && !whole; ++i) {
        if (!list_.passes[i].effects.empty() && dirty_.Intersects(areas[i]))
            dirty_.Add(areas[i]);
    }
    passHashes_ = std::move(hashes);
    passContents_ = std::move(contents);
    passAreas_ = std::move(areas);
    snapshots_ = std::move(snapshots);
    if (whole) {
        dirty_.Clear();
        dirty_.Add(screen);
    } else {
        dirty_.Clip(screen);
    }
}

}  // namespace engine

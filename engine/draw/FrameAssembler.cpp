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

namespace {
uint64_t Mixed(uint64_t a, uint64_t b) {
    return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
}
}  // namespace

void FrameAssembler::FindChanges(PixelRect screen, bool whole) {
    const size_t count = list_.passes.size();
    ++frameCount_;
    std::vector<uint64_t> hashes(count), grounds(count);
    std::vector<PassKeys> keys(count);
    std::vector<PixelRect> areas(count);
    std::vector<PassSnapshot> snapshots(count);
    whole = whole || count != passHashes_.size();
    dirty_.Clear();
    for (size_t i = 0; i < count; ++i) {
        const DrawPass& pass = list_.passes[i];
        FieldHasher still, moving;
        for (ImageEffect* e : pass.effects) {
            FieldHasher& h = e->animated() ? moving : still;
            uint64_t id = e->instanceId();
            h.Mix(&id, sizeof id);
            HashEffect(h, *e);
        }
        const uint64_t content = list_.PassHash(i);
        hashes[i] = Mixed(Mixed(content, still.hash), moving.hash);
        areas[i] = PixelRect::Around(pass.viewport).Intersect(screen);
        const bool same = !whole && hashes[i] == passHashes_[i] && areas[i] == passAreas_[i];
        const bool ownGround = pass.clear == CameraClearFlags::SOLID_COLOR;
        // What lies below shows through a pass that does not clear, and its effects filter that
        // too: redrawn below such a pass, a pass with effects is redrawn whole.
        const bool groundChanged = whole || (!ownGround && dirty_.Intersects(areas[i]));
        grounds[i] = groundChanged ? frameCount_ : groundStamps_[i];
        keys[i].picture = ownGround ? content : Mixed(content, grounds[i]);
        keys[i].still = Mixed(keys[i].picture, still.hash);
        snapshots[i] = same ? std::move(snapshots_[i]) : PassSnapshot::Take(list_, i);
        if (whole)
            continue;
        if (groundChanged && !pass.effects.empty()) {
            dirty_.Add(areas[i]);
            dirty_.Add(passAreas_[i]);
        } else if (!same && (!pass.effects.empty() || areas[i] != passAreas_[i] ||
                             !snapshots[i].AddChanges(snapshots_[i], areas[i], dirty_))) {
            // A pass with an effect, one that moved, or one whose own state changed is drawn again
            // whole, where it was and where it is: an effect filters its camera's whole picture.
            dirty_.Add(areas[i]);
            dirty_.Add(passAreas_[i]);
        }
    }
    passHashes_ = std::move(hashes);
    groundStamps_ = std::move(grounds);
    passKeys_ = std::move(keys);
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

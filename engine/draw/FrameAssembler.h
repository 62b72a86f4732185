#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/draw/DirtyRegion.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/FrameBuilder.h"
#include "engine/draw/PassSnapshot.h"
#include "engine/draw/PixelRect.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphCache.h"

namespace engine {

// Builds each frame's draw list and finds what it changed against the frame drawn before, with no
// GL: the backend draws the list, and only the dirty rectangles when its target kept the picture.
// A frame where nothing changed (no tracked change, no effect setting, no new step of an animated
// effect, the same screen size) is not assembled at all.
class FrameAssembler {
public:
    // `fonts` may still be loading (FontSet::Load on another thread).
    explicit FrameAssembler(std::future<FontSet> fonts);

    // Builds the frame's draw list and its dirty rectangles. False when it would show the same
    // picture as the last frame (see above) and `force` is off. `force` marks the whole screen.
    bool Prepare(bool force);
    // The target no longer shows the last frame: the next Prepare rebuilds and marks everything.
    void Forget();

    const DrawList& list() const { return list_; }
    GlyphCache& glyphs() { return glyphs_; }
    // The parts of the screen the last Prepare found changed.
    const DirtyRegion& dirty() const { return dirty_; }
    // Where each pass of the list lies on the screen.
    const std::vector<PixelRect>& passAreas() const { return passAreas_; }
    // What each pass's picture depends on: the same key, the same picture. A key changes only in a
    // frame that redraws all of the pass's area.
    struct PassKeys {
        // Its state and triangles (not its effects); for a pass that does not clear, also what lies
        // below it.
        uint64_t picture = 0;
        // That picture after the pass's still effects (Bloom, blur, vignette: ImageEffect::animated
        // false), which a backend may keep while only the moving ones change.
        uint64_t still = 0;
    };
    const std::vector<PassKeys>& passKeys() const { return passKeys_; }

private:
    // A hash of every active effect's settings and animation step.
    uint64_t EffectStateHash() const;
    // Finds where the new list differs from the last one; all of `screen` when `whole`.
    void FindChanges(PixelRect screen, bool whole);

    GlyphCache glyphs_;
    FrameBuilder builder_;
    DrawList list_;
    uint64_t lastVersion_ = ~0ull;
    uint64_t frameCount_ = 0;  // frames prepared, to stamp a pass whose ground changed
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    std::vector<uint64_t> passHashes_;    // contents and effects
    std::vector<uint64_t> groundStamps_;  // the frame where what lies below the pass last changed
    std::vector<PassKeys> passKeys_;
    std::vector<PixelRect> passAreas_;
    std::vector<PassSnapshot> snapshots_;
    DirtyRegion dirty_;
};

}  // namespace engine

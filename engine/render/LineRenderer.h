#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline of constant width through its positions, closed back to the first one when `loop`.
// Positions are world points, or local to the object when useWorldSpace is off.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositions(std::vector<Vector3> value) { SetAndTouch(positions_, std::move(value)); }
    // Moves one existing position; an index outside 0..positionCount-1 is an error.
    void SetPosition(int index, Vector3 position);

    float width() const { return width_; }
    void SetWidth(float value) { SetAndTouch(width_, value); }
    Color color() const { return color_; }
    void SetColor(Color value) { SetAndTouch(color_, value); }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { SetAndTouch(loop_, value); }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { SetAndTouch(useWorldSpace_, value); }

    void Reflect(FieldVisitor& v) override;

private:
    std::vector<Vector3> positions_;
    float width_ = 0.1f;
    Color color_ = Color::white();
    bool loop_ = false;
    bool useWorldSpace_ = true;
};

}  // namespace engine

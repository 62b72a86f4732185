#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything in a scene that can be destroyed. A destroyed object is seen as gone by every
// Ref to it at once, even while its memory waits for the end of the frame.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t instanceId() const { return instanceId_; }
    bool alive() const { return life_ != nullptr; }
    std::weak_ptr<const char> lifeToken() const { return life_; }

protected:
    // The object is now gone for every Ref; its memory is freed later by its owner.
    void MarkDead() { life_.reset(); }

private:
    uint64_t instanceId_;
    std::shared_ptr<const char> life_;
};

}  // namespace engine

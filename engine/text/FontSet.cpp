#include "engine/text/FontSet.h"

#include <stdexcept>

#include "engine/text/FontLocator.h"

namespace engine {

FontSet FontSet::Load(const std::string& family) {
    FontSet set;
    auto regular = FontLocator::Find(family, false);
    if (regular.empty())
        throw std::runtime_error("Text: fontconfig found no font; install fonts-nanum");
    set.regular = std::make_unique<FontFace>(regular);
    auto bold = FontLocator::Find(family, true);
    if (!bold.empty() && bold != regular)
        set.bold = std::make_unique<FontFace>(bold);
    return set;
}

}  // namespace engine

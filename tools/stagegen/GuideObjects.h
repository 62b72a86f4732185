#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// One paged guide of a tutorial stage: its name (the object under "Guide Canvas") and its pages, each
// a UI text key K whose title and body are the keys K_TITLE and K_BODY.
struct GuideDesign {
    std::string name;
    std::vector<std::string> pages;
};

// The "Guide Canvas" of a stage: every guide as an inactive GuidePanel with its pages and its
// previous, next and done buttons, over a canvas whose UI text manager fills in every text. A
// controller names a guide by its path, "Guide Canvas/<name>".
nlohmann::ordered_json GuideCanvas(const std::vector<GuideDesign>& guides);

}  // namespace tools

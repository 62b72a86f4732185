/*
 * Supplies a stage scene's colour theme and checks its sound sources. The theme is found by
 * walking the loading cover from its root through "Themes" to the object named for the stage's
 * theme, whose ColorManager is copied. The sound check walks the object tree and stops with an
 * exception at the first source lacking a mixer key.
 */
#include "tools/stagegen/StageWiring.h"

#include <stdexcept>

#include "game/common/MixerGroups.h"
#include "game/common/SceneTheme.h"

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// The loading cover's theme objects, by the theme they hold.
const char* ThemeObjectName(game::SceneTheme theme) {
    // These names are compared letter for letter with the children of "Themes" in the loading
    // cover, so a rename there needs one here.
    switch (theme) {
        case game::SceneTheme::GREEN:
            return "Green";
        case game::SceneTheme::YELLOW:
            return "Yellow";
        case game::SceneTheme::BLUE:
            return "Blue";
        case game::SceneTheme::PINK:
            return "Pink";
        case game::SceneTheme::RQ_GREY:
            return "RQ Grey";
        case game::SceneTheme::MIDNIGHT:
            break;
    }
    return "";
}

// The child of `parent` with that name, or null.
const ojson* Child(const ojson* parent, const std::string& name) {
    // Taking a null parent lets lookups be nested: a cover without "Themes" ends as null, not as a
    // crash. Only direct children are compared.
    if (!parent || !parent->contains("children"))
        return nullptr;
    for (const ojson& object : parent->at("children"))
        if (object.value("name", std::string()) == name)
            return &object;
    return nullptr;
}

// `parent` is empty at the top, so paths start with a slash that the message cuts off:
// "/Menu/Click" is reported as "Menu/Click". An unnamed object goes by its prefab path, or "?".
void CheckRouted(const ojson& objects, const std::string& parent) {
    for (const ojson& object : objects) {
        const std::string path =
            parent + "/" + object.value("name", object.value("prefab", std::string("?")));
        for (const ojson& component : object.value("components", ojson::array())) {
            // Only the presence of both keys is tested, not the names they hold.
            if (component.value("type", std::string()) == "AudioSource" &&
                (!component.contains("outputMixer") || !component.contains("outputGroup")))
                throw std::runtime_error("the sound source of \"" + path.substr(1) +
                                         "\" names no \"outputMixer\" and \"outputGroup\": send music to \"" +
                                         game::MUSIC_GROUP + "\" and sounds to \"" +
                                         game::SOUND_EFFECT_GROUP + "\" of \"" + game::MAIN_AUDIO_MIXER +
                                         "\"");
        }
        CheckRouted(object.value("children", ojson::array()), path);
    }
}
}  // namespace

ojson ThemeObject(const std::string& stage, const ojson& loadingCanvas) {
    const std::string name = ThemeObjectName(game::ThemeOfStage(stage));
    const ojson* object = Child(Child(&loadingCanvas.at("root"), "Themes"), name);
    // Only the ColorManager is carried over, under a new object name; other components of the
    // cover's object stay behind. A missing "Themes", theme or component all end in the throw
    // below.
    if (object && object->contains("components")) {
        for (const ojson& component : object->at("components"))
            if (component.value("type", std::string()) == "ColorManager")
                return {{"name", "Color Manager"}, {"components", ojson::array({component})}};
    }
    throw std::runtime_error("the loading cover has no theme \"Themes/" + name +
                             "\" with a ColorManager for " + stage);
}

void CheckSoundRouting(const ojson& objects) {
    CheckRouted(objects, "");
}

}  // namespace tools

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UITextTable.h"

namespace game {

enum class StoreUITextTarget { NONE = 0, BASIC = 1, SUB = 2 };

// A plain holder of one UI text, so that lists of texts can be set in scenes and passed around.
struct TextWrapper {
    engine::Ref<engine::Text> target;
    void Reflect(engine::FieldVisitor& v) { v("target", target); }
};

// The explicit key of a UI text whose object has the tag "STATIC NAMED" and must keep another name.
class StaticNamedObject : public engine::Behaviour {
public:
    static inline const std::string TAG = "STATIC NAMED";
    std::string key;
    void Reflect(engine::FieldVisitor& v) override;
};

// Fills a scene's fixed UI texts from the tables of the chosen language, "UIText\<language>\<file>":
// the shared table first, then the scene's own. A text's key is its object's name, or its
// StaticNamedObject's key when the object is tagged "STATIC NAMED".
class UITextManager : public engine::Behaviour {
public:
    static inline const std::string UI_TEXT_FILE_LOCATION = "UIText\\";
    static inline const std::string BASIC_UI_TEXT_FILE_NAME = "Basic_UI_Text";

    std::vector<TextWrapper> basicUITextList;
    std::vector<TextWrapper> subUITextList;
    std::string subUITextFileName;
    StoreUITextTarget storeUITextTarget = StoreUITextTarget::NONE;
    std::optional<UITextTable> storedUITextDict;  // kept once, at creation: later switches keep it

    // Fills every text of the list from the table of the current language ("ENG" when none is
    // stored) and returns the table. A missing key is an error line and empties that text; a table
    // that does not read throws before any text is changed.
    static UITextTable ChangeUIText(const std::vector<TextWrapper>& UITextList,
                                    const std::string& textFileName);
    // One table; throws ContentTextError when it is absent or does not read.
    static UITextTable LoadUITextFromFile(const std::string& localization, const std::string& textFileName);
    // The stored language, "ENG" when none is stored.
    static std::string CurrentLanguage();
    // The one writer of the current language: stores it and switches the notice table, when there
    // is one, to it. The texts on screen are their owners' to refresh.
    static void ChangeLocalization(const std::string& localization);

    // The kept table's text; none when nothing was kept; "" with an error line for a missing key.
    std::optional<std::string> GetSingleUIText(const std::string& targetKey) const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::StoreUITextTarget> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "BASIC", "SUB"};
};

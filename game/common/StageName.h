#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The grammar of stage scene titles, in one place: story stages "Stage" + day + "0" + entry
// ("Stage101"), midnight stages "StageM0" + day ("StageM03") and extra stages "StageA" + a two-digit
// number ("StageA01"). The sixth character (index 5) tells the kind: "A" extra, "M" midnight, a
// digit the story day. Reading never throws: a title outside the grammar answers none.
class StageName {
public:
    static constexpr std::string_view PREFIX = "Stage";
    static constexpr size_t KIND_INDEX = 5;
    static constexpr int EXTRA_STAGES_PER_PAGE = 7;

    // The scenes with a role of their own.
    static inline const std::string MAIN_SCENE = "Main Scene";
    static inline const std::string LAST_PLAYABLE_STORY_STAGE = "Stage806";  // its first clear ends the story
    static inline const std::string ENDING_STAGE = "Stage807";
    static inline const std::string LAST_EXTRA_STAGE = "StageA14";

    static std::string Story(int day, int entry);  // day and entry 1-based, entry at most 9
    static std::string Story(int day, std::string_view entry);
    static std::string Midnight(int day);
    static std::string Extra(int number);  // 1-based; two digits

    explicit StageName(std::string_view title) : title_(title) {}

    // "A" at index 5, whatever comes before it: every other stage, midnight ones too, is the story's.
    bool IsExtra() const { return KindChar() == 'A'; }
    bool IsMidnight() const { return KindChar() == 'M'; }
    bool HasPrefix() const { return title_.starts_with(PREFIX); }

    // The story day (1-9) of a story stage ("Stage" and a digit at index 5) or of a midnight stage
    // (the digit at index 7).
    std::optional<int> Day() const;
    // The number of an extra stage (the two digits at index 6 and 7).
    std::optional<int> ExtraNumber() const;
    // The page (0-based) of the extra list an extra stage is on, seven to a page.
    std::optional<int> ExtraPage() const;

    // The key of the stage's title in "Basic_UI_Text": "STAGE_101_TITLE", "STAGE_A01_TITLE".
    std::string TitleKey() const;

    const std::string& title() const { return title_; }

private:
    char KindChar() const { return title_.size() > KIND_INDEX ? title_[KIND_INDEX] : '\0'; }
    std::optional<int> DigitAt(size_t index) const;

    std::string title_;
};

}  // namespace game

/*
 * Builds stage titles and reads them back by fixed character positions. Every digit read goes
 * through DigitAt, which answers none beyond the end of the title, so short titles need no checks
 * of their own.
 */
#include "game/common/StageName.h"

namespace game {

std::string StageName::Story(int day, int entry) {
    return Story(day, std::to_string(entry));
}

std::string StageName::Story(int day, std::string_view entry) {
    return std::string(PREFIX) + std::to_string(day) + "0" + std::string(entry);
}

// The size test matters because substr throws when its start lies past the end; a short title
// gives "STAGE__TITLE".
std::string StageName::TitleKey() const {
    return "STAGE_" + (title_.size() > KIND_INDEX ? title_.substr(KIND_INDEX) : std::string()) + "_TITLE";
}

std::string StageName::Midnight(int day) {
    return std::string(PREFIX) + "M0" + std::to_string(day);
}

std::string StageName::Extra(int number) {
    return std::string(PREFIX) + "A" + (number <= 9 ? "0" : "") + std::to_string(number);
}

std::optional<int> StageName::DigitAt(size_t index) const {
    if (index >= title_.size() || title_[index] < '0' || title_[index] > '9')
        return std::nullopt;
    return title_[index] - '0';
}

// "Stage101" gives 1 from index 5, "StageM03" gives 3 from index 7; a digit 0 counts as no day.
std::optional<int> StageName::Day() const {
    std::optional<int> day = IsMidnight()  ? DigitAt(KIND_INDEX + 2)
                             : HasPrefix() ? DigitAt(KIND_INDEX)
                                           : std::nullopt;
    return day && *day > 0 ? day : std::nullopt;
}

std::optional<int> StageName::ExtraNumber() const {
    std::optional<int> tens = DigitAt(KIND_INDEX + 1);
    std::optional<int> ones = DigitAt(KIND_INDEX + 2);
    if (!IsExtra() || !tens || !ones)
        return std::nullopt;
    return *tens * 10 + *ones;
}

std::optional<int> StageName::ExtraPage() const {
    std::optional<int> number = ExtraNumber();
    if (!number)
        return std::nullopt;
    // Subtracting 1 keeps number 7 on page 0 and puts 8 on page 1; number 0 also gets page 0.
    return *number > 0 ? (*number - 1) / EXTRA_STAGES_PER_PAGE : 0;
}

}  // namespace game

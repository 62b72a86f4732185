/*
 * Parses a question file into a map of scripts keyed by three-digit number, then walks that map as
 * answers arrive. Construction does all the reading: a command line opens or closes a script, and
 * other lines are added to the one held open in `curScript`. Closing a script files it in
 * `QADict`, and the first one closed also becomes `curQA`, where the conversation starts. GOTO
 * targets are not looked up while parsing, so a target the map lacks throws only when GetNextQA
 * follows it.
 */
#include "game/midnight/MidnightQAManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/resources/Resources.h"
#include "game/common/ContentText.h"
#include "game/stage/ScriptFile.h"

namespace game {

namespace {
constexpr size_t NUMBER_LENGTH = 3;
// "SCRIPT" and one separator before the number.
constexpr size_t SCRIPT_NUMBER_AT = 7;
// "GOTO" and one separator before the list.
constexpr size_t GOTO_LIST_AT = 5;

// Tests the prefix only, so a text line that begins with a command word is taken as that command.
bool StartsWith(const std::string& line, const std::string& command) {
    return line.rfind(command, 0) == 0;
}

// A script number is three digits: 000 to 999.
bool IsScriptNumber(std::string_view text) {
    // std::isdigit is undefined for negative values, so each character goes in as unsigned char.
    return text.size() == NUMBER_LENGTH &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string ReadText(const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset)
        throw QAFileError("QA file " + path + " not found");
    return asset->text;
}

// The lines by the content text rule, whose refusals are faults of the file like any other.
std::vector<std::string> Lines(std::string_view text, const std::string& where) {
    try {
        return ContentTextLines(text, where);
    } catch (const ContentTextError& e) {
        throw QAFileError("QA file " + std::string(e.what()));
    }
}
}  // namespace

// Members initialise in declaration order: `where_` must read `QAFilename`, since `fileName` has
// already been moved from.
MidnightQAManager::MidnightQAManager(std::string fileName)
    : QAFilename(std::move(fileName)), where_(ScriptFilePath(QAFilename)) {
    InitializeQADict(Lines(ReadText(where_), where_));
}

MidnightQAManager::MidnightQAManager(std::string fileName, std::string_view text, std::string where)
    : QAFilename(std::move(fileName)), where_(std::move(where)) {
    InitializeQADict(Lines(text, where_));
}

void MidnightQAManager::Fail(size_t line, const std::string& what) const {
    throw QAFileError("QA file " + where_ + ", line " + std::to_string(line) + ": " + what);
}

void MidnightQAManager::Close(size_t line, bool isFinal, std::optional<std::vector<std::string>> next) {
    if (!curScript)
        Fail(line, (isFinal ? END_COMMAND : GOTO_COMMAND) + " with no script open");
    // Read before the emplace below, after which the map is no longer empty.
    const bool first = QADict.empty();
    QA qa(isFinal, curScriptNum, std::move(*curScript), std::move(next));
    // emplace leaves an existing entry alone and returns false, so a repeated number is reported
    // instead of replacing the earlier script. `qa` is copied in, which keeps it whole for
    // `curQA`.
    if (!QADict.emplace(qa.scriptNum, qa).second)
        Fail(line, "a second script " + qa.scriptNum);
    if (first)
        curQA = qa;
    curScript.reset();
    curScriptNum.clear();
}

void MidnightQAManager::InitializeQADict(const std::vector<std::string>& lines) {
    size_t openedAt = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t number = i + 1;
        if (StartsWith(line, SCRIPT_COMMAND)) {
            if (curScript)
                Fail(number, "SCRIPT while script " + curScriptNum + " (line " + std::to_string(openedAt) +
                                 ") is still open");
            // "SCRIPT 001" is exactly 7 + 3 characters long and yields "001". A shorter line
            // yields an empty string, which fails the digit test instead of making substr throw.
            const std::string num = line.size() >= SCRIPT_NUMBER_AT + NUMBER_LENGTH
                                        ? line.substr(SCRIPT_NUMBER_AT, NUMBER_LENGTH)
                                        : std::string();
            if (!IsScriptNumber(num))
                Fail(number, "expected SCRIPT and a three-digit number, such as \"SCRIPT 001\", not \"" +
                                 line + "\"");
            curScriptNum = num;
            // An engaged but empty vector: a script without lines still counts as open, so a GOTO
            // or END right after it is accepted.
            curScript.emplace();
            openedAt = number;
        } else if (StartsWith(line, GOTO_COMMAND)) {
            std::vector<std::string> next;
            const std::string_view list =
                line.size() > GOTO_LIST_AT ? std::string_view(line).substr(GOTO_LIST_AT) : "";
            for (const std::string_view entry : SplitFields(list, '/')) {
                // A number counts by its first three characters: a line break or spaces after it are ignored.
                const std::string num(entry.substr(0, NUMBER_LENGTH));
                if (!IsScriptNumber(num))
                    Fail(number, "expected script numbers such as \"GOTO 002/003/004\", not \"" +
                                     std::string(entry) + "\"");
                next.push_back(num);
            }
            Close(number, false, std::move(next));
        } else if (StartsWith(line, END_COMMAND)) {
            Close(number, true, std::nullopt);
        } else if (curScript) {
            // Lines before the first SCRIPT, or between a close and the next SCRIPT, reach no
            // branch and are dropped.
            curScript->push_back(line);
        }
    }
    // Reported at the line that opened the script, as the end of the file would not show which one
    // lacks its close.
    if (curScript)
        Fail(openedAt, "script " + curScriptNum + " is still open at the end of the file");
    if (QADict.empty())
        Fail(lines.size(), "the file has no script");
}

const QA& MidnightQAManager::GetNextQA(const QA& from, int answer) const {
    if (!from.nextScriptNum)
        throw std::out_of_range("QA file " + where_ + ": script " + from.scriptNum + " is final");
    // Answers count from 1, so answer 2 reads next[1]. The result refers to an entry of `QADict`,
    // and map entries keep their address when others are added.
    const std::vector<std::string>& next = *from.nextScriptNum;
    if (answer < 1 || answer > static_cast<int>(next.size()))
        throw std::out_of_range("QA file " + where_ + ": script " + from.scriptNum + " has no answer " +
                                std::to_string(answer));
    const auto found = QADict.find(next[static_cast<size_t>(answer - 1)]);
    if (found == QADict.end())
        throw std::out_of_range("QA file " + where_ + ": script " + from.scriptNum + " leads to script " +
                                next[static_cast<size_t>(answer - 1)] + ", which the file lacks");
    return found->second;
}

int MidnightQAManager::LongestAnswerPath() const {
    std::map<std::string, int> memo;
    std::vector<std::string> path;
    // The count starts at `curQA`, so it covers the whole conversation only while GetNextQA(int)
    // has not yet moved on.
    return LongestFrom(curQA, memo, path);
}

// Depth-first search: a final script counts 0, a question one more than its longest follower. If
// 001 leads to 002 and 003, 002 is final and 003 leads to a final 004, then 003 counts 1 and 001
// counts 2.
int MidnightQAManager::LongestFrom(const QA& qa, std::map<std::string, int>& memo,
                                   std::vector<std::string>& path) const {
    if (qa.isFinal || !qa.nextScriptNum)
        return 0;
    if (const auto known = memo.find(qa.scriptNum); known != memo.end())
        return known->second;
    if (std::find(path.begin(), path.end(), qa.scriptNum) != path.end())
        throw QAFileError("QA file " + where_ + ": script " + qa.scriptNum + " comes again on its own path");
    path.push_back(qa.scriptNum);
    int longest = 0;
    for (const std::string& num : *qa.nextScriptNum)
        if (const auto next = QADict.find(num); next != QADict.end())
            longest = std::max(longest, 1 + LongestFrom(next->second, memo, path));
    path.pop_back();
    // Stored only once all followers are done, so a script with a memo entry cannot also be on the
    // current path.
    memo[qa.scriptNum] = longest;
    return longest;
}

const QA& MidnightQAManager::GetNextQA(int answer) {
    // Copies the entry into `curQA`. If the lookup throws, the current question is unchanged; if
    // it succeeds, references from earlier calls now show the new script.
    curQA = GetNextQA(curQA, answer);
    return curQA;
}

}  // namespace game

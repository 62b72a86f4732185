/*
 * Turns text records into timed phrases and into word groups with their accepted orders. The
 * loaders build a path for the current language, read the resource and hand its text to the
 * parsers, which go line by line and throw at the first field that does not read. In a word file
 * an entry line starts a group, and the "[alt]" lines after it add orders to that latest group.
 * CheckAllCorrect then compares an answer with the collected orders.
 */
#include "game/midnight/MidnightTexts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/StdCompat.h"
#include "engine/resources/Resources.h"
#include "game/common/ContentText.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {

constexpr std::string_view ALT = "[alt]";

using LineAt = ContentTextLine;

// "nan", "inf" and values far off would leave the scene waiting for a phrase or a panel nobody can
// reach.
engine::Vector2 Position(std::string_view x, std::string_view y, const LineAt& at) {
    return {ContentNumber(x, at, "x position", -MAX_TEXT_POSITION, MAX_TEXT_POSITION),
            ContentNumber(y, at, "y position", -MAX_TEXT_POSITION, MAX_TEXT_POSITION)};
}

int Integer(std::string_view field, const LineAt& at, const char* what) {
    int value = 0;
    // from_chars skips no spaces, takes no plus sign and reports overflow through `ec`. Requiring
    // `end` to be the field's end also refuses trailing text, so " 3", "+3" and "3a" all fail.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size())
        at.Fail(field, std::string("expected a whole number for the ") + what);
    return value;
}

// Drops a leading "[TRIGGER]" and says whether there was one.
bool TakeTrigger(std::string_view& line) {
    const std::string_view prefix = MIDNIGHT_TRIGGER;
    // substr stops at the end of the line, so a line shorter than the prefix compares unequal
    // instead of throwing.
    if (line.substr(0, prefix.size()) != prefix)
        return false;
    line.remove_prefix(prefix.size());
    return true;
}

// Each word is stored at its declared slot but keeps its place in the line as Index.
// "1,0,0)cat/0,0.1,0)dog" puts dog (Index 1) in slot 0 and cat (Index 0) in slot 1, while the
// first accepted order {0, 1} reads cat, dog.
InteractableTextGroup EntryLine(std::string_view line, size_t maxWords, const LineAt& at) {
    InteractableTextGroup group;
    group.Trigger = TakeTrigger(line);
    const std::vector<std::string_view> entries = SplitFields(line, '/');
    if (entries.size() > maxWords)
        at.Fail(line, "a line of " + std::to_string(entries.size()) +
                          " words; the scene's shelves hold at most " + std::to_string(maxWords));
    // Sized in advance because slots may be declared in any order.
    group.textInfoArr.resize(entries.size());
    std::vector<bool> filled(entries.size(), false);
    for (size_t k = 0; k < entries.size(); ++k) {
        const std::string_view entry = entries[k];
        // The first ")" ends the numbers, so commas in the word itself are never split.
        const size_t close = entry.find(')');
        if (close == std::string_view::npos)
            at.Fail(entry, "an entry is \"number,x,y)text\"");
        const std::vector<std::string_view> head = SplitFields(entry.substr(0, close), ',');
        if (head.size() != 3)
            at.Fail(entry.substr(0, close), "expected a declared number, x and y before \")\"");
        const int slot = Integer(head[0], at, "declared number");
        // The range is tested before `filled` is indexed. As n entries must take n different slots
        // from 0 to n - 1, no slot is left empty after the loop.
        if (slot < 0 || slot >= static_cast<int>(entries.size()) || filled[slot])
            at.Fail(head[0], "the declared numbers of a line are 0 to " + std::to_string(entries.size() - 1) +
                                 ", each once");
        std::string_view word = entry.substr(close + 1);
        // A second ")" ends the word: "0,0,0)cat)x" gives "cat". Without one, find returns npos
        // and substr keeps everything.
        word = word.substr(0, word.find(')'));
        filled[slot] = true;
        group.textInfoArr[slot] = {static_cast<int>(k), Position(head[1], head[2], at), std::string(word)};
    }
    // The order as written is always accepted, so a group needs no "[alt]" line to be solvable.
    std::vector<int> inLineOrder(entries.size());
    for (size_t i = 0; i < inLineOrder.size(); ++i) inLineOrder[i] = static_cast<int>(i);
    group.indexArrList.push_back(std::move(inLineOrder));
    return group;
}

// An accepted order of a group of n words is a permutation of 0..n-1; anything else can never match.
std::vector<int> AltOrder(std::string_view order, size_t n, const LineAt& at) {
    std::vector<int> places;
    for (std::string_view place : SplitFields(order, ','))
        places.push_back(Integer(place, at, "entry place"));
    // Only the copy is sorted; `places` keeps the written order, which is what answers are
    // compared with. For n = 3, "2,0,1" sorts to 0, 1, 2 and passes, while "0,0,2" fails at index
    // 1.
    std::vector<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = sorted.size() == n;
    // A wrong length leaves `permutation` false from the start, so the loop never reads past the
    // end of `sorted`.
    for (size_t i = 0; permutation && i < n; ++i) permutation = sorted[i] == static_cast<int>(i);
    if (!permutation)
        at.Fail(order, "an accepted order lists each of the group's " + std::to_string(n) +
                           " entry places 0 to " + std::to_string(n - 1) + " once");
    return places;
}

}  // namespace

bool InteractableTextGroup::CheckAllCorrect(const std::vector<int>& answerArr) const {
    return std::any_of(indexArrList.begin(), indexArrList.end(),
                       [&](const std::vector<int>& accepted) { return accepted == answerArr; });
}

std::vector<ZoomInTextInfo> ParseZoomInText(const std::string& text, const std::string& file) {
    std::vector<ZoomInTextInfo> infos;
    const std::vector<std::string> lines = ContentTextLines(text, file);
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineAt at{file, static_cast<int>(i + 1)};
        // TakeTrigger shortens this view only; lines[i] stays whole for the error message.
        std::string_view line = lines[i];
        ZoomInTextInfo info;
        info.Trigger = TakeTrigger(line);
        const std::vector<std::string_view> fields = SplitFields(line, '/');
        // Fields after the fourth are ignored, so a "/" ends the phrase: "2/0.1/-0.2/a/b" shows
        // "a".
        if (fields.size() < 4)
            at.Fail(lines[i], "a zoom-in line is \"start/x/y/text\"");
        info.StartTime = ContentNumber(fields[0], at, "start time", 0.0f, MAX_START_TIME);
        info.Position = Position(fields[1], fields[2], at);
        info.Text = std::string(fields[3]);
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<InteractableTextGroup> ParseInteractableText(const std::string& text, const std::string& file,
                                                         size_t maxWords) {
    std::vector<InteractableTextGroup> groups;
    const std::vector<std::string> lines = ContentTextLines(text, file);
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineAt at{file, static_cast<int>(i + 1)};
        const std::string_view line = lines[i];
        // Blank lines are not skipped here: one that reaches this test throws.
        if (line.size() < ALT.size())
            at.Fail(line, "a line has at least five characters");
        if (line.substr(0, ALT.size()) != ALT) {
            groups.push_back(EntryLine(line, maxWords, at));
            continue;
        }
        // Skipped before its orders are parsed, so mistakes in such a line are not reported.
        if (groups.empty())
            continue;  // an "[alt]" line above every entry line has no group to add to
        InteractableTextGroup& group = groups.back();
        // One line may hold several orders: after a three-word entry line, "[alt]1,0,2/2,1,0"
        // brings the group to three accepted orders. Each is checked against the size of this
        // group.
        for (std::string_view order : SplitFields(line.substr(ALT.size()), '/'))
            group.indexArrList.push_back(AltOrder(order, group.textInfoArr.size(), at));
    }
    return groups;
}

std::string MidnightTextPath(const std::string& fileName) {
    return "Scripts\\" + UITextManager::CurrentLanguage() + "\\" + fileName;
}

namespace {

std::string ReadText(const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset)
        throw ContentTextError(path, 0, "the midnight text file is not in the content");
    return asset->text;
}

}  // namespace

std::vector<ZoomInTextInfo> LoadZoomInTextFile(const std::string& fileName) {
    // The full path also serves as the file name in parse errors, which shows the language whose
    // text is at fault.
    const std::string path = MidnightTextPath(fileName);
    return ParseZoomInText(ReadText(path), path);
}

std::vector<InteractableTextGroup> LoadInteractableTextFile(const std::string& fileName, size_t maxWords) {
    const std::string path = MidnightTextPath(fileName);
    return ParseInteractableText(ReadText(path), path, maxWords);
}

}  // namespace game

/*
 * Parses the text of a stage or item grid file into component lists, one list per grid cell. The
 * lines are walked once with a current grid number: a section line changes it, and a data line
 * appends its names to one cell of that grid. The two file kinds share this loop and differ just
 * in the section word and first section number. A failed check throws at once through one shared
 * helper, so entries already appended are not rolled back. Textures come through a lookup handed
 * in by the caller, which keeps the parsing independent of how pictures are loaded.
 */
#include "game/puzzle/GridFileReader.h"

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/common/ContentText.h"

namespace game {

namespace {
constexpr size_t NAME_LENGTH = 4;
constexpr size_t SECTION_DIGIT = 5;  // "QUAD 0": the digit after the word and one separator
constexpr size_t DATA_START = 5;     // "0307 NAME": the names after the cell and one separator

const char* KindText(GridFileError::Kind kind) {
    switch (kind) {
        case GridFileError::Kind::WRONG_FORMAT:
            return "Wrong format";
        case GridFileError::Kind::ARGUMENT_OUT_OF_RANGE:
            return "Argument out of range";
        case GridFileError::Kind::INDEX_OUT_OF_RANGE:
            return "Index out of range";
    }
    return "";
}

// A plain range test is defined for every char value, including the negative ones that UTF-8 bytes
// can produce.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int Digit(char c) {
    return c - '0';
}

struct Section {
    std::string_view word;
    int firstNumber;  // the number that selects grid 0
};

// Subtracting firstNumber from the digit in the file gives the grid index: "QUAD 2" selects
// grids[2], "SIZE 2" selects grids[1].
Section SectionOf(GridFileKind kind) {
    return kind == GridFileKind::STAGE ? Section{"QUAD", 0} : Section{"SIZE", 1};
}

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

GridFileError::GridFileError(Kind errorKind, const std::string& path, int lineNumber,
                             const std::string& value, const std::string& detail)
    : std::runtime_error(std::string(KindText(errorKind)) + ": " + path + " line " +
                         std::to_string(lineNumber) + ": \"" + value + "\": " + detail),
      kind(errorKind),
      line(lineNumber) {}

bool GridFileReader::Read(std::string_view text, GridFileKind kind,
                          std::span<ItemComponentCoombination> grids, const std::string& path,
                          const TextureLookup& textures) {
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    if (text.empty())
        return false;
    const Section section = SectionOf(kind);
    const std::vector<std::string_view> lines = SplitContentLines(text);
    const std::string sectionExample = std::string(section.word) + " " + std::to_string(section.firstNumber);
    // Does not return: the code after each check relies on the condition having held. Takes the
    // 0-based index and reports it 1-based.
    auto fail = [&](GridFileError::Kind errorKind, size_t index, const std::string& detail) {
        throw GridFileError(errorKind, path, static_cast<int>(index + 1), std::string(lines[index]), detail);
    };

    // Compares the word alone. A first line of just "QUAD" passes here but fails in the loop,
    // since it has no section digit and Q is not a cell digit. No data line is therefore reached
    // before a section has set gridNumber.
    if (lines[0].substr(0, NAME_LENGTH) != section.word) {
        fail(GridFileError::Kind::WRONG_FORMAT, 0,
             "a " + std::string(kind == GridFileKind::STAGE ? "stage goal" : "item") +
                 " file starts with a \"" + sectionExample + "\" section line");
    }

    int gridNumber = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Must come first, because the cell digits are read from positions 0 to 3 without further
        // length checks.
        if (line.size() < NAME_LENGTH) {
            fail(GridFileError::Kind::ARGUMENT_OUT_OF_RANGE, i,
                 "a line holds at least four characters; remove empty lines and extra line breaks");
        }
        if (line.substr(0, NAME_LENGTH) == section.word && line.size() > SECTION_DIGIT &&
            IsDigit(line[SECTION_DIGIT])) {
            // "SIZE 0" gives -1 here; the number is judged only when a data line uses it.
            gridNumber = Digit(line[SECTION_DIGIT]) - section.firstNumber;
            continue;
        }
        if (!IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2]) || !IsDigit(line[3])) {
            fail(GridFileError::Kind::WRONG_FORMAT, i,
                 "expected a section line (\"" + sectionExample +
                     "\", the digit at position 5) or a data line (\"0307 NAME\")");
        }
        // "0307" gives x = 3 and y = 7.
        const int x = Digit(line[0]) * 10 + Digit(line[1]);
        const int y = Digit(line[2]) * 10 + Digit(line[3]);
        if (line.size() < DATA_START) {
            fail(GridFileError::Kind::ARGUMENT_OUT_OF_RANGE, i,
                 "a data line lists component names after the cell");
        }
        // A line of exactly five characters leaves an empty rest, which the name length check
        // below rejects.
        std::string_view rest = line.substr(DATA_START);
        size_t start = 0;
        while (true) {
            // For "AAAA BBBB" the first pass takes positions 0 to 3 and restarts at 5; the second
            // finds no space and ends the loop. A double or trailing space yields an empty piece.
            size_t end = rest.find(' ', start);
            std::string_view piece =
                rest.substr(start, end == std::string_view::npos ? rest.size() - start : end - start);
            if (piece.size() < NAME_LENGTH) {
                fail(GridFileError::Kind::ARGUMENT_OUT_OF_RANGE, i,
                     "component names have four characters, one space apart (no double or trailing space)");
            }
            // 10 itself is valid, since a grid has 11 points each way.
            if (x > GRID_SIZE || y > GRID_SIZE) {
                fail(GridFileError::Kind::INDEX_OUT_OF_RANGE, i, "cells run from 00 to 10 in each direction");
            }
            if (gridNumber < 0 || static_cast<size_t>(gridNumber) >= grids.size()) {
                fail(GridFileError::Kind::INDEX_OUT_OF_RANGE, i,
                     "the section number selects no grid: use " + std::to_string(section.firstNumber) +
                         " to " + std::to_string(section.firstNumber + static_cast<int>(grids.size()) - 1));
            }
            // Only the first four characters of a piece form the name. The lookup has to run
            // before the name is moved into the list.
            std::string name(piece.substr(0, NAME_LENGTH));
            auto image = textures ? textures(name) : nullptr;
            grids[static_cast<size_t>(gridNumber)].ICBPArray(x, y).ICList.emplace_back(std::move(image),
                                                                                       std::move(name));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    return true;
}

std::shared_ptr<engine::Texture2D> GridFileReader::LoadComponentTexture(const std::string& name) {
    return engine::Resources::Load<engine::Texture2D>("Textures\\IC\\" + name);
}

}  // namespace game

/*
 * Reads the tables of a Markdown doc into Layers and holds a source tree against them. The folder
 * lists keep the order of the table rows, top first, so in both checks a smaller index means a
 * higher folder, and depending on a smaller index is what gets reported. Sources and CMake files
 * are read as plain text with regular expressions, not preprocessed or evaluated. A doc that
 * cannot be read throws, while a broken rule becomes one string in the result, so that one run
 * lists them all.
 */
#include "tests/layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

namespace quadview::layers {

namespace {

namespace fs = std::filesystem;

// The `quoted` names of a table cell.
std::vector<std::string> Quoted(const std::string& cell) {
    std::vector<std::string> names;
    // The group leaves out the backticks: "`game/`, `engine/`" gives game/ and engine/. A cell
    // without backticks, such as "itself only", gives an empty list, which ReadLayers relies on.
    static const std::regex name("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

// Takes the text between each pair of neighbouring bars, spaces included, and drops what follows
// the last bar. "| `game/` | the game | `engine/` |" gives three cells; a row with a single bar
// gives none.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = row.find('|') + 1;
    for (size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1)
        cells.push_back(row.substr(start, bar - start));
    return cells;
}

// "engine/render/gl/GlRenderer.h" -> "engine/render/gl"; empty when no folder of the table holds it.
std::string FolderOf(const std::string& path, const std::vector<std::string>& folders) {
    std::string best;
    for (const std::string& f : folders) {
        // The added slash keeps engine/render from claiming engine/renderer/X.h. The longest match
        // wins because folders nest: engine/render/gl/Gl.h also starts with engine/render/.
        if (path.rfind(f + "/", 0) == 0 && f.size() > best.size())
            best = f;
    }
    return best;
}

// The ordered folders of a part that has them (engine/, game/), or null.
const std::vector<std::string>* FoldersOfPart(const std::string& part, const Layers& layers) {
    // The pointer refers into layers, which must outlive its use.
    if (part == "engine/")
        return &layers.engineFolders;
    if (part == "game/")
        return &layers.gameFolders;
    return nullptr;
}

// The argument lists of every `command(...)` call of a CMake text, comments left out.
std::vector<std::vector<std::string>> Calls(const std::string& text, const std::string& command) {
    // Comments go first, because a call or a closing bracket inside one would mislead the search
    // below.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        }
        // The newline that ends a comment is kept, so words on either side of it stay apart. A
        // comment that runs to the end of the text leaves i at the size, with nothing to add.
        if (i < text.size())
            plain += text[i];
    }
    std::vector<std::vector<std::string>> calls;
    // The argument list ends at the first closing bracket and may span lines. The word boundary
    // keeps my_add_library( from counting as add_library(.
    const std::regex call("\\b" + command + "\\s*\\(([^)]*)\\)");
    static const std::regex word(R"([^\s]+)");
    for (std::sregex_iterator it(plain.begin(), plain.end(), call), end; it != end; ++it) {
        // A named copy, since the word iterator below points into the string and would dangle on a
        // temporary.
        const std::string args = (*it)[1];
        // A call without arguments still adds an empty list, so callers test for empty before
        // reading the first word.
        std::vector<std::string>& words = calls.emplace_back();
        for (std::sregex_iterator w(args.begin(), args.end(), word); w != end; ++w) words.push_back(w->str());
    }
    return calls;
}

// Part names end in a slash, so a prefix match is a match of a whole folder name. A path under no
// part gives an empty string.
std::string PartOf(const std::string& path, const Layers& layers) {
    for (const auto& [part, _] : layers.parts) {
        if (path.rfind(part, 0) == 0)
            return part;
    }
    return "";
}

}  // namespace

Layers ReadLayers(const fs::path& doc) {
    std::ifstream in(doc);
    if (!in)
        throw std::runtime_error(doc.string() + ": cannot be read");
    Layers layers;
    std::string section;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind("## ", 0) == 0) {
            section = line.substr(3);
            continue;
        }
        // Skips prose, the header row and the dashes below it; only rows that start with a name in
        // backticks carry data.
        if (line.rfind("| `", 0) != 0)
            continue;
        std::vector<std::string> cells = Cells(line);
        std::vector<std::string> names = cells.empty() ? std::vector<std::string>{} : Quoted(cells[0]);
        if (names.size() != 1)
            throw std::runtime_error(doc.string() + ":" + std::to_string(number) +
                                     ": a row names one folder first");
        // An empty list from the third cell is valid: that part may include only itself.
        if (section.rfind("The parts", 0) == 0 && cells.size() == 3) {
            layers.parts[names[0]] = Quoted(cells[2]);
        } else if (section.rfind("Engine folders", 0) == 0) {
            layers.engineFolders.push_back(names[0]);
        } else if (section.rfind("Game folders", 0) == 0 && cells.size() == 3 &&
                   Quoted(cells[1]).size() == 1) {
            // The folder and its library are stored together, so CheckGameLibraries can look up
            // every folder with at() without a throw.
            layers.gameFolders.push_back(names[0]);
            layers.gameLibraries[names[0]] = Quoted(cells[1])[0];
        } else {
            throw std::runtime_error(
                doc.string() + ":" + std::to_string(number) +
                ": a row outside the three tables, or a game folder without its library");
        }
    }
    // With an empty table the checks would have nothing to compare and would pass, so a missing or
    // renamed heading has to fail here.
    if (layers.parts.empty() || layers.engineFolders.empty() || layers.gameFolders.empty())
        throw std::runtime_error(
            doc.string() +
            ": needs the table of parts, the table of game folders and the table of engine folders");
    return layers;
}

Violations CheckIncludes(const fs::path& root, const Layers& layers) {
    // Includes in angle brackets do not match. The backslash before the last quote keeps the raw
    // string open: a bracket followed directly by a quote would end it.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Violations found;
    for (const auto& [part, mayInclude] : layers.parts) {
        if (!fs::is_directory(root / part))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            // Forward slashes on each platform, as the tables write them; the prefix matches
            // depend on it.
            std::string file = fs::relative(entry.path(), root).generic_string();
            const std::vector<std::string>* folders = FoldersOfPart(part, layers);
            std::string folder = folders ? FolderOf(file, *folders) : "";
            // The file is reported once for its place. Its includes are still checked against the
            // rules between parts, but not against the folder order.
            if (folders && folder.empty())
                found.push_back(file + ": lies in no " + part.substr(0, part.size() - 1) +
                                " folder of docs/layers.md");
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                std::string target = m[1];
                std::string where = file + ":" + std::to_string(number) + ": includes \"" + target + "\": ";
                std::string targetPart = PartOf(target, layers);
                if (targetPart.empty())
                    continue;  // a header of the same folder, or a test's
                // A part need not list itself, so its own headers are let through before the list
                // is searched.
                if (targetPart != part &&
                    std::find(mayInclude.begin(), mayInclude.end(), targetPart) == mayInclude.end()) {
                    found.push_back(where + part + " may not include " + targetPart);
                    continue;
                }
                // Folder order holds only within one part. An empty folder also covers a part
                // without an ordered list, so folders is not null below.
                if (targetPart != part || folder.empty())
                    continue;
                std::string targetFolder = FolderOf(target, *folders);
                auto own = std::find(folders->begin(), folders->end(), folder);
                auto other = std::find(folders->begin(), folders->end(), targetFolder);
                // Tested before the order, because an unplaced target leaves other at end(). With
                // gl, render and core at 0, 1 and 2, a core file that includes render has 1 < 2
                // and is reported.
                if (targetFolder.empty())
                    found.push_back(where + "no " + part.substr(0, part.size() - 1) +
                                    " folder of docs/layers.md holds it");
                else if (other < own)
                    found.push_back(where + targetFolder + " lies above " + folder);
            }
        }
    }
    return found;
}

Violations CheckGameLibraries(const fs::path& root, const Layers& layers) {
    const std::vector<std::string>& folders = layers.gameFolders;
    std::map<std::string, size_t> floorOfLibrary;
    // Turns the table round, from library to the index of its folder, so that a linked name can be
    // placed.
    for (size_t i = 0; i < folders.size(); ++i) floorOfLibrary[layers.gameLibraries.at(folders[i])] = i;
    Violations found;
    for (size_t floor = 0; floor < folders.size(); ++floor) {
        const std::string& folder = folders[floor];
        const std::string& library = layers.gameLibraries.at(folder);
        const std::string file = folder + "/CMakeLists.txt";
        std::ifstream in(root / file);
        if (!in) {
            found.push_back(file + ": missing; the folder builds " + library);
            continue;
        }
        // The extra brackets round the first argument keep this from being parsed as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Searches the raw text, so a mention in a comment is reported too.
        if (text.find("LINK_INTERFACE_MULTIPLICITY") != std::string::npos)
            found.push_back(file +
                            ": sets LINK_INTERFACE_MULTIPLICITY, which only a cycle of libraries needs");
        std::vector<std::vector<std::string>> libraries = Calls(text, "add_library");
        // Without the expected library the checks below have no target to look at, so this one
        // finding stands for the folder.
        if (libraries.size() != 1 || libraries[0].empty() || libraries[0][0] != library) {
            found.push_back(file + ": builds one library, " + library);
            continue;
        }
        // Word 0 is the library itself. STATIC and plain file names hold no slash and pass.
        for (size_t i = 1; i < libraries[0].size(); ++i) {
            const std::string& source = libraries[0][i];
            if (source.find('/') != std::string::npos)
                found.push_back(file + ": " + library + " compiles " + source + ", from outside " + folder);
        }
        for (const std::vector<std::string>& link : Calls(text, "target_link_libraries")) {
            if (link.empty() || link[0] != library)
                continue;
            for (size_t i = 1; i < link.size(); ++i) {
                // Keywords such as PUBLIC and libraries outside the table are not found here and
                // pass.
                auto other = floorOfLibrary.find(link[i]);
                // Only a larger index is allowed. For a library on floor 1, a link to floor 0 is
                // above it, floor 1 is its own, and floor 2 is fine.
                if (other != floorOfLibrary.end() && other->second <= floor)
                    found.push_back(file + ": " + library + " links " + link[i] + ", of " +
                                    folders[other->second] +
                                    (other->second == floor ? ", its own floor" : ", above it"));
            }
        }
    }
    return found;
}

}  // namespace quadview::layers

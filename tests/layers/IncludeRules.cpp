#include "tests/layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace quadview::layers {

namespace {

namespace fs = std::filesystem;

// The `quoted` names of a table cell.
std::vector<std::string> Quoted(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex name("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = row.find('|') + 1;
    for (size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1)
        cells.push_back(row.substr(start, bar - start));
    return cells;
}

// "engine/gl/GlRenderer.h" -> "engine/gl"; empty when no folder of the table holds it.
std::string EngineFolderOf(const std::string& path, const std::vector<std::string>& folders) {
    std::string best;
    for (const std::string& f : folders) {
        if (path.rfind(f + "/", 0) == 0 && f.size() > best.size())
            best = f;
    }
    return best;
}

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
        if (line.rfind("| `", 0) != 0)
            continue;
        std::vector<std::string> cells = Cells(line);
        std::vector<std::string> names = cells.empty() ? std::vector<std::string>{} : Quoted(cells[0]);
        if (names.size() != 1)
            throw std::runtime_error(doc.string() + ":" + std::to_string(number) +
                                     ": a row names one folder first");
        if (section.rfind("The parts", 0) == 0 && cells.size() == 3) {
            layers.parts[names[0]] = Quoted(cells[2]);
        } else if (section.rfind("Engine folders", 0) == 0) {
            layers.engineFolders.push_back(names[0]);
        } else {
            throw std::runtime_error(doc.string() + ":" + std::to_string(number) +
                                     ": a row outside the two tables");
        }
    }
    if (layers.parts.empty() || layers.engineFolders.empty())
        throw std::runtime_error(doc.string() + ": needs the table of parts and the table of engine folders");
    return layers;
}

Violations CheckIncludes(const fs::path& root, const Layers& layers) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::vector<std::string>& folders = layers.engineFolders;
    Violations found;
    for (const auto& [part, mayInclude] : layers.parts) {
        if (!fs::is_directory(root / part))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::string folder = part == "engine/" ? EngineFolderOf(file, folders) : "";
            if (part == "engine/" && folder.empty())
                found.push_back(file + ": lies in no engine folder of docs/layers.md");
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
                if (targetPart != part &&
                    std::find(mayInclude.begin(), mayInclude.end(), targetPart) == mayInclude.end()) {
                    found.push_back(where + part + " may not include " + targetPart);
                    continue;
                }
                if (targetPart != "engine/" || part != "engine/" || folder.empty())
                    continue;
                std::string targetFolder = EngineFolderOf(target, folders);
                auto own = std::find(folders.begin(), folders.end(), folder);
                auto other = std::find(folders.begin(), folders.end(), targetFolder);
                if (targetFolder.empty())
                    found.push_back(where + "no engine folder of docs/layers.md holds it");
                else if (other < own)
                    found.push_back(where + targetFolder + " lies above " + folder);
            }
        }
    }
    return found;
}

}  // namespace quadview::layers

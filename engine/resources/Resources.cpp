/*
 * Finds, checks and loads content files by extensionless path under one root, sharing the results.
 * Load normalizes the path, tries the cache, then picks the file in the folder and the registered
 * loader that accepts its extension and, for JSON, its kind. The root and the loaders must be set
 * before the first Load. All of it works on one process-wide state, and problems are reported as
 * ResourceError, while an absent file is a null result.
 */
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The cache holds weak references, so it doesn't keep a resource alive. Its key includes the type,
// because the same file may be loaded as text and as another kind, and the templated Load casts
// without a check.
struct State {
    fs::path root;
    fs::path canonicalRoot;
    std::vector<Resources::Loader> loaders;
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Resource>> cache;
};
State& state() {
    static State s;
    return s;
}

std::string ReadFile(const fs::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ResourceError("Cannot read resource \"" + path + "\" (" + file.string() + ")");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The "kind" member of a JSON resource, or "" when it has none or is not JSON.
std::string JsonKind(const std::string& bytes) {
    // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
    auto doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return "";
    auto it = doc.find("kind");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : "";
}

// Files in the path's folder whose name without its extension is the path's last part.
std::vector<fs::path> Candidates(const std::string& normalized) {
    fs::path rel(normalized);
    fs::path dir = state().root / rel.parent_path();
    std::string stem = rel.filename().string();
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return out;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        // stem() drops the last extension alone: "Stage101" matches "Stage101.txt" but not
        // "Stage101.old.txt".
        if (p.stem().string() == stem && p.has_extension() && !fs::is_directory(p, ec))
            out.push_back(p);
    }
    // Sorted so that the names in the message below come in the same order on every machine.
    std::sort(out.begin(), out.end());
    // One name, one file: with two, which one the game shows would depend on the folder listing.
    if (out.size() > 1) {
        std::string names;
        for (const fs::path& p : out) names += (names.empty() ? "" : ", ") + p.filename().string();
        throw ResourceError("Resource \"" + normalized + "\" is ambiguous: " + names +
                            " share its name; keep one of them");
    }
    return out;
}

// Resolves links first, then compares path components rather than characters: with the root
// "/game/data", a file in "/game/data2" differs at the last root component and is refused. Passing
// means every root component was matched.
void CheckInsideRoot(const fs::path& file, const std::string& path) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    if (ec)
        throw ResourceError("Cannot resolve resource \"" + path + "\": " + ec.message());
    auto [rootEnd, fileIt] =
        std::mismatch(state().canonicalRoot.begin(), state().canonicalRoot.end(), real.begin(), real.end());
    if (rootEnd != state().canonicalRoot.end()) {
        throw ResourceError("Resource path \"" + path + "\" leads outside the content root (to " +
                            real.string() + ")");
    }
}

}  // namespace

// The first loader for a type and jsonKind pair stays; a later one with the same pair is dropped,
// which makes repeated registration harmless.
void Resources::RegisterLoader(Loader loader) {
    auto& loaders = state().loaders;
    auto same = [&](const Loader& l) { return l.type == loader.type && l.jsonKind == loader.jsonKind; };
    if (std::none_of(loaders.begin(), loaders.end(), same))
        loaders.push_back(std::move(loader));
}

void Resources::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::path canonical = fs::canonical(root, ec);
    if (ec || !fs::is_directory(canonical)) {
        throw ResourceError("Content root " + root.string() + " is not a readable folder");
    }
    // Assigned after the checks, so a bad folder leaves the earlier root and cache in place. The
    // cache has to go with the old root, since its keys are relative paths that may name other
    // files now.
    state().root = root;
    state().canonicalRoot = canonical;
    ClearCache();
}

const fs::path& Resources::Root() {
    return state().root;
}

std::string Resources::Normalize(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty())
        throw ResourceError("Empty resource path");
    // The second test catches drive letters such as "C:/x", whatever platform this runs on.
    if (p.front() == '/' || (p.size() > 1 && p[1] == ':')) {
        throw ResourceError("Resource path \"" + std::string(path) +
                            "\" is absolute; name it inside the content root");
    }
    std::string out;
    std::stringstream parts(p);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Empty and "." parts vanish, so "a\\b//./c" and "a/b/c" become one cache key.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            throw ResourceError("Resource path \"" + std::string(path) +
                                "\" leaves the content root with \"..\"");
        }
        if (!out.empty())
            out += '/';
        out += part;
    }
    if (out.empty())
        throw ResourceError("Resource path \"" + std::string(path) + "\" names no file");
    return out;
}

fs::path Resources::Resolve(std::string_view path) {
    std::string normalized = Normalize(path);
    auto files = Candidates(normalized);
    if (files.empty())
        return {};
    CheckInsideRoot(files.front(), std::string(path));
    return files.front();
}

std::shared_ptr<Resource> Resources::Load(std::string_view path, std::type_index type) {
    if (state().root.empty())
        throw ResourceError("Resources: no content root set");
    std::string normalized = Normalize(path);
    auto key = std::make_pair(normalized, type);
    if (auto it = state().cache.find(key); it != state().cache.end()) {
        if (auto cached = it->second.lock())
            return cached;
    }
    // One type may have several loaders that differ in jsonKind, so they are gathered and tried in
    // registration order.
    std::vector<const Loader*> loaders;
    for (const auto& l : state().loaders) {
        if (l.type == type)
            loaders.push_back(&l);
    }
    if (loaders.empty())
        throw ResourceError("Resources: no loader for the kind asked for \"" + std::string(path) + "\"");

    auto files = Candidates(normalized);
    // An absent file isn't remembered: the next Load looks in the folder again.
    if (files.empty())
        return nullptr;
    std::string found;
    for (const fs::path& file : files) {
        std::string ext = file.extension().string();
        for (const Loader* l : loaders) {
            if (std::find(l->extensions.begin(), l->extensions.end(), ext) == l->extensions.end())
                continue;
            CheckInsideRoot(file, std::string(path));
            ResourceFile rf{normalized, file, ReadFile(file, std::string(path))};
            // A kind mismatch moves on to the next loader of the type; "found" keeps what the file
            // was for the final error.
            if (ext == ".json" && !l->jsonKind.empty()) {
                std::string kind = JsonKind(rf.bytes);
                if (kind != l->jsonKind) {
                    found = file.filename().string() + " of kind \"" + kind + "\"";
                    continue;
                }
            }
            std::shared_ptr<Resource> r = l->load(rf);
            // The result is used unchecked, so a loader must return an object or throw. The path
            // is stored normalized, not as the caller wrote it.
            r->path = normalized;
            state().cache[key] = r;
            return r;
        }
        if (found.empty())
            found = file.filename().string();
    }
    throw ResourceError("Resource \"" + std::string(path) + "\" is " + found + ", not a " +
                        loaders.front()->kindName);
}

void Resources::ClearCache() {
    // Resources still held elsewhere live on, but a later Load makes a second object for the same
    // path.
    state().cache.clear();
}

}  // namespace engine

#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

namespace {
// clang-format off
// A function pointer goes to JavaScript as a plain pointer: EM_JS keeps only the last word of each
// parameter.
EM_JS(void, MountAndLoad, (const char* folder, void* ready), {
    var dir = UTF8ToString(folder);
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, function(err) {
        if (err) console.error("Saves: could not read the stored saves", err);
        dynCall("v", ready);
    });
    // A phone may end a page it has hidden without another word: store what is pending first.
    addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden" && !Module.qvSaving) FS.syncfs(false, function() {});
    });
});

// Runs after the code that wrote has returned to the browser, so a commit is copied whole, never
// with its journal half-way. Module.qvSaves counts finished copies, so a page (or a test) can wait
// for the last write.
EM_JS(void, StartSave, (), {
    if (Module.qvSaveQueued) return;
    Module.qvSaveQueued = true;
    setTimeout(function copy() {
        if (Module.qvSaving) { setTimeout(copy, 10); return; }
        Module.qvSaveQueued = false;
        Module.qvSaving = true;
        FS.syncfs(false, function(err) {
            if (err) console.error("Saves: could not store the saves", err);
            Module.qvSaving = false;
            Module.qvSaves = (Module.qvSaves || 0) + 1;
        });
    }, 0);
});
// clang-format on
}  // namespace

void BrowserStorage::Mount(const std::filesystem::path& folder, void (*ready)()) {
    MountAndLoad(folder.c_str(), reinterpret_cast<void*>(ready));
}

void BrowserStorage::Save() {
    StartSave();
}

}  // namespace engine

#pragma once

#include <filesystem>

namespace engine {

// Keeps a folder on the browser's persistent storage (IndexedDB): files written under it survive a
// reload once they have been copied out, which SaveBrowserStorage starts.
namespace BrowserStorage {

// Mounts `folder`, copies in what was stored for it last time, then calls `ready` (later, from the
// browser's event loop). Nothing may read the folder before then.
void Mount(const std::filesystem::path& folder, void (*ready)());
// Copies the mounted folder out to IndexedDB once the running code returns to the browser. Calls
// before then share one copy; a call while a copy runs starts one more after it.
void Save();
// Makes every SQLite database save after each commit (any file, any connection opened after).
void SaveAfterEverySqliteCommit();

}  // namespace BrowserStorage

}  // namespace engine

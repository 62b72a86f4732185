// Question files are text an author writes: whatever bytes they hold must give a table of scripts
// or a QAFileError naming the line, never crash, hang or throw anything else; the validation of a
// file that reads must end, cycles and all.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/midnight/MidnightQAManager.h"
#include "game/midnight/MidnightStageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SetLogToStderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const game::MidnightQAManager m("Fuzz", text, "Fuzz");
        for (int answer = 1; answer <= 3; ++answer)
            game::MidnightStageManager::GetFinalQA(m, m.GetCurQA(), answer, "");
        m.LongestAnswerPath();
    } catch (const game::QAFileError&) {
    }
    return 0;
}

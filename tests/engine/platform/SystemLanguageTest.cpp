/*
 * Checks that LanguageFromLocale goes by the language code, whatever its letter case, region or
 * encoding, and that C and POSIX count as English while other codes and an empty string give
 * Unknown.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SystemLanguage.h"

namespace engine {
namespace {

TEST(SystemLanguageTest, NamesTheLanguageOfALocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c : {Case{"ko_KR.UTF-8", "Korean"}, Case{"ko", "Korean"}, Case{"en-US", "English"},
                          Case{"EN_gb", "English"}, Case{"C", "English"}, Case{"POSIX", "English"},
                          Case{"ja_JP", "Japanese"}, Case{"xx_YY", "Unknown"}, Case{"", "Unknown"}}) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

}  // namespace
}  // namespace engine

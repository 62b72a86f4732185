#pragma once

#include <string>
#include <string_view>

namespace engine {

// The Application::systemLanguage name for a locale such as "ko_KR.UTF-8", "en-US" or "ko":
// "Korean", "English", ...; "Unknown" for a language the table does not name.
std::string LanguageFromLocale(std::string_view locale);

}  // namespace engine

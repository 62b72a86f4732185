#pragma once

#include <string>

namespace game {

// Story text files (ending insertions, e-mails, subtitles) are read line by line by the content
// text rule (game/common/ContentText.h); their errors are ContentTextErrors naming the file and line.

// The text of "Scripts\<stored language>\<name>"; a missing file is an error naming its path.
// `path` receives the path read.
std::string ReadStoryText(const std::string& fileName, std::string& path);

}  // namespace game

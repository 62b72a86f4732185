#pragma once

#include <string>

namespace game {

// The text the record-dump debug button shows: the latest played stage, the all-cleared and ending
// flags, then two lines for each record of the local list in list order:
//   "Stage101 / True / 12 <15> "   name, cleared, clear time and first clear time in whole seconds
//   "3 / 5 <4> "                   used items, total items, first used items
// Reads the preference store; throws as SaveAndLoad does when the stored list cannot be read.
std::string BuildRecordDumpText();

}  // namespace game

#pragma once

#include <string>

namespace game {

class AutoplayFinger;
class ScreenTouch;

// The parts of a story stage around its puzzle, played as a player would: reading the scripts tap by
// tap, closing a guide page, and pressing the goal panel's next button.

// Finishes or advances the script on screen, as a tap on the script panel does; false when no
// script waits for a tap.
bool TapScript(AutoplayFinger& finger);
// Taps the named button when it shows and takes clicks, logging `what`; false otherwise.
bool PressButton(AutoplayFinger& finger, const char* name, const std::string& what);
// The game services may ask to sign in when the record is synchronised; the autoplay declines.
bool DeclineSignIn(AutoplayFinger& finger);

// Lets the scene load and start; a stage that opens on an e-mail ("Email Event") is watched until
// it shows itself after it.
void WaitForStageToShow(AutoplayFinger& finger);

// Taps through the scripts and pages through the guides until the stage takes touch for play.
void ReadUntilPlayable(AutoplayFinger& finger, ScreenTouch& touch);

// After the goal: taps through a closing script until the goal panel shows, presses its next button
// and steps to the first frame of the next scene; returns that scene's title. Throws
// std::runtime_error when the stage has no goal panel or its successor is not in the build.
std::string PressNextWhenShown(AutoplayFinger& finger);
// The same by the goal panel's home button, back to the main menu.
std::string PressHomeWhenShown(AutoplayFinger& finger);

// Steps until no cloud synchronisation runs, as a player who lets the game save before quitting;
// the stage's clear is then in the cloud saved game too (or its failure logged).
void WaitForCloudSave(AutoplayFinger& finger);

}  // namespace game

// Virtual-key codes of the keys the game reacts to. Key events carry these
// codes whatever the platform; each platform port maps its own keys onto them.
#pragma once

namespace vk {

inline constexpr int Tab = 9;  // the statistics panel
inline constexpr int Return = 13;
inline constexpr int Pause = 19;  // the player's pause; the shell maps its keys onto it
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;

// Letter keys carry the code of their upper-case ASCII letter.
constexpr int letter(char upper) {
    return static_cast<int>(upper);
}
inline constexpr int KeyM = letter('M');
inline constexpr int KeyO = letter('O');  // the settings screen; the shell opens it
inline constexpr int KeyQ = letter('Q');
inline constexpr int KeyR = letter('R');  // the records screen; the shell opens it
inline constexpr int KeyX = letter('X');

}  // namespace vk

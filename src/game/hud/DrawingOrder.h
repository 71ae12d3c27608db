#pragma once

/// The drawing orders of the HUD's children, back to front.
namespace zorp::hudOrder {

inline constexpr int kMenuButtons = 1;
/// The dusk and the tale of the opening.
inline constexpr int kOpening = 1;
inline constexpr int kStatusPanel = 4;
/// The black bars above and below an event.
inline constexpr int kLetterbox = 5;
inline constexpr int kAnswerBox = 6;
inline constexpr int kCurtain = 9;
inline constexpr int kCredits = 9;
inline constexpr int kFlyingIcon = 100;
/// Plus the screen's depth in the popup stack.
inline constexpr int kScreens = 200;
inline constexpr int kToast = 299;
inline constexpr int kSurround = 300;
inline constexpr int kFrame = 301;
inline constexpr int kControls = 302;
/// The displays of the stage-based game use the whole window, console and all.
inline constexpr int kOverConsole = 310;
inline constexpr int kAlert = 500000;

} // namespace zorp::hudOrder

#pragma once

/// The values of `HelloWorld::m_stageNumber`. The chapters' stages count up from 0.
namespace zorp::stageNumber {

inline constexpr int kLobby = -1;
inline constexpr int kTypeYourName = -2;
inline constexpr int kFirstLesson = -6;
inline constexpr int kLastLesson = -3;

} // namespace zorp::stageNumber

#pragma once

#include <cstdint>
#include <string>

namespace game {

inline constexpr const char* kTopScene = "Top";
inline constexpr const char* kAlbumScene = "Album";
inline constexpr const char* kClearScene = "Clear";
inline constexpr const char* kPlacesScene = "Places";
inline constexpr int32_t kStageCount = 50;

// "Stage" and the stage number in decimal, with no leading zeros: Stage7, Stage50.
inline std::string stageSceneName(int32_t stage) {
    return "Stage" + std::to_string(stage);
}

}  // namespace game

#pragma once

// The CatBook object of the scenes that show who the cats are and where they hide: each cat's
// name and line, and each stage's place name and difficulty, from the generator's own tables.

#include <string>

#include "content/SceneParts.h"
#include "content/Themes.h"
#include "content/assetgen/CatArt.h"
#include "content/assetgen/CatProfiles.h"
#include "game/stage/CatStageConst.h"

namespace content {

// With `cats` off, only the places: for a screen that names no cat.
inline Json catBook(bool cats = true) {
    Json names = Json::array();
    Json lines = Json::array();
    for (int id = 0; cats && id < assetgen::kCatCount; ++id) {
        names.push_back(assetgen::catName(id));
        lines.push_back(assetgen::catLine(id));
    }
    Json places = Json::array();
    Json levels = Json::array();
    for (int stage = 1; stage <= game::CatStageConst::STAGE_COUNT; ++stage) {
        const Theme& theme = stageTheme(stage);
        places.push_back(theme.title);
        levels.push_back(difficultyName(theme.difficulty));
    }
    return Json{{"name", "CatBook"},
                {"components", Json::array({{{"type", "CatBook"},
                                             {"names", names},
                                             {"lines", lines},
                                             {"places", places},
                                             {"levels", levels}}})}};
}

}  // namespace content

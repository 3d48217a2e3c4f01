#pragma once

#include "game/progress/RoundFinds.h"
#include "game/stage/CatStageConst.h"
#include "platform/Handle.h"
#include "platform/Runtime.h"

namespace game {

class BGMPlayer;
class RandomCat;

// Everything the game keeps for one run and nowhere else: made on a runtime's first ask,
// destroyed with that runtime. Nothing here is static, so two runtimes in one process (two
// tests, or two worlds of one test) never see each other's draws, finds or instances.
class GameSession {
  public:
    // The run's session of `rt`, made now on the first ask.
    static GameSession& of(platform::Runtime& rt) { return rt.session().get<GameSession>(); }

    // The question draw's lists: a copy of the constant table that each stage start shortens
    // by the cats it draws (CatStageConst::stageCats reads it).
    CatStageConst::StageCatalogue stageCats = CatStageConst::table();
    // The cats found in the current or last round, for the clear screen.
    RoundFinds roundFinds;
    // The current stage's question component (RandomCat::instance); absent between stages.
    platform::Handle<RandomCat> question;
    // The one music player of the run (BGMPlayer::instance).
    platform::Handle<BGMPlayer> music;
    // The clear screen's Album button asks the album to open on the new cats.
    bool albumOpensOnNew = false;
};

}  // namespace game

// The names scene files give the game's components. Stored scenes and the fuzz
// corpus use them, so they stay; what each one is (docs/MAP.md has the rest):
//   RandomCat        a stage's question: four cats drawn and shown in the slots
//   SetAnswer        a stage's answers: the hidden cats' buttons, each find, its
//                    flight to the slot, the clear
//   StageInfo        a stage's place title and difficulty, for screens that show them
//   CatStageConst    the stage catalogue, constant; a run's draws live in GameSession
//   CatReveal        the album grid
//   Kakudai          the enlarged album card ("enlargement"); CloseKakudai closes it
//   BGMPlayer        the one music player of a run
//   UiSounds         a screen's taps, panel chimes, find and clear sounds
//   HomeAmbience     the home screen's room sound, while no music plays
//   LargeBanner      the banner across the top, on every device
//   GoogleAdmob      the banner across the bottom, on tablets only
//   Inter            the interstitial ad
//   ConsentForm      the ad consent form, and the way back to it from the settings
//   GlobalVariables  the three ad unit ids, fixed when the build is configured
//   neko_ID          a hidden cat's object ("neko" is "cat"); ImageParent,
//                    nekoTemplate, img: the album's card parent, template, picture
//   SwitchDevice     turns on the Phone or the Tablet layout root
//   KeepLeft, ScaleButton, TapParticle: left-edge pin, button pulse, tap effect

#include "game/GameComponents.h"

#include "game/ads/ConsentForm.h"
#include "game/ads/GoogleAdmob.h"
#include "game/ads/Inter.h"
#include "game/ads/LargeBanner.h"
#include "game/album/AlbumPrefetch.h"
#include "game/album/CatBook.h"
#include "game/album/CatReveal.h"
#include "game/album/Kakudai.h"
#include "game/audio/BGMPlayer.h"
#include "game/audio/HomeAmbience.h"
#include "game/audio/UiSounds.h"
#include "game/menu/BackKey.h"
#include "game/menu/ClearRewards.h"
#include "game/menu/Panel.h"
#include "game/menu/PauseGame.h"
#include "game/menu/RelaxedChoice.h"
#include "game/menu/SettingsPanel.h"
#include "game/menu/ShowTipsAgain.h"
#include "game/menu/StageButtonsChoice.h"
#include "game/screen/KeepLeft.h"
#include "game/screen/MissRipple.h"
#include "game/screen/SafeZone.h"
#include "game/screen/ScaleButton.h"
#include "game/screen/SizeByDevice.h"
#include "game/screen/SlideIn.h"
#include "game/screen/StageButtonPlace.h"
#include "game/screen/SwitchDevice.h"
#include "game/screen/TapParticle.h"
#include "game/stage/FoundMark.h"
#include "game/stage/Hint.h"
#include "game/stage/ImageLoader.h"
#include "game/stage/MoveAlbum.h"
#include "game/stage/MoveHome.h"
#include "game/stage/MovePlaces.h"
#include "game/stage/MoveStage.h"
#include "game/stage/PlaceList.h"
#include "game/stage/PropWobble.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "game/stage/StageInfo.h"
#include "game/stage/StageTips.h"
#include "game/stage/TapGuard.h"
#include "platform/Runtime.h"

// Game code reads no JSON: every component header is included above, with the
// runtime's, and none of them may bring the whole JSON library in (its
// declarations, <nlohmann/json_fwd.hpp>, are all a header needs).
#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "a game or runtime header includes nlohmann/json.hpp; json_fwd.hpp is enough"
#endif

namespace game {

// Each type's fields and button operations are declared by its own describe.
void registerGameComponents(platform::ComponentRegistry& registry) {
    registry.add<MoveStage>("MoveStage");
    registry.add<MoveHome>("MoveHome");
    registry.add<MoveAlbum>("MoveAlbum");
    registry.add<ImageLoader>("ImageLoader");
    registry.add<RandomCat>("RandomCat");
    registry.add<SetAnswer>("SetAnswer");
    registry.add<StageInfo>("StageInfo");
    registry.add<Hint>("Hint");
    registry.add<BGMPlayer>("BGMPlayer");
    registry.add<UiSounds>("UiSounds");
    registry.add<HomeAmbience>("HomeAmbience");
    registry.add<CatReveal>("CatReveal");
    registry.add<Kakudai>("Kakudai");
    registry.add<AlbumPrefetch>("AlbumPrefetch");
    registry.add<CatBook>("CatBook");
    registry.add<MovePlaces>("MovePlaces");
    registry.add<PlaceList>("PlaceList");
    registry.add<PlaceButton>("PlaceButton");
    registry.add<CloseKakudai>("CloseKakudai");
    registry.add<SwitchDevice>("SwitchDevice");
    registry.add<SizeByDevice>("SizeByDevice");
    registry.add<KeepLeft>("KeepLeft");
    registry.add<SafeZone>("SafeZone");
    registry.add<ScaleButton>("ScaleButton");
    registry.add<TapParticle>("TapParticle");
    registry.add<SlideIn>("SlideIn");
    registry.add<MissRipple>("MissRipple");
    registry.add<FoundMark>("FoundMark");
    registry.add<TapGuard>("TapGuard");
    registry.add<PropWobble>("PropWobble");
    registry.add<RelaxedChoice>("RelaxedChoice");
    registry.add<LargeBanner>("LargeBanner");
    registry.add<GoogleAdmob>("GoogleAdmob");
    registry.add<Inter>("Inter");
    registry.add<ConsentForm>("ConsentForm");
    registry.add<BackKey>("BackKey");
    registry.add<OpenPanel>("OpenPanel");
    registry.add<ClosePanel>("ClosePanel");
    registry.add<QuitGame>("QuitGame");
    registry.add<SettingsPanel>("SettingsPanel");
    registry.add<ResetCollection>("ResetCollection");
    registry.add<PauseGame>("PauseGame");
    registry.add<StageButtonPlace>("StageButtonPlace");
    registry.add<StageButtonsChoice>("StageButtonsChoice");
    registry.add<StageTips>("StageTips");
    registry.add<ShowTipsAgain>("ShowTipsAgain");
    registry.add<ClearRewards>("ClearRewards");
}

}  // namespace game

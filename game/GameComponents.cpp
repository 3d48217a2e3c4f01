#include "game/GameComponents.h"

#include "game/ads/GoogleAdmob.h"
#include "game/ads/Inter.h"
#include "game/ads/LargeBanner.h"
#include "game/album/CatReveal.h"
#include "game/album/Kakudai.h"
#include "game/audio/BGMPlayer.h"
#include "game/screen/KeepLeft.h"
#include "game/screen/ScaleButton.h"
#include "game/screen/SwitchDevice.h"
#include "game/screen/TapParticle.h"
#include "game/stage/ImageLoader.h"
#include "game/stage/MoveAlbum.h"
#include "game/stage/MoveHome.h"
#include "game/stage/MoveStage.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"

namespace game {

void registerGameComponents(platform::ComponentRegistry& registry) {
    registry.add<MoveStage>("MoveStage").method("MoveRandomStage", &MoveStage::MoveRandomStage);
    registry.add<MoveHome>("MoveHome").method("MoveHomePage", &MoveHome::MoveHomePage);
    registry.add<MoveAlbum>("MoveAlbum").method("MoveAlbumPage", &MoveAlbum::MoveAlbumPage);
    registry.add<ImageLoader>("ImageLoader");
    registry.add<RandomCat>("RandomCat")
        .field("imgLoad", &RandomCat::imgLoad)
        .field("q0", &RandomCat::q0)
        .field("q1", &RandomCat::q1)
        .field("q2", &RandomCat::q2)
        .field("q3", &RandomCat::q3)
        .method("SetCatQuestion", &RandomCat::SetCatQuestion);
    registry.add<SetAnswer>("SetAnswer")
        .field("audioList", &SetAnswer::audioList)
        .field("parentObject", &SetAnswer::parentObject)
        .field("q0", &SetAnswer::q0)
        .field("q1", &SetAnswer::q1)
        .field("q2", &SetAnswer::q2)
        .field("q3", &SetAnswer::q3)
        .field("p0", &SetAnswer::p0)
        .field("p1", &SetAnswer::p1)
        .field("p2", &SetAnswer::p2)
        .field("p3", &SetAnswer::p3)
        .field("flashDuration", &SetAnswer::flashDuration)
        .field("moveDuration", &SetAnswer::moveDuration)
        .field("clear", &SetAnswer::clear)
        .method("Set", &SetAnswer::Set)
        .method("CollectAllCat", &SetAnswer::CollectAllCat);
    registry.add<BGMPlayer>("BGMPlayer").method("PlayBGM", &BGMPlayer::PlayBGM);
    registry.add<CatReveal>("CatReveal")
        .field("imgLoad", &CatReveal::imgLoad)
        .field("nekoTemplate", &CatReveal::nekoTemplate)
        .field("ImageParent", &CatReveal::ImageParent)
        .field("ratioText", &CatReveal::ratioText)
        .method("SetCatImage", &CatReveal::SetCatImage);
    registry.add<Kakudai>("Kakudai")
        .field("kakudai", &Kakudai::kakudai)
        .field("img", &Kakudai::img)
        .method("OnClick", &Kakudai::OnClick);
    registry.add<CloseKakudai>("CloseKakudai")
        .field("kakudai", &CloseKakudai::kakudai)
        .method("Close", &CloseKakudai::Close);
    registry.add<SwitchDevice>("SwitchDevice")
        .field("Phone", &SwitchDevice::Phone)
        .field("Tablet", &SwitchDevice::Tablet);
    registry.add<KeepLeft>("KeepLeft").field("targetRect", &KeepLeft::targetRect);
    registry.add<ScaleButton>("ScaleButton")
        .field("button", &ScaleButton::button)
        .field("scaleDuration", &ScaleButton::scaleDuration)
        .field("scaleFactor", &ScaleButton::scaleFactor);
    registry.add<TapParticle>("TapParticle")
        .field("effectTemplate", &TapParticle::effectTemplate)
        .field("parent", &TapParticle::parent)
        .field("deleteTime", &TapParticle::deleteTime);
    registry.add<LargeBanner>("LargeBanner")
        .method("CreateBannerView", &LargeBanner::CreateBannerView)
        .method("LoadAd", &LargeBanner::LoadAd)
        .method("DestroyAd", &LargeBanner::DestroyAd);
    registry.add<GoogleAdmob>("GoogleAdmob")
        .method("CreateBannerView", &GoogleAdmob::CreateBannerView)
        .method("LoadAd", &GoogleAdmob::LoadAd)
        .method("DestroyAd", &GoogleAdmob::DestroyAd);
    registry.add<Inter>("Inter")
        .method("LoadInterstitialAd", &Inter::LoadInterstitialAd)
        .method("ShowAd", &Inter::ShowAd);
}

}  // namespace game

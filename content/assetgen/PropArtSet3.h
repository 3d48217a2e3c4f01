#pragma once

// The props drawn for the third set of places: each draws with the pen in units
// where its picture is 100 wide and the pen's `h` high, standing on its bottom edge.

#include "content/assetgen/PropPen.h"

namespace content::assetgen {

// The lighthouse.
void keeperLifebuoy(const Pen& p);
void ropeBollard(const Pen& p);
void lobsterTrap(const Pen& p);
void shipAnchor(const Pen& p);
// The art studio.
void paintingEasel(const Pen& p);
void paintPots(const Pen& p);
void plasterBust(const Pen& p);
void canvasStack(const Pen& p);
void drapedStool(const Pen& p);
// The post office.
void parcelPile(const Pen& p);
void mailSack(const Pen& p);
void letterTray(const Pen& p);
void postalScale(const Pen& p);
// The orchard.
void appleCrate(const Pen& p);
void orchardLadder(const Pen& p);
void orchardBarrow(const Pen& p);
void scarecrow(const Pen& p);
// The fire station.
void fireHose(const Pen& p);
void fireHelmet(const Pen& p);
void fireBoots(const Pen& p);
void extinguisher(const Pen& p);
void trafficCone(const Pen& p);
// The ice rink.
void rinkSnowman(const Pen& p);
void woodenSled(const Pen& p);
void rinkSkates(const Pen& p);
void rinkFir(const Pen& p);
// The observatory.
void orrery(const Pen& p);
void chartRolls(const Pen& p);
void tripodScope(const Pen& p);
void starLamp(const Pen& p);
// The train carriage.
void carriageSuitcase(const Pen& p);
void lobbyHatbox(const Pen& p);
void teaTrolley(const Pen& p);
void carpetBag(const Pen& p);
// The pottery workshop.
void glazedVase(const Pen& p);
void marketAmphora(const Pen& p);
void pottersWheel(const Pen& p);
void claySack(const Pen& p);
void clayPotStack(const Pen& p);
// The lily pond.
void pondReeds(const Pen& p);
void lotusFlower(const Pen& p);
void frogStatue(const Pen& p);
void stoneLantern(const Pen& p);
// The theatre stage.
void costumeTrunk(const Pen& p);
void stageSpotlight(const Pen& p);
void propThrone(const Pen& p);
void foldingScreen(const Pen& p);
void cardboardTree(const Pen& p);
// The hotel lobby.
void luggageCart(const Pen& p);
void lobbyPalm(const Pen& p);
void umbrellaStand(const Pen& p);
// The night carnival.
void popcornCart(const Pen& p);
void balloonBunch(const Pen& p);
void teddyPrize(const Pen& p);
void ringToss(const Pen& p);
// The garage workshop.
void tyreStack(const Pen& p);
void toolChest(const Pen& p);
void oilDrum(const Pen& p);
void jerrycan(const Pen& p);
// The mountain cabin.
void firewoodStack(const Pen& p);
void rockingChair(const Pen& p);
void quiltChest(const Pen& p);
void woollyBlankets(const Pen& p);
// The desert market.
void spiceSacks(const Pen& p);
void rugRolls(const Pen& p);
void brassTeapot(const Pen& p);
void fabricBolts(const Pen& p);
// The tea house.
void teaSet(const Pen& p);
void bonsai(const Pen& p);
void paperLantern(const Pen& p);
void cushionStack(const Pen& p);
void teaTable(const Pen& p);
// The playground.
void tricycle(const Pen& p);
void sandBucket(const Pen& p);
void springRider(const Pen& p);
void playTunnel(const Pen& p);
// The lantern festival.
void lanternPost(const Pen& p);
void festivalDrum(const Pen& p);
void lanternCart(const Pen& p);
// The clock tower.
void brassCog(const Pen& p);
void oilCan(const Pen& p);
void handBell(const Pen& p);
void hourglass(const Pen& p);

}  // namespace content::assetgen

/*
 * Declares the drawing functions for five props in each of twenty places, one free function per
 * prop. They share one signature: the pen comes in by const reference and nothing is returned, so
 * a drawing can only leave through what the pen refers to, and a caller can keep the functions in
 * a single table of pointers. Nothing is defined here. The functions sit in the same namespace as
 * the third set's props and take the same parameter, so a name used in one set cannot be given a
 * second definition in the other.
 */
#pragma once

// The drawings of the second set of places' props, in the pen's units (100 wide).

#include "content/assetgen/PropPen.h"

namespace content::assetgen {

// Bedroom.
void bedPillow(const Pen& p);
void teddyBear(const Pen& p);
void quilt(const Pen& p);
void nightstand(const Pen& p);
void slippers(const Pen& p);
// Bakery.
void breadBasket(const Pen& p);
void layerCake(const Pen& p);
void flourSack(const Pen& p);
void baguetteBin(const Pen& p);
void cupcakes(const Pen& p);
// Greenhouse.
void pottedFern(const Pen& p);
void pottedCactus(const Pen& p);
void seedTray(const Pen& p);
void potStack(const Pen& p);
void pottedPalm(const Pen& p);
// Harbour.
void mooringRope(const Pen& p);
void lobsterPot(const Pen& p);
// Must keep a different name from lobsterTrap's neighbours in the third set: a second function
// with this name and parameter list in content::assetgen would be the same function, and two
// definitions would clash at link time.
void netPile(const Pen& p);
void bollard(const Pen& p);
void lifeBuoy(const Pen& p);
// Classroom.
void schoolDesk(const Pen& p);
void schoolBag(const Pen& p);
void pencilCup(const Pen& p);
void classEasel(const Pen& p);
void abacus(const Pen& p);
// Train platform.
void oldSuitcase(const Pen& p);
void travelTrunk(const Pen& p);
void ticketMachine(const Pen& p);
void porterCart(const Pen& p);
void hatBox(const Pen& p);
// Laundry.
void laundryBasket(const Pen& p);
void detergent(const Pen& p);
void towels(const Pen& p);
void dryingRack(const Pen& p);
void sockPile(const Pen& p);
// Attic.
void oldTrunk(const Pen& p);
void dressForm(const Pen& p);
void rockingHorse(const Pen& p);
void dustSheet(const Pen& p);
void leaningFrame(const Pen& p);
// Snowy village.
void snowman(const Pen& p);
// The third set has a woodenSled of its own. Changing one does not alter the other, as they are
// separate functions with separate names.
void sled(const Pen& p);
void snowyFir(const Pen& p);
void firewood(const Pen& p);
void iceSkates(const Pen& p);
// Toy shop.
void toyRobot(const Pen& p);
void spinningTop(const Pen& p);
void blockTower(const Pen& p);
void toyBunny(const Pen& p);
void toyDrum(const Pen& p);
// Garden shed.
void wheelbarrow(const Pen& p);
void compostSack(const Pen& p);
void paintTins(const Pen& p);
void toolBucket(const Pen& p);
void hoseReel(const Pen& p);
// Cafe.
void cafeTable(const Pen& p);
void bistroChair(const Pen& p);
void teapot(const Pen& p);
void coffeeCups(const Pen& p);
void croissants(const Pen& p);
// Museum hall.
void amphora(const Pen& p);
void marbleBust(const Pen& p);
void velvetRope(const Pen& p);
void glassCase(const Pen& p);
void suitOfArmour(const Pen& p);
// Castle courtyard.
void bannerPole(const Pen& p);
void shieldStand(const Pen& p);
void cannon(const Pen& p);
void trainingDummy(const Pen& p);
void woodenBucket(const Pen& p);
// Aquarium tunnel.
void coral(const Pen& p);
void treasureChest(const Pen& p);
void diverHelmet(const Pen& p);
void fishBowl(const Pen& p);
void plushOctopus(const Pen& p);
// Farmyard.
void hayBale(const Pen& p);
void milkChurn(const Pen& p);
void hen(const Pen& p);
void pumpkins(const Pen& p);
void feedTrough(const Pen& p);
// Bathroom.
void rubberDuck(const Pen& p);
void shampoo(const Pen& p);
void hamper(const Pen& p);
void bathStool(const Pen& p);
void toothbrushCup(const Pen& p);
// Campsite.
void sleepingBag(const Pen& p);
void hikingPack(const Pen& p);
void campChair(const Pen& p);
void coolBox(const Pen& p);
void campKettle(const Pen& p);
// Music room.
void guitar(const Pen& p);
void musicStand(const Pen& p);
void snareDrum(const Pen& p);
void gramophone(const Pen& p);
void violinCase(const Pen& p);
// Flower market.
void flowerBucket(const Pen& p);
void sunflowers(const Pen& p);
void bouquet(const Pen& p);
void tulipCrate(const Pen& p);
void roseBush(const Pen& p);

}  // namespace content::assetgen

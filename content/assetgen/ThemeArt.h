#pragma once

// The drawings of the places the stages are set in, one per theme. Each paints
// its place over the picture's 1080 and on through both wings: `rng` draws what
// stands in the 1080, always in the same order, so that the middle of the
// picture stays as it was, and `wing` what only the wings show. Declared
// without cairo's header, so that the themes table can point at them from
// code that never draws.

typedef struct _cairo cairo_t;

namespace content::assetgen {

class Rng;

using PlacePainter = void (*)(cairo_t* cr, Rng& rng, Rng& wing);

void paintRoom(cairo_t* cr, Rng& rng, Rng& wing);
void paintGarden(cairo_t* cr, Rng& rng, Rng& wing);
void paintKitchen(cairo_t* cr, Rng& rng, Rng& wing);
void paintLibrary(cairo_t* cr, Rng& rng, Rng& wing);
void paintShop(cairo_t* cr, Rng& rng, Rng& wing);
void paintBeach(cairo_t* cr, Rng& rng, Rng& wing);
void paintStreet(cairo_t* cr, Rng& rng, Rng& wing);
void paintRooftop(cairo_t* cr, Rng& rng, Rng& wing);
void paintForest(cairo_t* cr, Rng& rng, Rng& wing);
void paintNightTown(cairo_t* cr, Rng& rng, Rng& wing);

// The second set of places (ThemeArtSet2.cpp).
void paintBedroom(cairo_t* cr, Rng& rng, Rng& wing);
void paintBakery(cairo_t* cr, Rng& rng, Rng& wing);
void paintGreenhouse(cairo_t* cr, Rng& rng, Rng& wing);
void paintHarbour(cairo_t* cr, Rng& rng, Rng& wing);
void paintClassroom(cairo_t* cr, Rng& rng, Rng& wing);
void paintTrainPlatform(cairo_t* cr, Rng& rng, Rng& wing);
void paintLaundry(cairo_t* cr, Rng& rng, Rng& wing);
void paintAttic(cairo_t* cr, Rng& rng, Rng& wing);
void paintSnowyVillage(cairo_t* cr, Rng& rng, Rng& wing);
void paintToyShop(cairo_t* cr, Rng& rng, Rng& wing);
void paintGardenShed(cairo_t* cr, Rng& rng, Rng& wing);
void paintCafe(cairo_t* cr, Rng& rng, Rng& wing);
void paintMuseumHall(cairo_t* cr, Rng& rng, Rng& wing);
void paintCastleCourtyard(cairo_t* cr, Rng& rng, Rng& wing);
void paintAquariumTunnel(cairo_t* cr, Rng& rng, Rng& wing);
void paintFarmyard(cairo_t* cr, Rng& rng, Rng& wing);
void paintBathroom(cairo_t* cr, Rng& rng, Rng& wing);
void paintCampsite(cairo_t* cr, Rng& rng, Rng& wing);
void paintMusicRoom(cairo_t* cr, Rng& rng, Rng& wing);
void paintFlowerMarket(cairo_t* cr, Rng& rng, Rng& wing);

// The third set of places (ThemeArtSet3.cpp).
void paintLighthouse(cairo_t* cr, Rng& rng, Rng& wing);
void paintArtStudio(cairo_t* cr, Rng& rng, Rng& wing);
void paintPostOffice(cairo_t* cr, Rng& rng, Rng& wing);
void paintOrchard(cairo_t* cr, Rng& rng, Rng& wing);
void paintFireStation(cairo_t* cr, Rng& rng, Rng& wing);
void paintIceRink(cairo_t* cr, Rng& rng, Rng& wing);
void paintObservatory(cairo_t* cr, Rng& rng, Rng& wing);
void paintTrainCarriage(cairo_t* cr, Rng& rng, Rng& wing);
void paintPotteryWorkshop(cairo_t* cr, Rng& rng, Rng& wing);
void paintLilyPond(cairo_t* cr, Rng& rng, Rng& wing);
void paintTheatreStage(cairo_t* cr, Rng& rng, Rng& wing);
void paintHotelLobby(cairo_t* cr, Rng& rng, Rng& wing);
void paintNightCarnival(cairo_t* cr, Rng& rng, Rng& wing);
void paintGarageWorkshop(cairo_t* cr, Rng& rng, Rng& wing);
void paintMountainCabin(cairo_t* cr, Rng& rng, Rng& wing);
void paintDesertMarket(cairo_t* cr, Rng& rng, Rng& wing);
void paintTeaHouse(cairo_t* cr, Rng& rng, Rng& wing);
void paintPlayground(cairo_t* cr, Rng& rng, Rng& wing);
void paintLanternFestival(cairo_t* cr, Rng& rng, Rng& wing);
void paintClockTower(cairo_t* cr, Rng& rng, Rng& wing);

}  // namespace content::assetgen

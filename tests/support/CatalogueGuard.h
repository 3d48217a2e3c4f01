#pragma once

#include "game/stage/CatStageConst.h"

namespace testing_support {

// Puts the catalogue back as it was, since every stage start shortens a list
// for the whole process.
class CatalogueGuard {
  public:
    CatalogueGuard() : saved_(game::CatStageConst::stageCats()) {}
    ~CatalogueGuard() { game::CatStageConst::stageCats() = saved_; }
    CatalogueGuard(const CatalogueGuard&) = delete;
    CatalogueGuard& operator=(const CatalogueGuard&) = delete;

  private:
    game::CatStageConst::StageCatalogue saved_;
};

}  // namespace testing_support

#include "game/stage/MoveStage.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void MoveStage::describe(platform::ComponentTypeBuilder<MoveStage>& type) {
    type.method("MoveRandomStage", &MoveStage::MoveRandomStage);
}

void MoveStage::MoveRandomStage() {
    int32_t stage = 0;
    if (FirstRound()) {
        platform::PersistentStore& store = runtime().store();
        stage = kFirstStage;
        store.setInt(kFirstRoundKey, 1);
        // Stored as a draw would be, so the second round avoids it.
        store.setInt(kPreviousStageKey, stage);
        (void)store.save();
    } else {
        stage = GetRandomStageNumber(kStageCount);
    }
    runtime().loadScene(stageSceneName(stage));
}

bool MoveStage::FirstRound() const {
    const platform::PersistentStore& store = runtime().store();
    return store.getInt(kFirstRoundKey, 0) == 0 && !store.hasKey(kPreviousStageKey);
}

void MoveStage::MoveToStage(int32_t stage) {
    platform::Runtime& rt = runtime();
    if (stage < 1 || stage > kStageCount) {
        rt.log().error("MoveStage: there is no stage " + std::to_string(stage) +
                       "; the stages are 1 to " + std::to_string(kStageCount));
        return;
    }
    rt.store().setInt(kPreviousStageKey, stage);
    // A place chosen first is the first round as a draw would be.
    rt.store().setInt(kFirstRoundKey, 1);
    (void)rt.store().save();
    rt.loadScene(stageSceneName(stage));
}

int32_t MoveStage::GetRandomStageNumber(int32_t maxCount) {
    platform::Runtime& rt = runtime();
    int32_t previous = rt.store().getInt(kPreviousStageKey, 0);
    int32_t number = rt.random().range(1, maxCount + 1);
    for (int32_t redraws = 0; number == previous && redraws < maxCount; ++redraws) {
        number = rt.random().range(1, maxCount + 1);
    }
    rt.store().setInt(kPreviousStageKey, number);
    rt.store().setInt(kFirstRoundKey, 1);
    // A failed save is logged by the store and stays unsaved for the next one; the stage opens.
    (void)rt.store().save();
    return number;
}

}  // namespace game

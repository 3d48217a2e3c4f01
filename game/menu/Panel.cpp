/*
 * Gives buttons three small actions: show a panel, hide a panel, ask the host to quit. Each class
 * registers its one method by name in describe. The panel actions set the state outright and do
 * not toggle it, so pressing twice does no more than pressing once.
 */
#include "game/menu/Panel.h"

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void OpenPanel::describe(platform::ComponentTypeBuilder<OpenPanel>& type) {
    type.field("panel", &OpenPanel::panel).method("Open", &OpenPanel::Open);
}

void OpenPanel::Open() {
    panel.require("OpenPanel.panel").setActive(true);
}

void ClosePanel::describe(platform::ComponentTypeBuilder<ClosePanel>& type) {
    type.field("panel", &ClosePanel::panel).method("Close", &ClosePanel::Close);
}

void ClosePanel::Close() {
    panel.require("ClosePanel.panel").setActive(false);
}

void QuitGame::describe(platform::ComponentTypeBuilder<QuitGame>& type) {
    type.method("Quit", &QuitGame::Quit);
}

void QuitGame::Quit() {
    runtime().requestQuit();
}

}  // namespace game

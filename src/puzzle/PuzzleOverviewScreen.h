#pragma once

namespace Engine {
class GameObject;
}

namespace Quillet::Puzzle {

class PuzzleSelector;

// Lays out the puzzle overview under `parent` (a full-screen object): a heading and one big picture
// button per puzzle of a grade (three in a row). Needs the puzzle store and the app info bound as
// services; the navigation service is used when bound.
PuzzleSelector* BuildPuzzleOverview(Engine::GameObject& parent);

}

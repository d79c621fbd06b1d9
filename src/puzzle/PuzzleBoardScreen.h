#pragma once

namespace Engine {
class GameObject;
}

namespace Quillet::Puzzle {

class PuzzleField;

// Lays out the jigsaw screen under `parent` (a full-screen object): the theme's background, the socket
// grid in the middle, seven or eight tray places on each side, the finished picture over the grid and
// the take-apart button below it. Needs the puzzle store and the app info bound as services.
PuzzleField* BuildPuzzleBoard(Engine::GameObject& parent);

}

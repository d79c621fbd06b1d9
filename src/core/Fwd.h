#pragma once

// Forward declarations of the app's records, for headers that only pass them along.
namespace Quillet {
class GameInfo;
struct ScoreEntry;
}

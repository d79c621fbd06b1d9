/*
 * Reads the card sets from the content text and keeps those that can be dealt for one design and
 * difficulty. PairsPerDeal() sets the size of a deal for this check and for the controller alike.
 */
#include "games/memory/MemoryData.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

#include <optional>

namespace Quillet::Games::Memory {

int PairsPerDeal(std::int32_t difficulty) { return difficulty < 2 ? 6 : 8; }

std::vector<MemoryCardSet> LoadValidSets(const std::string& text, const std::string& designId,
                                         std::int32_t difficulty) {
    std::vector<MemoryCardSet> valid;
    const auto infos = Engine::Json::Read<std::vector<MemoryCardInfo>>(text, MEMORY_DATA_PATH);
    if (!infos) return valid;
    const MemoryCardInfo* info = nullptr;
    for (const MemoryCardInfo& candidate : *infos)
        if (candidate.gameID == designId) {
            info = &candidate;
            // If several records share the id, the first one counts.
            break;
        }
    if (!info) {
        Engine::Log::Error("Memory: no card sets for design \"{0}\"", designId);
        return valid;
    }
    const std::size_t needed = static_cast<std::size_t>(PairsPerDeal(difficulty));
    for (const MemoryCardSet& set : info->sets) {
        if (set.difficulty != difficulty) continue;
        // Seven pairs at difficulty 2 are refused: the controller waits for eight found pairs
        // before it deals again, and such a set could not supply them.
        if (set.pairs.size() < needed) {
            Engine::Log::Error("Memory: set {0} of \"{1}\" has {2} pairs, a deal needs {3}; it is left out", set.setID,
                               designId, set.pairs.size(), needed);
            continue;
        }
        valid.push_back(set);
    }
    if (valid.empty()) Engine::Log::Error("Memory: \"{0}\" has no set for difficulty {1}", designId, difficulty);
    return valid;
}

}

/*
 * Loads the help and about pages from packed JSON and finds one by id, giving an empty result when
 * the load or the search fails.
 */
#include "ui/menus/InfoPages.h"

#include "engine/assets/AssetJson.h"
#include "engine/assets/JsonRecord.h"

namespace Quillet::UI {

ENGINE_JSON_RECORD(InfoPage, id, title, text, audio)

std::vector<InfoPage> LoadInfoPages() {
    return Engine::Assets::Main().LoadJson<std::vector<InfoPage>>(INFO_PAGES).value_or(std::vector<InfoPage>{});
}

InfoPage FindInfoPage(const std::vector<InfoPage>& pages, const std::string& id) {
    for (const InfoPage& page : pages)
        if (page.id == id) return page;
    return {};
}

}

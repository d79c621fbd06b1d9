#pragma once

#include <string>
#include <vector>

namespace Quillet::UI {

// One page of "Texts/InfoPages.json": the two help pages and the three about tabs.
struct InfoPage {
    std::string id;
    std::string title;
    std::string text;
    // The spoken text of a help page; empty for the about tabs.
    std::string audio;
};

inline constexpr const char* INFO_PAGES = "Texts/InfoPages";

// The packed pages; none when the file is missing (logged by the loader).
std::vector<InfoPage> LoadInfoPages();
// The page of that id, or an empty one.
InfoPage FindInfoPage(const std::vector<InfoPage>& pages, const std::string& id);

}

// The panel settings and the engine's JSON reading under every record.
#include "engine/assets/Json.h"
#include "engine/assets/JsonMath.h"
#include "navigation/PanelsDefaultSettings.h"

#include "FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    (void)Engine::Json::Read<Brambly::Library::Navigation::PanelsDefaultSettings>(text, "fuzz");
    (void)Engine::Json::Read<std::vector<Engine::Rect>>(text, "fuzz");
    if (auto colour = Engine::Json::Read<Engine::Color>(text, "fuzz")) (void)Engine::Json::Write(*colour);
    return 0;
}

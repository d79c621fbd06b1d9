// The panel settings and the engine's JSON reading under every record.
#include "engine/assets/Json.h"
#include "engine/assets/JsonMath.h"

#include "FuzzSupport.h"

#include <vector>

namespace {

// The shape of the panel settings record, whose reader is private to the panel: the same parse and the
// same checked float field.
struct PanelSettings {
    float TweenTimeDefault = 0.4f;
};
ENGINE_JSON_RECORD(PanelSettings, TweenTimeDefault)

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    (void)Engine::Json::Read<PanelSettings>(text, "fuzz");
    (void)Engine::Json::Read<std::vector<Engine::Rect>>(text, "fuzz");
    if (auto colour = Engine::Json::Read<Engine::Color>(text, "fuzz")) (void)Engine::Json::Write(*colour);
    return 0;
}

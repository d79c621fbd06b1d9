#include "engine/assets/Json.h"

#include "engine/core/Log.h"

namespace Engine::Json {

namespace {

// Builds the document like the library's own parser but keeps a failure (a syntax error or a number out
// of range such as 1e400) as a message instead of throwing it.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit DocumentBuilder(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        _position = position;
        _message = error.what();
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    std::size_t position() const { return _position; }
    const std::string& message() const { return _message; }

private:
    std::size_t _position = 0;
    std::string _message;
};

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source) {
    nlohmann::json root;
    DocumentBuilder builder(root);
    const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed || builder.is_errored()) {
        Log::Error("JSON: malformed '" + std::string(source) + "' at byte " + std::to_string(builder.position()) +
                   ": " + builder.message());
        return std::nullopt;
    }
    return root;
}

void ReportConversionError(std::string_view source, const std::exception& error) {
    Log::Error("JSON: '" + std::string(source) + "' does not fit its record: " + error.what());
}

std::string Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine::Json

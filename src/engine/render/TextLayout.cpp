/*
 * Turns a text and a box into positioned pieces of equal style. The text becomes styled spans, the
 * spans become word, space and newline tokens, and a line breaker measures the tokens and gathers
 * them into lines no wider than the box where possible. LayoutText then decides how many lines are
 * shown, aligns them and joins neighbouring tokens of one style. Tokens refer to their span by
 * index, so the same span list has to live, in the same order, from tokenizing to the final style
 * lookup.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace Engine {
namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::string text;
    size_t span;
    // Stays zero until LineBreaker measures the token; newline tokens are never measured.
    float width = 0.0f;
};

// Cuts at spaces and newlines only, so a tab stays part of a word. A token never crosses a span
// and therefore has one style. "ab  c" in one span gives the word "ab", one space token two
// characters long, and the word "c".
std::vector<Token> Tokenize(const std::vector<TextSpan>& spans) {
    std::vector<Token> tokens;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                tokens.push_back({TokenKind::Newline, "", s});
                ++i;
            } else if (c == ' ') {
                size_t end = text.find_first_not_of(' ', i);
                if (end == std::string::npos) end = text.size();
                tokens.push_back({TokenKind::Space, text.substr(i, end - i), s});
                i = end;
            } else {
                size_t end = text.find_first_of(" \n", i);
                if (end == std::string::npos) end = text.size();
                tokens.push_back({TokenKind::Word, text.substr(i, end - i), s});
                i = end;
            }
        }
    }
    return tokens;
}

struct Line {
    std::vector<Token> tokens;
    float width = 0.0f;
};

class LineBreaker {
public:
    LineBreaker(const std::vector<TextSpan>& spans, int pixelSize, float maxWidth)
        : _spans(spans), _pixelSize(pixelSize), _maxWidth(maxWidth) {
        // There is always an open last line, so _lines.back() is valid from the first token on and
        // an empty text still yields one line.
        _lines.emplace_back();
    }

    float Measure(const std::string& text, size_t span) {
        return float(FontLibrary::Instance().MeasureWidth(text, _spans[span].bold ? FontStyle::Bold : FontStyle::Normal,
                                                          _pixelSize));
    }

    // Puts a token on the open line or starts a new one. With letters and spaces 10 wide and a
    // limit of 45, "aa bb" reaches 30 after the space; "bb" would make it 50, so the space is
    // trimmed, the first line ends at 20 and "bb" opens the next. A space never causes a break
    // itself, even when it passes the limit.
    void Add(Token token) {
        if (token.kind == TokenKind::Newline) {
            NewLine();
            return;
        }
        token.width = Measure(token.text, token.span);
        Line& line = _lines.back();
        if (token.kind == TokenKind::Space) {
            // Spaces at the start of a wrapped line are swallowed by the break.
            if (_wrapped && line.tokens.empty()) return;
            Push(std::move(token));
            return;
        }
        if (line.width + token.width <= _maxWidth || line.tokens.empty()) {
            if (token.width > _maxWidth && line.tokens.empty()) {
                SplitLongWord(std::move(token));
                return;
            }
            Push(std::move(token));
            return;
        }
        // Trimming comes first because Wrap may reallocate _lines, after which the reference is no
        // longer valid.
        TrimTrailingSpaces(line);
        Wrap();
        // The new line is empty, so this second call either places the word or splits it and does
        // not wrap here again.
        Add(std::move(token));
    }

    // Moves the lines out, so it is the last call on a breaker. Trailing spaces go first, since
    // they would shift centred and right-aligned lines.
    std::vector<Line> Finish() {
        for (Line& line : _lines) TrimTrailingSpaces(line);
        return std::move(_lines);
    }

private:
    void Push(Token token) {
        _lines.back().width += token.width;
        _lines.back().tokens.push_back(std::move(token));
    }

    void NewLine() {
        _lines.emplace_back();
        _wrapped = false;
    }

    void Wrap() {
        _lines.emplace_back();
        _wrapped = true;
    }

    void TrimTrailingSpaces(Line& line) {
        while (!line.tokens.empty() && line.tokens.back().kind == TokenKind::Space) {
            line.width -= line.tokens.back().width;
            line.tokens.pop_back();
        }
    }

    // A word wider than the whole box is broken between letters, never inside a UTF-8 sequence.
    void SplitLongWord(Token token) {
        std::string part;
        size_t i = 0;
        while (i < token.text.size()) {
            size_t n = Utf8::NextBoundary(token.text, i) - i;
            std::string candidate = part + token.text.substr(i, n);
            // The check for an empty part accepts one letter even when it alone is too wide;
            // otherwise an empty piece would be pushed before it.
            if (!part.empty() && Measure(candidate, token.span) > _maxWidth) {
                Push({TokenKind::Word, part, token.span, Measure(part, token.span)});
                Wrap();
                part = token.text.substr(i, n);
            } else {
                part = std::move(candidate);
            }
            i += n;
        }
        // The rest stays on the open line without a wrap, so following tokens can continue beside
        // it.
        if (!part.empty()) Push({TokenKind::Word, part, token.span, Measure(part, token.span)});
    }

    const std::vector<TextSpan>& _spans;
    int _pixelSize;
    float _maxWidth;
    // True when the open line came from a width break, false after a newline or at the start,
    // where leading spaces are kept as indentation.
    bool _wrapped = false;
    std::vector<Line> _lines;
};

// Share of the free width that goes left of a line: 40 free pixels put it at 0, 20 or 40.
float AlignFactorX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float AlignFactorY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

TextLayoutResult LayoutText(const TextLayoutSettings& settings) {
    TextLayoutResult result;
    if (settings.pixelSize <= 0) return result;
    std::vector<TextSpan> spans = settings.richText ? RichText::Parse(settings.text) : RichText::Plain(settings.text);
    // Has to happen before measuring, because the bold flag selects the font whose widths decide
    // the breaks.
    if (settings.bold) {
        for (TextSpan& span : spans) span.bold = true;
    }

    // An infinite limit lets every word fit, so only newlines break lines.
    float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(settings.width, 1.0f)
                                                                             : std::numeric_limits<float>::infinity();
    LineBreaker breaker(spans, settings.pixelSize, maxWidth);
    for (Token& token : Tokenize(spans)) breaker.Add(std::move(token));
    std::vector<Line> lines = breaker.Finish();

    FontMetrics metrics = FontLibrary::Instance().Metrics(FontStyle::Normal, settings.pixelSize);
    float step = float(metrics.lineSkip) * settings.lineSpacing;
    float fontHeight = float(metrics.height);
    size_t shown = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Only lines that fit completely are shown, the first one always.
        shown = 1;
        while (shown < lines.size() && float(shown) * step + fontHeight <= settings.height + 0.5f) ++shown;
    }
    result.lineCount = int(shown);
    result.contentHeight = shown == 0 ? 0.0f : float(shown - 1) * step + fontHeight;
    for (size_t l = 0; l < shown; ++l) result.contentWidth = std::max(result.contentWidth, lines[l].width);

    // Negative when the content is taller than the box: 70 in a box of 50 starts at -10 when
    // centred, so it sticks out equally at both ends.
    float top = (settings.height - result.contentHeight) * AlignFactorY(settings.alignment);
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        float x = (settings.width - line.width) * AlignFactorX(settings.alignment);
        float y = top + float(l) * step;
        for (const Token& token : line.tokens) {
            const TextSpan& span = spans[token.span];
            // Tokens of one line share the same computed y, so exact comparison works here. Style
            // is compared rather than span index, which also joins neighbouring spans that look
            // alike.
            bool merge = !result.pieces.empty() && result.pieces.back().y == y &&
                         result.pieces.back().bold == span.bold && result.pieces.back().rgba == span.rgba;
            if (merge) {
                result.pieces.back().text += token.text;
                result.pieces.back().width += token.width;
            } else {
                result.pieces.push_back({token.text, span.bold, span.rgba, x, y, token.width, fontHeight});
            }
            x += token.width;
        }
    }
    return result;
}

}  // namespace Engine

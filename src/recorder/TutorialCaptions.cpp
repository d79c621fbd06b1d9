/*
 * Cuts an instruction into sentences and spreads them over time by their length. The length of all
 * sentences together stands for one cycle, and the cycles follow each other until the total is
 * reached.
 */
#include "recorder/TutorialCaptions.h"

#include <algorithm>

namespace Quillet::Recorder {

std::vector<std::string> SplitSentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool end = text[i] == '.' || text[i] == '!' || text[i] == '?';
        // A mark inside a word does not end a sentence: "3.5" stays whole, and "..." ends only at
        // its last dot.
        if (end && (i + 1 == text.size() || text[i + 1] == ' ')) {
            const std::size_t first = current.find_first_not_of(' ');
            if (first != std::string::npos) sentences.push_back(current.substr(first));
            current.clear();
        }
    }
    // Text after the last end mark still counts as a sentence.
    const std::size_t first = current.find_first_not_of(' ');
    if (first != std::string::npos) sentences.push_back(current.substr(first));
    return sentences;
}

std::vector<Brambly::Media::Subtitle> TutorialCaptions(const std::string& instruction, double cycle, double total) {
    std::vector<Brambly::Media::Subtitle> captions;
    const std::vector<std::string> sentences = SplitSentences(instruction);
    std::size_t letters = 0;
    for (const std::string& s : sentences) letters += s.size();
    // Guards the division by letters; a cycle of zero would also keep the loop below from ending.
    if (letters == 0 || cycle <= 0.0 || total <= 0.0) return captions;
    for (double base = 0.0; base < total; base += cycle) {
        double at = base;
        for (const std::string& sentence : sentences) {
            // Sentences of 10 and 30 letters in a cycle of 8 s get 2 s and 6 s. With a total of 12
            // s, the second round is cut to 8-10 and 10-12.
            const double end = std::min(at + cycle * double(sentence.size()) / double(letters), total);
            if (end > at) captions.push_back({sentence, float(at), float(end)});
            at = end;
        }
    }
    return captions;
}

}  // namespace Quillet::Recorder

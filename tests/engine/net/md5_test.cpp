/*
 * Compares Md5Hex with known digests, including those of empty and non-ASCII input.
 */
#include "engine/net/Md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5Test, UpperCaseHexOfTheBytes) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // Digests from the reference test suite and the md5sum tool.
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"Grüß", "4505BBC936849DF97A656315C53B0051"},
    };
    // The hash covers bytes, not characters: "Grüß" has four characters but six bytes in UTF-8.
    for (const Case& c : cases) EXPECT_EQ(Engine::Md5Hex(c.text), c.digest) << c.text;
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/RendererChoice.h"

using namespace Engine;

namespace {

// GL_RENDERER strings as drivers report them.
TEST(RendererChoice, TellsProcessorRasterisersFromGpus) {
    const struct {
        const char* glRenderer;
        bool software;
    } drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"LLVMPIPE (LLVM 12.0.0, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"virgl (LLVM 15.0.6)", false},
        {"Apple M1", false},
        {"", false},
    };
    for (const auto& driver : drivers) EXPECT_EQ(IsSoftwareRasterizer(driver.glRenderer), driver.software) << driver.glRenderer;
}

TEST(RendererChoice, ParsesTheTwoNamesOnly) {
    EXPECT_EQ(ParseRendererKind("software"), RendererKind::Software);
    EXPECT_EQ(ParseRendererKind("gl"), RendererKind::Gl);
    for (const char* bad : {"", "GL", "opengl", "auto", "soft"}) EXPECT_FALSE(ParseRendererKind(bad)) << bad;
}

}  // namespace

/*
 * Checks three helpers behind the choice of renderer: telling a software rasteriser from a GPU by
 * its driver string, parsing a renderer name, and looking for GPU device nodes. The inputs are
 * tables of literal cases; the device check runs on a made-up folder tree, so its result does not
 * depend on the hardware of the machine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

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
    for (const auto& driver : drivers)
        EXPECT_EQ(IsSoftwareRasterizer(driver.glRenderer), driver.software) << driver.glRenderer;
}

// Matching is exact and case-sensitive: "GL" and the prefix "soft" give no value, and neither does
// the empty string.
TEST(RendererChoice, ParsesTheTwoNamesOnly) {
    EXPECT_EQ(ParseRendererKind("software"), RendererKind::Software);
    EXPECT_EQ(ParseRendererKind("gl"), RendererKind::Gl);
    for (const char* bad : {"", "GL", "opengl", "auto", "soft"}) EXPECT_FALSE(ParseRendererKind(bad)) << bad;
}

TEST(RendererChoice, LooksForARenderNodeBeforeAskingGl) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("quillet_devices_" + std::to_string(getpid()));
    const struct {
        const char* what;
        std::vector<const char*> nodes;
        bool gpu;
    } machines[] = {
        {"no device folder at all", {}, false},
        {"a plain display framebuffer", {"dri/card0"}, false},
        {"a GPU with its render node", {"dri/card0", "dri/renderD128"}, true},
        {"the proprietary NVIDIA driver", {"nvidiactl", "nvidia0"}, true},
    };
    for (const auto& machine : machines) {
        // Starts from nothing, so nodes of the previous machine cannot leak in; with an empty node
        // list the root itself does not exist.
        fs::remove_all(root);
        for (const char* node : machine.nodes) {
            fs::create_directories((root / node).parent_path());
            std::ofstream(root / node).put('\0');
        }
        EXPECT_EQ(HasGpuDevice(root), machine.gpu) << machine.what;
    }
    fs::remove_all(root);
}

}  // namespace

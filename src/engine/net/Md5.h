#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// MD5 digest of the bytes as 32 upper-case hexadecimal digits (cache file names, not security).
std::string Md5Hex(std::string_view bytes);
std::string Md5Hex(const void* data, std::size_t size);

}  // namespace Engine

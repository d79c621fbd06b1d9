/*
 * Computes an MD5 digest through OpenSSL's EVP interface and spells it out in hexadecimal; the
 * string_view overload only forwards to the pointer and size one.
 */
#include "engine/net/Md5.h"

#include <openssl/evp.h>

#include <array>
#include <cassert>
#include <memory>

namespace Engine {

std::string Md5Hex(std::string_view bytes) { return Md5Hex(bytes.data(), bytes.size()); }

std::string Md5Hex(const void* data, std::size_t size) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), data, size) == 1 &&
                    EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1;
    assert(ok && "MD5 is always available in OpenSSL's default provider");
    // With asserts compiled out, a failure shows only as an empty string.
    if (!ok) return {};
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so that the byte 0x3F becomes "3F" and 0x05 keeps its leading zero.
        hex.push_back(HEX[digest[i] >> 4]);
        hex.push_back(HEX[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace Engine

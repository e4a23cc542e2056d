/*
 * Computes MD5 digests of a byte span or of a file's contents as hexadecimal text. Both entry
 * points follow one path: a fresh OpenSSL context, the updates, then a single final step. A
 * failing OpenSSL step becomes a std::runtime_error, and the owning pointer frees the context on
 * that way out too.
 */
#include "storage/Md5.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korv::storage {

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context NewContext() {
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return context;
}

void Update(EVP_MD_CTX* context, const void* data, std::size_t size) {
    if (EVP_DigestUpdate(context, data, size) != 1)
        throw std::runtime_error("MD5 update failed");
}

std::string Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context, digest, &size) != 1)
        throw std::runtime_error("MD5 final failed");
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // High half first, each byte giving two digits: 0x0A becomes "0a", so leading zeros are kept.
    for (unsigned int i = 0; i < size; ++i) {
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace

std::string Md5::OfBytes(std::span<const std::uint8_t> bytes) {
    Context context = NewContext();
    Update(context.get(), bytes.data(), bytes.size());
    return Finish(context.get());
}

std::string Md5::OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    Context context = NewContext();
    std::vector<char> buffer(64 * 1024);
    // A short last block fails the read but still leaves its bytes in gcount; without the second
    // test that tail would be missing from the digest. 100,000 bytes arrive as 65,536 and then
    // 34,464.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        Update(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    // The loop ends the same way at the end of the file and on a read error; bad() tells them
    // apart.
    if (in.bad())
        throw std::runtime_error("cannot read " + path.string());
    return Finish(context.get());
}

}  // namespace korv::storage

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace korv::storage {

/// MD5 digests as 32 lower-case hexadecimal digits, through OpenSSL's EVP interface.
class Md5 {
public:
    static std::string OfBytes(std::span<const std::uint8_t> bytes);
    /// Throws std::runtime_error when the file cannot be read.
    static std::string OfFile(const std::filesystem::path& path);
};

}  // namespace korv::storage

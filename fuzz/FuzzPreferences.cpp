// The preferences file: any text gives the values it holds, or none when it is not an object.
#include <cstdint>
#include <string_view>

#include "storage/FilePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    korv::storage::FilePreferenceStore::ReadValues(text, "fuzz");
    return 0;
}

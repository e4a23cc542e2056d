#include "data/Guid.h"

#include <sys/random.h>
#include <uuid/uuid.h>

#include <cctype>
#include <cerrno>

namespace korv::data {

namespace {

// One system call per id: libuuid's generator makes several, and loading a save makes an id for
// every item, employee and customer before the save's own ids replace them.
bool FillRandom(uuid_t id) {
    std::size_t filled = 0;
    while (filled < sizeof(uuid_t)) {
        const ssize_t got = getrandom(id + filled, sizeof(uuid_t) - filled, 0);
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            filled += static_cast<std::size_t>(got);
    }
    id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);  // version 4: random
    id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);  // the standard variant
    return true;
}

}  // namespace

std::string Guid::NewGuid() {
    uuid_t id;
    if (!FillRandom(id))
        uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return std::string(text);
}

bool Guid::IsWellFormed(const std::string& text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

}  // namespace korv::data

// The scene and template documents: any text is refused with the document's error or is checked
// and, for a template, made into objects and cleared away again.
#include <cstdint>
#include <string_view>

#include "engine/DocumentLibrary.h"
#include "engine/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korv::engine;
    static Engine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DocumentLibrary library(engine.Registry());
    try {
        const Document& document = library.Add(text, "fuzz.json");
        if (document.Kind() == DocumentKind::Template)
            engine.Instantiate(document);
    } catch (const DocumentError&) {
    }
    engine.Scene().Clear();
    return 0;
}

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Document.h"

namespace korv::engine {

class ComponentRegistry;

/// The scenes, templates and controllers the engine knows, by kind and exact name. Each document
/// is checked when it is added: every component type, property, binding, controller, animation
/// event and state hook it names must exist, else DocumentError lists them all with the document.
class DocumentLibrary {
public:
    explicit DocumentLibrary(const ComponentRegistry& registry) : registry_(registry) {}

    const Document& Add(std::string_view text, const std::string& source);
    const Document& Add(Document document);
    /// Every .json file of the folder, controllers first (scenes and templates name them).
    void AddFolder(const std::filesystem::path& folder);
    /// The documents of AddFolder, parsed in that order but not checked nor added: it needs no
    /// library, so it can run on another thread. Raises DocumentError.
    static std::vector<Document> ReadFolder(const std::filesystem::path& folder);

    const Document* Find(DocumentKind kind, std::string_view name) const;
    std::shared_ptr<const AnimatorController> FindController(std::string_view name) const;
    std::vector<const Document*> All() const;

    /// The load-time check of a scene or template; raises DocumentError.
    void Check(const Document& document) const;

private:
    const ComponentRegistry& registry_;
    std::map<std::pair<DocumentKind, std::string>, std::unique_ptr<Document>, std::less<>> documents_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace korv::engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Document.h"
#include "engine/Json.h"

namespace korv::sim {

/// The test chamber's scene document, edited before it is built: which tools go and with which
/// editor fields.
class ChamberDocument {
public:
    static constexpr std::string_view SCENE_NAME = "ZZ_TestChamber";

    /// Raises engine::DocumentError when the file cannot be read.
    static ChamberDocument Read(const std::filesystem::path& file);
    explicit ChamberDocument(engine::Json body, std::string source);

    /// The tools placed in the chamber, in document order.
    std::vector<std::string> Tools() const;
    bool HasTool(std::string_view tool) const;
    /// Sets the field on every copy of the tool; raises std::invalid_argument for an unknown tool.
    void SetField(std::string_view tool, const std::string& field, const engine::Json& value);
    /// Sets the field on the named tools that declare it.
    void SetFieldWhereDeclared(const std::vector<std::string>& tools, const std::string& field,
                               const engine::Json& value);

    engine::Document Build() const;

private:
    template <class Visit>
    void ForEachComponent(Visit&& visit);

    engine::Json body_;
    std::string source_;
};

}  // namespace korv::sim

/*
 * Holds the test chamber's scene as JSON so that tool fields can be changed before the engine
 * parses it. Read loads the file, the setters edit the body in place, and Build turns the current
 * state into an engine document. Finding tools and editing them share one recursive walk, which
 * knows a tool by its component's type.
 */
#include "sim/ChamberDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sim/SimRegistry.h"

namespace korv::sim {

namespace {

// Visits an object's components before going down into its children, which gives document order.
// Json is deduced as const or not, so one walk serves both reading and editing; lists that are not
// arrays are passed over.
template <class Json, class Visit>
void VisitObjects(Json& objects, Visit& visit) {
    if (!objects.is_array())
        return;
    for (auto& object : objects) {
        if (auto it = object.find("components"); it != object.end() && it->is_array())
            for (auto& component : *it)
                visit(component);
        if (auto it = object.find("children"); it != object.end())
            VisitObjects(*it, visit);
    }
}

bool IsTool(const std::string& type) {
    const auto names = SimRegistry::ToolNames();
    return std::find(names.begin(), names.end(), type) != names.end();
}

}  // namespace

ChamberDocument ChamberDocument::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw engine::DocumentError("Cannot read the test chamber " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ChamberDocument(engine::Json::parse(text.str()), file.string());
    } catch (const engine::Json::exception& e) {
        throw engine::DocumentError(file.string() + ": " + e.what());
    }
}

ChamberDocument::ChamberDocument(engine::Json body, std::string source)
    : body_(std::move(body)), source_(std::move(source)) {}

template <class Visit>
void ChamberDocument::ForEachComponent(Visit&& visit) {
    // On a missing key, operator[] inserts a null, which VisitObjects then ignores; the const
    // Tools cannot insert and looks the key up with find.
    VisitObjects(body_["objects"], visit);
}

std::vector<std::string> ChamberDocument::Tools() const {
    std::vector<std::string> tools;
    auto collect = [&tools](const engine::Json& component) {
        const auto type = component.value("type", std::string());
        if (IsTool(type) && std::find(tools.begin(), tools.end(), type) == tools.end())
            tools.push_back(type);
    };
    if (auto it = body_.find("objects"); it != body_.end())
        VisitObjects(*it, collect);
    return tools;
}

bool ChamberDocument::HasTool(std::string_view tool) const {
    const auto tools = Tools();
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

void ChamberDocument::SetField(std::string_view tool, const std::string& field, const engine::Json& value) {
    // Checked before the walk, so an unknown tool raises with the body unchanged. The write then
    // adds the field where a copy lacks it, unlike SetFieldWhereDeclared.
    if (!HasTool(tool))
        throw std::invalid_argument("The test chamber has no tool named " + std::string(tool));
    ForEachComponent([&](engine::Json& component) {
        if (component.value("type", std::string()) == tool)
            component[field] = value;
    });
}

void ChamberDocument::SetFieldWhereDeclared(const std::vector<std::string>& tools, const std::string& field,
                                            const engine::Json& value) {
    ForEachComponent([&](engine::Json& component) {
        const auto type = component.value("type", std::string());
        if (std::find(tools.begin(), tools.end(), type) != tools.end() && component.contains(field))
            component[field] = value;
    });
}

engine::Document ChamberDocument::Build() const {
    return engine::Document::Parse(body_.dump(), source_);
}

}  // namespace korv::sim

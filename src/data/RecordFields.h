#pragma once

namespace korv::data {

/// The VisitFields of a saved record, written once for all of them.
///
/// Saved records expose their fields in declaration order (which is the save's order) through
/// VisitFields: `v("fieldName", field)` for each field; nested records come as the record itself
/// or as a std::optional of it. The record derives from RecordFields<Record>, lists its fields in
/// a private `template <class Self, class V> static void Visit(Self& self, V& v)` and makes this
/// base a friend.
template <class Derived>
class RecordFields {
public:
    template <class V>
    void VisitFields(V&& v) {
        Derived::Visit(static_cast<Derived&>(*this), v);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Derived::Visit(static_cast<const Derived&>(*this), v);
    }

private:
    friend Derived;

    // Only for the record's own defaulted ==, which compares its bases too. Private, so that a
    // record without one does not become comparable (and always equal) through this base.
    bool operator==(const RecordFields&) const = default;
};

}  // namespace korv::data

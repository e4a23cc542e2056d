#pragma once

#include <tuple>

#include "data/Article.h"
#include "data/BaseItem.h"
#include "data/BaseShop.h"
#include "data/Dialogue.h"
#include "data/DialogueChoice.h"
#include "data/DirectEvent.h"
#include "data/Encounter.h"
#include "data/EncounterCondition.h"
#include "data/Generality.h"
#include "data/ItemContext.h"
#include "data/ItemPersonality.h"
#include "storage/SqliteConnection.h"
#include "storage/TableMapping.h"

namespace korv::storage {

#define KORV_CONTENT_TABLE(Record)                         \
    template <>                                            \
    struct TableName<data::Record> {                       \
        static constexpr std::string_view VALUE = #Record; \
    };
KORV_CONTENT_TABLE(BaseItem)
KORV_CONTENT_TABLE(Generality)
KORV_CONTENT_TABLE(ItemContext)
KORV_CONTENT_TABLE(ItemPersonality)
KORV_CONTENT_TABLE(BaseShop)
KORV_CONTENT_TABLE(Article)
KORV_CONTENT_TABLE(DirectEvent)
KORV_CONTENT_TABLE(Encounter)
KORV_CONTENT_TABLE(EncounterCondition)
KORV_CONTENT_TABLE(Dialogue)
KORV_CONTENT_TABLE(DialogueChoice)
#undef KORV_CONTENT_TABLE

/// The content database's tables, in the order their sources are imported. This list and the
/// records' own fields are the whole schema.
using ContentTables = std::tuple<data::BaseItem, data::Generality, data::ItemContext, data::ItemPersonality,
                                 data::BaseShop, data::Article, data::DirectEvent, data::Encounter,
                                 data::EncounterCondition, data::Dialogue, data::DialogueChoice>;

/// Calls f.template operator()<T>() for every content table, in import order.
template <class F>
void ForEachContentTable(F&& f) {
    [&]<class... T>(std::tuple<T...>*) {
        (f.template operator()<T>(), ...);
    }(static_cast<ContentTables*>(nullptr));
}

/// Creates every table in an empty database.
inline void CreateContentSchema(SqliteConnection& connection) {
    ForEachContentTable([&]<class T>() { connection.Execute(TableMapping<T>::CreateSql()); });
}

/// Throws DatabaseError naming the first table or column that is missing (or the file's own error
/// when it is no database at all).
inline void CheckContentSchema(SqliteConnection& connection) {
    ForEachContentTable([&]<class T>() { TableMapping<T>::Check(connection); });
}

}  // namespace korv::storage

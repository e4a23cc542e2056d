#pragma once

#include <string>
#include <utility>

#include "data/Position.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A shop that can be rented: a content row.
class BaseShop : public RecordFields<BaseShop> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    /// What renting the shop adds to the player's fame; at most 15.
    int FamePoints() const { return famePoints; }
    void SetFamePoints(int v) { famePoints = v; }
    int InventorySize() const { return inventorySize; }
    void SetInventorySize(int v) { inventorySize = v; }
    /// How many employees, passive and active together, the shop holds.
    int WorkingLocations() const { return workingLocations; }
    void SetWorkingLocations(int v) { workingLocations = v; }
    int MaximumQueueSize() const { return maximumQueueSize; }
    void SetMaximumQueueSize(int v) { maximumQueueSize = v; }
    data::Position Position() const { return position; }
    void SetPosition(data::Position v) { position = v; }
    /// Paid once when the shop is taken.
    int Price() const { return price; }
    void SetPrice(int v) { price = v; }
    /// The weekly rent.
    int WeeklyPrice() const { return weeklyPrice; }
    void SetWeeklyPrice(int v) { weeklyPrice = v; }
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string v) { spriteName = std::move(v); }

    std::string ToString() const;

private:
    friend RecordFields<BaseShop>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("famePoints", self.famePoints);
        v("inventorySize", self.inventorySize);
        v("workingLocations", self.workingLocations);
        v("maximumQueueSize", self.maximumQueueSize);
        v("position", self.position);
        v("price", self.price);
        v("weeklyPrice", self.weeklyPrice);
        v("spriteName", self.spriteName);
    }

    int id = 0;
    int famePoints = 0;
    int inventorySize = 0;
    int workingLocations = 0;
    int maximumQueueSize = 0;
    data::Position position{};
    int price = 0;
    int weeklyPrice = 0;
    std::string spriteName;
};

}  // namespace korv::data

/*
 * Builds one fixed game in memory, so that a test can turn it into a save and compare the text.
 * SmallGame fills a shop, its stock, some events and a visiting seller, with SmallItem making the
 * items and SetSavedField writing the read-only ids. The ids are constants, and later records read
 * them back, so the order of the steps matters. SaveServiceKillTest compares whole save texts made
 * from this game, so two calls must give equal games.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "data/Game.h"

namespace korv::test {

/// Sets a field that the record keeps read only (an id, the visible traits), as a save restores it.
template <class Record, class Value>
void SetSavedField(Record& record, std::string_view fieldName, const Value& value) {
    // A name that matches no field leaves the record as it was, without an error. The lambda is
    // compiled for each visited field's type, and the constexpr test drops the assignment for
    // types where it would not compile.
    record.VisitFields([&](std::string_view name, auto& field) {
        if constexpr (std::is_assignable_v<decltype(field), const Value&>)
            if (name == fieldName)
                field = value;
    });
}

// The price serves as both base and final price, while the two rarities differ, so mixing those up
// shows. The dating 1920 lies within the base years 1900 to 1950, and id 7 gives the sprite name
// "item_7".
inline data::Item SmallItem(int baseId, int price) {
    data::BaseItem row;
    row.SetId(baseId);
    row.SetPrice(price);
    row.SetRarity(data::Rarity::UNCOMMON);
    row.SetYearMin(1900);
    row.SetYearMax(1950);
    row.SetSpriteName("item_" + std::to_string(baseId));
    data::Item item;
    item.SetBaseItem(row);
    item.SetQuality(data::Quality::GOOD);
    item.SetDating(1920);
    item.SetFinalPrice(price);
    item.SetFinalRarity(data::Rarity::RARE);
    return item;
}

/// A game of a few days with one of everything the save holds.
inline data::Game SmallGame(const std::string& nickname = "Gülşen Çelik") {
    data::Game game;
    game.SetGamePhase(data::GamePhase::StartDay);
    game.SetLanguage("Turkish");
    game.SetTimePlayed(754.3f);
    game.Pc().SetNickname(nickname);
    game.Pc().SetCompetence(2);
    game.Pc().SetCharisma(1);
    game.Pc().SetInsight(3);
    game.Pc().SetLuck(0);

    data::BaseShop premises;
    premises.SetId(1);
    premises.SetFamePoints(2);
    premises.SetInventorySize(12);
    premises.SetWorkingLocations(2);
    premises.SetMaximumQueueSize(5);
    premises.SetPosition(data::Position::SUBURB);
    premises.SetPrice(0);
    premises.SetWeeklyPrice(700);
    premises.SetSpriteName("shop_1");
    game.Shop().SetBaseShop(premises);

    data::Employee expert;
    SetSavedField(expert, "id", std::string("00000000-0000-4000-8000-000000000001"));
    expert.Generality().SetId(4);
    expert.Generality().SetName("Émile");
    expert.Generality().SetSurname("Dubois");
    expert.SetEmployeeType(data::EmployeeType::EXPERT);
    expert.SetLevel(1);
    expert.SetCost(300);
    game.Shop().ActiveEmployees().push_back(expert);

    data::InventoryItem vase;
    SetSavedField(vase, "id", std::string("00000000-0000-4000-8000-000000000002"));
    vase.SetItem(SmallItem(7, 450));
    data::ItemPersonality owner;
    owner.SetId(3);
    owner.SetPriceModifier(1.25f);
    owner.SetRarity(data::Rarity::RARE);
    owner.SetYearMin(1910);
    owner.SetYearMax(3000);
    // Comes after SetItem, which replaces the whole item and would drop a personality or
    // description given earlier.
    vase.Item().SetPersonality(owner);
    vase.Item().SetDescription("Vazo, çok eski");
    vase.SetPayed(300);
    vase.SetEstimatedPrice(500);
    game.Shop().InventoryList().push_back(vase);

    data::EmployeeTask task;
    // Both ids are read from the records above, so their fixed values must be set by now;
    // otherwise the task would name ids that the shop's lists do not hold.
    task.SetEmployeeId(expert.Id());
    task.SetInventoryItemId(vase.Id());
    task.SetLife(2);
    task.SetCost(90);
    game.Shop().EmployeeTasks().push_back(task);

    for (int i = 0; i < 5; ++i)
        game.IncrementDay();
    game.InitializeCash(0);
    game.Earn(500);
    game.WindowList().emplace_back("Başlık", "Açıklama", data::WindowAudioType::TASK_COMPLETED);
    data::RewardEvent gift;
    gift.SetEffect(data::EventEffect::WIN_CASH);
    gift.SetEffectValue(250);
    game.RewardAdList().push_back(gift);
    data::AuctionEvent auction;
    auction.SetItemsNumber(3);
    auction.SetAuctionType(data::AuctionType::TO_BUY_STORAGE);
    game.AuctionAdList().push_back(auction);
    data::Article article;
    article.SetId(12);
    game.DummyAdList().push_back(article);
    game.SetNextAuctionBuyDay(9);
    data::DirectEvent rush;
    rush.SetId(5);
    rush.SetPositive(true);
    rush.SetEffect(data::EventEffect::QUEUE_MOD);
    rush.SetValueMin(10);
    rush.SetValueMax(20);
    rush.SetLife(3);
    game.DirectEventList().push_back(rush);

    data::NPC seller;
    seller.SetType(data::NPCType::SELLER);
    seller.Generality().SetId(9);
    seller.Generality().SetName("Jürgen");
    seller.Generality().SetSurname("Weiß");
    seller.SetGreed(-2);
    seller.SetCompetence(3);
    seller.SetItem(SmallItem(8, 1200));
    seller.SetEstimatedPrice(1100);
    seller.SetFinalPrice(1000);
    seller.SpritePositions()[0] = 2;
    seller.ModelPositions()[0] = data::NPCModel::PREZIOSO;
    data::NPCAssetInfo visit;
    SetSavedField(visit, "id", std::string("00000000-0000-4000-8000-000000000003"));
    visit.SetNpc(seller);
    SetSavedField(visit, "npcSkillList", std::optional(std::vector{data::NPCSkill::GREED}));
    visit.SetScaleX(0.9f);
    visit.SetScaleY(0.9f);
    // 0.5 and 0.25 are exact in binary floating point, while 0.1 and the scale 0.9 are rounded, so
    // the save has both kinds to write.
    visit.SetSkinColor({0.5f, 0.25f, 0.1f, 1.0f});
    // make_shared copies the finished visit, so a change to the local one after this line would
    // not reach the game.
    game.NpcAssetInfoList().push_back(std::make_shared<data::NPCAssetInfo>(visit));

    // Nothing at auction: the empty record's made-up id is cleared so the golden text is fixed.
    SetSavedField(game.CurrentAuctionSell().ItemOnAuction(), "id", std::string());
    game.SetCompletedEncounterIdList({2});
    game.AddEncounterOuctome(data::EncounterOutcome::POLICE1_OK);
    game.AddUnlockedAchievement("FIRST_DEAL");
    // SaveServiceKillTest sets 1 to 100 over this value, which makes reputation the one field that
    // differs between its expected texts.
    game.SetReputation(64);
    game.SetCallExpertAvailable(1);
    return game;
}

}  // namespace korv::test

#!/usr/bin/env python3
"""Writes content/db/*.csv and the English content texts from the hand-written tables beside it.

The build reads the committed CSV files; this script is only run by hand after editing the tables:
    python3 tools/content/gen_content.py
"""

import csv
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import features  # noqa: E402
import items  # noqa: E402
import names  # noqa: E402
import story  # noqa: E402
import world  # noqa: E402

DB_DIR = os.path.join(ROOT, "content", "db")
TEXT_DIR = os.path.join(ROOT, "content", "localization", "English")

RARITY = {"C": "COMMON", "U": "UNCOMMON", "R": "RARE", "E": "EPIC", "L": "LEGENDARY", "M": "MYTHIC"}
OPEN_YEAR = 3000

HOLIDAY_ITEMS = {
    313: ("hand-blown glass tree ornament", "U", 180, "1900-1960", "XmasOrnament"),
    314: ("carved wooden nutcracker soldier", "R", 700, "1870-1920", "XmasNutcracker"),
    346: ("painted wooden egg", "C", 60, "1950-", "EasterEgg"),
    347: ("porcelain rabbit with a basket", "U", 360, "1900-1950", "EasterRabbit"),
    348: ("chocolate mould shaped as a hen", "U", 240, "1890-1940", "EasterMould"),
    379: ("striped beach parasol", "C", 80, "1950-1980", "SummerParasol"),
    380: ("diving mask with a brass rim", "U", 450, "1930-1960", "SummerDivingMask"),
    381: ("sandcastle trophy of the Gull Point contest", "R", 600, "1962", "SummerTrophy"),
    382: ("carved wooden pumpkin lantern", "U", 210, "1920-1970", "HalloweenPumpkin"),
    383: ("witch's broom from a travelling show", "R", 900, "1890-1930", "HalloweenBroom"),
    384: ("skull-shaped candle holder", "U", 330, "1880-1940", "HalloweenCandle"),
}
REWARD_ITEM_ID = 426
REWARD_ITEM = ("lucky brass shop bell", "U", 1000, "1960-", "ShopBell")
REWARD_PERSONALITY_ID = 81
REWARD_PERSONALITY_PREFIX = "Ottavio Brandt"

# Kinds close enough in shape to share a picture.
SPRITE_ALIAS = {
    "Tiara": "Crown", "Sceptre": "Crown", "Statuette": "Figurine", "Sculpture": "Statue", "Bust": "Statue",
    "Jewellery": "Necklace", "Jewel": "Mineral", "Meteorite": "Mineral", "Porcelain": "Vase",
    "Lacquer": "Jewelbox", "Crest": "Shield", "AncientBook": "Book", "Manuscript": "Scroll",
    "Tankard": "Cup", "Chalice": "Cup", "Cabinet": "Chest", "Screen": "Painting", "Icon": "Painting",
    "Drawing": "Painting", "Phone": "Telephone", "Cigarbox": "Snuffbox", "Iron": "Kitchen",
    "Scientific": "Globe", "Chronometer": "MantelClock", "Automaton": "Robot", "Throne": "Chair",
}


def parse_years(text):
    if text.endswith("-") and text.count("-") == 1:
        return int(text[:-1]), OPEN_YEAR
    if "-" in text:
        low, high = text.split("-")
        return int(low), int(high)
    return int(text), int(text)


def write_csv(path, header, rows, final_newline):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(header)
    for row in rows:
        writer.writerow(row)
    text = out.getvalue()
    if not final_newline:
        text = text.rstrip("\n")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def flag(value):
    return "True" if value else "False"


def base_items():
    regular = []
    for kind, block in items.CATALOGUE.items():
        for line in block.strip().splitlines():
            name, rarity, price, years = line.split(";")
            regular.append((name, rarity, int(price), years, SPRITE_ALIAS.get(kind, kind)))
    total = len(regular) + len(HOLIDAY_ITEMS) + 1
    rows, texts, it = [], [], iter(regular)
    for item_id in range(1, total + 1):
        if item_id in HOLIDAY_ITEMS:
            name, rarity, price, years, sprite = HOLIDAY_ITEMS[item_id]
        elif item_id == REWARD_ITEM_ID:
            name, rarity, price, years, sprite = REWARD_ITEM
        else:
            name, rarity, price, years, sprite = next(it)
        low, high = parse_years(years)
        rows.append([item_id, name, price, RARITY[rarity], low, "" if high == OPEN_YEAR else high, sprite])
        texts.append((f"itemName_{item_id}", name))
    return rows, texts


def feature_rows(block, prefix, fixed=None):
    lines = [line.split(";") for line in block.strip().splitlines()]
    if fixed:
        fixed_id, start = fixed
        special = next(line for line in lines if line[0].startswith(start))
        lines.remove(special)
        lines.insert(fixed_id - 1, special)
    rows, texts = [], []
    for index, (text, rarity, factor, years) in enumerate(lines, start=1):
        low, high = parse_years(years)
        rows.append([index, text, factor, RARITY[rarity], low, "" if high == OPEN_YEAR else high])
        texts.append((f"{prefix}{index}", text))
    return rows, texts


def generalities():
    male, female, surnames = names.MALE.split(), names.FEMALE.split(), names.SURNAMES.split()
    rows = []
    for index in range(max(len(male), len(female))):
        for pool, sex in ((male, "M"), (female, "F")):
            if index < len(pool):
                rows.append([len(rows) + 1, pool[index], surnames[len(rows) % len(surnames)], sex])
    return rows


def shops():
    rows = [[s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]] for s in world.SHOPS]
    texts = [(f"shopName{s[0]}", s[1]) for s in world.SHOPS]
    return rows, texts


def articles():
    rows = [[i, title] for i, (title, _) in enumerate(world.ARTICLES, start=1)]
    texts = []
    for i, (title, desc) in enumerate(world.ARTICLES, start=1):
        texts += [(f"articleTitle{i}", title), (f"articleDesc{i}", desc)]
    return rows, texts


QUEUE_EVENT_TEXTS = [
    ("directEventTitle-1", "The talk of the street"),
    ("directEventDesc-1", "What happened in your shop is on everybody's lips, and it changes how many people come in."),
]


def events():
    rows, texts = [], []
    for i, e in enumerate(world.EVENTS, start=1):
        positive, condition, window, effect, freq, vmin, vmax, life, title, desc = e
        rows.append([i, title, desc, flag(positive), condition, flag(window), effect, freq, vmin, vmax, life])
        texts += [(f"directEventTitle{i}", title), (f"directEventDesc{i}", desc)]
    return rows, texts + QUEUE_EVENT_TEXTS


def encounter_tables():
    enc_rows, cond_rows, dia_rows, choice_rows, texts = [], [], [], [], []
    for npc, name in story.NPC_NAMES.items():
        texts.append((f"recurrentNPC_{npc}", name))
    dialogue_id, choice_id, condition_id = 0, 0, 0
    # An answer added after release is numbered after all the others, so that no row changes its id.
    later_rows = []
    for enc in story.ENCOUNTERS:
        eid = enc["id"]
        enc_rows.append([eid, enc["note"], flag(enc["priority"]), enc["frequency"], enc["npc"], ""])
        for key, value in enc["conds"]:
            condition_id += 1
            cond_rows.append([condition_id, eid, key, value])
        ids = {}
        for d in enc["dialogues"]:
            dialogue_id += 1
            ids[d["name"]] = dialogue_id
        for index, d in enumerate(enc["dialogues"]):
            balloon = f"encounter{eid}_{d['name']}"
            dia_rows.append([ids[d["name"]], eid, d["name"], flag(index == 0), balloon])
            texts.append((balloon, d["text"]))
            for order, c in enumerate(d["choices"]):
                key = "" if c["label"] is None else f"{balloon}_{order}"
                if key:
                    texts.append((key, c["label"]))
                nxt = -1 if c["next"] is None else ids[c["next"]]
                row = [ids[d["name"]], order, key, c["cond"], c["condValue"], c["effect"], c["effectValue"], nxt]
                if c["later"]:
                    later_rows.append(row)
                    continue
                choice_id += 1
                choice_rows.append([choice_id] + row)
    for row in later_rows:
        choice_id += 1
        choice_rows.append([choice_id] + row)
    for outcome, (title, desc) in story.OUTCOMES.items():
        texts += [(f"EncounterOutcomeTitle{outcome}", title), (f"EncounterOutcomeDescription{outcome}", desc)]
    return enc_rows, cond_rows, dia_rows, choice_rows, texts


def main():
    os.makedirs(DB_DIR, exist_ok=True)
    os.makedirs(TEXT_DIR, exist_ok=True)
    item_rows, item_texts = base_items()
    ctx_rows, ctx_texts = feature_rows(features.CONTEXTS, "itemContext_")
    per_rows, per_texts = feature_rows(features.PERSONALITIES, "itemPersonality_",
                                       (REWARD_PERSONALITY_ID, REWARD_PERSONALITY_PREFIX))
    shop_rows, shop_texts = shops()
    art_rows, art_texts = articles()
    ev_rows, ev_texts = events()
    enc, conds, dias, choices, story_texts = encounter_tables()

    tables = [
        ("BaseItem.csv", ["Id", "Note", "Price", "Rarity", "YearMin", "YearMax", "SpriteName"], item_rows),
        ("Generality.csv", ["Id", "Name", "Surname", "Sex"], generalities()),
        ("ItemContext.csv", ["Id", "Note", "PriceModifier", "Rarity", "YearMin", "YearMax"], ctx_rows),
        ("ItemPersonality.csv", ["Id", "Note", "PriceModifier", "Rarity", "YearMin", "YearMax"], per_rows),
        ("BaseShop.csv", ["Id", "Note", "FamePoints", "InventorySize", "WorkingLocations", "MaximumQueueSize",
                          "Position", "Price", "WeeklyPrice", "SpriteName"], shop_rows),
        ("Article.csv", ["Id", "Note"], art_rows),
        ("DirectEvent.csv", ["Id", "Title", "Description", "Positive", "Condition", "InWindow", "Effect",
                             "Frequency", "ValueMin", "ValueMax", "Life"], ev_rows),
        ("Encounter.csv", ["Id", "Description", "HasPriority", "Frequency", "NpcKey", "ItemKey"], enc),
        ("EncounterCondition.csv", ["Id", "EncounterId", "Key", "Value"], conds),
        ("Dialogue.csv", ["Id", "EncounterId", "Description", "IsStart", "BaloonTextKey"], dias),
        ("DialogueChoice.csv", ["Id", "DialogueId", "ButtonOrder", "TextKey", "ConditionKey", "ConditionValue",
                                "EffectKey", "EffectValue", "NextDialogueId"], choices),
    ]
    for file_name, header, rows in tables:
        write_csv(os.path.join(DB_DIR, file_name), header, rows, final_newline=False)

    text_files = [
        ("content_items.csv", item_texts + ctx_texts + per_texts),
        ("content_shops.csv", shop_texts),
        ("content_articles.csv", art_texts),
        ("content_events.csv", ev_texts),
        ("content_story.csv", story_texts),
    ]
    for file_name, texts in text_files:
        write_csv(os.path.join(TEXT_DIR, file_name), ["Key", "Text"], texts, final_newline=True)


if __name__ == "__main__":
    main()

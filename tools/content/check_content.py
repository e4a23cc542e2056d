#!/usr/bin/env python3
"""Checks content/db/*.csv and the content texts against what the game and its importer expect.

    python3 tools/content/check_content.py      (exit status 1 when a check fails)

Not part of the build: the importer and the content test make their own checks. This one runs
before a commit, so that a content change is caught while it is written.
"""

import csv
import itertools
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DB = os.path.join(ROOT, "content", "db")
LOC = os.path.join(ROOT, "content", "localization")
LANGUAGES = ["English", "Italian", "Spanish", "German", "French", "Portuguese", "Turkish"]
CURRENT_YEAR = 2026
OPEN_YEAR = 3000

# The lowest condition factor of an item's price: a base price below the floor makes that quality
# worth $0, as the final price is rounded to the nearest dollar before any other step.
TERRIBLE_PRICE_FACTOR = 0.3
# The cash factor of the highest level: a story payment is its amount times the level's factor.
HIGHEST_CASH_MULTIPLIER = 45
# The mafia's fake: a VERY_GOOD copy of rarity UNCOMMON to EPIC, dated and featured at most EPIC, sold
# for half its price; the year factor of an EPIC dating is 4.
FAKE_RARITIES = ["UNCOMMON", "RARE", "EPIC"]
FAKE_QUALITY_FACTOR = 1.2
FAKE_YEAR_FACTOR = 4
FAKE_PRICE_SHARE = 0.5
# The price ladder's steps (below, step); prices are rounded up to the step of their band.
PRICE_STEPS = [(100, 1), (200, 2), (500, 5), (1000, 10), (2000, 20), (5000, 50), (10000, 100), (20000, 200),
               (50000, 500), (100000, 1000), (200000, 2000), (500000, 5000), (1000000, 10000),
               (2000000, 20000)]
RARITIES = ["COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "MYTHIC"]
POSITIONS = ["SUBURB", "COMMERCIAL_DISTRICT", "DOWNTOWN", "MAIN_STREET"]
NPCS = ["POLICEMAN", "SPECIAL_AGENT", "MEXICAN_GUY", "MAFIA_GUY", "MAFIA_BOSS", "RANDAL", "MRSUCCESS"]
REPUTATIONS = ["CRIMINAL", "DISHONEST", "SUSPECT", "HONEST", "RESPECTABLE"]
EVENT_CONDITIONS = ["NONE", "RARE_ITEM", "ITEM", "INV_FREE", "CASH", "EMP", "EMP_FREE", "NOT_NOVICE",
                    "REP_RESPECTABLE", "REP_RESPECTABLE_EMP", "REP_RESPECTABLE_ITEM", "REP_DISHONEST",
                    "REP_CRIMINAL", "SKILL_AVAILABLE_1", "ITEM_RUINABLE", "ITEM_RESTORABLE", "REP_NOT_AT_MIN",
                    "REP_NOT_AT_MAX"]
WINDOW_EFFECTS = ["LOSE_RARE_ITEM", "LOSE_ITEM", "WIN_RARE_ITEM", "WIN_ITEM", "LOSE_CASH", "WIN_CASH", "LOSE_EMP",
                  "WIN_EMP", "LOSE_SKILL", "WIN_SKILL", "CHANGE_REP", "CHANGE_ITEM_QUALITY",
                  "CHANGE_ITEM_QUALITY_ALL"]
MODIFIER_EFFECTS = ["ITEM_PRICE_MOD", "WEEKLY_COST_MOD", "QUEUE_MOD", "FALSE_MOD"]
# The auction sale and the parse-error member are no events of the journal or the window.
UNUSED_EVENT_EFFECTS = ["SELL_FROM_AUCTION", "ERROR"]
ENCOUNTER_KEYS = ["OUTCOME", "ENCOUNTER", "NOT_OUTCOME", "CASH", "DAY_PASSED", "REPUTATION", "ITEM", "HAS_FAKES",
                  "REPUTATION_MIN", "REPUTATION_MAX", "HAS_EMP", "HAS_EPIC_ITEM", "HAS_LEGENDARY_ITEM",
                  "HAS_MYTHIC_ITEM", "HAS_A_BRAINWASHER", "HAS_NO_FAKES", "HAS_NO_EPIC_ITEMS",
                  "HAS_NO_LEGENDARY_ITEMS", "HAS_NO_MYTHIC_ITEMS", "MIN_LEVEL", "MAX_LEVEL"]
CHOICE_CONDITIONS = ["NONE", "OUTCOME", "HAS_BRAINWASHER_POWER", "HAS_CASH", "HAS_FAKES", "HAS_NO_FAKES",
                     "HAS_CHARISMA", "HAS_COMPETENCE", "HAS_INSIGHT", "HAS_LUCK", "NOT_OUTCOME", "MIN_LEVEL",
                     "MAX_LEVEL", "HAS_EPIC_ITEMS", "HAS_NO_EPIC_ITEMS", "HAS_LEGENDARY_ITEMS",
                     "HAS_NO_LEGENDARY_ITEMS", "HAS_MYTHIC_ITEMS", "HAS_NO_MYTHIC_ITEMS", "REPUTATION_MIN",
                     "REPUTATION_MAX", "ALWAYS", "NEVER", "HAS_ITEM", "HAS_NOT_ITEM"]
RAISING_CHOICE_CONDITIONS = ["ITEM_QUALITY"]
EFFECTS = ["NONE", "OUTCOME", "LOSE_LEVEL_CASH", "GAIN_LEVEL_CASH", "MOD_QUEUE_2_WEEKS", "LOSE_ITEM",
           "LOSE_MOST_VALUABLE_ITEM", "CONSUME_BRAINWASH", "RESET_ENCOUNTER", "LOSE_ALL_ITEMS",
           "LOSE_FAKES_FOR_CASH", "CHANGE_REPUTATION", "RESOLVE_MAFIA1_KO", "RESOLVE_MAFIA_BOSS_DENIAL",
           "REMOVE_OUTCOME", "CREATE_MAFIA_FAKE", "PAY_MAFIA_FOR_FAKE", "THROW_FAKES_AWAY",
           "RESOLVE_MAFIA_NO_MORE_PROTECTION", "WIN_ITEM", "LOSE_ALL_EMP", "RESOLVE_MAFIA_BOSS3_PAID",
           "WIN_RARE_ITEM", "RESOLVE_BOSS_IN_JAIL", "RESOLVE_TURRETS_INSTALLED", "LOSE_BRAINWASHERS",
           "RESET_POLICE_PATROL", "GAIN_CASH", "WIN_ITEM_FOR_1K_LC", "WIN_ITEM_FOR_3K_LC",
           "RESOLVE_POLICE_PATROL_OK", "RESOLVE_POLICE_PATROL_REMOVED"]
RAISING_EFFECTS = ["END_GAME", "LOSE_LOWEST_ITEMS"]
OUTCOMES = ["POLICE1_OK", "POLICE2_PAID", "POLICE2_NOT_PAID", "POLICE3_LAWYER", "POLICE3_PAID", "POLICE4_OK",
            "POLICE_FAKE_AGREEMENT_KO", "POLICE_FAKE_AGREEMENT_OK", "MAFIA1_OK", "MAFIA_BOSS1", "MAFIA_BOSS2",
            "MAFIA_BOSS3", "MAFIA_BOSS_FAKE", "BOSS_IN_JAIL", "BOSS_NO_MORE_IN_JAIL", "POLICE_BOSS_AGREEMENT_OK",
            "POLICE_BOSS_AGREEMENT_KO", "MAFIA_MAKE_DECISION_OK", "MAFIA_MAKE_DECISION_KO", "MAFIA_FAKE_TRAFFIC_OK",
            "MAFIA_FAKE_TRAFFIC_KO", "FIGHT_DA_BOSS", "POLICE_PROTECTION_OK", "POLICE_PROTECTION_KO",
            "RESPECTABLE_PRIZE_OK", "RESPECTABLE_PRIZE_KO", "NO_MORE_MAFIA_PROTECTION", "STOP_MAFIA_BY_POLICE",
            "BOSS3_PAID", "RANDAL_LEVEL2", "RANDAL_LEVEL2_PRIZE", "RANDAL_FAKE_RECON", "RANDAL_FAKE_RECON_PRIZE",
            "RANDAL_LEVEL4", "RANDAL_LEVEL4_PRIZE", "RANDAL_EPIC_ITEM", "RANDAL_EPIC_ITEM_PRIZE",
            "RANDAL_LEGENDARY_ITEM", "RANDAL_LEGENDARY_ITEM_PRIZE", "RANDAL_MYTHIC_ITEM", "RANDAL_MYTHIC_ITEM_PRIZE",
            "RANDAL_LEVEL6", "RANDAL_LEVEL6_PRIZE", "BOSS_IN_JAIL_DESCRIPTION", "RANDAL_TURRETS_INSTALLED",
            "RANDAL_TURRETS_NOT_INSTALLED", "POLICE_PATROL_OK", "POLICE_PATROL_KO", "NO_MORE_POLICE_PATROL",
            "POLICE_PATROL_REMOVED", "POLICE_PATROL_NOT_REMOVED", "RANDAL_LEVEL9", "RANDAL_LEVEL9_PRIZE"]
# What the compound effects add (the rule of each effect; RESOLVE_MAFIA1_KO adds one of the three).
COMPOUND_OUTCOMES = {
    "RESOLVE_MAFIA1_KO": ["MAFIA_BOSS1", "MAFIA_BOSS2", "MAFIA_BOSS3"],
    "RESOLVE_MAFIA_BOSS_DENIAL": ["MAFIA1_OK", "FIGHT_DA_BOSS"],
    "RESOLVE_MAFIA_NO_MORE_PROTECTION": ["NO_MORE_MAFIA_PROTECTION"],
    "RESOLVE_MAFIA_BOSS3_PAID": ["MAFIA1_OK", "BOSS3_PAID"],
    "RESOLVE_BOSS_IN_JAIL": ["BOSS_IN_JAIL", "BOSS_IN_JAIL_DESCRIPTION"],
    "RESOLVE_TURRETS_INSTALLED": ["BOSS_IN_JAIL", "RANDAL_TURRETS_INSTALLED"],
    "RESOLVE_POLICE_PATROL_OK": ["BOSS_IN_JAIL", "POLICE_PATROL_OK"],
    "RESOLVE_POLICE_PATROL_REMOVED": ["POLICE_PATROL_REMOVED"],
}
INT_EFFECTS = ["LOSE_LEVEL_CASH", "GAIN_LEVEL_CASH", "MOD_QUEUE_2_WEEKS", "LOSE_ITEM", "RESET_ENCOUNTER",
               "CHANGE_REPUTATION", "RESOLVE_MAFIA_BOSS_DENIAL", "WIN_ITEM", "WIN_RARE_ITEM", "GAIN_CASH",
               "WIN_ITEM_FOR_1K_LC", "WIN_ITEM_FOR_3K_LC"]
HOLIDAY_IDS = [313, 314, 346, 347, 348, 379, 380, 381, 382, 383, 384]
REWARD_ITEM_ID, REWARD_PERSONALITY_ID, DA_BOSS_REVENGE_ID, TEST_SHOP_ID = 426, 81, 17, 7
DA_BOSS_REVENGE_NPC = "MAFIA_BOSS"

failures = []


def fail(message):
    failures.append(message)


def read_db(name, width):
    path = os.path.join(DB, name)
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    if "\r" in text:
        fail(f"{name}: carriage return found")
    rows = list(csv.reader(text.split("\n")[1:]))
    for line, row in enumerate(rows, start=2):
        if len(row) != width:
            fail(f"{name}:{line}: {len(row)} cells, expected {width}")
    return rows


def contiguous(name, ids):
    if ids != list(range(1, len(ids) + 1)):
        fail(f"{name}: ids do not run from 1 without gaps")


def year_max(text):
    return OPEN_YEAR if text == "" else int(text)


def resolved(year):
    return CURRENT_YEAR if year == OPEN_YEAR else year


def is_int(text):
    try:
        int(text)
        return True
    except ValueError:
        return False


def check_items():
    rows = read_db("BaseItem.csv", 7)
    contiguous("BaseItem", [int(r[0]) for r in rows])
    items = {int(r[0]): dict(price=int(r[2]), rarity=r[3], low=int(r[4]), high=year_max(r[5]), sprite=r[6])
             for r in rows}
    for i, it in items.items():
        if it["rarity"] not in RARITIES:
            fail(f"BaseItem {i}: rarity {it['rarity']}")
        if it["low"] > resolved(it["high"]):
            fail(f"BaseItem {i}: year range is empty")
        if not it["sprite"]:
            fail(f"BaseItem {i}: no picture name")
        if round(it["price"] * TERRIBLE_PRICE_FACTOR) < 1:
            fail(f"BaseItem {i}: price {it['price']} is worth $0 in the worst condition")
    for i in HOLIDAY_IDS + [REWARD_ITEM_ID]:
        if i not in items:
            fail(f"BaseItem {i} is missing")
    if items.get(REWARD_ITEM_ID, {}).get("high") != OPEN_YEAR:
        fail("the reward item has no open-ended year")
    for rarity in RARITIES:
        if not any(it["rarity"] == rarity and i not in HOLIDAY_IDS for i, it in items.items()):
            fail(f"no non-holiday BaseItem of rarity {rarity}")
    spans = {resolved(it["high"]) - it["low"] + 1 for it in items.values() if it["high"] != OPEN_YEAR}
    if not (1 in spans and spans & {2, 3} and max(spans) >= 4):
        fail("year ranges of one year, two or three, and four and more are not all present")
    prices = sorted(it["price"] for it in items.values())
    if prices[0] > 10 or prices[-1] < 1000000:
        fail("prices do not reach from a few dollars to millions")
    if len({it["sprite"] for it in items.values()}) < 60:
        fail("fewer than 60 distinct item pictures")
    return items


def check_features(name, minimum, fixed_id):
    rows = read_db(name, 6)
    contiguous(name, [int(r[0]) for r in rows])
    if len(rows) < minimum:
        fail(f"{name}: {len(rows)} rows, at least {minimum} wanted")
    if len(rows) < fixed_id:
        fail(f"{name}: row {fixed_id} missing")
    features = [dict(id=int(r[0]), factor=float(r[2]), rarity=r[3], low=int(r[4]), high=year_max(r[5])) for r in rows]
    for f in features:
        if f["rarity"] not in RARITIES[:5]:
            fail(f"{name} {f['id']}: rarity {f['rarity']} (COMMON to LEGENDARY only)")
        if f["low"] > resolved(f["high"]) or f["factor"] < 1:
            fail(f"{name} {f['id']}: bad years or factor")
    for rarity in RARITIES[:5]:
        if not any(f["rarity"] == rarity for f in features):
            fail(f"{name}: no row of rarity {rarity}")
    return features


def check_feature_coverage(items, contexts, personalities):
    for i, it in items.items():
        low, high = it["low"], resolved(it["high"])
        for rarity in RARITIES[:5]:
            if not any(c["rarity"] == rarity and c["low"] <= high and c["high"] >= low for c in contexts):
                fail(f"BaseItem {i}: no {rarity} context for years {low}-{high}")
            if not any(p["rarity"] == rarity and p["high"] >= low for p in personalities):
                fail(f"BaseItem {i}: no {rarity} personality from year {low}")
        # An expert's or forger's feature is looked up for the dating itself: an open row that starts
        # before the item's years covers every dating.
        for rarity in ["UNCOMMON", "RARE", "EPIC"]:
            if not any(c["rarity"] == rarity and c["low"] <= low and c["high"] == OPEN_YEAR for c in contexts):
                fail(f"BaseItem {i}: no open {rarity} context covers its years")
    for rarity in ["UNCOMMON", "RARE", "EPIC"]:
        if not any(p["rarity"] == rarity and p["high"] == OPEN_YEAR for p in personalities):
            fail(f"no open {rarity} personality")


def check_shops():
    rows = read_db("BaseShop.csv", 10)
    ids = [int(r[0]) for r in rows]
    contiguous("BaseShop", ids)
    if not 8 <= len(rows) <= 12:
        fail("BaseShop: 8 to 12 shops wanted")
    if 1 not in ids or TEST_SHOP_ID not in ids:
        fail("BaseShop: shops 1 and 7 are needed")
    fame = [int(r[2]) for r in rows]
    if max(fame) != 15 or min(fame) < 0:
        fail("BaseShop: fame points must reach 15 and not pass it")
    for r in rows:
        if min(int(r[3]), int(r[4]), int(r[5])) <= 0:
            fail(f"BaseShop {r[0]}: sizes must be above 0")
        if r[6] not in POSITIONS:
            fail(f"BaseShop {r[0]}: district {r[6]}")
    if {r[6] for r in rows} != set(POSITIONS):
        fail("BaseShop: not every district has a shop")
    return ids


def check_names():
    rows = read_db("Generality.csv", 4)
    contiguous("Generality", [int(r[0]) for r in rows])
    for sex in "MF":
        if len({r[1] for r in rows if r[3] == sex}) < 60:
            fail(f"Generality: fewer than 60 first names of sex {sex}")
    if len({r[2] for r in rows}) < 120:
        fail("Generality: fewer than 120 surnames")
    if any(r[3] not in "MF" for r in rows):
        fail("Generality: sex must be M or F")


def check_articles():
    rows = read_db("Article.csv", 2)
    ids = [int(r[0]) for r in rows]
    contiguous("Article", ids)
    if len(ids) < 25:
        fail("Article: at least 25 wanted")
    return ids


def check_events(story_queue_mods):
    rows = read_db("DirectEvent.csv", 11)
    ids = [int(r[0]) for r in rows]
    contiguous("DirectEvent", ids)
    if len(rows) < 40:
        fail("DirectEvent: at least 40 wanted")
    events = [dict(id=int(r[0]), positive=r[3], cond=r[4], window=r[5], effect=r[6], freq=int(r[7]),
                   low=int(r[8]), high=int(r[9]), life=int(r[10])) for r in rows]
    for e in events:
        if e["positive"] not in ("True", "False") or e["window"] not in ("True", "False"):
            fail(f"DirectEvent {e['id']}: flags must be True or False")
        if e["cond"] not in EVENT_CONDITIONS:
            fail(f"DirectEvent {e['id']}: condition {e['cond']}")
        if e["low"] > e["high"] or e["freq"] <= 0:
            fail(f"DirectEvent {e['id']}: value range or frequency")
        if e["window"] == "True" and e["effect"] not in WINDOW_EFFECTS:
            fail(f"DirectEvent {e['id']}: a window event must act at once")
        if e["window"] == "False" and (e["effect"] not in MODIFIER_EFFECTS or e["life"] < 1):
            fail(f"DirectEvent {e['id']}: a journal event must be a modifier with a life of a day or more")
    for positive, window in itertools.product(("True", "False"), repeat=2):
        if not any(e["positive"] == positive and e["window"] == window and e["cond"] == "NONE" for e in events):
            fail(f"DirectEvent: no event with condition NONE for positive={positive}, window={window}")
    unused = set(EVENT_CONDITIONS) - {e["cond"] for e in events}
    if unused:
        fail(f"DirectEvent: conditions never used: {sorted(unused)}")
    unused = set(WINDOW_EFFECTS + MODIFIER_EFFECTS) - {e["effect"] for e in events}
    if unused:
        fail(f"DirectEvent: effects never used: {sorted(unused)}")
    if any(e["effect"] in UNUSED_EVENT_EFFECTS for e in events):
        fail("DirectEvent: SELL_FROM_AUCTION and ERROR are no events")
    if not any(e["low"] == e["high"] for e in events) or not any(e["low"] < e["high"] for e in events):
        fail("DirectEvent: both fixed and ranged values wanted")
    for effect in MODIFIER_EFFECTS:
        # Journal events of one id never run twice, so the worst case is every cut at its deepest.
        worst = sum(min(e["low"], 0) for e in events if e["effect"] == effect and e["window"] == "False")
        if effect == "QUEUE_MOD":
            worst += sum(story_queue_mods)
        if worst <= -100:
            fail(f"DirectEvent: the {effect} cuts can sum to {worst}")


class Story:
    def __init__(self):
        self.encounters = {int(r[0]): dict(desc=r[1], prio=r[2], freq=int(r[3]), npc=r[4], conds={}, dialogues={})
                           for r in read_db("Encounter.csv", 6)}
        for r in read_db("EncounterCondition.csv", 4):
            enc = self.encounters.get(int(r[1]))
            if enc is None:
                fail(f"EncounterCondition {r[0]}: no encounter {r[1]}")
            elif r[2] in enc["conds"]:
                fail(f"Encounter {r[1]}: condition {r[2]} twice")
            else:
                enc["conds"][r[2]] = r[3]
        self.dialogues = {}
        for r in read_db("Dialogue.csv", 5):
            d = dict(id=int(r[0]), enc=int(r[1]), start=r[3], key=r[4], choices=[])
            if d["id"] in self.dialogues:
                fail(f"Dialogue {r[0]} twice")
            self.dialogues[d["id"]] = d
            if d["enc"] not in self.encounters:
                fail(f"Dialogue {r[0]}: no encounter {r[1]}")
            else:
                self.encounters[d["enc"]]["dialogues"][d["id"]] = d
        for r in read_db("DialogueChoice.csv", 9):
            c = dict(id=int(r[0]), dialogue=int(r[1]), order=int(r[2]), key=r[3], cond=r[4], cv=r[5], effect=r[6],
                     ev=r[7], next=-1 if r[8] == "" else int(r[8]))
            if c["dialogue"] not in self.dialogues:
                fail(f"DialogueChoice {r[0]}: no dialogue {r[1]}")
            else:
                self.dialogues[c["dialogue"]]["choices"].append(c)
        for d in self.dialogues.values():
            d["choices"].sort(key=lambda c: c["order"])

    def queue_mods(self):
        return [int(c["ev"]) for d in self.dialogues.values() for c in d["choices"]
                if c["effect"] == "MOD_QUEUE_2_WEEKS" and is_int(c["ev"]) and int(c["ev"]) < 0]

    def keys(self):
        keys = {f"recurrentNPC_{npc}" for npc in NPCS}
        keys |= {f"EncounterOutcomeTitle{o}" for o in OUTCOMES} | {f"EncounterOutcomeDescription{o}" for o in OUTCOMES}
        for d in self.dialogues.values():
            keys.add(d["key"])
            keys |= {c["key"] for c in d["choices"] if c["key"]}
        return keys


def check_condition_value(where, key, value, encounters):
    if key in ("OUTCOME", "NOT_OUTCOME") and value not in OUTCOMES:
        fail(f"{where}: {value} is no outcome")
    elif key in ("REPUTATION", "REPUTATION_MIN", "REPUTATION_MAX") and value not in REPUTATIONS:
        fail(f"{where}: {value} is no reputation level")
    elif key == "ENCOUNTER" and (not is_int(value) or int(value) not in encounters):
        fail(f"{where}: {value} is no encounter")
    elif key in ("CASH", "DAY_PASSED", "ITEM", "HAS_EMP", "MIN_LEVEL", "MAX_LEVEL", "HAS_CASH", "HAS_CHARISMA",
                 "HAS_COMPETENCE", "HAS_INSIGHT", "HAS_LUCK", "HAS_ITEM", "HAS_NOT_ITEM") and not is_int(value):
        fail(f"{where}: {value} is no number")


def choice_predicate(c):
    """The variable a choice condition reads and its test, for counting the answers offered at once."""
    key, value = c["cond"], c["cv"]
    number = int(value) if is_int(value) else 0
    rep = REPUTATIONS.index(value) if value in REPUTATIONS else 0
    table = {
        "NONE": (None, lambda v: True), "ALWAYS": (None, lambda v: True), "NEVER": (None, lambda v: False),
        "OUTCOME": (("outcome", value), lambda v: v), "NOT_OUTCOME": (("outcome", value), lambda v: not v),
        "HAS_BRAINWASHER_POWER": ("brainwash", lambda v: v), "HAS_CASH": ("cash", lambda v: v >= number),
        "HAS_FAKES": ("fakes", lambda v: v), "HAS_NO_FAKES": ("fakes", lambda v: not v),
        "HAS_CHARISMA": ("charisma", lambda v: v >= number), "HAS_COMPETENCE": ("competence", lambda v: v >= number),
        "HAS_INSIGHT": ("insight", lambda v: v >= number), "HAS_LUCK": ("luck", lambda v: v >= number),
        "MIN_LEVEL": ("level", lambda v: v >= number), "MAX_LEVEL": ("level", lambda v: v <= number),
        "HAS_EPIC_ITEMS": ("epic", lambda v: v), "HAS_NO_EPIC_ITEMS": ("epic", lambda v: not v),
        "HAS_LEGENDARY_ITEMS": ("legendary", lambda v: v), "HAS_NO_LEGENDARY_ITEMS": ("legendary", lambda v: not v),
        "HAS_MYTHIC_ITEMS": ("mythic", lambda v: v), "HAS_NO_MYTHIC_ITEMS": ("mythic", lambda v: not v),
        "REPUTATION_MIN": ("rep", lambda v: v >= rep), "REPUTATION_MAX": ("rep", lambda v: v <= rep),
        "HAS_ITEM": ("items", lambda v: v >= number), "HAS_NOT_ITEM": ("items", lambda v: v < number),
    }
    variable, test = table[key]
    if isinstance(variable, tuple) or variable in ("brainwash", "fakes", "epic", "legendary", "mythic"):
        candidates = [False, True]
    elif variable is None:
        candidates = [None]
    else:
        candidates = [number - 1, number] if variable != "rep" else [rep - 1, rep]
    return variable, test, candidates


def most_offered(choices):
    preds = [choice_predicate(c) for c in choices]
    domains = {}
    for variable, _, candidates in preds:
        if variable is not None:
            domains.setdefault(variable, set()).update(candidates)
    names = list(domains)
    most = 0
    for values in itertools.product(*(sorted(domains[n]) for n in names)):
        state = dict(zip(names, values))
        most = max(most, sum(1 for variable, test, _ in preds if test(state.get(variable))))
    return most


def rounded_up(price):
    step = next((step for below, step in PRICE_STEPS if price < below), None)
    if step is None:
        fail(f"a price of {price} is past the ladder the checks know")
        return price
    return -(-price // step) * step


def dearest_fake(items, contexts, personalities):
    """The most the mafia can ask for a fake: the dearest row it can copy, at the dearest dating and
    features that keep the copy within EPIC."""
    featured = FAKE_RARITIES + ["COMMON"]
    dearest = 0
    for it in items.values():
        if it["rarity"] not in FAKE_RARITIES:
            continue
        low, high = it["low"], resolved(it["high"])
        context = max([c["factor"] for c in contexts if c["rarity"] in featured
                       and c["low"] <= high and resolved(c["high"]) >= low], default=1)
        personality = max([p["factor"] for p in personalities if p["rarity"] in featured
                           and resolved(p["high"]) >= low], default=1)
        price = rounded_up(math.ceil(it["price"] * FAKE_YEAR_FACTOR * FAKE_QUALITY_FACTOR * context * personality))
        dearest = max(dearest, rounded_up(math.ceil(price * FAKE_PRICE_SHARE)))
    return dearest


def payment(c, fake_price):
    """The most cash an answer can take, at the highest level."""
    if c["effect"] == "LOSE_LEVEL_CASH" and is_int(c["ev"]):
        return HIGHEST_CASH_MULTIPLIER * int(c["ev"])
    if c["effect"] == "PAY_MAFIA_FOR_FAKE":
        return fake_price
    return 0


def cash_tested(c):
    return int(c["cv"]) if c["cond"] == "HAS_CASH" and is_int(c["cv"]) else 0


def cash_guaranteed(c, dialogue, encounter, fake_price):
    """The cash an answer is sure to find: its own cash test, else the smallest that every answer leading
    to its step leaves after paying its own way."""
    if c["cond"] == "HAS_CASH":
        return cash_tested(c)
    if dialogue["start"] == "True":
        return 0
    ways = [(w, cash_tested(w)) for other in encounter["dialogues"].values() for w in other["choices"]
            if w["next"] == dialogue["id"]]
    if not ways:
        return 0
    return min(tested - payment(w, fake_price) for w, tested in ways)


def check_story(story, fake_price):
    enc = story.encounters
    if set(NPCS) - {e["npc"] for e in enc.values()}:
        fail(f"Encounter: characters without encounters: {set(NPCS) - {e['npc'] for e in enc.values()}}")
    revenge = enc.get(DA_BOSS_REVENGE_ID)
    if revenge is None or revenge["npc"] != DA_BOSS_REVENGE_NPC or revenge["conds"].get("OUTCOME") != "FIGHT_DA_BOSS":
        fail("Encounter 17 must be the Don's revenge, open once FIGHT_DA_BOSS is reached")
    used_enc_keys, used_conds, used_effects = set(), set(), set()
    for eid, e in enc.items():
        if e["npc"] not in NPCS:
            fail(f"Encounter {eid}: character {e['npc']}")
        if e["prio"] not in ("True", "False") or e["freq"] <= 0:
            fail(f"Encounter {eid}: priority flag or frequency")
        for key, value in e["conds"].items():
            used_enc_keys.add(key)
            if key not in ENCOUNTER_KEYS:
                fail(f"Encounter {eid}: condition key {key}")
            check_condition_value(f"Encounter {eid} {key}", key, value, enc)
        starts = [d for d in e["dialogues"].values() if d["start"] == "True"]
        if len(starts) != 1:
            fail(f"Encounter {eid}: {len(starts)} start dialogues")
        for d in e["dialogues"].values():
            orders = [c["order"] for c in d["choices"]]
            if orders != list(range(len(orders))) or not orders:
                fail(f"Dialogue {d['id']}: choices not numbered from 0 without gaps")
            if not any(c["cond"] in ("NONE", "ALWAYS") for c in d["choices"]):
                fail(f"Dialogue {d['id']}: no always-valid choice")
            for c in d["choices"]:
                used_conds.add(c["cond"])
                used_effects.add(c["effect"])
                where = f"DialogueChoice {c['id']}"
                if c["cond"] not in CHOICE_CONDITIONS:
                    fail(f"{where}: condition {c['cond']}")
                    continue
                if c["cond"] == "NEVER":
                    fail(f"{where}: a choice under NEVER is never offered")
                if c["effect"] not in EFFECTS:
                    fail(f"{where}: effect {c['effect']}")
                check_condition_value(where, c["cond"], c["cv"], enc)
                if c["next"] != -1 and c["next"] not in e["dialogues"]:
                    fail(f"{where}: next dialogue {c['next']} is not in encounter {eid}")
                if not c["key"] and c["cond"] != "HAS_BRAINWASHER_POWER":
                    fail(f"{where}: no text key")
                if c["effect"] in INT_EFFECTS and not is_int(c["ev"]):
                    fail(f"{where}: effect value {c['ev']} is no number")
                paid = payment(c, fake_price)
                if paid:
                    guaranteed = cash_guaranteed(c, d, e, fake_price)
                    if guaranteed < paid:
                        fail(f"{where}: can pay {paid} while its cash test asks only {guaranteed}")
                if c["effect"] == "RESET_ENCOUNTER" and is_int(c["ev"]) and int(c["ev"]) not in enc:
                    fail(f"{where}: no encounter {c['ev']} to reset")
                if c["effect"] in ("OUTCOME", "REMOVE_OUTCOME") and c["ev"] not in OUTCOMES:
                    fail(f"{where}: {c['ev']} is no outcome")
                if c["effect"] == "RESET_POLICE_PATROL" and not all(
                        is_int(x) and int(x) in enc for x in c["ev"].split("|")):
                    fail(f"{where}: {c['ev']} is no list of encounters")
            if d["choices"] and most_offered(d["choices"]) > 3:
                fail(f"Dialogue {d['id']}: more than three answers can be offered at once")
    offerable = [c for c in CHOICE_CONDITIONS if c != "NEVER"]
    for label, wanted, used in (("encounter condition keys", ENCOUNTER_KEYS, used_enc_keys),
                                ("choice conditions", offerable, used_conds),
                                ("choice effects", EFFECTS, used_effects)):
        if set(wanted) - used:
            fail(f"{label} never used: {sorted(set(wanted) - used)}")
    if used_conds & set(RAISING_CHOICE_CONDITIONS) or used_effects & set(RAISING_EFFECTS):
        fail("a choice uses a key that raises")
    check_reachability(story)


def check_reachability(story):
    """Walks the story from nothing reached: an encounter opens when its outcome and encounter conditions
    can hold; a dialogue is reached from its start through answers whose outcome condition can hold.
    Negative conditions are taken as satisfiable, as the outcomes that break them can be removed."""
    outcomes, completed, seen_dialogues = set(), set(), set()
    changed = True
    while changed:
        changed = False
        for eid, e in story.encounters.items():
            needs = e["conds"]
            if "OUTCOME" in needs and needs["OUTCOME"] not in outcomes:
                continue
            if "ENCOUNTER" in needs and int(needs["ENCOUNTER"]) not in completed:
                continue
            if eid not in completed:
                completed.add(eid)
                changed = True
            todo = [d["id"] for d in e["dialogues"].values() if d["start"] == "True"]
            while todo:
                did = todo.pop()
                if did in seen_dialogues:
                    continue
                seen_dialogues.add(did)
                for c in story.dialogues[did]["choices"]:
                    if c["cond"] == "NEVER" or (c["cond"] == "OUTCOME" and c["cv"] not in outcomes):
                        continue
                    added = [c["ev"]] if c["effect"] == "OUTCOME" else COMPOUND_OUTCOMES.get(c["effect"], [])
                    for o in added:
                        if o not in outcomes:
                            outcomes.add(o)
                            changed = True
                    if c["next"] != -1:
                        todo.append(c["next"])
            # An answer that became possible later reopens the walk of the encounter.
            if changed:
                seen_dialogues -= set(e["dialogues"])
    for o in OUTCOMES:
        if o not in outcomes:
            fail(f"outcome {o} is never reached")
    for eid in story.encounters:
        if eid not in completed:
            fail(f"encounter {eid} never opens")
    for did in story.dialogues:
        if did not in seen_dialogues:
            fail(f"dialogue {did} is never reached")


def read_texts(language):
    folder = os.path.join(LOC, language)
    table = {}
    if not os.path.isdir(folder):
        return None
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("content_") and name.endswith(".csv")):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            raw = f.read()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError:
            fail(f"{language}/{name}: not UTF-8")
            continue
        if "\r" in text:
            fail(f"{language}/{name}: carriage return found")
        rows = list(csv.reader(text.splitlines()))
        if not rows or rows[0] != ["Key", "Text"]:
            fail(f"{language}/{name}: header must be Key,Text")
        for line, row in enumerate(rows[1:], start=2):
            if len(row) != 2 or not row[0] or not row[1].strip():
                fail(f"{language}/{name}:{line}: a key and a text wanted")
                continue
            if row[0] in table:
                fail(f"{language}/{name}:{line}: key {row[0]} already exists")
            table[row[0]] = row[1]
    return table


# Words that agree with the noun after them, by language: a content name put right after one of them
# breaks with every name of the other gender ("il tuo {item}" and a feminine item).
GENDERED_WORDS = {
    "French": "le la les un une ton ta mon ma son sa ce cet cette du au",
    "German": "der die das den dem des ein eine einen einem einer dein deine deinen deinem deiner mein meine "
              "sein seine dieser diese dieses diesen",
    "Italian": "il lo la gli le un uno una tuo tua suo sua mio mia questo questa quel quello quella del della "
               "al alla nel nella",
    "Spanish": "el la los las un una este esta ese esa aquel aquella del al",
    "Portuguese": "o a os as um uma teu tua seu sua este esta esse essa do da no na ao",
}
NAME_PLACEHOLDERS = r"\{(item|itemName|skill)\}"
SKILLS = ["Competence", "Charisma", "Insight", "Luck"]


def read_all_texts(language):
    table = {}
    folder = os.path.join(LOC, language)
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
            for row in list(csv.reader(f))[1:]:
                if len(row) == 2:
                    table[row[0]] = row[1]
    return table


def check_wording():
    """The rules a read of the tables found broken: names after a gendered word, texts left in
    English, and a skill named one way on the creation screen and another in the notebook."""
    english = read_all_texts("English")
    for language in LANGUAGES[1:]:
        table = read_all_texts(language)
        words = GENDERED_WORDS.get(language)
        if words:
            agreeing = "|".join(words.split())
            pattern = re.compile(rf"(\b({agreeing})\s+|\b\w*l'){NAME_PLACEHOLDERS}", re.IGNORECASE)
            for key, text in table.items():
                if pattern.search(text):
                    fail(f"{language} {key}: a name after a gendered word breaks agreement: {text}")
        for key, text in table.items():
            if text == english.get(key) and len(re.findall(r"[^\W\d_]+", text)) >= 3:
                fail(f"{language} {key}: the text is the English one")
        for skill in SKILLS:
            shown = table.get(f"charCust{skill}Name", "").casefold()
            listed = table.get(f"pcSkill{skill}", "").casefold()
            if shown != listed:
                fail(f"{language}: skill {skill} is named {shown!r} and {listed!r}")


def check_texts(needed):
    missing_languages = []
    for language in LANGUAGES:
        table = read_texts(language)
        if table is None or not table:
            missing_languages.append(language)
            continue
        missing = sorted(needed - set(table))
        if missing:
            fail(f"{language}: {len(missing)} keys missing, first {missing[:5]}")
    return missing_languages


def main():
    items = check_items()
    contexts = check_features("ItemContext.csv", 40, 1)
    personalities = check_features("ItemPersonality.csv", 81, REWARD_PERSONALITY_ID)
    check_feature_coverage(items, contexts, personalities)
    shop_ids = check_shops()
    check_names()
    article_ids = check_articles()
    story = Story()
    check_events(story.queue_mods())
    check_story(story, dearest_fake(items, contexts, personalities))
    event_count = len(read_db("DirectEvent.csv", 11))
    needed = {f"itemName_{i}" for i in items} | {f"itemContext_{c['id']}" for c in contexts}
    needed |= {f"itemPersonality_{p['id']}" for p in personalities} | {f"shopName{i}" for i in shop_ids}
    needed |= {f"articleTitle{i}" for i in article_ids} | {f"articleDesc{i}" for i in article_ids}
    needed |= {f"directEventTitle{i}" for i in list(range(1, event_count + 1)) + [-1]}
    needed |= {f"directEventDesc{i}" for i in list(range(1, event_count + 1)) + [-1]}
    needed |= story.keys()
    missing_languages = check_texts(needed)
    check_wording()
    for message in failures:
        print("FAIL", message)
    if missing_languages:
        print("NOTE languages without content texts yet:", ", ".join(missing_languages))
    print(f"{len(failures)} failure(s); {len(items)} items, {len(story.encounters)} encounters, "
          f"{len(story.dialogues)} dialogues, {len(needed)} text keys")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

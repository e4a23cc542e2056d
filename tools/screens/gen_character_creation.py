"""Writes the character creation screen inside content/scenes/BA_CharacterCustomization.json: the
window with the name field, the points to spend, one row per skill with its steps, and Start.

    python3 tools/screens/gen_character_creation.py

Commit the script and its output together.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
S = os.path.join(ROOT, "content", "scenes") + os.sep
def stretch(): return {"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]}
def sprite(b,n): return {"bundle":b,"sprite":n}
def img(color, **kw):
    c={"type":"Image","color":color,"raycastTarget":False}; c.update(kw); return c
def obj(name, rect=None, comps=None, children=None, **kw):
    o={"name":name}; o.update(kw)
    if rect is not None: o["rect"]=rect
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def text(t, size, align="middleCenter", color="#3A2A1A", **kw):
    c={"type":"Text","text":t,"fontSize":size,"alignment":align,"color":color,"raycastTarget":False}; c.update(kw); return c
def label(name, key, rect, size, align="middleLeft", color="#3A2A1A", **kw):
    return obj(name, rect, [text("", size, align, color, **kw), {"type":"UILocalization","key":key}])
def at(x,y,w,h): return {"position":[x,y],"size":[w,h]}
C="Canvas/Window"
def bind(handler, arg=None):
    b={"target":C,"component":"CharCustomizationCanvas","handler":handler}
    if arg is not None: b["argument"]=arg
    return [b]
def button(name, x, y, w, h, pic, handler, arg=None, children=None):
    return obj(name, at(x,y,w,h), [img("#FFFFFF", sprite=sprite("interface",pic), raycastTarget=True),
        {"type":"Button","onClick":bind(handler,arg)}], children)
rows=[]
for i,(obj_name,key,skill) in enumerate([("Competence","charCustCompetenceName","competence"),("Charisma","charCustCharismaName","charisma"),
                                          ("Insight","charCustInsightName","insight"),("Luck","charCustLuckName","luck")]):
    y=-75+i*90
    path=C+"/"+obj_name+"/Slider"
    rows.append(obj(obj_name, at(0,y,1040,100), [], [
        label("Label", key, at(-350,0,390,80), 36, bold=True),
        button("MinusButton", -100, 0, 92, 92, "MinusButton", "DecrementChar", skill),
        obj("Slider", at(200,0,420,36), [img("#FFFFFF", sprite=sprite("interface","SliderTrack")),
            {"type":"Slider","minValue":0,"maxValue":3,"value":0,"wholeNumbers":True,"interactable":False,"fillRect":path+"/FillArea/Fill"}],
            [obj("FillArea", {"anchorMin":[0,0],"anchorMax":[1,1],"size":[-16,-16]}, [], [
                obj("Fill", {"anchorMin":[0,0],"anchorMax":[0,1],"size":[0,0]}, [img("#D9A441")])])]),
        button("PlusButton", 475, 0, 92, 92, "PlusButton", "IncrementChar", skill)]))
window=obj("Window", at(0,0,1200,880), [img("#FFFFFF", sprite=sprite("interface","WindowGeneric")),
        {"type":"CharCustomizationCanvas","startSound":{"bundle":"sounds","clip":"start"},
        "errorSound":{"bundle":"sounds","clip":"error"},"ticSound":{"bundle":"sounds","clip":"tic"}},{"type":"AudioSource"}], [
    label("Title", "charCustTitle", at(0,-363,1000,100), 56, "middleCenter", "#FFF4DC", bold=True),
    label("NicknameLabel", "charCustNickname", at(-350,-238,390,80), 36, bold=True),
    obj("Nickname", at(170,-238,640,104), [img("#FFFFFF", sprite=sprite("interface","InputField"), raycastTarget=True),
        {"type":"InputField","characterLimit":16,"textComponent":C+"/Nickname/Text"}],
        [obj("Text", {"anchorMin":[0,0],"anchorMax":[1,1],"size":[-48,0]}, [text("", 44, "middleLeft", wrap=False)])]),
    label("PointsLeftLabel", "charCustPointsLeft", at(-230,-152,630,70), 36),
    obj("PointsLeft", at(330,-152,250,70), [text("", 44, "middleCenter", bold=True)]),
    *rows,
    button("StartButton", 0, 322, 420, 112, "ButtonGreen", "StartGame", None,
        [label("Label", "charCustStart", stretch(), 44, "middleCenter", "#FFFFFF", bold=True)])])
d=json.load(open(S+'BA_CharacterCustomization.json'))
canvas=[o for o in d['objects'] if o['name']=='Canvas'][0]
canvas['components']=[c for c in canvas['components'] if c['type']!='KeyboardChoices']+[{"type":"KeyboardChoices"}]
canvas['children']=[obj("Background", stretch(), [img("#FFFFFF", sprite=sprite("shops","ShopSuburb1"))]),
                    obj("Shade", stretch(), [img("#1A120B99")]), window]
open(S+'BA_CharacterCustomization.json','w').write(json.dumps(d, indent=1, ensure_ascii=False)+'\n')

"""Writes the shop floor of the main game: the customer figure template (content/scenes/NPCAsset.json)
with its animator, the controllers of the counter item and the table widgets, and the shop layer
inside content/scenes/CB_MainGame.json (the room, shelves, door, sign, queue, table, item board,
counter item and table widgets), leaving the rest of that scene as it is.

    python3 tools/screens/gen_shop_floor.py

Places follow the room pictures' layout in content/art/README.md; positions are offsets from the
parent's centre on the 1920x1080 reference. Commit the script and its output together.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import palette as P  # noqa: E402
S = os.path.join(ROOT, "content", "scenes") + os.sep
def dump(name, doc):
    open(S+name,'w').write(json.dumps(doc, indent=1, ensure_ascii=False)+'\n')
def stretch(): return {"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]}
def img(color, **kw):
    c={"type":"Image","color":color,"raycastTarget":False}; c.update(kw); return c
def obj(name, rect=None, comps=None, children=None, **kw):
    o={"name":name}
    o.update(kw)
    if rect is not None: o["rect"]=rect
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def text(t, size, align="middleCenter", color="#3A2A1A", **kw):
    c={"type":"Text","text":t,"fontSize":size,"alignment":align,"color":color,"raycastTarget":False}; c.update(kw); return c
def keyed(name, rect, key, size, **kw):
    return obj(name, rect, [text("", size, **kw), {"type":"UILocalization","key":key}])
def inside(parent, x, y, w, h):
    """A rectangle from the top left of a parent of size `parent`, as an offset from its centre."""
    return {"position":[x+w/2-parent[0]/2, y+h/2-parent[1]/2],"size":[w,h]}

# ---------- the customer figure ----------
LAYERS=["Body","Hair","Hat","Eyebrows","Eyes","Nose","Cheeks","Mouth","Neck","Dress","Arms","Shoes","Hands","Ears"]
def layers(): return [obj(n, stretch(), [img("#FFFFFF", preserveAspect=True)]) for n in LAYERS]
figure=obj("NPCAsset", {"pivot":[0.5,0.953],"position":[665,180],"size":[300,660]},
    [{"type":"NPCAsset"},{"type":"Animator","controller":"NPCAsset"}],
    [obj("Appearance", {"anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0.5,0.953],"size":[0,0]}, [],
        [obj("Male", stretch(), [], layers()), obj("Female", stretch(), [], layers())])])
dump("NPCAsset.json", {"kind":"template","name":"NPCAsset","root":figure})

# Queue places: feet position (offset from the screen centre) and size; 5 is the doorway.
PLACES={5:(665,180,0.78),4:(540,195,0.85),3:(390,212,0.9),2:(240,230,0.95),1:(85,250,1.0),0:(-170,300,1.12)}
def walk_keys(a,b,length,bob=14,step=0.2):
    (x0,y0,s0),(x1,y1,s1)=PLACES[a],PLACES[b]
    n=int(round(length/0.05)); xs=[];ys=[];ss=[]
    for i in range(n+1):
        t=i*length/n; f=t/length
        xs.append([round(t,3),round(x0+(x1-x0)*f,1)])
        ys.append([round(t,3),round(y0+(y1-y0)*f-bob*abs(math.sin(math.pi*t/step)),1)])
        ss.append([round(t,3),round(s0+(s1-s0)*f,3)])
    return [{"path":"","property":"position.x","keys":xs},{"path":"","property":"position.y","keys":ys},
            {"path":"","property":"scale.x","keys":ss},{"path":"","property":"scale.y","keys":ss},
            {"path":"Appearance","property":"active","keys":[[0,1]]}]
def still(p):
    x,y,s=PLACES[p]
    return [{"path":"","property":"position.x","keys":[[0,x]]},{"path":"","property":"position.y","keys":[[0,y]]},
            {"path":"","property":"scale.x","keys":[[0,s]]},{"path":"","property":"scale.y","keys":[[0,s]]},
            {"path":"Appearance","property":"active","keys":[[0,1]]}]
clips={"Outside":{"length":0.1,"tracks":still(5)[:4]+[{"path":"Appearance","property":"active","keys":[[0,0]]}]},
       "EnterShop":{"length":1.0,"tracks":walk_keys(5,4,1.0),"events":[{"time":0,"handler":"Move"},{"time":1.0,"handler":"Stay"}]}}
for n in (3,2,1,0):
    L=1.0 if n==0 else 0.8
    ev=[{"time":0,"handler":"Move"},{"time":round(L/2,2),"handler":"Enter%d"%n}]
    if n==0: ev+=[{"time":0.85,"handler":"PrimoPiano"}]
    ev+=[{"time":L,"handler":"Stay"}]
    if n==0: ev+=[{"time":L,"handler":"BeginSpeech"}]
    clips["MoveTo%d"%n]={"length":L,"tracks":walk_keys(n+1,n,L),"events":ev}
    clips["At%d"%n]={"length":0.1,"tracks":still(n)}
states={"Outside":{"clip":"Outside"},"EnterShop":{"clip":"EnterShop"}}
for n in (3,2,1,0):
    states["MoveTo%d"%n]={"clip":"MoveTo%d"%n}; states["At%d"%n]={"clip":"At%d"%n}
params={"EnterShop":"bool"}
for n in (3,2,1,0): params["MoveTo%d"%n]="bool"; params["SkipQueueTo%d"%n]="trigger"
tr=[{"from":"Outside","to":"EnterShop","when":[{"parameter":"EnterShop"}]},
    {"from":"EnterShop","to":"MoveTo3","when":[{"parameter":"MoveTo3"}],"exitTime":1}]
for n in (2,1,0):
    for src in ("MoveTo%d"%(n+1),"At%d"%(n+1)):
        t={"from":src,"to":"MoveTo%d"%n,"when":[{"parameter":"MoveTo%d"%n}]}
        if src.startswith("MoveTo"): t["exitTime"]=1
        tr.append(t)
for n in (0,1,2,3): tr.append({"from":"Outside","to":"At%d"%n,"when":[{"parameter":"SkipQueueTo%d"%n}]})
dump("NPCAssetController.json",{"kind":"controller","name":"NPCAsset","parameters":params,"clips":clips,"states":states,"start":"Outside","transitions":tr})

# ---------- controllers of the table ----------
dump("ItemAssetController.json",{"kind":"controller","name":"ItemAsset","parameters":{"show":"bool","reset":"bool"},
 "clips":{"Hidden":{"length":0.2,"tracks":[{"path":"","property":"scale","keys":[[0,1],[0.2,0]]}]},
          "Shown":{"length":0.35,"tracks":[{"path":"","property":"scale","keys":[[0,0],[0.2,1.15],[0.35,1]]}]},
          "Start":{"length":0.1,"tracks":[{"path":"","property":"scale","keys":[[0,0]]}]}},
 "states":{"Start":{"clip":"Start"},"Hidden":{"clip":"Hidden"},"Shown":{"clip":"Shown"}},"start":"Start",
 "transitions":[{"from":"Start","to":"Shown","when":[{"parameter":"show"}]},
                {"from":"Hidden","to":"Shown","when":[{"parameter":"show"}]},
                {"from":"Shown","to":"Hidden","when":[{"parameter":"reset"}]}]})
dump("InventoryCashController.json",{"kind":"controller","name":"InventoryCash","parameters":{"ShowDifference":"trigger"},
 "clips":{"Wait":{"length":0.1,"tracks":[{"path":"DifferenceText","property":"alpha","keys":[[0,0]]}]},
          "ShowDifference":{"length":1.6,"tracks":[
              {"path":"DifferenceText","property":"alpha","keys":[[0,0],[0.15,1],[1.2,1],[1.6,0]]},
              {"path":"DifferenceText","property":"position.y","keys":[[0,-60],[0.3,-85],[1.6,-100]]},
              {"path":"Text","property":"scale","keys":[[0,1],[0.12,1.15],[0.3,1]]}]}},
 "states":{"Wait":{"clip":"Wait","hooks":[{"type":"InventoryCashWaitForDifference"}]},
           "ShowDifference":{"clip":"ShowDifference","hooks":[{"type":"InventoryCashShowDifference"}]}},
 "start":"Wait",
 "transitions":[{"from":"Wait","to":"ShowDifference","when":[{"parameter":"ShowDifference"}]},
                {"from":"ShowDifference","to":"Wait","when":[],"exitTime":1}]})
dump("InventoryChangeController.json",{"kind":"controller","name":"InventoryChange","parameters":{"ShowInventoryChange":"trigger","Showing":"bool"},
 "clips":{"Idle":{"length":0.1,"tracks":[{"path":"","property":"alpha","keys":[[0,0]]},{"path":"InventoryChangeText","property":"alpha","keys":[[0,0]]},{"path":"InventoryChangeIcon","property":"alpha","keys":[[0,0]]}]},
          "Show":{"length":1.8,"tracks":[
              {"path":"","property":"alpha","keys":[[0,0],[0.15,0.92],[1.4,0.92],[1.8,0]]},
              {"path":"InventoryChangeText","property":"alpha","keys":[[0,0],[0.15,1],[1.4,1],[1.8,0]]},
              {"path":"InventoryChangeIcon","property":"alpha","keys":[[0,0],[0.15,1],[1.4,1],[1.8,0]]},
              {"path":"","property":"scale","keys":[[0,0.6],[0.18,1.12],[0.32,1]]}]}},
 "states":{"Idle":{"clip":"Idle"},"Show":{"clip":"Show","hooks":[{"type":"ShowInventoryChange"}]}},"start":"Idle",
 "transitions":[{"from":"Idle","to":"Show","when":[{"parameter":"ShowInventoryChange"}]},
                {"from":"Show","to":"Idle","when":[],"exitTime":1}]})
BY=1008-540
dump("TableGameInfoController.json",{"kind":"controller","name":"TableGameInfo","parameters":{"taccuinoMGGoOut":"trigger","taccuinoMGGoIn":"trigger"},
 "clips":{"In":{"length":0.1,"tracks":[{"path":"InventoryButton","property":"position.y","keys":[[0,BY]]}]},
          "GoingOut":{"length":0.35,"tracks":[{"path":"InventoryButton","property":"position.y","keys":[[0,BY],[0.1,BY-20],[0.35,BY+260]]}]},
          "Out":{"length":0.1,"tracks":[{"path":"InventoryButton","property":"position.y","keys":[[0,BY+260]]}]},
          "GoingIn":{"length":0.35,"tracks":[{"path":"InventoryButton","property":"position.y","keys":[[0,BY+260],[0.35,BY]]}]}},
 "states":{"In":{"clip":"In","hooks":[{"type":"TaccuinoMGIn"}]},"GoingOut":{"clip":"GoingOut"},
           "Out":{"clip":"Out","hooks":[{"type":"TaccuinoMGOut"}]},"GoingIn":{"clip":"GoingIn"}},"start":"In",
 "transitions":[{"from":"In","to":"GoingOut","when":[{"parameter":"taccuinoMGGoOut"}]},
                {"from":"GoingOut","to":"Out","when":[],"exitTime":1},
                {"from":"Out","to":"GoingIn","when":[{"parameter":"taccuinoMGGoIn"}]},
                {"from":"GoingIn","to":"In","when":[],"exitTime":1}]})

# ---------- the shop layer of the main game ----------
def sprite(bundle, name): return {"bundle":bundle,"sprite":name}
def at(x,y,w,h): return {"position":[x+w/2-960, y+h/2-540],"size":[w,h]}
SHELF=(420,70,1000,620)
def shelf_group(name, picture, places):
    x0,y0,w,h=SHELF; cx,cy=x0+w/2,y0+h/2
    kids=[obj("Place%d"%k, {"position":[sx-cx, sy-cy],"size":[150,150]}, [img("#FFFFFF", preserveAspect=True)]) for k,(sx,sy) in enumerate(places)]
    return obj(name, at(*SHELF), [img("#FFFFFF", sprite=sprite("shops",picture))], kids)
SUB=[(545,212),(795,212),(1045,212),(1295,212),(587,418),(920,418),(1253,418),(587,625),(920,625),(1253,625)]
MID=[(587,212),(920,212),(1253,212),(587,418),(920,418),(1253,418),(587,625),(920,625),(1253,625)]
MAIN=[(587,212),(920,212),(1253,212),(670,418),(1170,418),(670,625),(1170,625)]
shop=obj("ShopAsset", stretch(), [{"type":"ShopAsset","suburbShelves":"Canvas/ShopAsset/ShowedItems/Suburb",
        "commercialShelves":"Canvas/ShopAsset/ShowedItems/Commercial","downtownShelves":"Canvas/ShopAsset/ShowedItems/Downtown",
        "mainstreetShelves":"Canvas/ShopAsset/ShowedItems/Mainstreet","cartelloBackground":"Canvas/ShopAsset/CartelloBackground",
        "lavagna":sprite("shops","ItemBoardChalk"),"monitor":sprite("shops","ItemBoardMonitor")}],
  [obj("Background", stretch(), [img("#CDB38B")]),
   obj("ShowedItems", stretch(), [], [
       shelf_group("Suburb", "suburb_shelves", SUB), shelf_group("Commercial", "commercial_shelves", MID),
       shelf_group("Downtown", "downtown_shelves", MID), shelf_group("Mainstreet", "mainstreet_shelves", MAIN)]),
   obj("Door", at(1500,250,250,470), [img("#FFFFFF", sprite=sprite("shops","ShopDoor"))]),
   obj("CartelloBackground", at(1345,0,560,190), [img("#FFFFFF", sprite=sprite("shops","ShopSignBackground"))], active=False),
   obj("Sign", at(1345,0,560,190), [img("#FFFFFF", sprite=sprite("shops","ShopSign"))],
       [obj("ShopName", inside((560,190),52,60,448,90), [text("", P.TYPE_SMALL, color=P.INK, bold=True)])])])
# The counter's screen, its sounds and windows (the counter's own parts come from gen_counter.py).
queue=obj("NPCQueue", stretch(), [{"type":"NPCQueue","npcAssetPrefab":"NPCAsset"},
    {"type":"ShopCounterScreen","endTradeWindowPrefab":"EndTradeWindowCanvas",
     "queueSound":{"bundle":"sounds","clip":"doorbell"},"failSound":{"bundle":"sounds","clip":"fail"},
     "errorSound":{"bundle":"sounds","clip":"error"}},{"type":"AudioSource"}])
table=obj("ShopTable", at(0,740,1920,340), [img("#7A4E2D")])
details={"name":"ItemDetails","template":"ItemDetails"}
item=obj("ItemAsset", at(832,590,256,256), [{"type":"ItemAsset"},{"type":"Animator","controller":"ItemAsset"}],
  [obj("ShadowMask", stretch(), [], [obj("Shadow", {"anchorMin":[0,0],"anchorMax":[1,1],"position":[8,10],"size":[0,0]}, [img("#0000004D", preserveAspect=True)], active=False)]),
   obj("Body", stretch(), [img("#FFFFFF", preserveAspect=True)], [obj("ConditionsLayer", stretch(), [img("#583E1D00", preserveAspect=True)])], active=False)])
WY=1008
def widget(name, x, icon, comps, extra=None):
    return obj(name, {"position":[x-960,WY-540],"size":[360,110]}, [img("#FFFFFF", sprite=sprite("interface","TableWidget"))]+comps,
       [obj("Icon", {"anchorMin":[0,0.5],"anchorMax":[0,0.5],"position":[62,0],"size":[80,80]}, [img("#FFFFFF", sprite=sprite("interface",icon), preserveAspect=True)]),
        obj("Text", {"anchorMin":[0,0],"anchorMax":[1,1],"position":[50,0],"size":[-130,0]}, [text("", 44, bold=True)])]+(extra or []))
BY=WY-540
info=obj("TableGameInfo", stretch(), [{"type":"TableGameInfo","inventoryChangeElement":"Canvas/TableGameInfo/InventoryChange",
        "inventoryButton":"Canvas/TableGameInfo/InventoryButton","itemImage":sprite("interface","IconItem"),
        "employeeImage":sprite("interface","IconEmployee"),"badGuyImage":sprite("interface","IconBadGuy"),
        "goodGuyImage":sprite("interface","IconGoodGuy"),"outcomeImage":sprite("interface","IconOutcome"),"taccuinoWindow":"TaccuinoWindowCanvas"},
        {"type":"Animator","controller":"TableGameInfo"}],
  [obj("InventoryButton", {"position":[110-960,BY],"size":[140,140]},
       [{"type":"Image","color":"#FFFFFF","sprite":sprite("interface","ButtonWoodSquare")},
        {"type":"Button","onClick":[{"target":"Canvas/TableGameInfo","component":"TableGameInfo","handler":"InventoryButton"}]}],
       [obj("Icon", {"size":[96,96]}, [img("#FFFFFF", sprite=sprite("interface","IconNotebook"), preserveAspect=True)])]),
   widget("InventoryCash", 390, "IconCash", [{"type":"InventoryCash"},{"type":"Animator","controller":"InventoryCash"},{"type":"AudioSource","clip":{"bundle":"sounds","clip":"cashregister"}}],
       [obj("DifferenceText", {"position":[30,-70],"size":[330,70]}, [text("", 48, color="#FFFFFF", bold=True, outlineWidth=3, outlineColor="#248F29")])]),
   widget("InventorySize", 1310, "IconItem", [{"type":"InventorySize"}]),
   widget("InventoryEmployees", 1700, "IconEmployee", [{"type":"InventoryEmployees"}]),
   obj("InventoryChange", {"position":[1310-960,BY-125],"size":[250,100]}, [img("#FFFFFF", sprite=sprite("interface","PanelPaper")),{"type":"Animator","controller":"InventoryChange"}],
       [obj("InventoryChangeIcon", {"anchorMin":[0,0.5],"anchorMax":[0,0.5],"position":[55,0],"size":[76,76]}, [img("#FFFFFF", preserveAspect=True)]),
        obj("InventoryChangeText", {"anchorMin":[0,0],"anchorMax":[1,1],"position":[45,0],"size":[-100,0]}, [text("", 48, color="#FFFFFF", bold=True, outlineWidth=3, outlineColor="#C63B27")])])])

# ---------- the calendar: the journal's calendar plate at two thirds, its captions keyed ----------
CAL=(200,213)
def calendar_part(name, y, h, key=None, size=None, value_size=None):
    if key: return keyed(name, inside(CAL,14,y,172,h), key, size, color=P.INK_SOFT)
    return obj(name, inside(CAL,0,y,200,h), [text("", value_size, color=P.INK, bold=True)])
calendar=obj("Calendar", {"anchorMin":[0,0],"anchorMax":[0,0],"position":[122,122],"size":list(CAL)},
  [img("#FFFFFF", sprite=sprite("journal","Calendar")),{"type":"CurrentDate"}],
  [calendar_part("CalendarDayLabel",73,27,"journalCalendarDay",P.TYPE_CAPTION),
   calendar_part("CalendarDayValue",95,48,value_size=40),
   calendar_part("CalendarWeekLabel",141,27,"journalCalendarWeek",P.TYPE_CAPTION),
   calendar_part("CalendarWeekValue",166,36,value_size=30)])

# ---------- the day's figures: the kit's big window over the dimmed shop ----------
WIN=(1600,960)
BAND_Y,BAND=22,120
def kit(name): return sprite("interface",name)
def figure_row(name, x, y, w, h=54, size=P.TYPE_BODY):
    return obj(name, inside(WIN,x,y,w,h), [text("", size, "middleLeft", color=P.INK)])
def heading(name, x, y, key):
    return keyed(name, inside(WIN,x,y,700,56), key, P.TYPE_HEADING, align="middleLeft", color=P.WOOD_DARK, bold=True)
def kit_button(name, x, y, w, h, picture, handler, key, size):
    return obj(name, inside(WIN,x,y,w,h), [img("#FFFFFF", sprite=kit(picture), raycastTarget=True),
        {"type":"Button","onClick":[{"target":"Canvas/EndDayCanvas","component":"EndDayManager","handler":handler}]}],
      [keyed("Label", {"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"position":[18,6],"size":[w-36,h-26]}, key, size,
             color=P.LIGHT, bold=True, outlineWidth=2, outlineColor=P.INK)])
LEFT,RIGHT=90,830
daily=["DailyProfit","DailyExpense","DailyBalance","DailySells","DailyPurchases","DailyCustomers"]
weekly=["WeeklyProfit","WeeklyExpense","WeeklyBalance","WeeklySells","WeeklyPurchases","WeeklyCustomers","WeeklyCosts"]
# The window is centred on the screen, so its parts are placed from the screen's centre as well and
# stay children of the panel's root, where the window checks find them.
end_day=obj("EndDayCanvas", stretch(), [], [
        obj("Backdrop", stretch(), [img("#1A120B99", raycastTarget=True)]),
        obj("Panel", {"position":[0,0],"size":list(WIN)}, [img("#FFFFFF", sprite=kit("WindowBig"))]),
        keyed("Title", inside(WIN,60,BAND_Y,WIN[0]-120,BAND), "endDayTitle", P.TYPE_TITLE, color=P.LIGHT, bold=True,
              outlineWidth=2, outlineColor=P.INK),
        obj("TodayStats", stretch(), [], [
            heading("TodayHeading", LEFT, 170, "endDayToday"),
            *[figure_row(n, LEFT, 236+i*64, 680) for i,n in enumerate(daily)],
            obj("TotalEarningsPlate", inside(WIN,LEFT,624,680,148), [img("#FFFFFF", sprite=kit("PanelDark"))],
                [obj("TotalEarnings", {"anchorMin":[0,0],"anchorMax":[1,1],"size":[-80,-32]},
                     [text("", 40, color=P.LIGHT, bold=True, outlineWidth=2, outlineColor=P.INK)])])]),
        obj("WeeklyStats", stretch(), [], [
            obj("Divider", inside(WIN,798,180,4,600), [img(P.INK_SOFT+"59")]),
            heading("WeekHeading", RIGHT, 170, "endDayThisWeek"),
            *[figure_row(n, RIGHT, 236+i*64, 680) for i,n in enumerate(weekly)],
            kit_button("CloudSaveButton", 100, 816, 260, 88, "ButtonBlueSmall", "UploadToCloud", "endDayCloudSave", P.TYPE_CAPTION),
            kit_button("LeaderboardsButton", WIN[0]-360, 816, 260, 88, "ButtonBlueSmall", "GPGLeaderboardsButton",
                       "endDayLeaderboards", P.TYPE_CAPTION)]),
        kit_button("ContinueButton", 590, 804, 420, 112, "ButtonGreen", "ContinueButton", "genericUseContinue", P.TYPE_BUTTON)],
  active=False)
# The manager rides on the panel so that its animator slides the window up from below the screen
# behind "MoveIn" while the backdrop dims the shop; the parts stay where the window checks find them.
# A day without the week's rows shows the Today block alone, in the middle of the panel.
end_day["components"]=[{"type":"EndDayManager","weeklyStats":"Canvas/EndDayCanvas/WeeklyStats",
                        "todayStats":"Canvas/EndDayCanvas/TodayStats","todayStatsAloneX":(WIN[0]-680)/2-LEFT},
                       {"type":"Animator","controller":"EndDayCanvas"},{"type":"KeyboardChoices"}]
SLIDE=1080
def end_day_controller(parts):
    def clip(length, keys, backdrop):
        tracks=[{"path":p["name"],"property":"position.y","keys":[[k,p["rect"].get("position",[0,0])[1]+o] for k,o in keys]}
                for p in parts]
        tracks.append({"path":"Backdrop","property":"alpha","keys":backdrop})
        return {"length":length,"tracks":tracks}
    return {"kind":"controller","name":"EndDayCanvas","parameters":{"MoveIn":"bool"},
        "clips":{"Out":clip(0.1,[[0,SLIDE]],[[0,0]]),
                 "MovingIn":clip(0.45,[[0,SLIDE],[0.35,-16],[0.45,0]],[[0,0],[0.3,0.6]]),
                 "In":clip(0.1,[[0,0]],[[0,0.6]]),
                 "MovingOut":clip(0.35,[[0,0],[0.35,SLIDE]],[[0,0.6],[0.35,0]])},
        "states":{n:{"clip":n} for n in ("Out","MovingIn","In","MovingOut")},
        "start":"Out",
        "transitions":[
            {"from":"Out","to":"MovingIn","when":[{"parameter":"MoveIn"}]},
            {"from":"MovingIn","to":"In","when":[],"exitTime":1},
            {"from":"In","to":"MovingOut","when":[{"parameter":"MoveIn","equals":False}]},
            {"from":"MovingIn","to":"MovingOut","when":[{"parameter":"MoveIn","equals":False}]},
            {"from":"MovingOut","to":"Out","when":[],"exitTime":1},
            {"from":"MovingOut","to":"MovingIn","when":[{"parameter":"MoveIn"}]}]}
dump("EndDayCanvasController.json", end_day_controller([c for c in end_day["children"] if c["name"]!="Backdrop"]))

d=json.load(open(S+'CB_MainGame.json'))
objs=[o for o in d['objects'] if o['name'] not in ('NPCQueue','NPCRenderer')]
i=[o['name'] for o in objs].index('TradeManager')+1
objs.insert(i, obj("NPCRenderer", None, [{"type":"NPCRenderer"}]))
managers=[o for o in objs if o['name']=='DayManagers'][0]
managers['components']=[c for c in managers['components'] if c['type']!='EndDayManager']
canvas=[o for o in objs if o['name']=='Canvas'][0]
# The arrows choose among the shop table's controls; the journal and the day's figures keep their own.
canvas['components']=[c for c in canvas['components'] if c['type']!='KeyboardChoices']+[{"type":"KeyboardChoices"}]
kids=[c for c in canvas['children'] if c['name'] not in ('Shop','ShopAsset','NPCQueue','ShopTable','ItemAsset','ItemDetails','TableGameInfo')]
kids[1:1]=[shop, queue, table, details, item, info]
kids=[{"Calendar":calendar,"EndDayCanvas":end_day}.get(c['name'],c) for c in kids]
canvas['children']=kids
d['objects']=objs
dump('CB_MainGame.json', d)

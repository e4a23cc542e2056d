"""The game's look in one place: every generator takes its colours and measures from here.

Light falls from the top left: a shape's upper-left part is lit (its `_light` tone or a
highlight in LIGHT at HIGHLIGHT_OPACITY), its lower-right part is in shade (its `_dark` tone),
and a soft drop shadow lies SHADOW_OFFSET down and to the right. Outlines are INK.
"""

# Colours, as "#RRGGBB". A material has a light, a base and a dark tone.
INK = "#2E2118"  # outlines, the darkest line of every picture
INK_SOFT = "#5C4632"  # inner lines, engraving, stitching
PAPER = "#FBF3E0"  # windows, sheets, labels
PAPER_DARK = "#E6D3AA"  # paper in shade, card backs
LIGHT = "#FFFDF6"  # highlights
WOOD_LIGHT = "#D39A5C"
WOOD = "#A86A34"
WOOD_DARK = "#6E4221"
BRASS_LIGHT = "#F4D983"
BRASS = "#CE9E3C"
BRASS_DARK = "#8C6421"
SILVER_LIGHT = "#F1F3F5"
SILVER = "#B8C0C8"
SILVER_DARK = "#76808A"
RED = "#C73A28"  # the "unselected" red of the options buttons
RED_DARK = "#8C2618"
GREEN = "#6BBE61"  # the "selected" green of the options buttons
GREEN_DARK = "#3C8537"
BLUE = "#3F7DB5"
BLUE_DARK = "#27527C"
TEAL = "#3AA39A"
PURPLE = "#7D55A8"
PINK = "#E58FA6"
ORANGE = "#E88B2E"
GLASS = "#BFE4EC"
STONE = "#A39A8E"
STONE_DARK = "#6D655B"
NIGHT = "#263449"  # screens, dark panels, the night sky of the shop windows
CREAM = "#F6E7C1"  # walls of the shops
WALL_SHADE = "#D9C29A"

# The four materials that most pictures are made of, as (light, base, dark).
MATERIALS = {
    "wood": (WOOD_LIGHT, WOOD, WOOD_DARK),
    "brass": (BRASS_LIGHT, BRASS, BRASS_DARK),
    "silver": (SILVER_LIGHT, SILVER, SILVER_DARK),
    "stone": (STONE, STONE, STONE_DARK),
    "red": ("#E0644F", RED, RED_DARK),
    "green": ("#93D487", GREEN, GREEN_DARK),
    "blue": ("#6FA3D3", BLUE, BLUE_DARK),
    "paper": (LIGHT, PAPER, PAPER_DARK),
    "night": ("#3C4D68", NIGHT, "#151E2C"),
}

# Light and shadow.
HIGHLIGHT_OPACITY = 0.45
SHADOW = "#000000"
SHADOW_OPACITY = 0.18
SHADOW_OFFSET = (6, 8)  # pixels at the reference size, down and to the right

# Outline widths in pixels, at the size a picture is drawn at the 1920x1080 reference.
OUTLINE_ITEM = 5  # items on a 256 px canvas
OUTLINE_UI = 4  # windows, buttons, fields
OUTLINE_THIN = 3  # inner lines, small icons
OUTLINE_FINE = 2  # engraving and detail

# Corner radii in pixels at the reference size.
RADIUS_WINDOW = 28
RADIUS_BUTTON = 20
RADIUS_FIELD = 12
RADIUS_SMALL = 8

# Type sizes of the interface in pixels at the 1920x1080 reference (DejaVu Sans).
TYPE_TITLE = 56  # window titles, the main menu's headings
TYPE_HEADING = 44  # section headings, the price on the trade sheet
TYPE_BUTTON = 40  # button labels
TYPE_BODY = 34  # window texts, balloon lines
TYPE_SMALL = 28  # table widgets, notebook rows
TYPE_CAPTION = 22  # help texts, footnotes
TYPE_NUMBER = 72  # the counter-offer display

# The colours of the game's texts, for the pictures that frame them.
TEXT_DARK = INK
TEXT_LIGHT = LIGHT

# Item pictures share one canvas so that the shelves and the counter can place them alike.
ITEM_CANVAS = 256

# People: the customers, the story characters and the employees (tools/art/people/).
# The lightest skin tone: the game darkens the skin layers by each customer's tint.
SKIN = "#FDDDCC"
SKIN_SHADE = "#EDBBA4"
SKIN_LINE = "#C08A72"  # nostrils, creases
# The shared colour index of hair, eyebrows, cheeks and mouth: position i is one colour on
# every sheet of those layers (the styled sheets hold the first four).
HAIR = ["#3B2619", "#7A4526", "#D8AE5A", "#A8491F", "#1E1A1D", "#A9A6A2"]
LIPS = ["#C4505C", "#A53A4E", "#D9717A", "#B6493A", "#8C2B3C", "#C4817A"]
ROUGE = ["#E88A8A", "#DA6F7E", "#F29C8C", "#D9805E", "#C2607A", "#E0A090"]
IRIS = ["#5A3A22", "#3F6E9E", "#4E7A45", "#7A6A3A", "#6C7780", "#2E2420"]
# Cloth, beside the materials above: sober, worn, rich, rebellious and loud.
CLOTH = {
    "charcoal": "#3C3C42", "grey": "#8A8C90", "khaki": "#9C8A5C", "olive": "#6E6B3C", "tan": "#B88A5A",
    "burgundy": "#7A1F32", "forest": "#2F5A3A", "mustard": "#C99A2E", "sky": "#7FAED6", "rose": "#D9828E",
    "brick": "#A8503A", "sage": "#8FA886", "plum": "#5E2F5C", "velvet": "#4A1A52", "fur": "#D8CBB8",
    "dirt": "#7A6A50", "leather": "#2A2426", "denim": "#3E5F8A", "magenta": "#D6288A", "lemon": "#F3D83A",
    "black": "#1C1718", "royal": "#2F6FD0",
}
# Jewels and metals worn.
JEWEL = {"ruby": "#C8203C", "emerald": "#1E9C62", "diamond": "#CFEFFF", "pearl": "#F2EEE4", "tortoise": "#6B3E22"}

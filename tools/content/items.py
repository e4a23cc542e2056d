# The item catalogue, written by hand kind by kind.
# A line is "english name;rarity;base price;years", years being "a-b", "a-" (up to the present) or "a".
# Rarity letters: C common, U uncommon, R rare, E epic, L legendary, M mythic.
# Names are lower case and carry no article: the sentences put them after "this" or at the start
# of a description, whose first letter the game raises.

CATALOGUE = {
"PocketWatch": """
tin pocket watch;C;72;1950-1990
brass pocket watch;C;180;1900-1960
railwayman's pocket watch;U;420;1890-1940
silver hunter-case pocket watch;R;900;1860-1910
skeleton pocket watch with a glass back;E;6500;1780-1850
tourbillon pocket watch in rose gold;L;85000;1800-1830
""",
"WristWatch": """
plastic digital wristwatch;C;32;1980-
quartz wristwatch with a calculator;C;100;1978-1992
diver's wristwatch;U;660;1955-1985
chronograph for racing drivers;R;1800;1960-1975
wristwatch of the first lunar survey;E;19000;1969
""",
"MantelClock": """
plastic kitchen clock;C;48;1965-
cuckoo clock carved in pine;U;480;1890-1960
marble mantel clock;R;1200;1850-1910
gilded bracket clock;E;9500;1720-1790
astronomical table clock;L;240000;1560-1620
""",
"Camera": """
disposable film camera;C;16;1988-2005
plastic toy camera;C;36;1960-1985
folding bellows camera;U;330;1910-1940
twin-lens reflex camera;U;780;1935-1965
press camera with a flash bulb;R;700;1940-1955
brass field camera on a tripod;R;1600;1870-1900
spy camera hidden in a cigarette lighter;E;7800;1950-1970
""",
"Radio": """
pocket transistor radio;C;60;1958-1975
clock radio with flip numbers;C;120;1968-1980
bakelite table radio;U;540;1935-1955
walnut cabinet radio;U;720;1930-1950
shortwave receiver of a merchant ship;R;1300;1940-1960
crystal radio set in a cigar box;R;450;1920-1930
""",
"Telephone": """
push-button telephone;C;40;1970-1995
rotary telephone in olive green;C;112;1955-1980
candlestick telephone;U;900;1900-1930
wall telephone with a hand crank;R;850;1890-1915
field telephone in a leather case;R;600;1914-1918
""",
"Typewriter": """
electric typewriter;C;140;1965-1990
portable typewriter in its case;U;450;1930-1960
typewriter with a curved keyboard;R;2200;1880-1900
""",
"Gramophone": """
suitcase record player;C;160;1960-1980
horn gramophone;U;870;1905-1925
cabinet phonograph with cylinders;R;1900;1898-1912
""",
"Vinyl": """
single of a forgotten pop duo;C;12;1975-1990
dance record with a scratched sleeve;C;24;1960-1985
jazz album pressed on red vinyl;U;180;1955-1965
signed debut album of the Salt Marsh Choir;R;500;1971
test pressing of an album never released;E;4800;1968-1972
""",
"Guitar": """
student acoustic guitar;C;180;1970-
electric bass with a cracked body;U;570;1965-1985
archtop jazz guitar;R;2400;1935-1955
twelve-string guitar inlaid with mother-of-pearl;E;11000;1900-1930
""",
"Violin": """
child's violin;C;200;1950-
violin with a carved lion's head;R;2600;1850-1900
violin from a master workshop of Cremora;L;450000;1700-1730
""",
"Accordion": """
toy accordion;C;56;1955-1985
piano accordion in red celluloid;U;840;1930-1960
""",
"Piano": """
wind-up toy piano;C;80;1950-1975
square piano on turned legs;E;8800;1790-1830
""",
"Book": """
paperback detective novel;C;8;1950-
school atlas with coloured maps;C;28;1930-1970
cookbook with handwritten notes;C;44;1920-1960
first edition of a poetry collection;U;360;1890-1940
illustrated book of fairy tales;U;630;1880-1920
encyclopedia in twenty volumes;U;510;1900-1950
leather-bound herbal;R;1900;1700-1800
book of hours with painted capitals;L;160000;1400-1480
""",
"Map": """
folding road map;C;12;1950-1990
tram map of the old city;C;64;1920-1950
sea chart of the northern straits;R;1400;1750-1850
hand-coloured map of the new world;E;16000;1580-1650
""",
"Comic": """
comic book with a torn cover;C;12;1970-
comic book of the Silver Comet;U;270;1962-1970
first issue of Captain Ironbark;E;24000;1938
""",
"Poster": """
concert poster;C;36;1965-
travel poster of a seaside resort;U;390;1925-1960
circus poster with a lion tamer;R;650;1890-1920
""",
"Postcard": """
box of old postcards;C;24;1900-1980
postcard from the 1937 world fair;U;135;1937
""",
"Stamp": """
envelope of loose stamps;C;20;1900-1990
stamp album of a schoolboy;C;88;1930-1970
sheet of airmail stamps;U;480;1925-1945
stamp printed upside down;L;120000;1918
""",
"Coin": """
jar of foreign coins;C;32;1920-
silver crown coin;U;225;1880-1935
gold ducat;R;1500;1600-1800
coin of the last emperor of Dalmor;E;13000;410-476
hoard of bronze coins in a clay jar;L;62000;200-350
""",
"Banknote": """
bundle of devalued banknotes;C;16;1920-1950
banknote with a printing error;R;900;1952-1953
""",
"Medal": """
sports day medal;C;20;1950-
campaign medal with its ribbon;U;255;1914-1950
order of merit in enamel;R;2100;1850-1914
""",
"Ring": """
costume jewellery ring;C;24;1960-
silver signet ring;U;285;1880-1950
wedding band in rose gold;U;720;1900-1950
ring with an emerald cabochon;R;2300;1800-1900
mourning ring with a lock of hair;E;4200;1760-1840
ring of a seafaring guild;L;95000;1500-1600
""",
"Necklace": """
glass bead necklace;C;36;1950-
cameo pendant;U;570;1850-1920
pearl necklace with a gold clasp;R;2400;1900-1950
necklace of a dancer's costume set with garnets;E;9200;1880-1910
jewelled collar of a northern queen;M;2600000;1550-1600
""",
"Brooch": """
plastic flower brooch;C;16;1960-1990
enamel swallow brooch;U;210;1920-1950
diamond bow brooch;E;18000;1890-1920
""",
"Crown": """
paper carnival crown;C;8;1990-
tiara of a beauty pageant;U;360;1955-1975
silver coronet of a duchess;L;210000;1780-1830
crown of the drowned kingdom;M;6500000;900-1000
""",
"Sword": """
plastic pirate sword;C;20;1980-
cavalry sabre;R;1800;1850-1900
ceremonial sword of a naval officer;R;2500;1880-1920
two-handed sword of a mercenary;E;14000;1500-1580
sword of the founding knight of Valdrona;M;3400000;1190-1220
""",
"Dagger": """
letter opener shaped as a dagger;C;48;1920-1970
hunting knife with an antler handle;U;330;1900-1950
jewelled dagger from the spice route;L;130000;1600-1700
""",
"Pistol": """
cap gun;C;44;1955-1980
flintlock pistol;R;2200;1750-1820
duelling pistols in their case;E;21000;1790-1830
""",
"Armor": """
costume knight's helmet;C;100;1970-
iron gauntlet;R;1600;1500-1600
suit of armour for a young prince;L;380000;1540-1560
""",
"Shield": """
painted wooden shield of a school play;C;28;1980-
round shield with a bronze boss;E;7300;800-1000
""",
"Vase": """
flower vase from a garden centre;C;24;1990-
pressed glass vase;C;56;1930-1970
art glass vase with swirls;U;540;1900-1930
blue and white porcelain vase;R;2400;1700-1800
vase of the Jade Pavilion;L;520000;1420-1440
amphora from the harbour of Tessalon;E;8800;100-300
""",
"Teapot": """
brown stoneware teapot;C;36;1920-
teapot shaped like a cottage;C;76;1950-1980
silver teapot with an ivory handle;R;1700;1780-1840
""",
"Plate": """
souvenir plate of the 1958 harbour fair;C;48;1958
dinner plate with a gold rim;C;60;1900-1960
majolica plate with a dragon;U;780;1600-1700
service of porcelain plates for twelve;R;2100;1850-1900
""",
"Cup": """
chipped enamel mug;C;12;1940-1990
fine porcelain tea cup;U;165;1880-1930
silver christening cup;U;690;1870-1920
goblet of a lost abbey;L;110000;1100-1200
""",
"Figurine": """
garden gnome;C;48;1950-
porcelain shepherdess;U;420;1880-1930
bisque doll figurine;U;285;1890-1920
bronze dancer statuette;R;2200;1900-1930
ivory chess king of an old set;E;6200;1500-1600
""",
"Statue": """
plaster bust of a composer;C;112;1950-1990
marble cherub;R;2300;1700-1800
bronze horse of the old bridge;E;22000;1600-1650
marble head of an unknown goddess;M;1900000;50-150
""",
"Painting": """
paint-by-numbers landscape;C;40;1955-1985
oil painting of a stormy sea;U;750;1880-1950
portrait of a stern gentleman;U;870;1820-1880
still life with lemons;R;2200;1700-1800
landscape of the Arvel valley school;E;24000;1850-1880
self-portrait of the painter Ilse Marrow;L;290000;1889
altarpiece panel with gold leaf;M;4800000;1350-1420
""",
"Drawing": """
caricature from a street artist;C;60;1970-
charcoal study of hands;U;570;1880-1940
architect's drawing of the opera house;R;1500;1860-1870
""",
"Icon": """
printed holy picture;C;12;1900-1980
painted icon on a wooden panel;R;1900;1700-1850
""",
"Mirror": """
hand mirror in plastic;C;12;1970-
bevelled wall mirror;C;140;1920-1960
gilded overmantel mirror;R;1300;1800-1870
""",
"Lamp": """
lava lamp;C;80;1968-
desk lamp with an arm;C;88;1935-1975
oil lamp of a lighthouse;U;810;1880-1920
stained glass lamp shade;R;2300;1895-1925
bronze oil lamp from a temple;E;6800;100-400
""",
"Candlestick": """
pewter candlestick;C;56;1850-1950
pair of silver candlesticks;R;1500;1760-1820
candelabrum of a palace ballroom;E;12500;1700-1750
""",
"Chair": """
folding camping chair;C;32;1970-
bentwood café chair;C;160;1900-1950
rocking chair;U;480;1880-1940
carved throne of a guild master;E;18000;1600-1680
""",
"Table": """
formica kitchen table;C;120;1955-1975
sewing table with drawers;U;690;1860-1910
inlaid card table;R;2400;1770-1820
""",
"Chest": """
plywood toy box;C;60;1950-1990
steamer trunk with travel labels;U;630;1890-1930
sea chest of a whaler;R;1200;1800-1860
iron-bound treasure chest;E;9700;1550-1650
""",
"Globe": """
inflatable globe;C;16;1980-
desk globe that lights up;C;120;1950-1980
terrestrial globe on a brass stand;R;2000;1820-1880
celestial globe of painted copper;L;170000;1590-1610
""",
"Telescope": """
toy telescope;C;28;1970-
brass spyglass;U;540;1850-1920
refracting telescope with a tripod;R;1800;1880-1920
""",
"Microscope": """
school microscope;C;140;1960-1990
brass microscope in a wooden box;R;1500;1860-1900
""",
"Compass": """
scout compass;C;24;1950-
brass ship's compass;U;570;1880-1940
sundial compass of a surveyor;R;1600;1700-1780
""",
"Sextant": """
plastic sextant of a sailing school;C;120;1975-
brass sextant;R;1400;1850-1900
octant of ebony and ivory;E;5200;1760-1800
""",
"Scale": """
kitchen scale with a dial;C;40;1950-1985
apothecary balance with weights;U;630;1870-1920
gold weigher's scale;R;950;1700-1800
""",
"Fossil": """
ammonite fossil;C;80;1820-
trilobite in a slate plaque;U;390;1820-
fossil fern;C;64;1820-
skull of a cave bear;R;2200;1820-
egg of a long-gone giant bird;E;18000;1820-
skeleton of a small flying reptile;M;1500000;1820-
""",
"Mineral": """
geode cut in half;C;60;1820-
amethyst cluster;U;270;1820-
meteorite fragment;R;1100;1820-
gold nugget the size of a walnut;E;6500;1820-
""",
"Mask": """
rubber monster mask;C;24;1970-
carnival mask with feathers;U;360;1900-1960
carved ritual mask;R;2200;1800-1900
funeral mask of gilded silver;M;3800000;300-500
""",
"Doll": """
fashion doll with three outfits;C;32;1965-
rag doll;C;48;1900-1950
porcelain doll with glass eyes;U;600;1880-1920
automaton doll that writes;L;340000;1770-1790
""",
"Teddy": """
teddy bear with one ear;C;40;1950-
mohair teddy bear with a growler;U;780;1905-1930
""",
"ToyCar": """
die-cast toy car;C;16;1960-
tin wind-up car;U;420;1930-1960
pedal car shaped as a fire engine;R;900;1935-1955
""",
"ToyTrain": """
plastic train set;C;72;1970-
clockwork tin locomotive;U;510;1910-1940
live steam locomotive model;R;2300;1900-1930
""",
"Robot": """
battery robot that walks;C;120;1975-
tin robot with sparks;U;660;1955-1965
clockwork boy that plays the drum;E;9000;1850-1880
""",
"GameConsole": """
handheld game with a monochrome screen;C;100;1989-2000
home video game console;C;160;1977-1995
arcade cabinet of Pixel Raiders;R;1600;1981-1984
prototype console never sold;E;16000;1993-1994
""",
"Cartridge": """
game cartridge without its box;C;20;1980-2000
sealed game cartridge;U;690;1985-1995
""",
"ChessSet": """
magnetic travel chess set;C;24;1960-
chess set in turned boxwood;U;360;1880-1950
tournament chess clock;U;225;1950-1980
""",
"Cards": """
deck of playing cards;C;8;1950-
tarot deck painted by hand;R;1400;1700-1800
""",
"Dice": """
bag of dice;C;8;1970-
bone dice of a legionary;R;850;50-300
""",
"Hat": """
straw hat;C;20;1950-
bowler hat;C;140;1900-1950
top hat in its box;U;510;1860-1920
feathered hat of a musketeer;R;1300;1620-1680
""",
"Shoes": """
pair of sneakers;C;48;1980-
dancing shoes with buckles;U;240;1920-1950
glass slipper of a theatre play;R;700;1950-1952
""",
"Dress": """
sequined evening dress;U;540;1920-1935
wedding dress with a long train;R;1300;1890-1920
coronation gown embroidered with gold;L;260000;1700-1760
""",
"Jacket": """
denim jacket with patches;C;80;1970-
leather flying jacket;U;780;1935-1950
military tunic with brass buttons;R;850;1850-1900
""",
"Bag": """
plastic shopping bag of a closed store;C;8;1980-2000
beaded evening purse;U;285;1910-1930
doctor's leather bag;U;450;1890-1940
""",
"Umbrella": """
folding umbrella;C;16;1970-
walking cane with a silver knob;U;570;1870-1930
sword cane;R;1600;1850-1900
""",
"Fan": """
paper fan;C;8;1950-
painted silk fan;U;450;1850-1920
""",
"Tapestry": """
hooked rug with a cat;C;80;1950-1980
patchwork quilt;U;420;1880-1940
tapestry of a hunting scene;E;23000;1500-1600
""",
"Carpet": """
woven kitchen mat;C;32;1960-
prayer rug;U;780;1880-1950
silk carpet of the desert weavers;L;190000;1600-1700
""",
"Perfume": """
empty perfume bottle;C;12;1950-
cut crystal perfume atomiser;U;255;1910-1940
""",
"Bottle": """
milk bottle with a printed label;C;8;1930-1970
apothecary jar;U;180;1850-1920
wine of the great comet year;E;9000;1811
""",
"Tools": """
hand drill;C;24;1930-1980
carpenter's plane;C;72;1880-1950
blacksmith's anvil;U;720;1850-1920
""",
"Sewing": """
tin of buttons;C;12;1900-1990
treadle sewing machine;U;660;1880-1930
""",
"Kitchen": """
coffee grinder with a drawer;C;88;1900-1960
toaster with chrome sides;C;56;1950-1970
copper pan set;U;450;1850-1920
cast iron stove;R;1100;1880-1920
""",
"Iron": """
electric iron;C;32;1950-1985
charcoal iron with a chimney;U;210;1850-1920
""",
"Bicycle": """
child's tricycle;C;60;1950-
racing bicycle;U;810;1960-1985
penny-farthing bicycle;R;2400;1870-1890
""",
"CarPart": """
chrome hubcap;C;20;1955-1980
hood ornament shaped as a heron;U;510;1925-1955
steering wheel of a racing car;R;1900;1950-1965
""",
"ModelShip": """
plastic model of a battleship;C;56;1960-
ship in a bottle;U;330;1880-1950
model of a clipper in full sail;R;1700;1850-1900
shipwright's model of a royal galleon;L;230000;1620-1660
""",
"Anchor": """
boat anchor;C;120;1950-
ship's bell of the steamer Calliope Rose;R;2100;1891
figurehead of a mermaid;E;15000;1780-1850
""",
"Lantern": """
camping lantern;C;24;1960-
railway signal lantern;U;330;1890-1950
""",
"Key": """
bunch of old keys;C;12;1900-1980
skeleton key of a prison;U;180;1800-1900
golden key of the city;E;5800;1850-1900
""",
"Lock": """
brass padlock;C;24;1900-1960
lock of a bank vault;R;1800;1890-1920
""",
"Safe": """
cash box;C;36;1940-1990
iron safe on wheels;U;870;1880-1930
""",
"Register": """
mechanical cash register;U;840;1900-1940
""",
"Scroll": """
scroll with a calligraphy poem;U;720;1850-1950
papyrus of a temple scribe;L;170000;150-250
""",
"Manuscript": """
letter sealed with red wax;C;56;1800-1900
diary of a polar explorer;R;2200;1895-1899
music score in the composer's hand;E;21000;1780-1830
lost chapter of the Chronicle of Ysmere;M;5500000;1100-1150
""",
"Trophy": """
bowling trophy;C;36;1960-
silver cup of a rowing club;U;750;1900-1950
champions' cup of the Redwater Giants;R;2400;1934
""",
"Ball": """
deflated football;C;8;1970-
leather football with laces;U;420;1920-1950
match ball of the final of 1966 at Vellmark;E;7600;1966
""",
"Jersey": """
replica football shirt;C;60;1990-
signed shirt of the Redwater Giants;U;780;1960-1990
""",
"Racket": """
wooden tennis racket;C;72;1930-1980
""",
"Skull": """
plastic skeleton for schools;C;120;1970-
carved crystal skull;E;11000;1850-1900
""",
"Taxidermy": """
stuffed owl under a glass dome;U;570;1880-1930
stuffed crocodile hanging from the ceiling;R;1200;1850-1900
""",
"Egg": """
marble egg;C;16;1950-
jewelled egg with a surprise inside;M;3200000;1890-1915
""",
"Jewelbox": """
musical jewellery box with a ballerina;C;80;1955-1990
lacquered jewel casket;U;630;1850-1920
""",
"MusicBox": """
music box playing a lullaby;U;390;1880-1950
singing bird box;R;2500;1800-1850
""",
"Idol": """
wooden idol from a market stall;C;32;1970-
jade frog amulet;R;1300;1200-1500
golden idol of the sun jaguar;M;4200000;700-900
""",
"Relic": """
pilgrim's badge;U;270;1300-1450
reliquary of gilded copper;L;150000;1150-1250
horn of the first herdsman king;M;2900000;600-700
""",
"Helmet": """
motorcycle helmet;C;48;1970-
pith helmet;U;390;1880-1920
bronze helmet with cheek guards;M;1200000;300-400
""",
"Meteorite": """
iron meteorite polished on one side;L;75000;1820-
meteorite that fell on the fish market;M;1800000;1907
""",
"Tablet": """
slate tablet of a schoolroom;C;28;1880-1930
clay tablet with a merchant's tally;L;65000;100-250
""",
"Hourglass": """
egg timer;C;8;1950-
ship's hourglass;U;660;1750-1850
""",
"Abacus": """
wooden abacus;C;40;1900-
""",
"Calculator": """
pocket calculator;C;20;1975-
mechanical calculator with a crank;U;750;1900-1950
difference engine fragment;M;2200000;1830-1835
""",
"Computer": """
home computer with a tape drive;C;180;1980-1990
luggable computer;U;600;1982-1988
""",
"Phone": """
mobile phone with an antenna;C;40;1990-2005
""",
"Pen": """
ballpoint pen of a hotel;C;8;1970-
fountain pen with a gold nib;U;450;1920-1960
quill and silver inkwell;R;850;1750-1850
""",
"Seal": """
rubber stamp;C;8;1950-
wax seal of a bishop;R;1300;1500-1700
""",
"Spectacles": """
reading glasses;C;12;1960-
gold-rimmed pince-nez;U;270;1880-1930
""",
"Pipe": """
corncob pipe;C;16;1950-
meerschaum pipe carved as a bearded sultan;R;750;1860-1910
""",
"Snuffbox": """
tin snuffbox;C;36;1850-1920
enamelled snuffbox;E;5500;1760-1800
""",
"Cigarbox": """
cigar box with a painted lid;C;24;1920-1970
""",
"Harp": """
lap harp;U;810;1900-1950
gilded concert harp;E;19000;1800-1850
""",
"Flute": """
recorder of a school band;C;16;1960-
silver flute;U;840;1900-1950
bone flute of the mountain shepherds;M;2100000;500-700
""",
"Drum": """
toy drum;C;24;1950-
military snare drum;U;540;1860-1920
""",
"Trumpet": """
brass cornet;U;480;1900-1950
post horn;U;360;1800-1880
""",
"Bust": """
bronze bust of a city mayor;R;1900;1880-1920
marble bust of a philosopher;L;280000;100-200
""",
"Sarcophagus": """
painted funeral mask of linen and plaster;L;320000;100-300
sarcophagus lid with a smiling face;M;5900000;200-300
""",
"Throne": """
stone seat of the council of elders;M;3000000;1000-1100
""",
"Sceptre": """
sceptre of a pantomime king;C;40;1960-
sceptre of the river lords;M;4600000;1250-1300
""",
"Chalice": """
pewter chalice;U;300;1700-1850
chalice of the Silent Order;L;180000;1200-1300
""",
"Tiara": """
diadem of the moon priestess;M;2400000;200-350
""",
"Jewel": """
uncut ruby;E;22000;1820-
blue diamond of the caravan queen;M;7800000;1600-1700
""",
"Statuette": """
jade horse;E;16000;1400-1600
golden bull of the harvest feast;L;410000;400-500
""",
"Automaton": """
mechanical singing monkey;R;2400;1880-1910
chess-playing automaton in a turban;L;480000;1770-1790
mechanical swan of the Lindqvist fair;M;5200000;1773
""",
"Tankard": """
pewter beer tankard;C;48;1850-1950
silver tankard of a brewers' guild;E;8300;1650-1720
""",
"Cabinet": """
cabinet of curiosities with forty drawers;L;260000;1640-1700
apothecary cabinet with porcelain labels;E;12000;1800-1850
""",
"Screen": """
folding screen painted with cranes;E;17000;1700-1800
""",
"Lacquer": """
lacquered writing box;E;9800;1650-1750
""",
"Scientific": """
orrery with the six known planets;E;23000;1780-1800
electrostatic machine with a glass wheel;E;6900;1790-1840
armillary sphere of gilded brass;L;200000;1560-1600
""",
"Tribal": """
feathered headdress of a river chief;L;140000;1800-1850
""",
"Porcelain": """
porcelain tea service of a royal wedding;L;98000;1761
porcelain dragon with five claws;M;2700000;1400-1430
""",
"Sculpture": """
terracotta horseman;E;14000;200-400
ivory hunting horn carved with stags;L;270000;1000-1100
""",
"Jewellery": """
pocket watch chain with a seal fob;E;4500;1820-1870
emerald parure in its original case;L;350000;1805-1815
""",
"Crest": """
carved family crest of the Halvorsens;E;5100;1650-1700
""",
"AncientBook": """
atlas of the sea serpents;L;125000;1550-1580
star catalogue of the court astronomer;M;1600000;1590-1600
""",
"Chronometer": """
marine chronometer in a gimballed box;E;15000;1780-1830
prototype longitude clock;M;3600000;1735-1760
""",
}

# Contexts and personalities: "english text;rarity;price factor;years".
# A context is a past-participle clause that follows the item's basic sentence after a comma
# ("..., found behind a bricked-up wall"). A personality is a person, written so that it follows
# both "It belonged to" and "It bears the signature of".
# Every rarity has rows open over the whole calendar, so that the generator always finds one.

CONTEXTS = """
found in a box of odds and ends at a house clearance;C;1.1;1-
bought for a song at a rainy flea market;C;1.1;1-
kept in a shoebox under a bed for decades;C;1.15;1-
left behind in a hotel room;C;1.2;1850-
forgotten on a night train to the coast;C;1.2;1880-
dug up by a dog in a vegetable garden;C;1.15;1-
won at a village raffle;C;1.1;1900-
pulled from the lost property office of the central station;C;1.2;1890-
found behind a bricked-up wall during a renovation;U;1.35;1-
recovered from a flooded cellar;U;1.3;1-
handed down through four generations of the same family;U;1.4;1-
kept in the vault of a bank that went bust;U;1.45;1850-
found inside a piano at a school auction;U;1.35;1800-
carried across the ocean in an emigrant's suitcase;U;1.5;1840-1960
bought back from a pawnshop after forty years;U;1.4;1-
used as a prop in a famous stage play;U;1.5;1880-
rescued from the fire at the old opera house;R;1.7;1-1931
recovered from the wreck of the steamer Calliope Rose;R;1.9;1-1912
found in a sealed time capsule;R;1.8;1-1975
smuggled out of the city during the long siege;R;2.0;1-1871
kept in the private museum of an eccentric baron;R;1.85;1-
exhibited at the Grand Exposition of Industry;R;1.75;1850-1900
found in the luggage of a missing balloonist;R;2.1;1780-1910
listed in the inventory of a ducal palace;R;1.9;1-
stolen from a museum and recovered decades later;E;2.5;1-
unearthed during the building of the new metro line;E;2.4;1-
found in the hold of a ship that vanished in the fog;E;2.7;1-
taken to the summit of the White Spire on the first ascent;E;2.6;1850-1960
carried to the south pole and back;E;2.8;1880-1930
hidden from invaders under the floor of a chapel;E;2.5;1-1950
recorded in the catalogue of the Royal Collection of Aurenne;E;2.9;1-
buried with a sea captain and found by fishermen;E;2.3;1-1900
sought for two centuries by treasure hunters;L;3.5;1-
bought back from a pirate's hoard on the Isle of Gales;L;4.0;1-1800
saved from the flood that drowned the old town of Merrow;L;3.8;1-1700
exhibited in the great museum until the night of the theft;L;4.5;1-
given as a gift between two kings at a peace treaty;L;4.2;1-1900
mentioned in every guidebook of the last hundred years;L;3.6;1-
hidden in the secret room of a vanished alchemist;L;4.8;1-1750
taken into space by the first crew of the Aurora station;L;5.0;1957-
found in the basement of a bakery after an earthquake;C;1.2;1-
set aside in a parish storeroom and never claimed;U;1.3;1-
part of the dowry of a merchant's daughter;R;1.8;1-1920
"""

# Personality 81 is the one of the starting reward item: Ottavio Brandt, the junk dealer who
# left the player his lucky shop bell.
PERSONALITIES = """
a retired postman from the harbour district;C;1.1;1900-
the barber of Linden Square;C;1.1;1900-
a schoolteacher who kept everything;C;1.15;1850-
a local amateur magician;C;1.1;1880-
a grandmother famous for her jam;C;1.1;1900-
a bus driver who collected souvenirs;C;1.15;1930-
the caretaker of the municipal swimming pool;C;1.1;1920-
a taxi driver who never forgot a face;C;1.1;1920-
a nightwatchman of the old docks;C;1.15;1850-
a choir singer from the cathedral;C;1.1;1800-
the owner of a roadside diner;C;1.15;1930-
a champion of the city chess club;C;1.2;1880-
a lighthouse keeper called Ansgar Holm;U;1.4;1850-
the circus strongman Bruno Kessler-Vaal;U;1.5;1880-1960
the radio announcer Lidia Farrow;U;1.4;1930-
a famous pastry chef, Madame Odile Serre;U;1.45;1880-
the inventor of the folding bicycle, Otto Wendring;U;1.5;1890-1970
a long-distance swimmer, Greta Ollander;U;1.35;1900-
the stage hypnotist The Great Zorvani;U;1.5;1890-1960
the football goalkeeper Rui Castanho;U;1.4;1940-
the mayor who built the tram line, Emil Strohe;U;1.45;1870-1930
a cabaret singer known as the Blue Nightingale;U;1.5;1900-1960
the detective novelist Harriet Quaile;U;1.4;1900-
a cartographer of the coastal survey, Piet van Orden;U;1.45;1780-1880
Ottavio Brandt, the most beloved junk dealer of the old market;U;1.3;1900-
the film star Valentina Roche;R;1.9;1920-
the aviator Cornelius Bray;R;2.0;1903-1950
the polar explorer Sigrun Aldebrand;R;2.1;1880-1930
the opera tenor Massimo Dellanotte;R;1.8;1850-1950
the racing driver Juno Vasquez-Holt;R;1.9;1920-1990
the astronomer Edith Marwood;R;1.85;1800-1920
the painter Ilse Marrow;R;2.0;1860-1889
the composer Anselm Gravenhorst;R;2.1;1780-1850
the chess grandmaster Oleg Varsany;R;1.8;1900-
the rock guitarist Sonny Halloran;R;1.9;1960-
the architect of the Glass Arcade, Leonor Fiel;R;1.85;1850-1930
the sea captain Ambrose Kettleby;R;1.9;1780-1890
the magician Madame Ysolde of the Vanishing Cabinet;R;2.0;1870-1930
the balloonist sisters Aubrey and Nell Tamsin;R;2.1;1780-1910
the inventor of the singing telegraph, Lorenz Pfeil;R;1.95;1840-1900
a retired cat burglar known as the Velvet Glove;R;2.0;1900-
the poet Tomasz Ilvery;R;1.8;1800-1900
the ballerina Anouk Delacroix-Benn;E;2.5;1880-1960
Queen Aldegonde of Vessaria;E;2.8;1600-1700
the explorer Bartholomew Quist;E;2.6;1750-1850
the first woman to fly across the Sundering Sea, Mira Solvang;E;2.7;1920-1960
the film director Lucius Farraday;E;2.5;1920-
the philosopher Anaxos of Tessalon;E;2.9;1-300
the pirate captain Red Marguerite;E;2.8;1650-1730
the clockmaker Isidor Fenwright;E;2.6;1700-1800
the emperor's court painter Hugo van Brest;E;2.7;1580-1650
the famous tenor of the Royal Opera, Alessio Bruni;E;2.4;1850-1930
the mountaineer Kaspar Ulmenau;E;2.5;1850-
the astronaut Dana Orlov-Reyes;E;2.9;1957-
the knight Sir Edric of Valdrona;L;4.0;1150-1250
the alchemist Meister Corvinus;L;4.5;1450-1600
Empress Theodora of Dalmor;L;4.8;400-550
the great navigator Estevão Lobo;L;4.2;1450-1530
the composer of the Moonlight Fugue, Clara Wendeling;L;3.8;1780-1850
the last king of Aurenne, Leopold the Gentle;L;4.4;1800-1870
the inventor of the difference engine, Ada Merriwether;L;4.6;1800-1860
the legendary film actress Greta Lind-Hale;L;3.6;1920-
the rock band the Salt Marsh Choir;L;3.5;1965-
the painter of the Arvel valley, Jonas Eik;L;3.9;1840-1890
a stationmaster who loved crosswords;C;1.1;1880-
the pharmacist of Rue des Tilleuls;C;1.15;1850-
a fisherman who swore he saw a sea serpent;C;1.2;1800-
the founder of the city zoo, Octavia Rummel;U;1.4;1850-1950
a tightrope walker called Little Pip;U;1.35;1880-1960
the chef of the Hotel Miramar;U;1.45;1900-
the swordsman Rodrigo de Almansa;R;2.0;1580-1660
the botanist Hedda Lindqvist;R;1.85;1750-1880
the spy known only as Nightjar;E;2.7;1900-1990
the duchess of Valmont, Isaure;E;2.6;1700-1800
the sultan's jeweller Yusuf Demirhan;L;4.3;1500-1650
the first emperor of the Seven Rivers;L;5.0;1-900
the storyteller who wrote down the Chronicle of Ysmere;L;4.7;1050-1200
the lion tamer Roxana Petrescu-Vahl;U;1.5;1880-1960
the tram conductor who knew every song;C;1.1;1900-
the astronomer-king Casimir the Wise;L;4.9;1500-1620
the novelist Amadeo Varga;R;1.9;1850-1950
the cyclist who won the Tour of the Nine Passes, Jules Marchetti;R;1.8;1900-
"""

# Generic names of customers and employees. First names are common ones from the countries of the
# seven languages; the surnames are made up for the game.

MALE = """
Marco Luca Giacomo Matteo Pietro Javier Diego Alejandro Sergio Pablo
Lukas Jonas Felix Matthias Tobias Julien Mathieu Olivier Bastien Arnaud
João Tiago Rui Duarte Nuno Emre Mehmet Burak Kerem Oğuz
Tom Jack Oliver Henry Samuel Daniel Victor Hugo Adrian Leon
Rafael Bruno Carlos Hans Stefan Pierre Louis Antoine Fabio Dario
Enzo Mario Ivo Cem Can Murat Gonzalo Ricardo Miguel Albert
Theo Max Niko Anton Elias
"""

FEMALE = """
Giulia Chiara Francesca Sara Elena Lucía Carmen Paula Marta Inés
Anna Lena Katrin Sophie Marie Camille Chloé Élodie Manon Léa
Beatriz Inês Mariana Joana Rita Ayşe Elif Zeynep Selin Deniz
Emily Grace Alice Olivia Hannah Laura Clara Nora Ida Julia
Valentina Alba Sofía Greta Heidi Amélie Juliette Rosa Ana Leonor
Esra Merve Ebru Irene Silvia Lucia Martina Paola Emma Nina
Lisa Mia Eva Vera Luna
"""

SURNAMES = """
Brandolini Ferrasco Kellweg Ostrander Dallaquila Vennholt Marchesetti Oyarzábal Quintanel Bruckmeier
Larrousse Delavigne Castanheda Ribamar Yıldırımer Karadeniç Halloway Pennyworth Abernathy Moorcroft
Santangelo Vitrani Orrego Villafañe Schattner Wendhausen Lefrançois Beaumarchet Albuquerel Figueiral
Demirkale Aksoylu Thistlewood Gravesend Pellegrinetti Lucarelli Ibarrondo Escalona Falkenrath Mühlhaus
Dumoulinet Charbonnel Sequeiral Vasconde Tunçel Erdemgil Fairbairn Ashdown Cavalcanti Sorrentelli
Mendizábal Torrecilla Hartwig Ebersdorf Vaillancourt Montgarde Pinheiral Loureda Özkaynak Bilgehan
Whitcombe Larkspur Bellagamba Tosarelli Aranguren Peñalosa Kranichfeld Blumenau Rochefort Lavallière
Carvalhedo Monteira Sarıçam Gökbulut Hollingsby Marlowe Ruggeretti Zanfardi Urrutia Valdelomar
Steinhoff Rosenthaler Fontenelle Bourguignat Teixedo Barrancos Çelikten Uzunoğlu Ravenscroft Dunmore
Pizzolato Benvenuti Aldecoa Cienfuegos Wallberg Ottersbach Marchandot Grandpierre Quaresmo Ferreirim
Kavaklı Yalçıner Kingsley-Barr Ellsworth Caradonna Scaglietti Goicoechea Sandoval-Rey Eichenbach Liebwald
Tessier-Vaux Montclair Almeidão Sobralinho Aydınlı Korkmazer Penhallow Tresilian Mancuso-Vitti Orlandelli
Zubiaurre Olmedilla Hagendorf Spreewald Corbineau Lestrange-Mou Gaspardo Vilanova-Reis Ekinci-Tan Sevimli
Brackenbury Fenwicke Ardizzone
"""

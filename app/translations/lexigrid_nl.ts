<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Dit programma leeft helemaal van giften. Vind je het nuttig, geef dan zodat het kan blijven bestaan.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Lexigrid-boeken (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Boek</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>Puzzel aan boek &amp;toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>Boek als PDF &amp;exporteren…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Aan boek toevoegen</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Boek exporteren</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Boek als PDF exporteren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Het boek wordt afgedrukt…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Onder de titel afgedrukt</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Auteursrecht:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Onderaan elke pagina afgedrukt</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Opmerkingen:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Op het scherm aan de puzzelaar getoond</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Typ over een woord om het antwoord als meer woorden of met leestekens te schrijven, met dezelfde letters: ijs co, x-stralen</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Omschrijvingen uit bestand…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Omschrijvingen uit bestand</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Titel van de afgedrukte pagina:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Kruiswoordpuzzel of Woordzoeker</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> horizontaal</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> verticaal</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exporteren als </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Voer hier je woordenlijst in</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Typ of plak woorden, één per regel</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Een puzzel maken van de lijst zoals hij nu is, of de getoonde gebruiken?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Opnieuw maken</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>De &amp;oude gebruiken</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>Het compacte zoeken maakt een kleiner diagram van dezelfde woorden, met grotere vakjes op de pagina.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>&amp;Kleiner maken</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Deze gebruiken</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Deze kruiswoordpuzzel is verouderd: Woordzoeker is gekozen.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Deze woordzoeker is verouderd: Kruiswoord is gekozen.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Deze woordzoeker is verouderd: een ander niveau is gekozen.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Deze puzzel is verouderd: hij is op andere maten gemaakt.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Deze puzzel is verouderd: de woordenlijst is sindsdien veranderd.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Niets geschreven: er is geen puzzel van de lijst zoals hij nu is gemaakt</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>De vakjes zouden %1,%2 mm breed worden afgedrukt, minder dan de %3 mm waarin je makkelijk schrijft.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>nog geen diagram</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (compact zoeken, voor %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Zoeken %1, beste %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 in %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Maken</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>De kruiswoord- / woordzoekermaker starten of stoppen</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Kruiswoord</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Kiest een kruiswoordpuzzel</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Woordzoeker</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Kiest een woordzoeker</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Zo klein mogelijk</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Kruisingen</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Zo veel mogelijk kruisingen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Het resultaat als tekst kopiëren</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Het resultaat als afbeelding (WMF) kopiëren om in documenten te plakken</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indexen</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Alleen de indexen (1-9, dan A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>De hele oplossing</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>De woorden nummeren zoals kruiswoordpuzzels: 1 horizontaal, 2 verticaal</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Omschrijvingen</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Een ander Lexigrid-venster heeft sinds het openen van dit venster een andere woordenlijst voor de volgende start bewaard.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Je woordenlijst kan niet voor de volgende start worden bewaard: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>In plaats daarvan de lijst van dit venster bewaren, hem in een bestand opslaan of sluiten zonder te bewaren?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>Deze lijst &amp;bewaren</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Sluiten &amp;zonder bewaren</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>In een bestand opslaan of sluiten zonder te bewaren?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Kleine letters, voor beginners</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Letters:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Grootte (kolommen × rijen):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Geen: een rechthoek</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>Uit een bestand</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Vorm:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>Vorm&amp;bestand:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Vormen (*.txt *.png);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Gespeld met de letters die geen woord gebruikt</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>Verborgen &amp;boodschap:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Te &amp;vermijden woorden:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Woordenlijsten (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Ook &amp;aanstootgevende Engelse woorden vermijden</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Genummerd, met omschrijvingen</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Om in te vullen: de woorden op lengte, één gegeven</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>&amp;Kruiswoordpagina’s:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>&amp;Gegeven letters in het diagram:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>Op maat</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Een grootte of een vorm geeft de puzzel zijn omtrek; puzzels die zo worden gemaakt duren iets langer. De verborgen boodschap en de te vermijden woorden zijn voor een woordzoeker; de kruiswoordpagina’s en de gegeven letters voor een kruiswoordpuzzel.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Pagina’s afdrukken</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>PDF-pagina’s</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (VS)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Op de laatste pagina</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>In een eigen bestand (naam-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Oplossingen:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Een regel voor &amp;naam en datum</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Voorbeeld…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Naar de printer gestuurd</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Status: zoeken</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Woordenlijsten (*.txt *.tsv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Woordenlijst opslaan</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Woordenlijst openen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>De wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>De woordenlijst wordt zo vervangen.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Weggooien</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>de woordenlijst</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>&amp;PDF-pagina’s…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>&amp;Webpagina om op te lossen…</translation>
    </message>
    <message>
        <source>&amp;ipuz…</source>
        <translation>&amp;ipuz…</translation>
    </message>
    <message>
        <source>Across &amp;Lite (.puz)…</source>
        <translation>Across &amp;Lite (.puz)…</translation>
    </message>
    <message>
        <source>&amp;JPZ…</source>
        <translation>&amp;JPZ…</translation>
    </message>
    <message>
        <source>&amp;SVG Picture…</source>
        <translation>&amp;SVG-afbeelding…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>P&amp;NG-afbeelding…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>&amp;EMF-afbeelding…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-bestanden</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Webpagina’s</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>ipuz-bestanden</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Across Lite-bestanden</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>JPZ-bestanden</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>SVG-afbeeldingen</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>EMF-afbeeldingen</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovaal</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>Het venster verschijnt vanaf de volgende start in deze taal</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Die van het systeem</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Het ene willekeurige diagram na het andere, zoals altijd</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompact</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Kleine, vierkante puzzels uit één stuk, op elke kern gezocht</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Niveau van de woordzoeker</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Makkelijk: horizontaal en verticaal</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Gemiddeld: ook de diagonalen naar rechts</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Moeilijk: alle acht richtingen</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Gemaakt door het compacte zoeken</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>Op &amp;maat…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Een grootte, een vorm, een verborgen boodschap, te vermijden woorden, hoofd- of kleine letters</translation>
    </message>
</context>
</TS>

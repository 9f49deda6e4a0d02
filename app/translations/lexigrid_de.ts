<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Über</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Dieses Programm lebt ganz von Spenden. Wenn es dir nützt, spende bitte, damit es weitergeht.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Lexigrid-Bücher (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Buch</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>Rätsel zum Buch &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>Buch als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Zum Buch hinzufügen</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Buch exportieren</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Buch als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Das Buch wird gedruckt…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Unter dem Titel gedruckt</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Am Fuß jeder Seite gedruckt</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Wird dem Löser am Bildschirm gezeigt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Überschreibe ein Wort, um seine Lösung als mehrere Wörter oder mit Satzzeichen zu schreiben, mit denselben Buchstaben: Eis creme, U-Boot</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Fragen aus Datei…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Fragen aus Datei</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Titel der gedruckten Seite:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Kreuzworträtsel oder Suchsel</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> waagerecht</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> senkrecht</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportieren als </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Gib hier deine Wortliste ein</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Wörter tippen oder einfügen, eins pro Zeile</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Ein Rätsel aus der Liste, wie sie jetzt ist, machen, oder das gezeigte nehmen?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Neu machen</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>Das &amp;alte nehmen</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>Die kompakte Suche macht ein kleineres Gitter aus denselben Wörtern, mit größeren Feldern auf der Seite.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>&amp;Kleiner machen</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Dieses nehmen</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Dieses Kreuzworträtsel ist veraltet: Suchsel ist gewählt.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Dieses Suchsel ist veraltet: Kreuzworträtsel ist gewählt.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Dieses Suchsel ist veraltet: eine andere Stufe ist gewählt.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Dieses Rätsel ist veraltet: Es wurde nach anderen Maßen gemacht.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Dieses Rätsel ist veraltet: Die Wortliste hat sich seitdem geändert.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Nichts geschrieben: Aus der Liste, wie sie jetzt ist, wurde kein Rätsel gemacht</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Die Felder des Rätsels würden %1,%2 mm breit gedruckt, unter den %3 mm, in die man gut schreiben kann.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>noch kein Gitter</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (kompakte Suche, für %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Suche %1, bestes %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 in %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Machen</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Kreuzworträtsel / Suchsel machen oder anhalten</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Wählt ein Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Suchsel</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Wählt ein Suchsel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Auf kleinste Größe optimieren</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Kreuzungen</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Auf die meisten Kreuzungen optimieren</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Das Ergebnis als Text kopieren</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Das Ergebnis als Bild (WMF) zum Einfügen in Dokumente kopieren</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indizes</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Nur die Indizes (1-9, dann A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Die ganze Lösung</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Die Wörter wie im Kreuzworträtsel nummerieren: 1 waagerecht, 2 senkrecht</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Ein anderes Lexigrid-Fenster hat seit dem Öffnen dieses Fensters eine andere Wortliste für den nächsten Start behalten.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Deine Wortliste kann nicht für den nächsten Start behalten werden: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Stattdessen die Liste dieses Fensters behalten, sie in einer Datei speichern oder schließen, ohne sie zu behalten?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>Diese Liste &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Schließen, &amp;ohne zu behalten</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>In einer Datei speichern oder schließen, ohne sie zu behalten?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Kleinbuchstaben, für Anfänger</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Buchstaben:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Größe (Spalten × Zeilen):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Keine: ein Rechteck</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>Aus einer Datei</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Form:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>Form&amp;datei:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Formen (*.txt *.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Aus den Buchstaben, die kein Wort braucht</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>Verborgene &amp;Botschaft:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Zu &amp;meidende Wörter:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Wortlisten (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Auch &amp;anstößige englische Wörter meiden</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Nummeriert, mit Fragen</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Zum Einsetzen: die Wörter nach Länge, eines vorgegeben</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>&amp;Kreuzworträtselseiten:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Im Gitter &amp;vorgegebene Buchstaben:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>Nach Maß</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Eine Größe oder eine Form gibt dem Rätsel seinen Umriss; danach gemachte Rätsel brauchen etwas länger. Die verborgene Botschaft und die zu meidenden Wörter sind für ein Suchsel, die Kreuzworträtselseiten und die vorgegebenen Buchstaben für ein Kreuzworträtsel.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Seiten drucken</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>PDF-Seiten</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Auf der letzten Seite</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>In einer eigenen Datei (name-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Lösungen:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Eine Zeile für &amp;Name und Datum</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Vorschau…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>An den Drucker geschickt</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Status: Suche</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Wortlisten (*.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Wortliste speichern</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>Die Wortliste wird gleich ersetzt.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>die Wortliste</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>&amp;PDF-Seiten…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>&amp;Webseite zum Lösen…</translation>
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
        <translation>&amp;SVG-Bild…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>P&amp;NG-Bild…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>&amp;EMF-Bild…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>ipuz-Dateien</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Across-Lite-Dateien</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>JPZ-Dateien</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>SVG-Bilder</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>EMF-Bilder</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>Das Fenster erscheint ab dem nächsten Start in dieser Sprache</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Die des Systems</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Ein zufälliges Gitter nach dem anderen, wie immer</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>K&amp;ompakt</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Kleine, quadratische Rätsel aus einem Stück, auf allen Kernen gesucht</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Stufe des Suchsels</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Leicht: waagerecht und senkrecht</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Mittel: auch die Diagonalen nach rechts</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Schwer: alle acht Richtungen</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Von der kompakten Suche gemacht</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>&amp;Nach Maß…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Eine Größe, eine Form, eine verborgene Botschaft, zu meidende Wörter, die Schreibung der Buchstaben</translation>
    </message>
</context>
</TS>

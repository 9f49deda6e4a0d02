<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Questo programma vive solo di donazioni. Se ti è utile, dona perché possa continuare.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Libri di Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Libro</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;Aggiungi il gioco al libro…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;Esporta il libro in PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Aggiungi al libro</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Esporta il libro</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Esporta il libro in PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Stampa del libro…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Stampato sotto il titolo</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Diritti:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Stampato a piè di ogni pagina</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Mostrato sullo schermo a chi risolve</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Riscrivi una parola per scriverne la risposta in più parole o con la punteggiatura, con le stesse lettere: gelato alla crema, raggi-x</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Definizioni da file…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Definizioni da file</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Titolo della pagina stampata:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Cruciverba o Crucipuzzle</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> orizzontale</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> verticale</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Esporta in </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Scrivi qui il tuo elenco di parole</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Elenco di parole</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Scrivi o incolla le parole, una per riga</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Creare un gioco dall’elenco così com’è, o usare quello mostrato?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Usa il vecchio</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>La ricerca compatta crea uno schema più piccolo con le stesse parole, con caselle più grandi sulla pagina.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>Rendilo più &amp;piccolo</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Usa questo</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Questo cruciverba non è aggiornato: è scelto il crucipuzzle.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Questo crucipuzzle non è aggiornato: è scelto il cruciverba.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Questo crucipuzzle non è aggiornato: è scelto un altro livello.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Questo gioco non è aggiornato: è stato fatto su altre misure.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Questo gioco non è aggiornato: l’elenco di parole è cambiato da allora.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Nulla di scritto: nessun gioco è stato creato dall’elenco così com’è</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Le caselle verrebbero stampate larghe %1,%2 mm, meno dei %3 mm in cui si scrive facilmente.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>ancora nessuno schema</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (ricerca compatta, per %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Ricerca %1, migliore %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 in %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Avvia / ferma la creazione di cruciverba / crucipuzzle</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Cruciverba</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Sceglie un cruciverba</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Crucipuzzle</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Sceglie un crucipuzzle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Cerca la dimensione minima</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Incroci</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Cerca il massimo degli incroci</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Copia il risultato come testo</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Copia il risultato come immagine (WMF) da incollare nei documenti</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indici</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Solo gli indici (1-9, poi A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Tutta la soluzione</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Numera le parole come nei cruciverba: 1 orizzontale, 2 verticale</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Definizioni</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Un’altra finestra di Lexigrid ha tenuto un altro elenco di parole per il prossimo avvio da quando questa è stata aperta.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Il tuo elenco di parole non può essere tenuto per il prossimo avvio: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Tenere invece l’elenco di questa finestra, salvarlo in un file o chiudere senza tenerlo?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;Tieni questo elenco</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Chiudi &amp;senza tenere</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>Salvarlo in un file o chiudere senza tenerlo?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Minuscole, per principianti</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Lettere:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Dimensione (colonne × righe):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Nessuna: un rettangolo</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>Da un file</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;File della forma:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Forme (*.txt *.png);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Scritto con le lettere che nessuna parola usa</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;Messaggio nascosto:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Parole da &amp;evitare:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Elenchi di parole (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Evita anche le parole inglesi &amp;offensive</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Numerate, con definizioni</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Da riempire: le parole per lunghezza, una data</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>Pagine del &amp;cruciverba:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Lettere &amp;date nello schema:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>Su misura</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Una dimensione o una forma dà al gioco il suo contorno; i giochi fatti così possono richiedere un po’ più di tempo. Il messaggio nascosto e le parole da evitare sono per un crucipuzzle; le pagine del cruciverba e le lettere date, per un cruciverba.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Stampa le pagine</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>Pagine PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (USA)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Nell’ultima pagina</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>In un file a sé (nome-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Soluzioni:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Una riga per il &amp;nome e la data</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Anteprima…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Inviato alla stampante</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Stato: ricerca</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Elenchi di parole (*.txt *.tsv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Salva l’elenco di parole</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Apri un elenco di parole</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>L’elenco di parole sta per essere sostituito.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>l’elenco di parole</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensione &amp;reale</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>Pagine &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>Pagina &amp;web da risolvere…</translation>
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
        <translation>Immagine &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>Immagine P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>Immagine &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Pagine web</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>File ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>File Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>File JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>Immagini SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>Immagini EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Esagono</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>La finestra appare in questa lingua dal prossimo avvio</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Quella del sistema</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ricerca</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classica</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Uno schema a caso dopo l’altro, come sempre</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompatta</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Giochi piccoli e quadrati in un pezzo solo, cercati su tutti i core</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Livello del crucipuzzle</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Facile: orizzontale e verticale</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Medio: anche le diagonali verso destra</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Difficile: tutte le otto direzioni</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Fatto dalla ricerca compatta</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>Su &amp;misura…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Una dimensione, una forma, un messaggio nascosto, parole da evitare, maiuscole o minuscole</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Ce programme vit entièrement de dons. Si vous le trouvez utile, merci de donner pour qu’il continue.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Livres Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Livre</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;Ajouter la grille au livre…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;Exporter le livre en PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Ajouter au livre</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Exporter le livre</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Exporter le livre en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Impression du livre…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Imprimé sous le titre</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Droits d’auteur :</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Imprimé au bas de chaque page</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Montré à l’écran à qui résout</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Retapez un mot pour écrire sa réponse en plusieurs mots ou avec sa ponctuation, avec les mêmes lettres : pomme de terre, arc-en-ciel</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Définitions d’un fichier…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Définitions d’un fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Titre de la page imprimée :</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Mots croisés ou Mots mêlés</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> horizontalement</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> verticalement</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exporter en </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Entrez votre liste de mots ici</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Tapez ou collez des mots, un par ligne</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Faire une grille de la liste telle qu’elle est, ou garder celle affichée ?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Garder l’ancienne</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>La recherche compacte fait une grille plus petite des mêmes mots, aux cases plus grandes sur la page.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>La faire plus &amp;petite</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Garder celle-ci</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Ces mots croisés ne sont plus à jour : Mots mêlés est choisi.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Ces mots mêlés ne sont plus à jour : Mots croisés est choisi.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Ces mots mêlés ne sont plus à jour : un autre niveau est choisi.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Cette grille n’est plus à jour : elle a été faite sur d’autres mesures.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Cette grille n’est plus à jour : la liste de mots a changé depuis.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Rien d’écrit : aucune grille de la liste telle qu’elle est n’a été faite</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Les cases de la grille seraient imprimées larges de %1,%2 mm, moins que les %3 mm où l’on écrit facilement.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>pas encore de grille</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (recherche compacte, pour %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Recherche %1, meilleure %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 en %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Faire</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Lancer / arrêter la fabrique de mots croisés / mots mêlés</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Choisit des mots croisés</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Mots mêlés</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Choisit des mots mêlés</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Chercher la plus petite taille</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Croisements</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Chercher le plus de croisements</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Copier le résultat en texte</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Copier le résultat en image (WMF) à coller dans des documents</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Seulement les indices (1-9 puis A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Toute la solution</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Numéroter les mots comme les mots croisés : 1 horizontalement, 2 verticalement</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Définitions</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Une autre fenêtre de Lexigrid a gardé une autre liste de mots pour le prochain démarrage depuis l’ouverture de celle-ci.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Votre liste de mots ne peut pas être gardée pour le prochain démarrage : %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Garder plutôt la liste de cette fenêtre, l’enregistrer dans un fichier, ou fermer sans la garder ?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;Garder cette liste</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Fermer &amp;sans garder</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>L’enregistrer dans un fichier, ou fermer sans la garder ?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Capitales</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Minuscules, pour les débutants</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Lettres :</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Quelconque</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Taille (colonnes × lignes) :</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Aucune : un rectangle</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>D’un fichier</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forme :</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>F&amp;ichier de forme :</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Formes (*.txt *.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Écrit par les lettres qu’aucun mot n’utilise</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;Message caché :</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Mots à é&amp;viter :</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Listes de mots (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Éviter aussi les mots anglais &amp;grossiers</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Numérotées, avec définitions</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>À remplir : les mots par longueur, un donné</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>&amp;Pages de mots croisés :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Lettres &amp;données dans la grille :</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Une taille ou une forme donne son contour à la grille ; les grilles faites ainsi peuvent prendre un peu plus de temps. Le message caché et les mots à éviter sont pour les mots mêlés ; les pages de mots croisés et les lettres données, pour les mots croisés.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Imprimer les pages</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>Pages PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Sur la dernière page</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>Dans son propre fichier (nom-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Solutions :</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Une ligne pour le &amp;nom et la date</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Aperçu…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Envoyé à l’imprimante</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>État : recherche</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Listes de mots (*.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Enregistrer la liste de mots</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Ouvrir une liste de mots</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>La liste de mots va être remplacée.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>la liste de mots</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>Pages &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>Page &amp;web à résoudre…</translation>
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
        <translation>Image &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>Image P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>Image &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Pages web</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>Fichiers ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Fichiers Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>Fichiers JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>Images SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>Images EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>La fenêtre s’affiche dans cette langue dès son prochain démarrage</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Celle du système</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Une disposition au hasard après l’autre, comme toujours</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompacte</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>De petites grilles carrées d’un seul tenant, cherchées sur tous les cœurs</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Niveau des mots mêlés</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Facile : horizontalement et verticalement</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Moyen : aussi les diagonales vers la droite</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Difficile : les huit sens</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Fait par la recherche compacte</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>Sur &amp;mesure…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Une taille, une forme, un message caché, des mots à éviter, la casse des lettres</translation>
    </message>
</context>
</TS>

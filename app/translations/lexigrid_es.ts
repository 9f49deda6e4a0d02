<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Este programa vive solo de donativos. Si te resulta útil, dona para que siga adelante.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Libros de Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Libro</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;Añadir el pasatiempo al libro…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;Exportar el libro como PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Añadir al libro</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Exportar el libro</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Exportar el libro como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Imprimiendo el libro…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Se imprime bajo el título</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Se imprime al pie de cada página</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Se muestra en pantalla a quien resuelve</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Escribe sobre una palabra para poner su respuesta en varias palabras o con puntuación, con las mismas letras: fin de semana, rayos-x</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Definiciones de un archivo…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Definiciones de un archivo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Título de la página impresa:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Crucigrama o Sopa de letras</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> horizontal</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> vertical</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportar como </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Escribe aquí tu lista de palabras</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Escribe o pega palabras, una por línea</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>¿Hacer un pasatiempo de la lista tal como está, o usar el que se muestra?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Usar el anterior</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>La búsqueda compacta hace una cuadrícula más pequeña con las mismas palabras, con casillas más grandes en la página.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>Hacerlo más &amp;pequeño</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Usar este</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Este crucigrama está desfasado: está elegida la sopa de letras.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Esta sopa de letras está desfasada: está elegido el crucigrama.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Esta sopa de letras está desfasada: está elegido otro nivel.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Este pasatiempo está desfasado: se hizo con otras medidas.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Este pasatiempo está desfasado: la lista de palabras ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>No se ha escrito nada: no se hizo ningún pasatiempo de la lista tal como está</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Las casillas se imprimirían de %1,%2 mm de ancho, menos de los %3 mm en que se escribe con facilidad.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>aún no hay cuadrícula</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (búsqueda compacta, para %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Buscando %1, mejor %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 en %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Hacer</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Iniciar / parar el creador de crucigramas / sopas de letras</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Elige un crucigrama</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Elige una sopa de letras</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Buscar el menor tamaño</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Cruces</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Buscar el mayor número de cruces</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Copiar el resultado como texto</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Copiar el resultado como imagen (WMF) para pegarla en documentos</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Solo los índices (1-9 y luego A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Toda la solución</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Numerar las palabras como los crucigramas: 1 horizontal, 2 vertical</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Definiciones</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Otra ventana de Lexigrid ha guardado otra lista de palabras para el próximo inicio desde que se abrió esta.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Tu lista de palabras no se puede guardar para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>¿Guardar en su lugar la lista de esta ventana, guardarla en un archivo o cerrar sin guardarla?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;Mantener esta lista</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>¿Guardarla en un archivo o cerrar sin guardarla?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Minúsculas, para principiantes</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Letras:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Tamaño (columnas × filas):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Ninguna: un rectángulo</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>De un archivo</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;Archivo de forma:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Formas (*.txt *.png);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Escrito con las letras que ninguna palabra usa</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;Mensaje oculto:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Palabras que &amp;evitar:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Listas de palabras (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Evitar también las palabras &amp;ofensivas en inglés</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Numeradas, con definiciones</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Para rellenar: las palabras por longitud, una dada</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>Páginas del &amp;crucigrama:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Letras &amp;dadas en la cuadrícula:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>A la medida</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Un tamaño o una forma da al pasatiempo su contorno; hacerlos así puede llevar algo más de tiempo. El mensaje oculto y las palabras que evitar son para una sopa de letras; las páginas del crucigrama y las letras dadas, para un crucigrama.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Imprimir páginas</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>Páginas PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>En la última página</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>En un archivo propio (nombre-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Soluciones:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Una línea para el &amp;nombre y la fecha</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Enviado a la impresora</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Estado: búsqueda</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Listas de palabras (*.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Guardar la lista de palabras</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Abrir una lista de palabras</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>La lista de palabras se va a sustituir.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>la lista de palabras</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>Páginas &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>Página &amp;web para resolver…</translation>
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
        <translation>Imagen &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>Imagen P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>Imagen &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>Archivos ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Archivos Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>Archivos JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>Imágenes SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>Imágenes EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>La ventana se muestra en este idioma desde el próximo inicio</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>La del sistema</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásica</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Una disposición al azar tras otra, como siempre</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompacta</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Pasatiempos pequeños y cuadrados de una pieza, buscados en todos los núcleos</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Pasatiempo</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Nivel de la sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Fácil: horizontal y vertical</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Medio: también las diagonales hacia la derecha</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Difícil: las ocho direcciones</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Hecho por la búsqueda compacta</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>A la &amp;medida…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Un tamaño, una forma, un mensaje oculto, palabras que evitar, mayúsculas o minúsculas</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Este programa vive apenas de donativos. Se lhe for útil, contribua para que continue.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Livros do Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Livro</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;Acrescentar o passatempo ao livro…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;Exportar o livro em PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Acrescentar ao livro</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Exportar o livro</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Exportar o livro em PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>A imprimir o livro…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Impresso sob o título</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Direitos de autor:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Impresso no fundo de cada página</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Mostrado no ecrã a quem resolve</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Escreva sobre uma palavra para pôr a resposta em várias palavras ou com pontuação, com as mesmas letras: pão de ló, raios-x</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Dicas de um ficheiro…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Dicas de um ficheiro</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Ficheiros de texto (*.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Título da página impressa:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Palavras cruzadas ou Caça-palavras</translation>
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
        <translation>Escreva aqui a sua lista de palavras</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Escreva ou cole palavras, uma por linha</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Fazer um passatempo da lista tal como está, ou usar o que se vê?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Usar o anterior</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>A pesquisa compacta faz uma grelha mais pequena com as mesmas palavras, com casas maiores na página.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>Torná-lo mais &amp;pequeno</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Usar este</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Estas palavras cruzadas estão desatualizadas: está escolhido o caça-palavras.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Este caça-palavras está desatualizado: estão escolhidas as palavras cruzadas.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Este caça-palavras está desatualizado: está escolhido outro nível.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Este passatempo está desatualizado: foi feito com outras medidas.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Este passatempo está desatualizado: a lista de palavras mudou desde então.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Nada escrito: não foi feito nenhum passatempo da lista tal como está</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>As casas seriam impressas com %1,%2 mm de largura, menos dos %3 mm em que se escreve com facilidade.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>ainda sem grelha</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (pesquisa compacta, para %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>A pesquisar %1, melhor %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 em %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Fazer</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Iniciar / parar a criação de palavras cruzadas / caça-palavras</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Palavras cruzadas</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Escolhe palavras cruzadas</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Caça-palavras</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Escolhe um caça-palavras</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Procurar o menor tamanho</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Cruzamentos</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Procurar o maior número de cruzamentos</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Copiar o resultado como texto</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Copiar o resultado como imagem (WMF) para colar em documentos</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Só os índices (1-9, depois A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Toda a solução</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Numerar as palavras como nas palavras cruzadas: 1 horizontal, 2 vertical</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Dicas</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Outra janela do Lexigrid guardou outra lista de palavras para o próximo arranque desde que esta abriu.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>A sua lista de palavras não pode ser guardada para o próximo arranque: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Guardar antes a lista desta janela, gravá-la num ficheiro ou fechar sem a guardar?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;Manter esta lista</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Fechar &amp;sem guardar</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>Gravá-la num ficheiro ou fechar sem a guardar?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Maiúsculas</translation>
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
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Tamanho (colunas × linhas):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Nenhuma: um retângulo</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>De um ficheiro</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;Ficheiro da forma:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Formas (*.txt *.png);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Escrito com as letras que nenhuma palavra usa</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;Mensagem escondida:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>Palavras a &amp;evitar:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Listas de palavras (*.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Evitar também palavras &amp;ofensivas em inglês</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Numeradas, com dicas</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Para preencher: as palavras por comprimento, uma dada</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>Páginas das &amp;palavras cruzadas:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Letras &amp;dadas na grelha:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>À medida</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Um tamanho ou uma forma dá ao passatempo o seu contorno; fazê-los assim pode demorar um pouco mais. A mensagem escondida e as palavras a evitar são para um caça-palavras; as páginas das palavras cruzadas e as letras dadas, para palavras cruzadas.</translation>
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
        <translation>Carta (EUA)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Na última página</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>Num ficheiro próprio (nome-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Soluções:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Uma linha para o &amp;nome e a data</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Pré-visualizar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pré-visualização da impressão</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Enviado para a impressora</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Estado: pesquisa</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Listas de palavras (*.txt *.tsv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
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
        <translation>Gravar a lista de palavras</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Abrir uma lista de palavras</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Gravar as alterações</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Gravar as alterações a %1?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>A lista de palavras vai ser substituída.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>a lista de palavras</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamanho &amp;real</translation>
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
        <translation>Imagem &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>Imagem P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>Imagem &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Ficheiros PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>Ficheiros ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Ficheiros Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>Ficheiros JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>Imagens SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>Imagens EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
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
        <translation>A janela aparece neste idioma a partir do próximo arranque</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>A do sistema</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisa</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássica</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Uma grelha ao acaso após outra, como sempre</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompacta</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Passatempos pequenos e quadrados, numa só peça, procurados em todos os núcleos</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Passatempo</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Nível do caça-palavras</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Fácil: horizontal e vertical</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Médio: também as diagonais para a direita</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Difícil: as oito direções</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Feito pela pesquisa compacta</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>À &amp;medida…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Um tamanho, uma forma, uma mensagem escondida, palavras a evitar, maiúsculas ou minúsculas</translation>
    </message>
</context>
</TS>

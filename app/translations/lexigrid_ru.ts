<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Эта программа существует только на пожертвования. Если она вам полезна, поддержите её.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Книги Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Книга</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;Добавить головоломку в книгу…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;Экспортировать книгу в PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Добавить в книгу</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Экспорт книги</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Экспорт книги в PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Печать книги…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Печатается под заголовком</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторское право:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Печатается внизу каждой страницы</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Показывается решающему на экране</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Впишите поверх слова его ответ из нескольких слов или со знаками препинания, теми же буквами: северный олень, ток-шоу</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Вопросы из файла…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Вопросы из файла</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Заголовок печатной страницы:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Кроссворд или Поиск слов</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> по горизонтали</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> по вертикали</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Экспорт в </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Введите здесь список слов</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Введите или вставьте слова, по одному в строке</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Составить головоломку из списка в его нынешнем виде или оставить показанную?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Составить заново</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Оставить прежнюю</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>Компактный поиск составляет сетку поменьше из тех же слов, с более крупными клетками на странице.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>Сделать &amp;меньше</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Оставить эту</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Этот кроссворд устарел: выбран поиск слов.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Этот поиск слов устарел: выбран кроссворд.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Этот поиск слов устарел: выбран другой уровень.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Эта головоломка устарела: она составлена по другим меркам.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Эта головоломка устарела: список слов с тех пор изменился.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Ничего не записано: из списка в его нынешнем виде головоломка не составлена</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Клетки напечатаются шириной %1,%2 мм — меньше %3 мм, в которых удобно писать.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>сетки пока нет</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (компактный поиск, для %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Поиск %1, лучшая %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 за %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Запустить / остановить составление кроссворда / поиска слов</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Кроссворд</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Выбирает кроссворд</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Поиск слов</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Выбирает поиск слов</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>Добиваться наименьшего размера</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Пересечения</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>Добиваться наибольшего числа пересечений</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Скопировать результат как текст</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Скопировать результат как рисунок (WMF) для вставки в документы</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Индексы</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Только индексы (1-9, затем A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Всё решение</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Нумеровать слова, как в кроссвордах: 1 по горизонтали, 2 по вертикали</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Вопросы</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>С тех пор как открылось это окно, другое окно Lexigrid сохранило для следующего запуска другой список слов.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Ваш список слов нельзя сохранить для следующего запуска: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Сохранить вместо него список этого окна, записать его в файл или закрыть без сохранения?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;Оставить этот список</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Закрыть &amp;без сохранения</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>Записать его в файл или закрыть без сохранения?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Заглавные</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Строчные, для начинающих</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Буквы:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Размер (столбцы × строки):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Нет: прямоугольник</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>Из файла</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Форма:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;Файл формы:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Формы (*.txt *.png);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Из букв, не занятых словами</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>Скрытое &amp;послание:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>&amp;Избегать слов:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Списки слов (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>Избегать и &amp;грубых английских слов</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>С номерами и вопросами</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Для вписывания: слова по длине, одно дано</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>Страницы &amp;кроссворда:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>&amp;Данные буквы в сетке:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>На заказ</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Размер или форма задают очертания головоломки; такие головоломки составляются чуть дольше. Скрытое послание и слова, которых следует избегать, — для поиска слов; страницы кроссворда и данные буквы — для кроссворда.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Печать страниц</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>Страницы PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (США)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>На последней странице</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>В отдельном файле (name-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Ответы:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>Строка для &amp;имени и даты</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Просмотр…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Отправлено на принтер</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Состояние: поиск</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Списки слов (*.txt *.tsv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Сохранить список слов</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Открыть список слов</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>Список слов сейчас будет заменён.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>список слов</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] — Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Крупнее</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Мельче</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>Страницы &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>&amp;Веб-страница для решения…</translation>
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
        <translation>Рисунок &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>Рисунок P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>Рисунок &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Файлы PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Веб-страницы</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>Файлы ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Файлы Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>Файлы JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>Рисунки SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Рисунки PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>Рисунки EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Шестиугольник</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>Окно будет на этом языке со следующего запуска</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Классический</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Одна случайная раскладка за другой, как всегда</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>&amp;Компактный</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Небольшие квадратные головоломки одним куском, поиск на всех ядрах</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;Уровень поиска слов</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Лёгкий: по горизонтали и вертикали</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Средний: ещё и диагонали вправо</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Трудный: все восемь направлений</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Составлено компактным поиском</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>&amp;На заказ…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Размер, форма, скрытое послание, слова, которых избегать, регистр букв</translation>
    </message>
</context>
</TS>

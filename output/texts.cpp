// The table of the texts around a puzzle, one row per English text with its translations side
// by side, so that a text missing in one language shows as a gap in its row.
//
// How the translations were made and checked. The crossword headings are those each language's
// own puzzle pages print, looked up in descriptions of crosswords written in the language:
//   fr Horizontalement / Verticalement: "mots horizontaux", "écrits verticalement", Wikipédia
//      (fr) "Mots croisés"; de Waagerecht / Senkrecht: "die Waagrechten ... die Senkrechten",
//      Die Zeit 1967/45 "Wörter über Kreuz", and Duden's "senkrecht und waagerecht" quoted in
//      the Wiener Zeitung; es Horizontales / Verticales: "una para las palabras horizontales y
//      otra para las verticales", significado.online "Crucigrama"; pt Horizontais / Verticais:
//      "na vertical e na horizontal", conceito.de "Palavras cruzadas"; it Orizzontali /
//      Verticali: "nelle orizzontali ... le verticali", as Italian setters name the two lists,
//      and Treccani's "Parole crociate" (Bartezzaghi); nl Horizontaal / Verticaal: Wikipedia (nl)
//      "Kruiswoordraadsel"; ru По горизонтали / По вертикали: Wikipedia (ru) "Кроссворд"
//      ("сначала ... по горизонтали, затем — по вертикали"); he מאוזן / מאונך: Wikipedia (he)
//      "תשבץ מספרים" ("6 מאוזן ... 1 מאונך"); ar أفقي / رأسي: the Al-Ahram crossword's
//      "أفقي ... رأسي" and Vetogate's "الأفقية ... الرأسية"; tr Soldan sağa / Yukarıdan aşağıya:
//      Radikal, Murat Belge, "Çapraz bulmaca" ("soldan sağa ve yukarıdan aşağıya 1 numaraları").
// The other texts were translated by the developers, plainly and in the words a school worksheet
// uses, and checked three ways: tests/output_texts_test.cpp fails when a language lacks a
// heading or a placeholder of its English text, pages are read back with poppler in French and
// Hebrew, and English is checked to print byte for byte as it did before the table existed.
#include "output/texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace lexi {

namespace {

constexpr std::size_t LanguageCount = 10;
constexpr std::array<std::string_view, LanguageCount> Codes = {"fr", "de", "es", "pt", "it",
                                                               "nl", "ru", "he", "ar", "tr"};

struct TRow {
  std::string_view English;
  std::array<std::string_view, LanguageCount> Texts; // in the order of Codes; empty: English
};

// clang-format off
constexpr TRow Rows[] = {
  // The pages and the book.
  {"Across", {"Horizontalement", "Waagerecht", "Horizontales", "Horizontais", "Orizzontali",
              "Horizontaal", "По горизонтали", "מאוזן", "أفقي", "Soldan sağa"}},
  {"Down", {"Verticalement", "Senkrecht", "Verticales", "Verticais", "Verticali", "Verticaal",
            "По вертикали", "מאונך", "رأسي", "Yukarıdan aşağıya"}},
  {"Words", {"Mots", "Wörter", "Palabras", "Palavras", "Parole", "Woorden", "Слова", "מילים",
             "الكلمات", "Kelimeler"}},
  {"Find these words", {"Trouvez ces mots", "Finde diese Wörter", "Encuentra estas palabras",
                        "Encontre estas palavras", "Trova queste parole", "Zoek deze woorden",
                        "Найдите эти слова", "מצאו את המילים", "ابحث عن هذه الكلمات",
                        "Bu kelimeleri bulun"}},
  {"Name", {"Nom", "Name", "Nombre", "Nome", "Nome", "Naam", "Имя", "שם", "الاسم", "Ad"}},
  {"Date", {"Date", "Datum", "Fecha", "Data", "Data", "Datum", "Дата", "תאריך", "التاريخ",
            "Tarih"}},
  {"Puzzle %1", {"Grille %1", "Rätsel %1", "Pasatiempo %1", "Passatempo %1", "Gioco %1",
                 "Puzzel %1", "Головоломка %1", "חידה %1", "لغز %1", "Bulmaca %1"}},
  {": answers", {" : solutions", ": Lösungen", ": soluciones", ": soluções", ": soluzioni",
                 ": oplossingen", ": ответы", ": פתרונות", ": الحلول", ": çözümler"}},
  {"Answers", {"Solutions", "Lösungen", "Soluciones", "Soluções", "Soluzioni", "Oplossingen",
               "Ответы", "פתרונות", "الحلول", "Çözümler"}},
  {"Answers, continued", {"Solutions (suite)", "Lösungen (Fortsetzung)", "Soluciones (cont.)",
                          "Soluções (cont.)", "Soluzioni (segue)", "Oplossingen (vervolg)",
                          "Ответы (продолжение)", "פתרונות (המשך)", "الحلول (تابع)",
                          "Çözümler (devamı)"}},
  {"Seed %1", {"Graine %1", "Startwert %1", "Semilla %1", "Semente %1", "Seme %1",
               "Startwaarde %1", "Зерно %1", "זרע %1", "البذرة %1", "Tohum %1"}},
  {"1 letter", {"1 lettre", "1 Buchstabe", "1 letra", "1 letra", "1 lettera", "1 letter",
                "1 буква", "אות אחת", "حرف واحد", "1 harf"}},
  {"%1 letters", {"%1 lettres", "%1 Buchstaben", "%1 letras", "%1 letras", "%1 lettere",
                  "%1 letters", "%1 букв", "%1 אותיות", "%1 حرفًا", "%1 harf"}},
  // The plural forms past English's two, where a language has them (LettersText).
  {"%1 letters/one", {"", "", "", "", "", "", "%1 буква", "", "", ""}},
  {"%1 letters/two", {"", "", "", "", "", "", "", "", "حرفان", ""}},
  {"%1 letters/few", {"", "", "", "", "", "", "%1 буквы", "", "%1 أحرف", ""}},
  {"Crossword", {"Mots croisés", "Kreuzworträtsel", "Crucigrama", "Palavras cruzadas",
                 "Cruciverba", "Kruiswoordpuzzel", "Кроссворд", "תשבץ", "كلمات متقاطعة",
                 "Bulmaca"}},
  {"Fill-In", {"Mots casés", "Einsetzrätsel", "Autodefinido de encaje", "Palavras encaixadas",
               "Incastro", "Invulpuzzel", "Кроссворд-вставка", "תשבץ השלמה", "كلمات مسكنة",
               "Kelime yerleştirme"}},
  {"Word Search", {"Mots mêlés", "Suchsel", "Sopa de letras", "Caça-palavras", "Crucipuzzle",
                   "Woordzoeker", "Поиск слов", "תפזורת", "البحث عن الكلمات", "Kelime avı"}},

  // The web page: its buttons.
  {"More", {"Plus", "Mehr", "Más", "Mais", "Altro", "Meer", "Ещё", "עוד", "المزيد", "Daha fazla"}},
  {"Menu", {"Menu", "Menü", "Menú", "Menu", "Menu", "Menu", "Меню", "תפריט", "القائمة", "Menü"}},
  {"Print blank", {"Imprimer vierge", "Leer drucken", "Imprimir en blanco", "Imprimir em branco",
                   "Stampa vuoto", "Leeg afdrukken", "Печать пустой сетки", "הדפסה ריקה",
                   "طباعة فارغة", "Boş yazdır"}},
  {"Print as filled in", {"Imprimer remplie", "Ausgefüllt drucken", "Imprimir rellenado",
                          "Imprimir preenchido", "Stampa compilato", "Ingevuld afdrukken",
                          "Печать заполненной", "הדפסה כפי שמולא", "طباعة كما هي",
                          "Doldurulmuş yazdır"}},
  {"Print as marked", {"Imprimer marquée", "Markiert drucken", "Imprimir marcado",
                       "Imprimir marcado", "Stampa segnato", "Gemarkeerd afdrukken",
                       "Печать с отметками", "הדפסה עם הסימונים", "طباعة مع العلامات",
                       "İşaretli yazdır"}},
  {"Check word", {"Vérifier le mot", "Wort prüfen", "Comprobar palabra", "Verificar palavra",
                  "Controlla parola", "Woord controleren", "Проверить слово", "בדיקת מילה",
                  "تحقق من الكلمة", "Kelimeyi denetle"}},
  {"Check all", {"Tout vérifier", "Alles prüfen", "Comprobar todo", "Verificar tudo",
                 "Controlla tutto", "Alles controleren", "Проверить всё", "בדיקת הכול",
                 "تحقق من الكل", "Tümünü denetle"}},
  {"Reveal word", {"Révéler le mot", "Wort aufdecken", "Revelar palabra", "Revelar palavra",
                   "Rivela parola", "Woord onthullen", "Открыть слово", "חשיפת מילה",
                   "اكشف الكلمة", "Kelimeyi göster"}},
  {"Reveal all", {"Tout révéler", "Alles aufdecken", "Revelar todo", "Revelar tudo",
                  "Rivela tutto", "Alles onthullen", "Открыть всё", "חשיפת הכול", "اكشف الكل",
                  "Tümünü göster"}},
  {"Clear word", {"Effacer le mot", "Wort löschen", "Borrar palabra", "Apagar palavra",
                  "Cancella parola", "Woord wissen", "Стереть слово", "מחיקת מילה",
                  "امسح الكلمة", "Kelimeyi sil"}},
  {"Clear all", {"Tout effacer", "Alles löschen", "Borrar todo", "Apagar tudo", "Cancella tutto",
                 "Alles wissen", "Стереть всё", "מחיקת הכול", "امسح الكل", "Tümünü sil"}},
  {"Previous clue", {"Définition précédente", "Vorige Frage", "Definición anterior",
                     "Dica anterior", "Definizione precedente", "Vorige omschrijving",
                     "Предыдущий вопрос", "ההגדרה הקודמת", "التعريف السابق", "Önceki soru"}},
  {"Next clue", {"Définition suivante", "Nächste Frage", "Definición siguiente", "Próxima dica",
                 "Definizione successiva", "Volgende omschrijving", "Следующий вопрос",
                 "ההגדרה הבאה", "التعريف التالي", "Sonraki soru"}},
  {"Reveal every answer?", {"Révéler toutes les réponses ?", "Alle Antworten aufdecken?",
                            "¿Revelar todas las respuestas?", "Revelar todas as respostas?",
                            "Rivelare tutte le risposte?", "Alle antwoorden onthullen?",
                            "Открыть все ответы?", "לחשוף את כל התשובות?",
                            "كشف كل الإجابات؟", "Tüm cevaplar gösterilsin mi?"}},
  {"keep solving", {"continuer à chercher", "weiterzuraten", "seguir resolviendo",
                    "continuar a resolver", "continuare a risolvere", "verder te puzzelen",
                    "продолжить решать", "להמשיך לפתור", "متابعة الحل", "çözmeye devam etmek"}},
  {"Clear every square?", {"Effacer toutes les cases ?", "Alle Felder löschen?",
                           "¿Borrar todas las casillas?", "Apagar todas as casas?",
                           "Cancellare tutte le caselle?", "Alle vakjes wissen?",
                           "Стереть все клетки?", "למחוק את כל המשבצות?", "مسح كل المربعات؟",
                           "Tüm kareler silinsin mi?"}},
  {"keep your work", {"garder votre travail", "deine Arbeit zu behalten", "conservar tu trabajo",
                      "manter o seu trabalho", "tenere il tuo lavoro", "je werk te bewaren",
                      "сохранить свою работу", "לשמור על מה שעשית", "الاحتفاظ بعملك",
                      "çalışmanızı korumak"}},
  {"Reveal every word?", {"Révéler tous les mots ?", "Alle Wörter aufdecken?",
                          "¿Revelar todas las palabras?", "Revelar todas as palavras?",
                          "Rivelare tutte le parole?", "Alle woorden onthullen?",
                          "Открыть все слова?", "לחשוף את כל המילים?", "كشف كل الكلمات؟",
                          "Tüm kelimeler gösterilsin mi?"}},
  {"keep looking", {"continuer à chercher", "weiterzusuchen", "seguir buscando",
                    "continuar a procurar", "continuare a cercare", "verder te zoeken",
                    "продолжить поиск", "להמשיך לחפש", "متابعة البحث", "aramaya devam etmek"}},
  {"Clear every word found?", {"Effacer tous les mots trouvés ?", "Alle gefundenen Wörter löschen?",
                               "¿Borrar todas las palabras encontradas?",
                               "Apagar todas as palavras encontradas?",
                               "Cancellare tutte le parole trovate?",
                               "Alle gevonden woorden wissen?", "Стереть все найденные слова?",
                               "למחוק את כל המילים שנמצאו?", "مسح كل الكلمات التي وجدتها؟",
                               "Bulunan tüm kelimeler silinsin mi?"}},
  {"Press \"%1\" to go on, or any other button to %2.",
   {"Appuyez sur « %1 » pour continuer, ou sur un autre bouton pour %2.",
    "Drücke „%1“, um fortzufahren, oder eine andere Taste, um %2.",
    "Pulsa «%1» para continuar, o cualquier otro botón para %2.",
    "Prima «%1» para continuar, ou outro botão para %2.",
    "Premi «%1» per proseguire, o un altro pulsante per %2.",
    "Druk op ‘%1’ om door te gaan, of op een andere knop om %2.",
    "Нажмите «%1», чтобы продолжить, или другую кнопку, чтобы %2.",
    "לחצו על „%1” כדי להמשיך, או על כפתור אחר כדי %2.",
    "اضغط «%1» للمتابعة، أو أي زر آخر لـ%2.",
    "Devam etmek için “%1” düğmesine, %2 için başka bir düğmeye basın."}},

  // The web page: its help.
  {"Type to fill a square. Arrow keys move; Enter, or a click on the current square, turns "
   "between Across and Down; Tab and Shift+Tab go to the next and previous clue, and past the "
   "last or first leave the grid; Backspace clears. Your progress stays in this browser.",
   {"Tapez pour remplir une case. Les flèches déplacent ; Entrée, ou un clic sur la case "
    "courante, passe d’horizontalement à verticalement ; Tab et Maj+Tab vont à la définition "
    "suivante et précédente, et après la dernière ou avant la première quittent la grille ; "
    "Retour arrière efface. Votre progression reste dans ce navigateur.",
    "Tippe, um ein Feld zu füllen. Die Pfeiltasten bewegen; Enter oder ein Klick auf das "
    "aktuelle Feld wechselt zwischen waagerecht und senkrecht; Tab und Umschalt+Tab gehen zur "
    "nächsten und vorigen Frage und nach der letzten oder ersten aus dem Gitter; die Rücktaste "
    "löscht. Dein Fortschritt bleibt in diesem Browser.",
    "Escribe para llenar una casilla. Las flechas mueven; Intro, o un clic en la casilla actual, "
    "cambia entre horizontal y vertical; Tab y Mayús+Tab van a la definición siguiente y "
    "anterior, y tras la última o antes de la primera salen de la cuadrícula; Retroceso borra. "
    "Tu progreso se queda en este navegador.",
    "Escreva para preencher uma casa. As setas movem; Enter, ou um clique na casa atual, alterna "
    "entre horizontal e vertical; Tab e Shift+Tab vão para a dica seguinte e anterior, e depois "
    "da última ou antes da primeira saem da grelha; Backspace apaga. O seu progresso fica neste "
    "navegador.",
    "Scrivi per riempire una casella. Le frecce spostano; Invio, o un clic sulla casella "
    "corrente, passa tra orizzontale e verticale; Tab e Maiusc+Tab vanno alla definizione "
    "successiva e precedente, e oltre l’ultima o la prima escono dallo schema; Backspace "
    "cancella. I tuoi progressi restano in questo browser.",
    "Typ om een vakje te vullen. De pijltjestoetsen verplaatsen; Enter, of een klik op het "
    "huidige vakje, wisselt tussen horizontaal en verticaal; Tab en Shift+Tab gaan naar de "
    "volgende en vorige omschrijving, en voorbij de laatste of eerste uit het diagram; Backspace "
    "wist. Je voortgang blijft in deze browser.",
    "Печатайте, чтобы заполнить клетку. Стрелки перемещают; Enter или щелчок по текущей клетке "
    "переключает между горизонталью и вертикалью; Tab и Shift+Tab переходят к следующему и "
    "предыдущему вопросу, а после последнего или до первого выходят из сетки; Backspace "
    "стирает. Ваш прогресс хранится в этом браузере.",
    "הקלידו כדי למלא משבצת. החצים מזיזים; Enter, או לחיצה על המשבצת הנוכחית, מחליפים בין "
    "מאוזן למאונך; Tab ו־Shift+Tab עוברים להגדרה הבאה והקודמת, ואחרי האחרונה או לפני הראשונה "
    "יוצאים מהתשבץ; Backspace מוחק. ההתקדמות שלכם נשמרת בדפדפן הזה.",
    "اكتب لملء مربع. الأسهم تنقلك؛ Enter، أو نقرة على المربع الحالي، تبدّل بين الأفقي والرأسي؛ "
    "Tab وShift+Tab تنتقلان إلى التعريف التالي والسابق، وبعد الأخير أو قبل الأول تغادران "
    "الشبكة؛ Backspace يمسح. يبقى تقدمك في هذا المتصفح.",
    "Bir kareyi doldurmak için yazın. Ok tuşları hareket ettirir; Enter ya da geçerli kareye "
    "tıklamak soldan sağa ile yukarıdan aşağıya arasında geçiş yapar; Tab ve Shift+Tab sonraki "
    "ve önceki soruya gider, sonuncudan sonra ya da ilkinden önce ızgaradan çıkar; Backspace "
    "siler. İlerlemeniz bu tarayıcıda kalır."}},
  {"Tap a square and type to fill it; tap it again to turn between Across and Down. Tap a clue, "
   "or the arrows beside the clue on show, to go to another clue. Your progress stays in this "
   "browser.",
   {"Touchez une case et tapez pour la remplir ; touchez-la encore pour passer "
    "d’horizontalement à verticalement. Touchez une définition, ou les flèches à côté de celle "
    "affichée, pour aller à une autre. Votre progression reste dans ce navigateur.",
    "Tippe auf ein Feld und schreibe, um es zu füllen; tippe noch einmal, um zwischen waagerecht "
    "und senkrecht zu wechseln. Tippe auf eine Frage oder auf die Pfeile neben der gezeigten, "
    "um zu einer anderen zu gehen. Dein Fortschritt bleibt in diesem Browser.",
    "Toca una casilla y escribe para llenarla; tócala otra vez para cambiar entre horizontal y "
    "vertical. Toca una definición, o las flechas junto a la que se muestra, para ir a otra. Tu "
    "progreso se queda en este navegador.",
    "Toque numa casa e escreva para a preencher; toque outra vez para alternar entre horizontal "
    "e vertical. Toque numa dica, ou nas setas ao lado da dica mostrada, para ir para outra. O "
    "seu progresso fica neste navegador.",
    "Tocca una casella e scrivi per riempirla; toccala di nuovo per passare tra orizzontale e "
    "verticale. Tocca una definizione, o le frecce accanto a quella mostrata, per andare a "
    "un’altra. I tuoi progressi restano in questo browser.",
    "Tik op een vakje en typ om het te vullen; tik er nog eens op om te wisselen tussen "
    "horizontaal en verticaal. Tik op een omschrijving, of op de pijlen naast de getoonde, om "
    "naar een andere te gaan. Je voortgang blijft in deze browser.",
    "Коснитесь клетки и печатайте, чтобы заполнить её; коснитесь снова, чтобы переключиться "
    "между горизонталью и вертикалью. Коснитесь вопроса или стрелок рядом с показанным, чтобы "
    "перейти к другому. Ваш прогресс хранится в этом браузере.",
    "הקישו על משבצת והקלידו כדי למלא אותה; הקישו עליה שוב כדי להחליף בין מאוזן למאונך. הקישו "
    "על הגדרה, או על החצים שליד ההגדרה המוצגת, כדי לעבור להגדרה אחרת. ההתקדמות שלכם נשמרת "
    "בדפדפן הזה.",
    "المس مربعًا واكتب لملئه؛ المسه مرة أخرى للتبديل بين الأفقي والرأسي. المس تعريفًا، أو "
    "السهمين بجانب التعريف المعروض، للانتقال إلى تعريف آخر. يبقى تقدمك في هذا المتصفح.",
    "Bir kareye dokunun ve doldurmak için yazın; soldan sağa ile yukarıdan aşağıya arasında "
    "geçmek için yeniden dokunun. Başka bir soruya gitmek için bir soruya ya da gösterilen "
    "sorunun yanındaki oklara dokunun. İlerlemeniz bu tarayıcıda kalır."}},
  {"Drag across a word with the mouse or a finger. From the keyboard, move with the arrow keys "
   "and press Enter or Space on the first and on the last letter of a word; Escape lets go. Your "
   "progress stays in this browser.",
   {"Faites glisser la souris ou le doigt sur un mot. Au clavier, déplacez-vous avec les "
    "flèches et appuyez sur Entrée ou Espace sur la première puis sur la dernière lettre d’un "
    "mot ; Échap annule. Votre progression reste dans ce navigateur.",
    "Ziehe mit der Maus oder dem Finger über ein Wort. Mit der Tastatur bewege dich mit den "
    "Pfeiltasten und drücke Enter oder Leertaste auf dem ersten und dem letzten Buchstaben eines "
    "Wortes; Escape lässt los. Dein Fortschritt bleibt in diesem Browser.",
    "Arrastra el ratón o el dedo sobre una palabra. Con el teclado, muévete con las flechas y "
    "pulsa Intro o Espacio en la primera y en la última letra de una palabra; Escape suelta. Tu "
    "progreso se queda en este navegador.",
    "Arraste o rato ou o dedo sobre uma palavra. No teclado, mova-se com as setas e prima Enter "
    "ou Espaço na primeira e na última letra de uma palavra; Escape larga. O seu progresso fica "
    "neste navegador.",
    "Trascina il mouse o il dito su una parola. Da tastiera, spostati con le frecce e premi "
    "Invio o Spazio sulla prima e sull’ultima lettera di una parola; Esc annulla. I tuoi "
    "progressi restano in questo browser.",
    "Sleep met de muis of een vinger over een woord. Met het toetsenbord beweeg je met de "
    "pijltjestoetsen en druk je op Enter of Spatie op de eerste en de laatste letter van een "
    "woord; Escape laat los. Je voortgang blijft in deze browser.",
    "Проведите мышью или пальцем по слову. С клавиатуры двигайтесь стрелками и нажмите Enter "
    "или Пробел на первой и на последней букве слова; Escape отменяет. Ваш прогресс хранится в "
    "этом браузере.",
    "גררו את העכבר או את האצבע על מילה. במקלדת, זוזו עם החצים ולחצו Enter או רווח על האות "
    "הראשונה ועל האחרונה של מילה; Escape מבטל. ההתקדמות שלכם נשמרת בדפדפן הזה.",
    "اسحب الفأرة أو إصبعك على كلمة. من لوحة المفاتيح، تحرك بالأسهم واضغط Enter أو المسافة على "
    "الحرف الأول ثم الأخير من الكلمة؛ Escape يلغي. يبقى تقدمك في هذا المتصفح.",
    "Fareyi ya da parmağınızı bir kelimenin üzerinde sürükleyin. Klavyeden ok tuşlarıyla "
    "ilerleyin ve kelimenin ilk ve son harfinde Enter ya da Boşluk tuşuna basın; Escape bırakır. "
    "İlerlemeniz bu tarayıcıda kalır."}},
  {"Drag your finger across a word, from its first letter to its last, to mark it. Your progress "
   "stays in this browser.",
   {"Faites glisser le doigt sur un mot, de sa première lettre à sa dernière, pour le marquer. "
    "Votre progression reste dans ce navigateur.",
    "Ziehe den Finger über ein Wort, vom ersten bis zum letzten Buchstaben, um es zu markieren. "
    "Dein Fortschritt bleibt in diesem Browser.",
    "Arrastra el dedo sobre una palabra, de su primera letra a la última, para marcarla. Tu "
    "progreso se queda en este navegador.",
    "Arraste o dedo sobre uma palavra, da primeira à última letra, para a marcar. O seu "
    "progresso fica neste navegador.",
    "Trascina il dito su una parola, dalla prima all’ultima lettera, per segnarla. I tuoi "
    "progressi restano in questo browser.",
    "Sleep je vinger over een woord, van de eerste tot de laatste letter, om het te markeren. Je "
    "voortgang blijft in deze browser.",
    "Проведите пальцем по слову, от первой буквы до последней, чтобы отметить его. Ваш "
    "прогресс хранится в этом браузере.",
    "גררו את האצבע על מילה, מהאות הראשונה עד האחרונה, כדי לסמן אותה. ההתקדמות שלכם נשמרת "
    "בדפדפן הזה.",
    "اسحب إصبعك على كلمة، من حرفها الأول إلى الأخير، لتعليمها. يبقى تقدمك في هذا المتصفح.",
    "İşaretlemek için parmağınızı bir kelimenin ilk harfinden son harfine sürükleyin. "
    "İlerlemeniz bu tarayıcıda kalır."}},

  // The web page: its lists, its squares and its messages.
  {"%1 Across", {"%1 horizontalement", "%1 waagerecht", "%1 horizontal", "%1 horizontal",
                 "%1 orizzontale", "%1 horizontaal", "%1 по горизонтали", "%1 מאוזן", "%1 أفقي",
                 "Soldan sağa %1"}},
  {"%1 Down", {"%1 verticalement", "%1 senkrecht", "%1 vertical", "%1 vertical", "%1 verticale",
               "%1 verticaal", "%1 по вертикали", "%1 מאונך", "%1 رأسي", "Yukarıdan aşağıya %1"}},
  {"Puzzle", {"Jeu", "Rätsel", "Pasatiempo", "Passatempo", "Gioco", "Puzzel", "Головоломка",
              "חידה", "اللغز", "Bulmaca"}},
  {"Clues", {"Définitions", "Fragen", "Definiciones", "Dicas", "Definizioni", "Omschrijvingen",
             "Вопросы", "הגדרות", "التعريفات", "Sorular"}},
  {"Words to find", {"Mots à trouver", "Gesuchte Wörter", "Palabras que buscar",
                     "Palavras a encontrar", "Parole da trovare", "Te zoeken woorden",
                     "Слова для поиска", "מילים למציאה", "كلمات للبحث", "Bulunacak kelimeler"}},
  {"This puzzle is solved in the browser: it needs JavaScript.",
   {"Ce jeu se résout dans le navigateur : il lui faut JavaScript.",
    "Dieses Rätsel wird im Browser gelöst: Es braucht JavaScript.",
    "Este pasatiempo se resuelve en el navegador: necesita JavaScript.",
    "Este passatempo resolve-se no navegador: precisa de JavaScript.",
    "Questo gioco si risolve nel browser: richiede JavaScript.",
    "Deze puzzel los je op in de browser: daarvoor is JavaScript nodig.",
    "Эта головоломка решается в браузере: нужен JavaScript.",
    "את החידה הזאת פותרים בדפדפן: היא צריכה JavaScript.",
    "يُحل هذا اللغز في المتصفح: يحتاج إلى JavaScript.",
    "Bu bulmaca tarayıcıda çözülür: JavaScript gerekir."}},
  {"Solved: every square is right.",
   {"Résolu : toutes les cases sont justes.", "Gelöst: Alle Felder stimmen.",
    "Resuelto: todas las casillas son correctas.", "Resolvido: todas as casas estão certas.",
    "Risolto: tutte le caselle sono giuste.", "Opgelost: alle vakjes kloppen.",
    "Решено: все клетки верны.", "נפתר: כל המשבצות נכונות.", "تم الحل: كل المربعات صحيحة.",
    "Çözüldü: tüm kareler doğru."}},
  {"%1: %2 right, %3 wrong, %4 empty.",
   {"%1 : %2 juste(s), %3 fausse(s), %4 vide(s).", "%1: %2 richtig, %3 falsch, %4 leer.",
    "%1: %2 bien, %3 mal, %4 vacías.", "%1: %2 certa(s), %3 errada(s), %4 vazia(s).",
    "%1: %2 giuste, %3 sbagliate, %4 vuote.", "%1: %2 goed, %3 fout, %4 leeg.",
    "%1: верно %2, неверно %3, пусто %4.", "%1: %2 נכונות, %3 שגויות, %4 ריקות.",
    "%1: صحيح %2، خطأ %3، فارغ %4.", "%1: %2 doğru, %3 yanlış, %4 boş."}},
  {"The puzzle", {"La grille", "Das Rätsel", "El pasatiempo", "O passatempo", "Lo schema",
                  "De puzzel", "Головоломка", "החידה", "اللغز", "Bulmaca"}},
  {"Revealed %1.", {"Révélé : %1.", "Aufgedeckt: %1.", "Revelado: %1.", "Revelado: %1.",
                    "Rivelato: %1.", "Onthuld: %1.", "Открыто: %1.", "נחשף: %1.", "تم كشف: %1.",
                    "Gösterildi: %1."}},
  {"Cleared %1.", {"Effacé : %1.", "Gelöscht: %1.", "Borrado: %1.", "Apagado: %1.",
                   "Cancellato: %1.", "Gewist: %1.", "Стёрто: %1.", "נמחק: %1.", "تم مسح: %1.",
                   "Silindi: %1."}},
  {"the puzzle", {"la grille", "das Rätsel", "el pasatiempo", "o passatempo", "lo schema",
                  "de puzzel", "головоломка", "החידה", "اللغز", "bulmaca"}},
  {"every square", {"toutes les cases", "alle Felder", "todas las casillas", "todas as casas",
                    "tutte le caselle", "alle vakjes", "все клетки", "כל המשבצות",
                    "كل المربعات", "tüm kareler"}},
  {"%1 is not one of the words.", {"%1 n’est pas un des mots.", "%1 ist keines der Wörter.",
                                   "%1 no es una de las palabras.", "%1 não é uma das palavras.",
                                   "%1 non è una delle parole.", "%1 is geen van de woorden.",
                                   "%1 — не из этих слов.", "%1 אינה אחת המילים.",
                                   "%1 ليست من الكلمات.", "%1 kelimelerden biri değil."}},
  {"%1 is found already.", {"%1 est déjà trouvé.", "%1 ist schon gefunden.",
                            "%1 ya está encontrada.", "%1 já foi encontrada.",
                            "%1 è già trovata.", "%1 is al gevonden.", "%1 уже найдено.",
                            "%1 כבר נמצאה.", "%1 وُجدت من قبل.", "%1 zaten bulundu."}},
  {"Found %1: %2.", {"Trouvé %1 : %2.", "%1 gefunden: %2.", "Encontrada %1: %2.",
                     "Encontrada %1: %2.", "Trovata %1: %2.", "%1 gevonden: %2.",
                     "Найдено %1: %2.", "נמצאה %1: %2.", "وجدت %1: %2.", "%1 bulundu: %2."}},
  {"every word is found", {"tous les mots sont trouvés", "alle Wörter sind gefunden",
                           "todas las palabras encontradas", "todas as palavras encontradas",
                           "tutte le parole sono trovate", "alle woorden zijn gevonden",
                           "все слова найдены", "כל המילים נמצאו", "وُجدت كل الكلمات",
                           "tüm kelimeler bulundu"}},
  {"%1 of %2", {"%1 sur %2", "%1 von %2", "%1 de %2", "%1 de %2", "%1 su %2", "%1 van %2",
                "%1 из %2", "%1 מתוך %2", "%1 من %2", "%1 / %2"}},
  {"Let go.", {"Relâché.", "Losgelassen.", "Soltado.", "Largado.", "Rilasciato.", "Losgelaten.",
               "Отпущено.", "שוחרר.", "تم الإفلات.", "Bırakıldı."}},
  {"Revealed every word.", {"Tous les mots sont révélés.", "Alle Wörter aufgedeckt.",
                            "Reveladas todas las palabras.", "Reveladas todas as palavras.",
                            "Rivelate tutte le parole.", "Alle woorden onthuld.",
                            "Все слова открыты.", "כל המילים נחשפו.", "تم كشف كل الكلمات.",
                            "Tüm kelimeler gösterildi."}},
  {"Cleared every word found.", {"Tous les mots trouvés sont effacés.",
                                 "Alle gefundenen Wörter gelöscht.",
                                 "Borradas todas las palabras encontradas.",
                                 "Apagadas todas as palavras encontradas.",
                                 "Cancellate tutte le parole trovate.",
                                 "Alle gevonden woorden gewist.", "Все найденные слова стёрты.",
                                 "כל המילים שנמצאו נמחקו.", "تم مسح كل الكلمات التي وجدتها.",
                                 "Bulunan tüm kelimeler silindi."}},
  {"%1, letter %2 of %3", {"%1, lettre %2 sur %3", "%1, Buchstabe %2 von %3",
                           "%1, letra %2 de %3", "%1, letra %2 de %3", "%1, lettera %2 di %3",
                           "%1, letter %2 van %3", "%1, буква %2 из %3", "%1, אות %2 מתוך %3",
                           "%1، الحرف %2 من %3", "%1, harf %2 / %3"}},
  {"found", {"trouvé", "gefunden", "encontrada", "encontrada", "trovata", "gevonden", "найдено",
             "נמצאה", "وُجدت", "bulundu"}},
  {"revealed", {"révélée", "aufgedeckt", "revelada", "revelada", "rivelata", "onthuld",
                "открыта", "נחשפה", "مكشوفة", "gösterildi"}},
  {"right", {"juste", "richtig", "bien", "certa", "giusta", "goed", "верно", "נכונה", "صحيحة",
             "doğru"}},
  {"wrong", {"fausse", "falsch", "mal", "errada", "sbagliata", "fout", "неверно", "שגויה",
             "خاطئة", "yanlış"}},
};
// clang-format on

const TRow* RowOf(std::string_view english) {
  for (const TRow& row : Rows)
    if (row.English == english) return &row;
  return nullptr;
}

// The language's column in the table; LanguageCount for English and for a language it lacks.
std::size_t ColumnOf(std::string_view language) {
  const std::string code = OutputLanguage(language);
  const auto at = std::find(Codes.begin(), Codes.end(), code);
  return static_cast<std::size_t>(at - Codes.begin());
}

std::string_view Lookup(std::string_view language, std::string_view english) {
  const std::size_t column = ColumnOf(language);
  const TRow* row = RowOf(english);
  if (column == LanguageCount || row == nullptr) return english;
  const std::string_view text = row->Texts[column];
  return text.empty() ? english : text;
}

void Replace(std::string& text, std::string_view mark, std::string_view value) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
}

// The plural form of n in the language, by the rules of CLDR's plural tables, as far as the
// table's texts tell them apart: "one" past 1 only in Russian (21, 31, ...), "two" in Arabic.
std::string_view PluralForm(std::string_view code, int n) {
  if (code == "ru") {
    if (n % 10 == 1 && n % 100 != 11) return "one";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "few";
    return "other";
  }
  if (code == "ar") {
    if (n == 2) return "two";
    if (n % 100 >= 3 && n % 100 <= 10) return "few";
  }
  return "other";
}

} // namespace

std::string OutputLanguage(std::string_view name) {
  std::string code;
  for (const char c : name) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return std::find(Codes.begin(), Codes.end(), code) != Codes.end() ? code : std::string();
}

const std::vector<std::string_view>& OutputLanguages() {
  static const std::vector<std::string_view> languages(Codes.begin(), Codes.end());
  return languages;
}

std::vector<std::string_view> OutputTextKeys() {
  std::vector<std::string_view> keys;
  for (const TRow& row : Rows)
    keys.push_back(row.English);
  return keys;
}

std::string OutputText(std::string_view language, std::string_view english) {
  return std::string(Lookup(language, english));
}

std::string OutputText(std::string_view language, std::string_view english, std::string_view first,
                       std::string_view second) {
  std::string text(Lookup(language, english));
  Replace(text, "%1", first);
  Replace(text, "%2", second);
  return text;
}

std::string LettersText(std::string_view language, int letters) {
  if (letters == 1) return OutputText(language, "1 letter");
  const std::string code = OutputLanguage(language);
  const std::string number = std::to_string(letters);
  const std::string plural = "%1 letters/" + std::string(PluralForm(code, letters));
  if (const TRow* row = RowOf(plural); row && ColumnOf(code) < LanguageCount) {
    std::string text(row->Texts[ColumnOf(code)]);
    if (!text.empty()) {
      Replace(text, "%1", number);
      return text;
    }
  }
  return OutputText(language, "%1 letters", number);
}

bool RightToLeft(std::string_view language) {
  const std::string code = OutputLanguage(language);
  return code == "he" || code == "ar";
}

std::vector<std::pair<std::string_view, std::string_view>> OutputTexts(std::string_view language) {
  std::vector<std::pair<std::string_view, std::string_view>> texts;
  const std::size_t column = ColumnOf(language);
  if (column == LanguageCount) return texts;
  for (const TRow& row : Rows)
    if (!row.Texts[column].empty() && row.English.find('/') == std::string_view::npos)
      texts.emplace_back(row.English, row.Texts[column]);
  return texts;
}

} // namespace lexi

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>שם הפרויקט</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>התוכנה הזאת נתמכת בתרומות בלבד. אם היא מועילה לכם, תרמו כדי שתמשיך.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>ספרי Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;ספר</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;הוספת החידה לספר…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;ייצוא הספר כ־PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>הוספה לספר</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>ייצוא הספר</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>ייצוא הספר כ־PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>הספר מודפס…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>מחבר:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>מודפס מתחת לכותרת</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>זכויות יוצרים:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>מודפס בתחתית כל עמוד</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>מוצג לפותר על המסך</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>מילה</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>הגדרה</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>הקלידו על מילה כדי לכתוב את התשובה בכמה מילים או עם פיסוק, באותן אותיות: בית ספר, תל־אביב</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>הגדרות מקובץ…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>הגדרות מקובץ</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>קובצי טקסט (*.txt);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>כותרת העמוד המודפס:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>תשבץ או תפזורת</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> מאוזן</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> מאונך</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;ייצוא</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>ייצוא כ־</translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>הקלידו כאן את רשימת המילים</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>רשימת מילים</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>הקלידו או הדביקו מילים, אחת בכל שורה</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>ליצור חידה מהרשימה כפי שהיא, או להשתמש בזו שמוצגת?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;יצירה מחדש</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;שימוש בישנה</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>החיפוש הדחוס יוצר רשת קטנה יותר מאותן מילים, עם משבצות גדולות יותר בעמוד.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>&amp;הקטנה</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;שימוש בזו</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>התשבץ הזה אינו עדכני: נבחרה תפזורת.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>התפזורת הזאת אינה עדכנית: נבחר תשבץ.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>התפזורת הזאת אינה עדכנית: נבחרה רמה אחרת.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>החידה הזאת אינה עדכנית: היא נוצרה לפי מידות אחרות.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>החידה הזאת אינה עדכנית: רשימת המילים השתנתה מאז.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>לא נכתב דבר: לא נוצרה חידה מהרשימה כפי שהיא</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>המשבצות יודפסו ברוחב %1.%2 מ״מ, פחות מ־%3 מ״מ שבהם נוח לכתוב.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>עדיין אין רשת</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (חיפוש דחוס, עבור %1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>מחפש %1, הטוב ביותר %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 ב־%2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;יצירה</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>הפעלה / עצירה של יצירת התשבץ / התפזורת</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>תשבץ</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>בוחר תשבץ</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>תפזורת</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>בוחר תפזורת</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>לחפש את הגודל הקטן ביותר</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>הצטלבויות</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>לחפש הכי הרבה הצטלבויות</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>העתקת טקסט</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>העתקת התוצאה כטקסט</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>העתקת תמונה</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>העתקת התוצאה כתמונה (WMF) להדבקה במסמכים</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>מפתחות</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>מפתחות בלבד (1-9 ואז A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>כל הפתרון</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>מספרים</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>מספור המילים כמו בתשבץ: 1 מאוזן, 2 מאונך</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>ה&amp;גדרות</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>מאז שהחלון הזה נפתח, חלון Lexigrid אחר שמר רשימת מילים אחרת להפעלה הבאה.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>אי אפשר לשמור את רשימת המילים להפעלה הבאה: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>לשמור במקומה את הרשימה של החלון הזה, לשמור אותה בקובץ, או לסגור בלי לשמור?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;שמירת רשימה זו</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>שמירה &amp;בשם…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>סגירה &amp;בלי לשמור</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>לשמור אותה בקובץ, או לסגור בלי לשמור?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>אותיות רגילות</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>אותיות קטנות, למתחילים</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;אותיות:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>כלשהו</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;גודל (עמודות × שורות):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>ללא: מלבן</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>מקובץ</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;צורה:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;קובץ צורה:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>צורות (*.txt *.png);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>נכתב באותיות שאף מילה אינה משתמשת בהן</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;מסר נסתר:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>מילים &amp;להימנע מהן:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>רשימות מילים (*.txt);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>להימנע גם ממילים &amp;פוגעניות באנגלית</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>ממוספר, עם הגדרות</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>להשלמה: המילים לפי אורך, אחת נתונה</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>דפי ה&amp;תשבץ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>אותיות &amp;נתונות בתשבץ:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>לפי מידה</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>גודל או צורה נותנים לחידה את קווי המתאר שלה; חידות כאלה עשויות להימשך מעט יותר. המסר הנסתר והמילים שיש להימנע מהן הם לתפזורת; דפי התשבץ והאותיות הנתונות — לתשבץ.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>הדפסת עמודים</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>עמודי PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;כותרת:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (ארה״ב)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;נייר:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>בעמוד האחרון</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>בקובץ נפרד (name-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;פתרונות:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>שורה ל&amp;שם ולתאריך</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;תצוגה מקדימה…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;ייצוא…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה לפני הדפסה</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;הדפסה…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>נשלח למדפסת</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>מצב: חיפוש</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>רשימות מילים (*.txt *.tsv);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;פתיחה…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>פתיחת קובץ &amp;אחרון</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>שמירה &amp;בשם…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>שמירת רשימת מילים</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>פתיחת רשימת מילים</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>שמירת שינויים</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>לשמור את השינויים ב־%1?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>רשימת המילים עומדת להתחלף.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;ביטול השינויים</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>רשימת המילים</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;הגדלה</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ה&amp;קטנה</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>גודל &amp;אמיתי</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>דפי &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>דף &amp;אינטרנט לפתרון…</translation>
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
        <translation>תמונת &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>תמונת P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>תמונת &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>קובצי PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>דפי אינטרנט</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>קובצי ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>קובצי Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>קובצי JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>תמונות SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>תמונות PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>תמונות EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>עיגול</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>אליפסה</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>מעוין</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>לב</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>כוכב</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>משולש</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>משושה</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפה</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>החלון יוצג בשפה זו מההפעלה הבאה</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>של המערכת</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;קלאסי</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>פריסה אקראית אחת אחרי השנייה, כמו תמיד</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>&amp;דחוס</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>חידות קטנות ומרובעות מחלק אחד, בחיפוש על כל הליבות</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;חידה</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;רמת התפזורת</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;קל: מאוזן ומאונך</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;בינוני: גם האלכסונים ימינה</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;קשה: כל שמונה הכיוונים</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>נוצר בחיפוש הדחוס</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>&amp;לפי מידה…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>גודל, צורה, מסר נסתר, מילים שיש להימנע מהן, גודל האותיות</translation>
    </message>
</context>
</TS>

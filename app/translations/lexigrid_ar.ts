<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>حول</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>يعيش هذا البرنامج على التبرعات وحدها. إن وجدته مفيدًا فتبرّع ليستمر.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>كتب Lexigrid (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;كتاب</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>&amp;إضافة اللغز إلى الكتاب…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>&amp;تصدير الكتاب بصيغة PDF…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>إضافة إلى الكتاب</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>تصدير الكتاب</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>تصدير الكتاب بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>جارٍ طبع الكتاب…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>المؤلف:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>يُطبع تحت العنوان</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>حقوق النشر:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>يُطبع أسفل كل صفحة</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>يظهر للحالّ على الشاشة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>التعريف</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>اكتب فوق كلمة لتكتب جوابها عدة كلمات أو مع علامات الترقيم، بالحروف نفسها: عبد الله، أشعة-x</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>تعريفات من ملف…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>تعريفات من ملف</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>ملفات نصية (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>عنوان الصفحة المطبوعة:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>كلمات متقاطعة أو البحث عن الكلمات</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> أفقي</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> رأسي</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;تصدير</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>تصدير بصيغة </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>أدخل قائمة كلماتك هنا</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>قائمة الكلمات</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>اكتب الكلمات أو الصقها، كلمة في كل سطر</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>هل تصنع لغزًا من القائمة كما هي، أم تستخدم اللغز المعروض؟</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;إعادة الصنع</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>استخدام ال&amp;قديم</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>يصنع البحث المضغوط شبكة أصغر من الكلمات نفسها، بمربعات أكبر على الصفحة.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>&amp;تصغيره</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;استخدام هذا</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>هذه الكلمات المتقاطعة لم تعد محدّثة: اخترت البحث عن الكلمات.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>هذا البحث عن الكلمات لم يعد محدّثًا: اخترت الكلمات المتقاطعة.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>هذا البحث عن الكلمات لم يعد محدّثًا: اخترت مستوى آخر.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>هذا اللغز لم يعد محدّثًا: صُنع بمقاسات أخرى.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>هذا اللغز لم يعد محدّثًا: تغيرت قائمة الكلمات منذ صنعه.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>لم يُكتب شيء: لم يُصنع لغز من القائمة كما هي</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>ستُطبع المربعات بعرض %1.%2 مم، أقل من %3 مم التي تسهل الكتابة فيها.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>لا شبكة بعد</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (بحث مضغوط، لـ%1)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>جارٍ البحث %1، الأفضل %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1 في %2%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>ا&amp;صنع</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>بدء / إيقاف صنع الكلمات المتقاطعة / البحث عن الكلمات</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>كلمات متقاطعة</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>يختار كلمات متقاطعة</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>بحث عن الكلمات</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>يختار البحث عن الكلمات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>البحث عن أصغر حجم</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>التقاطعات</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>البحث عن أكثر التقاطعات</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>نسخ النتيجة نصًا</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>نسخ النتيجة صورةً (WMF) للصقها في المستندات</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>الفهارس</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>الفهارس فقط (1-9 ثم A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>الحل كاملًا</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>ترقيم الكلمات كما في الكلمات المتقاطعة: 1 أفقي، 2 رأسي</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>ال&amp;تعريفات</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>منذ فتح هذه النافذة، حفظت نافذة Lexigrid أخرى قائمة كلمات مختلفة للتشغيل التالي.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>لا يمكن حفظ قائمة كلماتك للتشغيل التالي: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>هل تحتفظ بقائمة هذه النافذة بدلًا منها، أم تحفظها في ملف، أم تغلق دون الاحتفاظ بها؟</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>&amp;الاحتفاظ بهذه القائمة</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>حفظ &amp;باسم…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>إغلاق &amp;دون احتفاظ</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>هل تحفظها في ملف، أم تغلق دون الاحتفاظ بها؟</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>حروف كبيرة</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>حروف صغيرة، للمبتدئين</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>ال&amp;حروف:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>أي</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>ال&amp;حجم (أعمدة × صفوف):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>لا شيء: مستطيل</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>من ملف</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>ال&amp;شكل:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>&amp;ملف الشكل:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>أشكال (*.txt *.png);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>تُكتب بالحروف التي لا تستخدمها أي كلمة</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>&amp;رسالة مخفية:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>كلمات &amp;يُتجنب:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>قوائم كلمات (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>تجنّب الكلمات الإنجليزية ال&amp;بذيئة أيضًا</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>مرقّمة، مع التعريفات</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>للملء: الكلمات حسب الطول، وواحدة معطاة</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>صفحات ال&amp;كلمات المتقاطعة:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>حروف &amp;معطاة في الشبكة:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>حسب المقاس</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>يعطي الحجم أو الشكل اللغز حدوده؛ وقد يستغرق صنع هذه الألغاز وقتًا أطول قليلًا. الرسالة المخفية والكلمات التي تُتجنب للبحث عن الكلمات؛ وصفحات الكلمات المتقاطعة والحروف المعطاة للكلمات المتقاطعة.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>طباعة الصفحات</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>صفحات PDF</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;العنوان:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (أمريكي)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;الورق:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>في الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>في ملف مستقل (name-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;الحلول:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>سطر ل&amp;لاسم والتاريخ</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;معاينة…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;تصدير…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>أُرسل إلى الطابعة</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>الحالة: بحث</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>قوائم كلمات (*.txt *.tsv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>الملفات ال&amp;أخيرة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ &amp;باسم…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>حفظ قائمة الكلمات</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>فتح قائمة كلمات</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>هل تحفظ التغييرات في %1؟</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>ستُستبدل قائمة الكلمات.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>قائمة الكلمات</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;تكبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>الحجم ال&amp;فعلي</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>صفحات &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>صفحة &amp;ويب للحل…</translation>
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
        <translation>صورة &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>صورة P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>صورة &amp;EMF…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>ملفات PDF</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>صفحات ويب</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>ملفات ipuz</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>ملفات Across Lite</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>ملفات JPZ</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>صور SVG</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>صور PNG</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>صور EMF</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>معيّن</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>سداسي</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>تظهر النافذة بهذه اللغة من التشغيل التالي</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;تقليدي</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>شبكة عشوائية تلو الأخرى، كالعادة</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>م&amp;ضغوط</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>ألغاز صغيرة مربعة من قطعة واحدة، يُبحث عنها على كل الأنوية</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>ال&amp;لغز</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>&amp;مستوى البحث عن الكلمات</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;سهل: أفقي ورأسي</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;متوسط: والأقطار إلى اليمين أيضًا</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;صعب: الاتجاهات الثمانية كلها</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>صنعها البحث المضغوط</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>&amp;حسب المقاس…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>حجم، شكل، رسالة مخفية، كلمات تُتجنب، حالة الحروف</translation>
    </message>
</context>
</TS>

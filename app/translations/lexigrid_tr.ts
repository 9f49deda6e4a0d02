<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Proje adı</translation>
    </message>
    <message>
        <source>This programme is paid for entirely is by donation. If you find this programme useful, please give for its continued support.</source>
        <translation>Bu program tümüyle bağışlarla yaşıyor. İşinize yarıyorsa sürmesi için lütfen bağış yapın.</translation>
    </message>
    <message>
        <source>Lexigrid books (*.lexibook)</source>
        <translation>Lexigrid kitapları (*.lexibook)</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Kitap</translation>
    </message>
    <message>
        <source>&amp;Add Puzzle to Book…</source>
        <translation>Bulmacayı kitaba &amp;ekle…</translation>
    </message>
    <message>
        <source>&amp;Export Book as PDF…</source>
        <translation>Kitabı PDF olarak &amp;dışa aktar…</translation>
    </message>
    <message>
        <source>Add to Book</source>
        <translation>Kitaba ekle</translation>
    </message>
    <message>
        <source>Export Book</source>
        <translation>Kitabı dışa aktar</translation>
    </message>
    <message>
        <source>Export Book as PDF</source>
        <translation>Kitabı PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the book…</source>
        <translation>Kitap yazdırılıyor…</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Yazar:</translation>
    </message>
    <message>
        <source>Printed under the title</source>
        <translation>Başlığın altına basılır</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Telif hakkı:</translation>
    </message>
    <message>
        <source>Printed at the foot of each page</source>
        <translation>Her sayfanın altına basılır</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>Shown to the solver on screen</source>
        <translation>Çözene ekranda gösterilir</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Type over a word to write its answer as several words or with punctuation, with the same letters: ice cream, x-ray</source>
        <translation>Cevabını birkaç kelime ya da noktalamayla, aynı harflerle yazmak için kelimenin üzerine yazın: dondurma külahı, x-ışını</translation>
    </message>
    <message>
        <source>Clues from File…</source>
        <translation>Dosyadan sorular…</translation>
    </message>
    <message>
        <source>Clues from File</source>
        <translation>Dosyadan sorular</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Title of the printed page:</source>
        <translation>Basılı sayfanın başlığı:</translation>
    </message>
    <message>
        <source>Crossword or Word Search</source>
        <translation>Bulmaca ya da Kelime avı</translation>
    </message>
    <message>
        <source> Across</source>
        <translation> soldan sağa</translation>
    </message>
    <message>
        <source> Down</source>
        <translation> yukarıdan aşağıya</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Dışa aktar</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Dışa aktar: </translation>
    </message>
    <message>
        <source>Enter your list of words here</source>
        <translation>Kelime listenizi buraya girin</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Kelime listesi</translation>
    </message>
    <message>
        <source>Type or paste words, one to a line</source>
        <translation>Kelimeleri yazın ya da yapıştırın, her satıra bir</translation>
    </message>
    <message>
        <source>Make a puzzle of the list as it stands, or use the one shown?</source>
        <translation>Listenin şimdiki hâlinden bulmaca yapılsın mı, yoksa gösterilen mi kullanılsın?</translation>
    </message>
    <message>
        <source>&amp;Make Again</source>
        <translation>&amp;Yeniden yap</translation>
    </message>
    <message>
        <source>&amp;Use the Old One</source>
        <translation>&amp;Eskisini kullan</translation>
    </message>
    <message>
        <source>The compact search makes a smaller grid of the same words, with larger cells on the page.</source>
        <translation>Sıkı arama aynı kelimelerle daha küçük bir ızgara yapar; sayfadaki kareler daha büyük olur.</translation>
    </message>
    <message>
        <source>Make It &amp;Smaller</source>
        <translation>Daha &amp;küçük yap</translation>
    </message>
    <message>
        <source>&amp;Use This One</source>
        <translation>&amp;Bunu kullan</translation>
    </message>
    <message>
        <source>This crossword is out of date: Super Word is chosen.</source>
        <translation>Bu bulmaca güncel değil: Kelime avı seçili.</translation>
    </message>
    <message>
        <source>This word search is out of date: Cross Word is chosen.</source>
        <translation>Bu kelime avı güncel değil: Bulmaca seçili.</translation>
    </message>
    <message>
        <source>This word search is out of date: another level is chosen.</source>
        <translation>Bu kelime avı güncel değil: başka bir düzey seçili.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: it was made to other measures.</source>
        <translation>Bu bulmaca güncel değil: başka ölçülerle yapıldı.</translation>
    </message>
    <message>
        <source>This puzzle is out of date: the word list has changed since it was made.</source>
        <translation>Bu bulmaca güncel değil: kelime listesi o zamandan beri değişti.</translation>
    </message>
    <message>
        <source>Nothing written: no puzzle of the list as it stands was made</source>
        <translation>Hiçbir şey yazılmadı: listenin şimdiki hâlinden bulmaca yapılmadı</translation>
    </message>
    <message>
        <source>The puzzle&apos;s cells would print %1.%2 mm wide, under the %3 mm that is easy to write in.</source>
        <translation>Kareler %1,%2 mm genişlikte basılırdı; rahat yazılan %3 mm’nin altında.</translation>
    </message>
    <message>
        <source>no layout yet</source>
        <translation>henüz ızgara yok</translation>
    </message>
    <message>
        <source> (compact search, for the %1)</source>
        <translation> (sıkı arama, %1 için)</translation>
    </message>
    <message>
        <source>Searching %1, best %2%3</source>
        <translation>Aranıyor %1, en iyi %2%3</translation>
    </message>
    <message>
        <source>%1 in %2%3</source>
        <translation>%1, %2 sürede%3</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Yap</translation>
    </message>
    <message>
        <source>Start / Stop the Crossword / Superword maker</source>
        <translation>Bulmaca / kelime avı yapımını başlat ya da durdur</translation>
    </message>
    <message>
        <source>Cross Word</source>
        <translation>Bulmaca</translation>
    </message>
    <message>
        <source>Selects a Crossword</source>
        <translation>Bulmaca seçer</translation>
    </message>
    <message>
        <source>Super Word</source>
        <translation>Kelime avı</translation>
    </message>
    <message>
        <source>Selects a Superword</source>
        <translation>Kelime avı seçer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Optimize for minimum size</source>
        <translation>En küçük boyutu ara</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Kesişmeler</translation>
    </message>
    <message>
        <source>Optimize for maximum intersections</source>
        <translation>En çok kesişmeyi ara</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Metni kopyala</translation>
    </message>
    <message>
        <source>Copy the result as text</source>
        <translation>Sonucu metin olarak kopyala</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Copy the result as an image (WMF) for pasting into documents</source>
        <translation>Sonucu belgelere yapıştırmak için resim (WMF) olarak kopyala</translation>
    </message>
    <message>
        <source>Indexes</source>
        <translation>Dizinler</translation>
    </message>
    <message>
        <source>Include indicies only (1-9 then A-Z)</source>
        <translation>Yalnızca dizinler (1-9, sonra A-Z)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Include the whole solution</source>
        <translation>Çözümün tamamı</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numaralar</translation>
    </message>
    <message>
        <source>Number the words as crosswords do: 1 Across, 2 Down</source>
        <translation>Kelimeleri bulmacadaki gibi numarala: soldan sağa 1, yukarıdan aşağıya 2</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Sorular</translation>
    </message>
    <message>
        <source>Another Lexigrid window has kept a different word list for the next start since this one opened.</source>
        <translation>Bu pencere açıldığından beri başka bir Lexigrid penceresi bir sonraki açılış için başka bir kelime listesi sakladı.</translation>
    </message>
    <message>
        <source>Your word list cannot be kept for the next start: %1.</source>
        <translation>Kelime listeniz bir sonraki açılış için saklanamıyor: %1.</translation>
    </message>
    <message>
        <source>Keep this window&apos;s list instead, save it to a file, or close without keeping it?</source>
        <translation>Bunun yerine bu pencerenin listesi mi saklansın, bir dosyaya mı kaydedilsin, yoksa saklamadan mı kapatılsın?</translation>
    </message>
    <message>
        <source>&amp;Keep This List</source>
        <translation>Bu listeyi &amp;sakla</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Farklı kaydet…</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Saklamadan &amp;kapat</translation>
    </message>
    <message>
        <source>Save it to a file, or close without keeping it?</source>
        <translation>Bir dosyaya mı kaydedilsin, yoksa saklamadan mı kapatılsın?</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Göz at…</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Büyük harfler</translation>
    </message>
    <message>
        <source>Lower case, for beginners</source>
        <translation>Küçük harfler, yeni başlayanlar için</translation>
    </message>
    <message>
        <source>&amp;Letters:</source>
        <translation>&amp;Harfler:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Herhangi</translation>
    </message>
    <message>
        <source>&amp;Size (columns × rows):</source>
        <translation>&amp;Boyut (sütun × satır):</translation>
    </message>
    <message>
        <source>None: a rectangle</source>
        <translation>Yok: dikdörtgen</translation>
    </message>
    <message>
        <source>From a file</source>
        <translation>Dosyadan</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>Şe&amp;kil:</translation>
    </message>
    <message>
        <source>Shape &amp;file:</source>
        <translation>Şekil &amp;dosyası:</translation>
    </message>
    <message>
        <source>Shapes (*.txt *.png);;All files (*)</source>
        <translation>Şekiller (*.txt *.png);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Spelled by the letters no word uses</source>
        <translation>Hiçbir kelimenin kullanmadığı harflerle yazılır</translation>
    </message>
    <message>
        <source>Hidden &amp;message:</source>
        <translation>Gizli &amp;mesaj:</translation>
    </message>
    <message>
        <source>Words to &amp;avoid:</source>
        <translation>&amp;Kaçınılacak kelimeler:</translation>
    </message>
    <message>
        <source>Word lists (*.txt);;All files (*)</source>
        <translation>Kelime listeleri (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Avoid &amp;offensive English words too</source>
        <translation>&amp;Kaba İngilizce kelimelerden de kaçın</translation>
    </message>
    <message>
        <source>Numbered, with clues</source>
        <translation>Numaralı, sorulu</translation>
    </message>
    <message>
        <source>To fill in: the words by length, one given</source>
        <translation>Doldurmalı: kelimeler uzunluğa göre, biri verilmiş</translation>
    </message>
    <message>
        <source>&amp;Crossword pages:</source>
        <translation>&amp;Bulmaca sayfaları:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Letters &amp;given in the grid:</source>
        <translation>Izgarada &amp;verilen harfler:</translation>
    </message>
    <message>
        <source>Made to Measure</source>
        <translation>Ölçüye göre</translation>
    </message>
    <message>
        <source>A size or a shape gives the puzzle its outline; puzzles made to it may take a little longer to make. The hidden message and the words to avoid are for a word search; the crossword pages and the letters given, for a crossword.</source>
        <translation>Bir boyut ya da şekil bulmacaya dış hatlarını verir; böyle yapılan bulmacalar biraz daha uzun sürebilir. Gizli mesaj ve kaçınılacak kelimeler kelime avı içindir; bulmaca sayfaları ve verilen harfler bulmaca için.</translation>
    </message>
    <message>
        <source>Print Pages</source>
        <translation>Sayfaları yazdır</translation>
    </message>
    <message>
        <source>PDF Pages</source>
        <translation>PDF sayfaları</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Başlık:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (ABD)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Kâğıt:</translation>
    </message>
    <message>
        <source>On the last page</source>
        <translation>Son sayfada</translation>
    </message>
    <message>
        <source>In a file of its own (name-key.pdf)</source>
        <translation>Ayrı bir dosyada (ad-key.pdf)</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Çözümler:</translation>
    </message>
    <message>
        <source>A line for the &amp;name and the date</source>
        <translation>&amp;Ad ve tarih için bir satır</translation>
    </message>
    <message>
        <source>&amp;Preview…</source>
        <translation>&amp;Önizleme…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Dışa aktar…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Baskı önizlemesi</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Yazdır…</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Yazıcıya gönderildi</translation>
    </message>
    <message>
        <source>Status: search</source>
        <translation>Durum: arama</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.tsv);;All files (*)</source>
        <translation>Kelime listeleri (*.txt *.tsv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Aç…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son kullanılanlar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Farklı kaydet…</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Kelime listesini kaydet</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Kelime listesi aç</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Değişiklikleri kaydet</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>%1 dosyasındaki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The word list is about to be replaced.</source>
        <translation>Kelime listesi birazdan değiştirilecek.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;At</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>kelime listesi</translation>
    </message>
    <message>
        <source>%1[*] - Lexigrid</source>
        <translation>%1[*] - Lexigrid</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Gerçek boyut</translation>
    </message>
    <message>
        <source>&amp;PDF Pages…</source>
        <translation>&amp;PDF sayfaları…</translation>
    </message>
    <message>
        <source>&amp;Web Page to Solve…</source>
        <translation>Çözmek için &amp;web sayfası…</translation>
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
        <translation>&amp;SVG resmi…</translation>
    </message>
    <message>
        <source>P&amp;NG Picture…</source>
        <translation>P&amp;NG resmi…</translation>
    </message>
    <message>
        <source>&amp;EMF Picture…</source>
        <translation>&amp;EMF resmi…</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF dosyaları</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Web sayfaları</translation>
    </message>
    <message>
        <source>ipuz files</source>
        <translation>ipuz dosyaları</translation>
    </message>
    <message>
        <source>Across Lite files</source>
        <translation>Across Lite dosyaları</translation>
    </message>
    <message>
        <source>JPZ files</source>
        <translation>JPZ dosyaları</translation>
    </message>
    <message>
        <source>SVG pictures</source>
        <translation>SVG resimleri</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG resimleri</translation>
    </message>
    <message>
        <source>EMF pictures</source>
        <translation>EMF resimleri</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Eşkenar dörtgen</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Kalp</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Altıgen</translation>
    </message>
</context>
<context>
    <name>lexi::TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>The window is shown in this language from its next start</source>
        <translation>Pencere bir sonraki açılışta bu dilde gösterilir</translation>
    </message>
    <message>
        <source>The System&apos;s</source>
        <translation>Sistemin dili</translation>
    </message>
</context>
<context>
    <name>lexi::TMainForm</name>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Arama</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasik</translation>
    </message>
    <message>
        <source>One random layout after another, as always</source>
        <translation>Her zamanki gibi, art arda rastgele ızgaralar</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>&amp;Sıkı</translation>
    </message>
    <message>
        <source>Small, square puzzles in one piece, searched for on every core</source>
        <translation>Tek parça, küçük, kare bulmacalar; her çekirdekte aranır</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Bulmaca</translation>
    </message>
    <message>
        <source>Word Search &amp;Level</source>
        <translation>Kelime avı &amp;düzeyi</translation>
    </message>
    <message>
        <source>&amp;Easy: across and down</source>
        <translation>&amp;Kolay: soldan sağa ve yukarıdan aşağıya</translation>
    </message>
    <message>
        <source>&amp;Medium: also the diagonals to the right</source>
        <translation>&amp;Orta: sağa doğru çaprazlar da</translation>
    </message>
    <message>
        <source>&amp;Hard: all eight ways</source>
        <translation>&amp;Zor: sekiz yönün hepsi</translation>
    </message>
    <message>
        <source>Made by the compact search</source>
        <translation>Sıkı aramayla yapılır</translation>
    </message>
    <message>
        <source>Made to &amp;Measure…</source>
        <translation>&amp;Ölçüye göre…</translation>
    </message>
    <message>
        <source>A size, a shape, a hidden message, words to avoid, the letters&apos; case</source>
        <translation>Bir boyut, bir şekil, gizli bir mesaj, kaçınılacak kelimeler, harflerin büyük ya da küçük oluşu</translation>
    </message>
</context>
</TS>

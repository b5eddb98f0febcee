<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>W pełni funkcjonalny, zaawansowany, wielowątkowy i wielosegmentowy
 menedżer i akcelerator pobierania</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Strona domowa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Twórcy KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Twórcy&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Zespół KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Tłumaczenia&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Tłumacze KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Zbudowano przy użyciu&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Biblioteki Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune jest rozpowszechniany w nadziei, że będzie przydatny, ale BEZ ŻADNEJ GWARANCJI; nawet bez domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ ani PRZYDATNOŚCI DO OKREŚLONEGO CELU.&lt;/p&gt;&lt;p&gt;Korzysta z biblioteki Qt, dostępnej na licencji GNU Lesser General Public License w wersji 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Dodaj adresy URL serwerów lustrzanych</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Każdy odnośnik musi być w osobnym wierszu.
 Upewnij się, że wszystkie odnośniki wskazują ten sam plik, w przeciwnym razie pobrany plik będzie uszkodzony.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Dodaj witrynę</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Witryna :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nazwa użytkownika :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Hasło :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Ciasteczka :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcjonalne]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Wymagane uwierzytelnienie</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Uwierzytelnienie nie powiodło się!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie wsadowe</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Liczba odnośników :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Maksymalna liczba równoczesnych pobrań :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Pobieranie wsadowe :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cyfry:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Dodaj adres URL z Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analizuj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtry :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Liczba odnośników: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Nieprawidłowy adres URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analizowanie</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Wzorzec daje zbyt wiele odnośników!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Zbyt wiele odnośników! Wyświetlono pierwsze %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Dodaj do kolejki</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Konfiguracja integracji z przeglądarkami</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Aby zintegrować menedżer pobierania KestRune z Firefoksem, Google Chrome i Operą, należy zainstalować odpowiednie rozszerzenia przeglądarek. Przyciski poniżej prowadzą do strony pobierania każdego rozszerzenia.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Aby KestRune nie przejmował pobierania po zainstalowaniu rozszerzeń, wystarczy przytrzymać klawisz &amp;quot;F&amp;quot; lub &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Informacje o pobieraniu</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Ikona niedostępna</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informacje o pobieraniu :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Strona odsyłająca:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Nie można użyć proxy ustawionego dla %1</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Za mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Błąd pliku!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Błąd SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Przekierowanie bez celu (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Nieobsługiwany cel przekierowania: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Ponowna próba: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Wstrzymano... (Przekroczono liczbę prób: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Ponawianie ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Brak odpowiedzi serwera</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Serwer nie dokończył na czas wysyłania nagłówków</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Nie można utworzyć pliku!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Za mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Brak pliku!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Serwer nie obsługuje wznawiania</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Zbyt wiele przekierowań!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bajtów</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (bez wznawiania)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Błąd pliku!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Plik na serwerze ciągle się zmienia</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Katalog na drodze do pliku jest dowiązaniem utworzonym przez innego użytkownika: nic nie zostało zapisane!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Katalog na drodze do pliku należy do innego użytkownika i inni mogą w nim zapisywać: nic nie zostało zapisane!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Nie można przyciąć pliku do jego rozmiaru: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Nie można zapisać pliku na dysku: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Nie udało się odnotować pliku w pliku stanu segmentów (%1): nic do niego nie zapisano!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Adres FTP jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>Adres FTP zawiera znak sterujący (na przykład koniec wiersza) w ścieżce lub danych logowania; nie został użyty.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>Adres FTP zawiera w ścieżce zakodowany ukośnik; FTP nie może zażądać takiej nazwy, więc adres nie został użyty.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Serwer FTP nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Serwer FTP zamknął połączenie</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Serwer FTP wysłał odpowiedź, której nie można odczytać</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Serwer FTP odrzucił połączenie: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Serwer FTP odrzucił przesyłanie binarne: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Serwer FTP nie oferuje pasywnego połączenia danych: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Serwer FTP nie może wznowić przesyłania: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Błąd podczas pobierania %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Logowanie do %1 nie powiodło się: wymagane uwierzytelnienie</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Połączenie danych FTP nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Serwer FTP wysłał więcej danych niż zapowiedziane %1 bajtów</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Serwer FTP zakończył przesyłanie po %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operacja anulowana</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Serwer FTP wysłał wiersz odpowiedzi dłuższy niż %1 bajtów</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Pobierz plik HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Nieprawidłowy adres URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Pobieranie ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Strona jest za duża!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Serwer nie odpowiedział na czas!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Przechwytywacz</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>jego pobieranie już wcześniej usunęło własny plik</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>jego pobieranie nie utworzyło żadnego pliku</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>to nie jest plik, który zostawiło tam jego pobieranie</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>własnym plikiem jego pobierania jest %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>bajtów/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source> second</source>
        <translation> sekunda</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> sekunda</numerusform>
            <numerusform> sekundy</numerusform>
            <numerusform> sekund</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minuta </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minuta </numerusform>
            <numerusform> minuty </numerusform>
            <numerusform> minut </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> s</numerusform>
            <numerusform> s</numerusform>
            <numerusform> s</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> godzina </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> godzina </numerusform>
            <numerusform> godziny </numerusform>
            <numerusform> godzin </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> min</numerusform>
            <numerusform> min</numerusform>
            <numerusform> min</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> dzień </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> dzień </numerusform>
            <numerusform> dni </numerusform>
            <numerusform> dni </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Typ proxy %1 wybrany w preferencjach nie jest obsługiwany</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Typ proxy %1 podany w %2 nie jest obsługiwany</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>W preferencjach nie ustawiono adresu proxy</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Nie można odczytać adresu proxy wybranego w preferencjach</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Nie można odczytać adresu proxy podanego w %1</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Proxy %1 wybrane w preferencjach nie może przekazywać połączeń %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Proxy %1 podane w %2 nie może przekazywać połączeń %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integracja z przeglądarkami</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Menedżer witryn</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Pytaj o potwierdzenie przy zamykaniu</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Pokazuj pływającą ikonę przy uruchomieniu</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Potwierdzaj usuwanie wszystkich plików</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Pokazuj okno rozpoczęcia pobierania</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Minimalizuj do zasobnika przy uruchomieniu</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Zamykaj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Sprawdzaj aktualizacje przy uruchomieniu</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Jeśli plik już istnieje :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Po zakończeniu pobierania :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Pokazuj powiadomienie po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Pokazuj powiadomienie o błędach</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Pokazuj okno zakończenia pobierania</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Zamknij menedżer pobierania</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Wykonaj polecenie:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Maksymalna liczba segmentów na pobieranie :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Maksymalna liczba równoczesnych pobrań :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Limit czasu pobierania :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekund</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuty</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minuty</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Automatyczne ponawianie :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Ponawiaj co :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Maksymalna liczba prób :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Ograniczenie prędkości :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maksymalna prędkość pobierania :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wybierz 0 KB/s, aby nie ograniczać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Historia :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Zapamiętuj ukończone pobrania</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Zapamiętuj anulowane/nieudane pobrania</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Wyczyść historię pobierania</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Pobieranie wsadowe :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Identyfikator przeglądarki :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Domyślny identyfikator przeglądarki :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Naprzemienne kolory wierszy</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Pasek postępu bez gradientu kolorów</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Tryb wyświetlania :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Tryb normalny</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Tryb kompaktowy</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Zmień styl :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Zmień język :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Czas wyświetlania powiadomień :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 sekund</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 sekund</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 sekund</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 sekund</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Konfiguracja proxy dla internetu :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Użyj systemowego proxy</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Ręczna konfiguracja proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Ustawienia proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adres: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Rozpocznij zaplanowane pobierania o :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Rozpocznij pobieranie o :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Dni :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Niedziela         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Rozpocznij pobieranie o :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Zatrzymaj wszystkie pobierania o :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Po zakończeniu wszystkich zadań :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Kolejka :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Rozpocznij teraz</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Monitoruj schowek</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Automatycznie włączaj przechwytywacz Youtube przy uruchomieniu</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Konfiguracja integracji z przeglądarkami</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integracja z przeglądarkami :</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <source>Ignored file types :</source>
        <translation>Ignorowane typy plików :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Dodaj ignorowane typy plików oddzielone spacjami :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Domyślny katalog pobierania :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Zapisuj pliki w :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Wszystkie pobrania w jednym katalogu</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Dziel pobrania na osobne katalogi według kategorii</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategoria :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Rozszerzenia plików powiązane z tą kategorią :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Uwaga&lt;/strong&gt;: możesz dodać więcej typów plików oddzielonych spacjami</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferencje</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Uwaga:&lt;/b&gt; przytrzymaj klawisz &amp;quot;Insert&amp;quot; lub &amp;quot;F&amp;quot;, aby Kestrune nie przejmował pobierania.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Wybrany język zostanie zastosowany przy następnym uruchomieniu KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>W miejscu %1, gdzie KestRune przechowuje blokadę pozwalającą uruchomić tylko jedną jego kopię, znajduje się coś, co nie jest plikiem blokady. Usuń to i uruchom KestRune ponownie.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune nie może użyć blokady pozwalającej uruchomić tylko jedną jego kopię, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>inni użytkownicy mogą do niego wchodzić i nie da się tego zmienić</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune nie może użyć swojego folderu %1, w którym jest blokada pozwalająca uruchomić tylko jedną jego kopię oraz przekazane mu pobierania: %2. Nic nie zostało uruchomione; uruchom KestRune ponownie, gdy folder będzie można używać.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>dane logowania witryn</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>nie można zapisać pliku</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Dostępna jest aktualizacja kestRune.
Czy chcesz ją pobrać? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>WidgetIcon</name>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
</context>
<context>
    <name>downCompleteDialog</name>
    <message>
        <source>Download Complete</source>
        <translation>Pobieranie ukończone</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Rozmiar pliku :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Plik zapisano jako :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Rozmiar pliku : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Menedżer pobierania Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Wszystkie pobrania</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudane</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowane</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Rozpoczęto</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenty</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Dodaj URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystkie</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Odwiedź witrynę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Przechwytywacz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Przechwytuje filmy flash z Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Z pliku tekstowego</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Z pliku HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Dodaj Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Z odnośnika HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie wsadowe</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Zatrzymaj harmonogram</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Zamknij menedżer pobierania</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Dodaj pobieranie wsadowe</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Dodaj adres URL z Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Brak aktywnych pobrań!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune zostanie zamknięty za 60 sekund!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Usuń z dysku       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Kopiuj adres URL pobierania   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Odśwież pobieranie   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Wymuś pobieranie   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na górę</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na dół</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Ograniczenie prędkości</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Bez ograniczeń!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Dodaj jeden segment   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Usuń jeden segment   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informacje o pobieraniu   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Czy na pewno chcesz zamknąć KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>Przechwytywacz Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Przechwytywacz włączony!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Przechwytywacz wyłączony!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Analiza nie powiodła się!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Analiza zakończona!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Zainstalowana jest już najnowsza wersja Kestrune.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Ukończono!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>pobrano pomyślnie!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Liczba odnośników: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nowe pobieranie z Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Rozpoczęto pobieranie!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>Adres URL i ciasteczka zostały zaktualizowane. Kliknij Wznów, aby rozpocząć pobieranie!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Obliczanie sumy kontrolnej</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Oryginalna suma:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Obliczona suma:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Wynik sumy kontrolnej</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Masz nieukończone pobrania!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Czy na pewno chcesz anulować wszystkie pobrania?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie pobrania?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Usunięcie wszystkich aktywnych pobrań spowoduje ich anulowanie!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie aktywne pobrania?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Usunięcie wszystkich wstrzymanych pobrań spowoduje ich anulowanie!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie wstrzymane pobrania?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Usunięcie wszystkich pobrań anuluje aktywne i wstrzymane pobrania!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Usunięcie pliku anuluje pobieranie!
Czy chcesz usunąć plik?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Czy na pewno chcesz anulować pobieranie?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Ponowne pobieranie</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Niepowodzenie!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Alert harmonogramu</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Wszystkie pobrania ukończone</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Komputer zostanie wyłączony za minutę!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Połączenie z internetem działa</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Sprawdź połączenie z internetem</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Wszystkie pobrania z własnej kolejki rozpoczną się o </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Wszystkie wstrzymane i oczekujące pobrania rozpoczną się o </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Harmonogram działa</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Wznawianie wszystkich wstrzymanych i oczekujących pobrań!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Wstrzymywanie wszystkich aktywnych pobrań!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Podany adres URL jest nieprawidłowy. Sprawdź adres URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Plik już istnieje!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Pokaż/ukryj pływającą ikonę</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Pobieranie ukończone!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Błąd pobierania!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Nie znaleziono adresów URL!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>historia pobierania</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>lista pobrań</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>plik stanu segmentów</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Nie można zapisać: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Poprzednia zawartość została zachowana.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Pobierania czekają na zapisanie</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Nie można zapisać listy pobierania (%1: %2).
Nowe pobierania czekają, nic nie wysyłając i nie tworząc pliku, aż lista zostanie zapisana; próba jest ponawiana co kilka sekund.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Niezachowane pobierania</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Nie można zapisać listy pobierania (%1), więc te pobierania nie zostaną zachowane:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Nie można wyeksportować listy: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Nie udało się zapisać całej listy; dysk może być pełny.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>stan okna</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Dodaj URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Anuluj wszystkie</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Przechwytywacz</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Masz nieukończone pobrania!
Czy na pewno chcesz zamknąć program?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Te pliki pozostawiono bez zmian:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Wywołujący przestał czekać, zanim pobieranie mogło zostać zapisane, więc nie zostało przyjęte</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Odśwież pobieranie</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Ciąg ciasteczek:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Strona odsyłająca:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Otwórz adres strony odsyłającej i rozpocznij pobieranie ponownie w przeglądarce. Gdy nowe pobieranie zostanie przekazane do Kestrune, adres URL i ciasteczka odświeżą się automatycznie. Możesz też ręcznie wkleić nowy adres URL i ciasteczka.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Brak prawidłowego adresu strony odsyłającej! Musisz ręcznie wkleić nowy adres URL i ciasteczka.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Oczekiwanie na nowy adres URL i ciasteczka ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nowe pobieranie</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Zapamiętaj tę ścieżkę jako &quot;Domyślny&quot; katalog pobierania</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcjonalne]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Liczba segmentów :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Zaawansowane :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Strona odsyłająca:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Ciąg ciasteczek:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Plik ciasteczek:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Dane POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Suma kontrolna:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Identyfikator przeglądarki:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maksymalna prędkość pobierania :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wybierz 0 KB/s, aby nie ograniczać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Nieprawidłowy adres URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Nieprawidłowy cel lub brak uprawnień do zapisu w bieżącym celu!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Dodaj do kolejki</translation>
    </message>
</context>
</TS>

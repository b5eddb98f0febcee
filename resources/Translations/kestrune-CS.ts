<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Plnohodnotný pokročilý vícevláknový a vícesegmentový
 správce a urychlovač stahování</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Domovská stránka&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Vývojáři KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Vývojáři&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Tým KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Překlady&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Překladatelé KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Vytvořeno pomocí&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Sady nástrojů Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune je šířen v naději, že bude užitečný, ale BEZ JAKÉKOLI ZÁRUKY; neposkytují se ani odvozené záruky PRODEJNOSTI nebo VHODNOSTI PRO URČITÝ ÚČEL.&lt;/p&gt;&lt;p&gt;Používá sadu nástrojů Qt, dostupnou pod licencí GNU Lesser General Public License verze 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Přidat adresy zrcadel</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Každý odkaz musí být na samostatném řádku.
 Ujistěte se, že všechny odkazy vedou na stejný soubor, jinak bude stažený soubor poškozen.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Přidat stránku</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Webová stránka :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Uživatelské jméno :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Heslo :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[nepovinné]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Vyžadováno ověření</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Ověření selhalo!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Hromadné stahování</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Celkem odkazů :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Nejvíce současných stahování :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Hromadné stahování :</translation>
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
        <translation>Číslic:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Přidat URL z Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtry :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Celkem odkazů: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Neplatná URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analyzuje se</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Vzor dává příliš mnoho odkazů!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Příliš mnoho odkazů! Zobrazeno je prvních %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Zařadit do fronty</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Nastavení integrace s prohlížeči</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Chcete-li propojit správce stahování KestRune s prohlížeči Firefox, Google Chrome a Opera, musíte nainstalovat příslušná rozšíření prohlížečů. Tlačítka níže vás zavedou na stránku stažení každého rozšíření.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Aby KestRune po instalaci rozšíření nepřevzal stahování, stačí podržet klávesu &amp;quot;F&amp;quot; nebo &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Informace o stahování</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Ikona není k dispozici</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informace o stahování :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Odkazující stránka:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Proxy nastavenou pro %1 nelze použít</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nedostatek místa na disku!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Chyba souboru!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahuje se</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Chyba SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Přesměrování bez cíle (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Nepodporovaný cíl přesměrování: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Pokus o opakování: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Pozastaveno... (Překročen počet pokusů: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Opakuje se ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Server neodpovídá</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Server nedokončil včas odeslání hlaviček</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Soubor nelze vytvořit!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nedostatek místa na disku!</translation>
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
        <translation>Soubor chybí!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Server nepodporuje navázání stahování</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Příliš mnoho přesměrování!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Soubor nelze přečíst: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bajtů</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (bez navázání)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Chyba souboru!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Hotovo!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Soubor se na serveru stále mění</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Složka na cestě k souboru je odkaz vytvořený jiným uživatelem: nic nebylo zapsáno!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Složka na cestě k souboru patří jinému uživateli a mohou do ní zapisovat i další: nic nebylo zapsáno!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Soubor nelze zkrátit na jeho velikost: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Soubor nelze zapsat na disk: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Soubor nebylo možné zaznamenat do souboru se stavem segmentů (%1): nic do něj nebylo zapsáno!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Adresa FTP není platná.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>Adresa FTP obsahuje v cestě nebo přihlašovacích údajích řídicí znak (například konec řádku); nebyla použita.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>Adresa FTP obsahuje v cestě kódované lomítko; FTP o takový název nemůže požádat, proto nebyla použita.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Server FTP neodpověděl včas</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Server FTP ukončil spojení</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Server FTP poslal odpověď, kterou nelze přečíst</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Server FTP odmítl spojení: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Server FTP odmítl binární přenosy: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Server FTP nenabízí pasivní datové spojení: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Server FTP nemůže navázat přerušený přenos: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Chyba při stahování %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Přihlášení k %1 selhalo: vyžadováno ověření</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Datové spojení FTP selhalo: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Server FTP poslal více dat než ohlášených %1 bajtů</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Server FTP ukončil přenos po %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operace zrušena</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Server FTP poslal řádek odpovědi delší než %1 bajtů</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Získat soubor HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Získat</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Neplatná URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Stahuje se ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Stránka je příliš velká!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Server neodpověděl včas!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>jeho stahování už svůj vlastní soubor odstranilo</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>jeho stahování nevytvořilo žádný soubor</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>není to soubor, který tam jeho stahování zanechalo</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>vlastní soubor jeho stahování je %1</translation>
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
        <translation>bajtů</translation>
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
        <translation>bajtů/s</translation>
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
        <translation>neznámý</translation>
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
        <translation> hodina </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> hodina </numerusform>
            <numerusform> hodiny </numerusform>
            <numerusform> hodin </numerusform>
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
        <translation> den </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> den </numerusform>
            <numerusform> dny </numerusform>
            <numerusform> dní </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Typ proxy %1 zvolený v předvolbách není podporován</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Typ proxy %1 uvedený v %2 není podporován</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>V předvolbách není nastavena žádná adresa proxy</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Adresu proxy zvolenou v předvolbách nelze přečíst</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Adresu proxy uvedenou v %1 nelze přečíst</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Proxy %1 zvolená v předvolbách nemůže přenášet spojení %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Proxy %1 uvedená v %2 nemůže přenášet spojení %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Síťová proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integrace s prohlížeči</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Správce stránek</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Při zavírání žádat potvrzení</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Při spuštění zobrazit plovoucí ikonu</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Potvrzovat smazání všech souborů</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Zobrazit dialog spuštění stahování</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Při spuštění minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Zavírat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Při spuštění hledat aktualizace</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Pokud soubor již existuje :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Po dokončení stahování :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Po dokončení stahování zobrazit oznámení</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Zobrazit oznámení při chybách</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Zobrazit dialog dokončení stahování</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Ukončit správce stahování</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Spustit příkaz:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Nejvíce segmentů na stahování :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Nejvíce současných stahování :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Časový limit stahování :                                        </translation>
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
        <translation>Automatické opakování :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Opakovat každých :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Nejvíce pokusů :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Omezení rychlosti :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Největší rychlost stahování :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Zvolte 0 KB/s pro neomezenou rychlost&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Neomezeno</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Historie :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Pamatovat si dokončená stahování</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Pamatovat si zrušená/neúspěšná stahování</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Vymazat historii stahování</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Hromadné stahování :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Identifikace prohlížeče :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Výchozí identifikace prohlížeče :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Střídavé barvy řádků</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Ukazatel průběhu bez barevného přechodu</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Režim zobrazení :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normální režim</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Kompaktní režim</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Změnit styl :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Změnit jazyk :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Doba zobrazení oznámení :</translation>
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
        <translation>Nastavení proxy pro internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Použít systémovou proxy</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Ruční nastavení proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Nastavení proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adresa: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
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
        <translation>Plán</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Spustit naplánovaná stahování v :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednou</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Spustit stahování v :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Dny :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Neděle         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Spustit stahování v :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Zastavit všechna stahování v :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Po dokončení všech úloh :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Vypnout počítač</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Fronta :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Staženo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Spustit nyní</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Sledovat schránku</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Při spuštění automaticky zapnout grabber Youtube</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Nastavení integrace s prohlížeči</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integrace s prohlížeči :</translation>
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
        <translation>Ignorované typy souborů :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Přidejte ignorované typy souborů oddělené mezerami :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Výchozí složka stahování :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Ukládat soubory do :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Všechna stahování do jedné složky</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Třídit stahování do samostatných složek podle kategorie</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Přípony souborů této kategorie :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Poznámka&lt;/strong&gt;: můžete přidat další typy souborů oddělené mezerami</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>předvolby</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Fronta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Poznámka:&lt;/b&gt; podržte klávesu &amp;quot;Insert&amp;quot; nebo &amp;quot;F&amp;quot;, aby Kestrune stahování nepřevzal.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Zvolený jazyk se použije při příštím spuštění KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Na místě %1, kde KestRune uchovává zámek, který dovoluje spustit jen jednu jeho kopii, je něco, co není souborem zámku. Odstraňte to a spusťte KestRune znovu.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune nemůže použít zámek, který dovoluje spustit jen jednu jeho kopii, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>není to složka</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>patří jinému uživateli</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>mohou do ní vstupovat jiní uživatelé a to nelze změnit</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune nemůže použít svou složku %1, ve které je zámek dovolující spustit jen jednu jeho kopii a stahování, která mu byla předána: %2. Nic nebylo spuštěno; spusťte KestRune znovu, až bude složka použitelná.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>přihlašovací údaje stránek</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>soubor nelze zapsat</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Je dostupná aktualizace kestRune.
Chcete ji stáhnout? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Velikost souboru :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresa :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Soubor uložen jako :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Velikost souboru : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Správce stahování Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Všechna stahování</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Probíhající</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspěšná</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušená</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončená</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Staženo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procento</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Zahájeno</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Dokončeno dne</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenty</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Po dokončení stahování</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Přidat URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Nahlásit chybu</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Vyhledat aktualizaci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Navštívit webové stránky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stahuje flashová videa z Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Z textového souboru</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Ze souboru HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Přidat Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Z odkazu HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pozastavit vše</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Stavový řádek</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Hromadné stahování</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Zastavit plánovač</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Ukončit správce stahování</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Vypnout počítač</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nedělat nic</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Přidat hromadné stahování</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Přidat URL z Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Žádná aktivní stahování!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune se za 60 sekund ukončí!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Smazat z disku       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Stáhnout znovu</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Kopírovat URL stahování   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Obnovit odkaz stahování   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Vynutit stahování   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Omezení rychlosti</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Neomezeno!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Přidat jeden segment   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Odebrat jeden segment   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informace o stahování   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Opravdu chcete ukončit KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtů</translation>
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
        <translation>Grabber Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Grabber zapnut!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Grabber vypnut!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Analýza selhala!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Analýza dokončena!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Nejnovější verze Kestrune je již nainstalována.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Dokončeno!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>úspěšně staženo!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Celkem odkazů: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nové stahování z Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Stahování zahájeno!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL a cookies byly aktualizovány. Klepněte na Pokračovat a stahování se spustí!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahuje se</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Spouští se</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Počítá se kontrolní součet</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Původní součet:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Vypočtený součet:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Výsledek kontrolního součtu</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Máte nedokončená stahování!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Opravdu chcete zrušit všechna stahování?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Opravdu chcete smazat všechna stahování?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Smazání všech probíhajících stahování je zruší!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Opravdu chcete smazat všechna probíhající stahování?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Smazání všech pozastavených stahování je zruší!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Opravdu chcete smazat všechna pozastavená stahování?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Smazání všech stahování zruší probíhající i pozastavená stahování!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Smazání souboru zruší stahování!
Chcete soubor smazat?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Opravdu chcete stahování zrušit?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Stahuje se znovu</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Selhalo!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>stahování selhalo</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Upozornění plánovače</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Všechna stahování dokončena</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Počítač se za minutu vypne!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Připojení k internetu funguje</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Zkontrolujte připojení k internetu</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Všechna stahování vlastní fronty začnou v </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Všechna pozastavená a čekající stahování začnou v </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Plánovač běží</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Všechna pozastavená a čekající stahování pokračují!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Všechna probíhající stahování se pozastavují!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Zadaná URL je neplatná. Zkontrolujte ji!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Soubor existuje</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Soubor již existuje!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Zobrazit/skrýt plovoucí ikonu</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Chyba stahování!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Nenalezeny žádné URL!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>historie stahování</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>seznam stahování</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>soubor stavu segmentů</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Nelze uložit: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Původní obsah zůstává zachován.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Stahování čekají na uložení</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Seznam stahování nelze uložit (%1: %2).
Nová stahování čekají, nic neodesílají a nevytvářejí žádný soubor, dokud nebude uložen; každých několik sekund se to zkouší znovu.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Nezachovaná stahování</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Seznam stahování nelze uložit (%1), proto tato stahování nebudou zachována:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Seznam nelze exportovat: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Nepodařilo se zapsat celý seznam; disk je možná plný.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>stav okna</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Přidat URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Máte nedokončená stahování!
Opravdu chcete program ukončit?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Tyto soubory byly ponechány tak, jak jsou:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Jeho volající přestal čekat dříve, než mohlo být uloženo, proto nebylo převzato</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Obnovit odkaz stahování</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Řetězec cookies:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Odkazující stránka:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Zkusit později</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Otevřete URL odkazující stránky a spusťte stahování v prohlížeči znovu. Až bude nové stahování předáno do Kestrune, URL a cookies se obnoví automaticky. Novou URL a cookies můžete také vložit ručně.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Není k dispozici platná URL odkazující stránky! Novou URL a cookies musíte vložit ručně.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Čeká se na novou URL a cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nové stahování</translation>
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
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Zapamatovat tuto cestu jako &quot;Výchozí&quot; složku stahování</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[nepovinné]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Počet segmentů :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Pokročilé :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Odkazující stránka:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Řetězec cookies:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Soubor cookies:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Data POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Kontrolní součet:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Identifikace prohlížeče:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Největší rychlost stahování :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Zvolte 0 KB/s pro neomezenou rychlost&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Neomezeno</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Neplatná URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Neplatný cíl nebo nemáte oprávnění k zápisu do aktuálního cíle!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Zařadit do fronty</translation>
    </message>
</context>
</TS>

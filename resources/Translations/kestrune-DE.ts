<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Ein umfassender, fortschrittlicher Download-Manager und -Beschleuniger
 mit mehreren Threads und Segmenten</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Die KestRune-Entwickler</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Entwickler&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Das KestRune-Team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Übersetzungen&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Die KestRune-Übersetzer&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Erstellt mit&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Dem Qt-Toolkit&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK.&lt;/p&gt;&lt;p&gt;Es verwendet das Qt-Toolkit, verfügbar unter der GNU Lesser General Public License Version 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Spiegel-URLs hinzufügen</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Jeder Link muss in einer eigenen Zeile stehen.
 Achten Sie darauf, dass alle Links auf dieselbe Datei verweisen, sonst wird die heruntergeladene Datei beschädigt.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Website hinzufügen</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Website :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Benutzername :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Passwort :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[optional]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Links gesamt :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Maximale gleichzeitige Downloads :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Stapel-Download :</translation>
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
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube-URL hinzufügen</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Links gesamt: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ungültige URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analysiere</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Das Muster ergibt zu viele Links!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Zu viele Links! Die ersten %1 werden angezeigt.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Einreihen</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Browser-Integration einrichten</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Um den KestRune-Download-Manager in Firefox, Google Chrome und Opera einzubinden, müssen Sie die jeweiligen Browser-Erweiterungen installieren. Die Schaltflächen unten führen Sie zur Download-Seite der jeweiligen Erweiterung.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Damit KestRune einen Download nach der Installation der Erweiterungen nicht übernimmt, halten Sie einfach die Taste &amp;quot;F&amp;quot; oder &amp;quot;Einfg&amp;quot; gedrückt.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Download-Informationen</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Symbol nicht verfügbar</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Download-Informationen :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Der für %1 festgelegte Proxy kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nicht genügend Speicherplatz!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL-Fehler: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Weiterleitung ohne Ziel (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Nicht unterstütztes Weiterleitungsziel: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Wiederholungsversuch: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Angehalten... (Wiederholungsversuche überschritten: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Erneuter Versuch ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Keine Antwort vom Server</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Der Server hat seine Header nicht rechtzeitig vollständig gesendet</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Datei kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nicht genügend Speicherplatz!</translation>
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
        <translation>Datei fehlt!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Fortsetzen wird vom Server nicht unterstützt</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Zu viele Weiterleitungen!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 Bytes</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (kein Fortsetzen möglich)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Die Datei ändert sich ständig auf dem Server</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Ein Ordner auf dem Weg zur Datei ist ein Link eines anderen Benutzers: Es wurde nichts geschrieben!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Ein Ordner auf dem Weg zur Datei gehört einem anderen Benutzer, und andere können darin schreiben: Es wurde nichts geschrieben!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Die Datei kann nicht auf ihre Größe gekürzt werden: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Die Datei kann nicht auf die Festplatte geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Die Datei konnte nicht in der Segmentstatusdatei vermerkt werden (%1): Es wurde nichts in sie geschrieben!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Die FTP-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>Die FTP-Adresse enthält in Pfad oder Anmeldung ein Steuerzeichen (etwa einen Zeilenumbruch); sie wurde nicht verwendet.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>Die FTP-Adresse enthält in ihrem Pfad einen kodierten Schrägstrich; FTP kann einen solchen Namen nicht anfordern, daher wurde sie nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Der FTP-Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Der FTP-Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Der FTP-Server hat eine unlesbare Antwort gesendet</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Der FTP-Server hat die Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Der FTP-Server hat binäre Übertragungen abgelehnt: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Der FTP-Server bietet keine passive Datenverbindung an: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Der FTP-Server kann keine Übertragung fortsetzen: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Fehler beim Herunterladen von %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Anmeldung bei %1 fehlgeschlagen: Zugangsdaten erforderlich</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Die FTP-Datenverbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Der FTP-Server hat mehr Daten gesendet als die angekündigten %1 Bytes</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Der FTP-Server hat die Übertragung nach %1 von %2 Bytes beendet</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Der FTP-Server hat eine Antwortzeile gesendet, die länger als %1 Bytes ist</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>HTML-Datei abrufen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ungültige URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Die Seite ist zu groß!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>ihr Download hatte seine eigene Datei bereits entfernt</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>ihr Download hat keine Datei angelegt</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>es ist nicht die Datei, die ihr Download dort hinterlassen hat</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>die eigene Datei ihres Downloads ist %1</translation>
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
        <translation>Bytes</translation>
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
        <translation>Bytes/s</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source> second</source>
        <translation> Sekunde</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> Sekunde</numerusform>
            <numerusform> Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> Minute </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> Minute </numerusform>
            <numerusform> Minuten </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> Sek.</numerusform>
            <numerusform> Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> Stunde </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> Stunde </numerusform>
            <numerusform> Stunden </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> Min.</numerusform>
            <numerusform> Min.</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> Tag </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> Tag </numerusform>
            <numerusform> Tage </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Der in den Einstellungen gewählte Proxy-Typ %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Der Proxy-Typ %1 in %2 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>In den Einstellungen ist keine Proxy-Adresse festgelegt</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Die in den Einstellungen gewählte Proxy-Adresse kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Die Proxy-Adresse in %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Der in den Einstellungen gewählte %1-Proxy kann keine %2-Verbindungen übertragen</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Der %1-Proxy in %2 kann keine %3-Verbindungen übertragen</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Netzwerk-Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Browser-Integration</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Website-Verwaltung</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Beim Schließen nachfragen</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Symbol-Widget beim Start anzeigen</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Löschen aller Dateien bestätigen</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Dialog zum Starten des Downloads anzeigen</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Beim Start in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>In den Infobereich schließen</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Beim Start nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Wenn eine Datei bereits existiert :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Nach Abschluss der Downloads :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Benachrichtigung nach Abschluss der Downloads anzeigen</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Benachrichtigung bei Fehlern anzeigen</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Dialog „Download abgeschlossen“ anzeigen</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Download-Manager beenden</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Befehl ausführen:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Maximale Anzahl Segmente pro Download :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Maximale gleichzeitige Downloads :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Zeitüberschreitung des Downloads nach :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 Minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Automatische Wiederholungen :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Wiederholen alle :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Maximale Wiederholungen :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Geschwindigkeitsbegrenzung :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maximale Download-Geschwindigkeit :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;0 KB/s bedeutet keine Begrenzung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Verlauf :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Abgeschlossene Downloads merken</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Abgebrochene/fehlgeschlagene Downloads merken</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Download-Verlauf löschen</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Stapel-Downloads :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User-Agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Standard-User-Agent :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Abwechselnde Zeilenfarben</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Fortschrittsbalken ohne Farbverlauf anzeigen</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Anzeigemodus :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normaler Modus</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Kompakter Modus</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Stil ändern :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Sprache ändern :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Anzeigedauer für Benachrichtigungen :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 Sekunden</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 Sekunden</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Proxy für die Internetverbindung :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>System-Proxy verwenden</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Manuelle Proxy-Einstellung</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Proxy-Einstellungen :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adresse: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Geplante Downloads starten um :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Download starten um :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Tage :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Sonntag         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Download starten um :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Alle Downloads anhalten um :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Wenn alle Aufgaben erledigt sind :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Warteschlange :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Zwischenablage überwachen</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Youtube-Grabber beim Start automatisch aktivieren</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Browser-Integration einrichten</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Browser-Integration :</translation>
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
        <translation>Ignorierte Dateitypen :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Zu ignorierende Dateitypen, durch Leerzeichen getrennt :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Standard-Download-Ordner :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Dateien speichern in :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Alle Downloads in einen einzigen Ordner</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Downloads nach Kategorien in eigene Ordner sortieren</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Dateiendungen dieser Kategorie :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Hinweis&lt;/strong&gt;: Sie können weitere Dateitypen durch Leerzeichen getrennt hinzufügen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Halten Sie die Taste &amp;quot;Einfg&amp;quot; oder &amp;quot;F&amp;quot; gedrückt, damit Kestrune den Download nicht übernimmt.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start von KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Unter %1, wo KestRune die Sperre ablegt, die nur eine laufende Kopie zulässt, steht etwas, das keine Sperrdatei ist. Entfernen Sie es und starten Sie KestRune erneut.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune kann die Sperre, die nur eine laufende Kopie zulässt, nicht verwenden, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>andere Benutzer können ihn öffnen, und das lässt sich nicht ändern</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune kann seinen Ordner %1 nicht verwenden, der die Sperre, die nur eine laufende Kopie zulässt, und die ihm übergebenen Downloads enthält: %2. Es wurde nichts gestartet; starten Sie KestRune erneut, sobald der Ordner verwendet werden kann.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>Website-Anmeldungen</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Eine Aktualisierung für kestRune ist verfügbar.
Möchten Sie sie herunterladen? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Dateigröße :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Datei gespeichert als :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Dateigröße : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune Download-Manager</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Alle Downloads</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Gestartet am</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Beendet am</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Nach Abschluss der Downloads</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lädt Flash-Videos von Youtube herunter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Aus Textdatei</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Aus HTML-Datei</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Metalink hinzufügen</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Aus HTTP-Link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Zeitplaner anhalten</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Download-Manager beenden</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Stapel-Download hinzufügen</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube-URL hinzufügen</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Keine aktiven Downloads!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune wird in 60 Sekunden beendet!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Von der Festplatte löschen       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Download-URL kopieren   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Download erneuern   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Download erzwingen   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Unbegrenzt!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Ein Segment hinzufügen   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Ein Segment entfernen   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Download-Informationen   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Möchten Sie KestRune wirklich beenden?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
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
        <translation>Youtube-Grabber</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Grabber aktiviert!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Grabber deaktiviert!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Analyse fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Analyse abgeschlossen!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Die neueste Version von Kestrune ist bereits installiert.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>erfolgreich heruntergeladen!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Links gesamt: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Neuer Youtube-Download</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Download gestartet!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL und Cookies wurden aktualisiert. Klicken Sie auf Fortsetzen, um den Download zu starten!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Prüfsumme wird berechnet</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Ursprüngliche Prüfsumme:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Berechnete Prüfsumme:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Prüfsummenergebnis</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Sie haben noch unvollständige Downloads!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Möchten Sie wirklich alle Downloads abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Möchten Sie wirklich alle Downloads löschen?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Das Löschen aller aktiven Downloads bricht die aktiven Downloads ab!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Möchten Sie wirklich alle aktiven Downloads löschen?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Das Löschen aller angehaltenen Downloads bricht die angehaltenen Downloads ab!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Möchten Sie wirklich alle angehaltenen Downloads löschen?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Das Löschen aller Downloads bricht die aktiven und angehaltenen Downloads ab!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Das Löschen der Datei bricht den Download ab!
Möchten Sie die Datei löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Möchten Sie den Download wirklich abbrechen?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Wird erneut heruntergeladen</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Zeitplaner-Hinweis</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Alle Downloads abgeschlossen</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Der Computer wird in einer Minute heruntergefahren!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Internetverbindung funktioniert</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Alle Downloads der benutzerdefinierten Warteschlange starten um </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Alle angehaltenen und wartenden Downloads starten um </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Zeitplaner läuft</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Alle angehaltenen und wartenden Downloads werden fortgesetzt!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Alle aktiven Downloads werden angehalten!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Die angegebene URL ist ungültig. Bitte prüfen Sie die URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Die Datei existiert bereits!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Symbol-Widget ein-/ausblenden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Download-Fehler!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Keine URLs gefunden!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>Download-Liste</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>Segmentstatus-Datei</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Der bisherige Inhalt bleibt erhalten.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Downloads warten auf das Speichern</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Die Downloadliste konnte nicht gespeichert werden (%1: %2).
Neue Downloads warten, ohne etwas zu senden oder eine Datei anzulegen, bis sie gespeichert ist; es wird alle paar Sekunden erneut versucht.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Nicht behaltene Downloads</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Die Downloadliste konnte nicht gespeichert werden (%1), daher werden diese Downloads nicht behalten:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Die Liste konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Die Liste konnte nicht vollständig geschrieben werden; der Datenträger ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>Fensterzustand</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Sie haben noch unvollständige Downloads!
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Diese Dateien wurden unverändert gelassen:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Sein Aufrufer hat aufgehört zu warten, bevor er gespeichert werden konnte, daher wurde er nicht übernommen</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Download erneuern</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie-Zeichenkette:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Später erneut versuchen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Öffnen Sie die Referrer-URL und starten Sie den Download im Browser erneut. Sobald der neue Download an Kestrune übergeben wird, werden URL und Cookies automatisch erneuert. Alternativ können Sie die neue URL und die Cookies auch von Hand einfügen.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Es ist keine gültige Referrer-URL vorhanden! Sie müssen die neue URL und die Cookies von Hand einfügen.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Warte auf neue URL und Cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Neuer Download</translation>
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
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Diesen Pfad als &quot;Standard&quot;-Download-Ordner merken</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[optional]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Anzahl der Segmente :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Erweitert :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie-Zeichenkette:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Cookie-Datei:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST-Daten:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Prüfsumme:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User-Agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maximale Download-Geschwindigkeit :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;0 KB/s bedeutet keine Begrenzung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ungültige URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Ungültiges Ziel oder keine Schreibrechte für das aktuelle Ziel!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Einreihen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Een volledige, geavanceerde downloadbeheerder en -versneller
 met meerdere threads en segmenten</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Website&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) De ontwikkelaars van KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Ontwikkelaars&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Het KestRune-team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Vertalingen&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;De vertalers van KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Gemaakt met&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;De Qt-toolkit&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune wordt verspreid in de hoop dat het nuttig is, maar ZONDER ENIGE GARANTIE; zelfs zonder de impliciete garantie van VERKOOPBAARHEID of GESCHIKTHEID VOOR EEN BEPAALD DOEL.&lt;/p&gt;&lt;p&gt;Het gebruikt de Qt-toolkit, beschikbaar onder de GNU Lesser General Public License versie 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Met dank aan</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Spiegel-URL&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Elke link moet op een eigen regel staan.
 Zorg dat alle links naar hetzelfde bestand verwijzen, anders raakt het gedownloade bestand beschadigd.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Site toevoegen</translation>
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
        <translation>Gebruikersnaam :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Wachtwoord :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[optioneel]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Aanmelding vereist</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Batchdownload</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Totaal aantal links :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Maximaal aantal gelijktijdige downloads :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Batchdownload :</translation>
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
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cijfers:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube-URL toevoegen</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filters :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Totaal aantal links: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ongeldige URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Bezig met verwerken</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Het patroon levert te veel links op!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Te veel links! De eerste %1 worden getoond.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>In wachtrij plaatsen</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Browserintegratie instellen</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Om downloadbeheerder KestRune te integreren met Firefox, Google Chrome en Opera moet u de bijbehorende browserextensies installeren. Met de knoppen hieronder gaat u naar de downloadpagina van elke extensie.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Houd na het installeren van de extensies de toets &amp;quot;F&amp;quot; of &amp;quot;Insert&amp;quot; ingedrukt om te voorkomen dat KestRune een download overneemt.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Downloadinformatie</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Pictogram niet beschikbaar</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Downloadinformatie :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Opslaan in:</translation>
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
        <translation>Verwijzer:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>De proxy die voor %1 is ingesteld, kan niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Onvoldoende schijfruimte!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Bestandsfout!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL-fout: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Doorverwijzing zonder doel (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Niet-ondersteund doorverwijzingsdoel: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Nieuwe poging: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Gepauzeerd... (Maximaal aantal pogingen bereikt: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Opnieuw proberen ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Geen antwoord van de server</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>De server heeft zijn headers niet op tijd afgerond</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Kan het bestand niet aanmaken!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Onvoldoende schijfruimte!</translation>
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
        <translation>Bestand ontbreekt!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>De server ondersteunt hervatten niet</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Te veel doorverwijzingen!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Kan het bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (hervatten niet mogelijk)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Bestandsfout!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Het bestand verandert steeds op de server</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Een map op de weg naar het bestand is een link van een andere gebruiker: er is niets geschreven!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Een map op de weg naar het bestand is van een andere gebruiker en anderen kunnen erin schrijven: er is niets geschreven!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Kan het bestand niet inkorten tot zijn grootte: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Kan het bestand niet naar de schijf schrijven: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Het bestand kon niet worden vastgelegd in het segmentstatusbestand (%1): er is niets naar geschreven!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Het FTP-adres is ongeldig.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>Het FTP-adres bevat een stuurteken (zoals een regeleinde) in het pad of de aanmeldgegevens; het is niet gebruikt.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>Het FTP-adres bevat een gecodeerde schuine streep in het pad; FTP kan niet om zo&apos;n naam vragen, dus het is niet gebruikt.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>De FTP-server antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>De FTP-server heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>De FTP-server stuurde een onleesbaar antwoord</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>De FTP-server weigerde de verbinding: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>De FTP-server weigerde binaire overdrachten: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>De FTP-server biedt geen passieve dataverbinding: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>De FTP-server kan een overdracht niet hervatten: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Fout bij het downloaden van %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Aanmelden bij %1 mislukt: aanmeldgegevens vereist</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>De FTP-dataverbinding is mislukt: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>De FTP-server stuurde meer data dan de aangekondigde %1 bytes</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>De FTP-server beëindigde de overdracht na %1 van %2 bytes</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Bewerking geannuleerd</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>De FTP-server stuurde een antwoordregel die langer is dan %1 bytes</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>HTML-bestand ophalen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ongeldige URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Bezig met downloaden ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>De pagina is te groot!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>De server antwoordde niet op tijd!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>de download ervan had zijn eigen bestand al verwijderd</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>de download ervan heeft geen bestand aangemaakt</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>het is niet het bestand dat de download daar heeft achtergelaten</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>het eigen bestand van de download is %1</translation>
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
        <translation>bytes</translation>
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
        <translation>bytes/s</translation>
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
        <translation>onbekend</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> seconde</numerusform>
            <numerusform> seconden</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minuut </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minuut </numerusform>
            <numerusform> minuten </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> s</numerusform>
            <numerusform> s</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> uur </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> uur </numerusform>
            <numerusform> uur </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> min</numerusform>
            <numerusform> min</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> dag </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> dag </numerusform>
            <numerusform> dagen </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Het proxytype %1 dat in de voorkeuren is gekozen, wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Het proxytype %1 in %2 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Er is geen proxyadres ingesteld in de voorkeuren</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Het proxyadres dat in de voorkeuren is gekozen, is onleesbaar</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Het proxyadres in %1 is onleesbaar</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>De %1-proxy die in de voorkeuren is gekozen, kan geen %2-verbindingen doorgeven</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>De %1-proxy in %2 kan geen %3-verbindingen doorgeven</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Netwerkproxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Browserintegratie</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Sitebeheer</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Bevestiging vragen bij sluiten</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Zwevend pictogram tonen bij opstarten</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Bevestigen bij verwijderen van alle bestanden</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Venster voor het starten van een download tonen</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Minimaliseren naar het systeemvak</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Minimaliseren naar het systeemvak bij opstarten</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Sluiten naar het systeemvak</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Controleren op updates bij opstarten</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Als een bestand al bestaat :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Na voltooien van de downloads :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Melding tonen na voltooien van de downloads</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Melding tonen bij fouten</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Venster &apos;Download voltooid&apos; tonen</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Downloadbeheerder afsluiten</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Opdracht uitvoeren:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Maximaal aantal segmenten per download :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Maximaal aantal gelijktijdige downloads :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Time-out van de download na :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuten</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Automatisch opnieuw proberen :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Opnieuw proberen elke :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Maximaal aantal pogingen :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Snelheidslimiet :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maximale downloadsnelheid :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kies 0 KB/s voor geen limiet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Geschiedenis :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Voltooide downloads onthouden</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Geannuleerde/mislukte downloads onthouden</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Downloadgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Batchdownloads :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User-agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Standaard user-agent :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Afwisselende rijkleuren</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Voortgangsbalk zonder kleurverloop tonen</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Weergavemodus :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normale modus</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Compacte modus</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Stijl wijzigen :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Taal wijzigen :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Weergavetijd van meldingen :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 seconden</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 seconden</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 seconden</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seconden</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Proxy voor internet instellen :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Systeemproxy gebruiken</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Handmatige proxy-instelling</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Proxy-instellingen :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adres: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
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
        <translation>Planning</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Geplande downloads starten om :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Download starten om :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Dagen :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Zondag         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Download starten om :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Alle downloads stoppen om :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Als alle taken klaar zijn :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Wachtrij :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Klembord in de gaten houden</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Youtube-grabber automatisch starten bij opstarten</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Browserintegratie instellen</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Browserintegratie :</translation>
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
        <translation>Genegeerde bestandstypen :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Voeg te negeren bestandstypen toe, gescheiden door spaties :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Standaard downloadmap :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Bestanden opslaan in :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Alle downloads in één map</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Downloads per categorie in aparte mappen</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Bestandsextensies van deze categorie :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Let op&lt;/strong&gt;: u kunt meer bestandstypen toevoegen, gescheiden door spaties</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>voorkeuren</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Let op:&lt;/b&gt; houd de toets &amp;quot;Insert&amp;quot; of &amp;quot;F&amp;quot; ingedrukt om te voorkomen dat Kestrune de download overneemt.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>De gekozen taal wordt gebruikt zodra KestRune opnieuw start.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Op %1, waar KestRune de vergrendeling bewaart die maar één kopie tegelijk laat draaien, staat iets dat geen vergrendelingsbestand is. Verwijder het en start KestRune opnieuw.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune kan de vergrendeling die maar één kopie tegelijk laat draaien niet gebruiken, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>hij is van een andere gebruiker</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>andere gebruikers kunnen hem openen, en dat kan niet worden veranderd</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune kan zijn map %1 niet gebruiken, die de vergrendeling bevat die maar één kopie tegelijk laat draaien en de downloads die eraan zijn overgedragen: %2. Er is niets gestart; start KestRune opnieuw zodra de map bruikbaar is.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>aanmeldgegevens van sites</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Er is een update voor kestRune beschikbaar.
Wilt u deze downloaden? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Bestandsgrootte :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Bestand opgeslagen als :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Bestandsgrootte : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune downloadbeheerder</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Alle downloads</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Afgerond</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Gestart op</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Voltooid op</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenten</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Na voltooien van de downloads</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL toevoegen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Een fout melden</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haalt flashvideo&apos;s op van Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Uit tekstbestand</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Uit HTML-bestand</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Metalink toevoegen</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Uit HTTP-link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Batchdownload</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Planner stoppen</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Downloadbeheerder afsluiten</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Batchdownload toevoegen</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube-URL toevoegen</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Geen actieve downloads!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune sluit over 60 seconden af!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Van schijf verwijderen       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Download-URL kopiëren   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Download vernieuwen   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Download forceren   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Bovenaan</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onderaan</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Snelheidslimiet</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Onbeperkt!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Eén segment toevoegen   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Eén segment verwijderen   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Downloadinformatie   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Weet u zeker dat u KestRune wilt afsluiten?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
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
        <translation>Youtube-grabber</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Grabber ingeschakeld!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Grabber uitgeschakeld!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Verwerken mislukt!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Verwerken voltooid!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>De nieuwste versie van Kestrune is al geïnstalleerd.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Voltooid!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>is met succes gedownload!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Totaal aantal links: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nieuwe Youtube-download</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Download gestart!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL en cookies zijn bijgewerkt. Klik op Hervatten om de download te starten!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Bezig met starten</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Controlesom berekenen</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Oorspronkelijke controlesom:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Berekende controlesom:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Resultaat van de controlesom</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>U hebt nog onvoltooide downloads!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Weet u zeker dat u alle downloads wilt annuleren?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Weet u zeker dat u alle downloads wilt verwijderen?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Alle actieve downloads verwijderen annuleert de actieve downloads!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Weet u zeker dat u alle actieve downloads wilt verwijderen?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Alle gepauzeerde downloads verwijderen annuleert de gepauzeerde downloads!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Weet u zeker dat u alle gepauzeerde downloads wilt verwijderen?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Alle downloads verwijderen annuleert de actieve en gepauzeerde downloads!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Het bestand verwijderen annuleert de download!
Wilt u het bestand verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Weet u zeker dat u de download wilt annuleren?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Opnieuw aan het downloaden</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Mislukt!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>download mislukt</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Melding van de planner</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Alle downloads voltooid</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>De computer wordt over één minuut uitgeschakeld!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Internetverbinding werkt</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Controleer uw internetverbinding</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Alle downloads in de aangepaste wachtrij starten om </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Alle gepauzeerde en wachtende downloads starten om </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Planner actief</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Alle gepauzeerde en wachtende downloads worden hervat!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Alle actieve downloads worden gepauzeerd!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>De opgegeven URL is ongeldig. Controleer de URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Bestand bestaat</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Het bestand bestaat al!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Zwevend pictogram tonen/verbergen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download voltooid!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Downloadfout!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Geen URL&apos;s gevonden!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>downloadgeschiedenis</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>downloadlijst</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>segmentstatusbestand</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Kan niet opslaan: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
De eerdere inhoud blijft behouden.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Downloads wachten op opslaan</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>De downloadlijst kon niet worden opgeslagen (%1: %2).
Nieuwe downloads wachten, zonder iets te versturen of een bestand te maken, tot ze is opgeslagen; het wordt om de paar seconden opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Niet bewaarde downloads</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>De downloadlijst kon niet worden opgeslagen (%1), dus deze downloads worden niet bewaard:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>De lijst kon niet worden geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Niet de hele lijst kon worden geschreven; de schijf is mogelijk vol.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>vensterstatus</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>URL toevoegen</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>U hebt nog onvoltooide downloads!
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Deze bestanden zijn gelaten zoals ze zijn:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>De aanroeper stopte met wachten voordat de download kon worden opgeslagen, dus is deze niet overgenomen</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Download vernieuwen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookietekst:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Verwijzer:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Later opnieuw proberen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Open de verwijzer-URL en start de download opnieuw in de browser. Zodra de nieuwe download aan Kestrune wordt doorgegeven, worden de URL en cookies automatisch vernieuwd. U kunt de nieuwe URL en cookies ook handmatig plakken.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Er is geen geldige verwijzer-URL beschikbaar! U moet de nieuwe URL en cookies handmatig plakken.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Wachten op nieuwe URL en cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nieuwe download</translation>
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
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Dit pad onthouden als &quot;Standaard&quot; downloadmap</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[optioneel]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Aantal segmenten :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Geavanceerd :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Verwijzer:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookietekst:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Cookiebestand:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST-gegevens:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Controlesom:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User-agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Maximale downloadsnelheid :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kies 0 KB/s voor geen limiet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Ongeldige URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Ongeldige bestemming of u hebt geen schrijfrechten voor de huidige bestemming!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>In wachtrij plaatsen</translation>
    </message>
</context>
</TS>

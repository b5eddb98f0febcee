<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Un gestore e acceleratore di download completo e avanzato,
 multi-thread e multi-segmento</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Sito web&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Gli sviluppatori di KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Sviluppatori&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Il team di KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Traduzioni&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;I traduttori di KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Realizzato con&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Il toolkit Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o IDONEITÀ PER UNO SCOPO PARTICOLARE.&lt;/p&gt;&lt;p&gt;Utilizza il toolkit Qt, disponibile con la GNU Lesser General Public License versione 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Aggiungi URL mirror</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Ogni collegamento deve stare su una riga separata.
 Assicurati che tutti i collegamenti puntino allo stesso file, altrimenti il file scaricato sarà danneggiato.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Aggiungi sito</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sito web :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nome utente :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookie :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[facoltativo]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Autenticazione richiesta</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Autenticazione non riuscita!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Download multiplo</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Collegamenti totali :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Download simultanei massimi :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Download multiplo :</translation>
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
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cifre:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Aggiungi URL di Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtri :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivi compressi</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Collegamenti totali: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL non valido!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analisi in corso</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Il modello genera troppi collegamenti!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Troppi collegamenti! Vengono mostrati i primi %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Accoda</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configurazione dell&apos;integrazione con i browser</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Per integrare il gestore di download KestRune con Firefox, Google Chrome e Opera devi installare le rispettive estensioni del browser. I pulsanti qui sotto ti porteranno alla pagina di download di ciascuna estensione.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Per impedire a KestRune di prendere in carico un download dopo l&apos;installazione delle estensioni, tieni premuto il tasto &amp;quot;F&amp;quot; o &amp;quot;Ins&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Annulla</translation>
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
        <translation>Informazioni sul download</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Icona non disponibile</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informazioni sul download :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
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
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Il proxy impostato per %1 non può essere usato</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Spazio su disco insufficiente!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Errore del file!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Errore SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Reindirizzamento senza destinazione (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Destinazione di reindirizzamento non supportata: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Tentativo: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>In pausa... (Tentativi esauriti: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Nuovo tentativo ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Nessuna risposta dal server</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Il server non ha completato le intestazioni in tempo</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Impossibile creare il file!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Spazio su disco insufficiente!</translation>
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
        <translation>File mancante!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Il server non supporta la ripresa</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Troppi reindirizzamenti!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (ripresa non supportata)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Errore del file!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Il file continua a cambiare sul server</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Una cartella lungo il percorso del file è un collegamento creato da un altro utente: non è stato scritto nulla!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Una cartella lungo il percorso del file appartiene a un altro utente e altri possono scriverci: non è stato scritto nulla!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Impossibile ridurre il file alla sua dimensione: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Impossibile scrivere il file sul disco: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Non è stato possibile annotare il file nel file di stato dei segmenti (%1): non vi è stato scritto nulla!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>L&apos;indirizzo FTP non è valido.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>L&apos;indirizzo FTP contiene un carattere di controllo (come un a capo) nel percorso o nelle credenziali di accesso; non è stato usato.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>L&apos;indirizzo FTP contiene una barra codificata nel percorso; FTP non può richiedere un nome simile, quindi non è stato usato.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Il server FTP non ha risposto in tempo</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Il server FTP ha chiuso la connessione</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Il server FTP ha inviato una risposta illeggibile</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Il server FTP ha rifiutato la connessione: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Il server FTP ha rifiutato i trasferimenti binari: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Il server FTP non offre una connessione dati passiva: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Il server FTP non può riprendere un trasferimento: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Errore durante il download di %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Accesso a %1 non riuscito: autenticazione richiesta</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>La connessione dati FTP non è riuscita: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Il server FTP ha inviato più dati dei %1 byte annunciati</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Il server FTP ha terminato il trasferimento dopo %1 byte su %2</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Il server FTP ha inviato una riga di risposta più lunga di %1 byte</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Ottieni file HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ottieni</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL non valido!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Download in corso ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>La pagina è troppo grande!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Il server non ha risposto in tempo!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>il suo download aveva già rimosso il proprio file</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>il suo download non ha creato alcun file</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>non è il file che il suo download ha lasciato lì</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>il file proprio del suo download è %1</translation>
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
        <translation>byte</translation>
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
        <translation>byte/s</translation>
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
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> secondo</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> secondo</numerusform>
            <numerusform> secondi</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minuto </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minuto </numerusform>
            <numerusform> minuti </numerusform>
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
        <translation> ora </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> ora </numerusform>
            <numerusform> ore </numerusform>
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
        <translation> giorno </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> giorno </numerusform>
            <numerusform> giorni </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Il tipo di proxy %1 scelto nelle preferenze non è supportato</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Il tipo di proxy %1 indicato in %2 non è supportato</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Nelle preferenze non è impostato alcun indirizzo proxy</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>L&apos;indirizzo del proxy scelto nelle preferenze è illeggibile</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>L&apos;indirizzo del proxy indicato in %1 è illeggibile</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Il proxy %1 scelto nelle preferenze non può trasportare connessioni %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Il proxy %1 indicato in %2 non può trasportare connessioni %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Proxy di rete</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integrazione con i browser</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Gestione siti</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Chiedi conferma alla chiusura</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Mostra l&apos;icona mobile all&apos;avvio</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Conferma l&apos;eliminazione di tutti i file</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Mostra la finestra di avvio download</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Riduci nell&apos;area di notifica all&apos;avvio</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Chiudi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Controlla aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Se un file esiste già :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Al termine dei download :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Mostra una notifica al termine dei download</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Mostra una notifica in caso di errori</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Mostra la finestra di download completato</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Esci dal gestore di download</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Esegui comando:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Numero massimo di segmenti per download :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Download simultanei massimi :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Timeout del download dopo :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Tentativi automatici :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Riprova ogni :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Tentativi massimi :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Limite di velocità :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocità massima di download :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Scegli 0 KB/s per nessun limite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitata</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Cronologia :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Ricorda i download completati</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Ricorda i download annullati/non riusciti</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Cancella la cronologia dei download</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Download multipli :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>User agent predefinito :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Colori di riga alternati</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Barra di avanzamento senza sfumatura di colore</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Modalità di visualizzazione :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Modalità compatta</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Cambia stile :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Cambia lingua :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Durata delle notifiche :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 secondi</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 secondi</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 secondi</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondi</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Configura il proxy per Internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Usa il proxy di sistema</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Impostazione manuale del proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Impostazioni proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Indirizzo: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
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
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Avvia i download pianificati alle :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Avvia il download alle :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Giorni :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Domenica         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Avvia il download alle :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Ferma tutti i download alle :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Al termine di tutte le attività :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Coda :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Avvia ora</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Controlla gli appunti</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Avvia automaticamente il grabber di Youtube all&apos;avvio</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configurazione dell&apos;integrazione con i browser</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integrazione con i browser :</translation>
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
        <translation>Tipi di file ignorati :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Aggiungi i tipi di file da ignorare separati da spazi :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Cartella di download predefinita :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Salva i file in :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Tutti i download in un&apos;unica cartella</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Suddividi i download in cartelle per categoria</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivi compressi</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Estensioni di file associate a questa categoria :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Nota&lt;/strong&gt;: puoi aggiungere altri tipi di file separati da spazi</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferenze</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Coda</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; tieni premuto il tasto &amp;quot;Ins&amp;quot; o &amp;quot;F&amp;quot; per impedire a Kestrune di prendere in carico il download.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>La lingua scelta verrà applicata al prossimo avvio di KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>In %1, dove KestRune tiene il blocco che consente di eseguirne una sola copia, c&apos;è qualcosa che non è un file di blocco. Rimuovilo e avvia di nuovo KestRune.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune non può usare il blocco che consente di eseguirne una sola copia, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>altri utenti possono entrarvi, e questo non si può cambiare</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune non può usare la sua cartella %1, che contiene il blocco che consente di eseguirne una sola copia e i download che gli sono stati passati: %2. Non è stato avviato nulla; avvia di nuovo KestRune quando la cartella sarà utilizzabile.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>credenziali dei siti</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>È disponibile un aggiornamento di kestRune.
Vuoi scaricarlo? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Download completato</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Dimensione del file :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Indirizzo :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>File salvato come :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Dimensione del file : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Gestore di download Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Tutti i download</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullati</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminati</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archivi compressi</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Iniziato il</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Terminato il</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenti</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Al termine dei download</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Aggiungi URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Annulla tutti</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cattura i video flash da Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Da file di testo</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Da file HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Aggiungi Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Da collegamento HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutti in pausa</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download multiplo</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Ferma la pianificazione</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Esci dal gestore di download</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Aggiungi download multiplo</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Aggiungi URL di Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Nessun download attivo!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune si chiuderà tra 60 secondi!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Elimina dal disco       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Copia l&apos;URL del download   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Rinnova il download   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Forza il download   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In cima</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In fondo</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Limite di velocità</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Illimitata!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Aggiungi un segmento   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Rimuovi un segmento   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informazioni sul download   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Vuoi davvero uscire da KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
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
        <translation>Grabber di Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Grabber attivato!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Grabber disattivato!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Analisi non riuscita!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Analisi completata!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>È già installata l&apos;ultima versione di Kestrune.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Completato!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>scaricato correttamente!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Collegamenti totali: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nuovo download da Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Download avviato!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL e cookie sono stati aggiornati. Fai clic su Riprendi per avviare il download!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Calcolo del checksum</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Checksum originale:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Checksum calcolato:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Risultato del checksum</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Hai dei download non completati!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Vuoi davvero annullare tutti i download?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Vuoi davvero eliminare tutti i download?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>L&apos;eliminazione di tutti i download in corso li annullerà!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Vuoi davvero eliminare tutti i download in corso?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>L&apos;eliminazione di tutti i download in pausa li annullerà!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Vuoi davvero eliminare tutti i download in pausa?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>L&apos;eliminazione di tutti i download annullerà quelli in corso o in pausa!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>L&apos;eliminazione del file annullerà il download!
Vuoi eliminare il file?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Vuoi davvero annullare il download?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Nuovo scaricamento</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Non riuscito!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>download non riuscito</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Avviso di pianificazione</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Tutti i download completati</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Il computer verrà spento tra un minuto!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Connessione a Internet funzionante</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Controlla la connessione a Internet</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Tutti i download della coda personalizzata partiranno alle </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Tutti i download in pausa e in coda partiranno alle </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Pianificazione in esecuzione</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Ripresa di tutti i download in pausa e in coda!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Messa in pausa di tutti i download in corso!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>L&apos;URL fornito non è valido. Controlla l&apos;URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Il file esiste già!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Mostra/nascondi l&apos;icona mobile</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Errore di download!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Nessun URL trovato!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>cronologia dei download</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>elenco dei download</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>file di stato dei segmenti</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Il contenuto precedente è stato mantenuto.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>I download attendono il salvataggio</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Impossibile salvare l&apos;elenco dei download (%1: %2).
I nuovi download attendono, senza inviare nulla né creare file, finché non viene salvato; si riprova ogni pochi secondi.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Download non conservati</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Impossibile salvare l&apos;elenco dei download (%1), quindi questi download non vengono conservati:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Impossibile esportare l&apos;elenco: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Non è stato possibile scrivere tutto l&apos;elenco; il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>stato della finestra</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Aggiungi URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Annulla tutti</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Hai dei download non completati!
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Questi file sono stati lasciati così come sono:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Il chiamante ha smesso di attendere prima che potesse essere salvato, quindi non è stato preso in carico</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Rinnova il download</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Stringa dei cookie:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Riprova più tardi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Apri l&apos;URL del referrer e riavvia il download nel browser. Quando il nuovo download verrà passato a Kestrune, l&apos;URL e i cookie saranno aggiornati automaticamente. In alternativa puoi incollare a mano il nuovo URL e i cookie.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Nessun URL del referrer valido disponibile! Devi incollare a mano il nuovo URL e i cookie.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>In attesa di un nuovo URL e dei cookie ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nuovo download</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Ricorda questo percorso come cartella di download &quot;Predefinita&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[facoltativo]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Numero di segmenti :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Avanzate :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Stringa dei cookie:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>File dei cookie:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Dati POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Checksum:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocità massima di download :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Scegli 0 KB/s per nessun limite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitata</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL non valido!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Destinazione non valida o non hai i permessi di scrittura sulla destinazione attuale!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Accoda</translation>
    </message>
</context>
</TS>

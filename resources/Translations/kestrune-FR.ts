<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Un gestionnaire et accélérateur de téléchargements complet et avancé,
 multi-thread et multi-segment</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Site web&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Les développeurs de KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Développeurs&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;L&apos;équipe KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Traductions&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Les traducteurs de KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Réalisé avec&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;La boîte à outils Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE ; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER.&lt;/p&gt;&lt;p&gt;Il utilise la boîte à outils Qt, disponible sous la licence GNU Lesser General Public License version 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Ajouter des URL miroirs</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Chaque lien doit figurer sur une ligne distincte.
 Assurez-vous que tous les liens désignent le même fichier, sinon le fichier téléchargé sera corrompu.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Ajouter un site</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[facultatif]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Échec de l&apos;authentification !</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Nombre de liens :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Téléchargements simultanés maximum :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Téléchargement groupé :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Chiffres :</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Ajouter une URL Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtres :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Nombre de liens : </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL invalide !</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Le motif donne trop de liens !</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Trop de liens ! Les %1 premiers sont affichés.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Ajouter à la file</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuration de l&apos;intégration aux navigateurs</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Pour intégrer le gestionnaire de téléchargements KestRune à Firefox, Google Chrome et Opera, vous devez installer les extensions correspondantes. Les boutons ci-dessous vous mènent à la page de téléchargement de chaque extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Pour empêcher KestRune de prendre en charge un téléchargement après l&apos;installation des extensions, maintenez simplement la touche &amp;quot;F&amp;quot; ou &amp;quot;Inser&amp;quot; enfoncée.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Annuler</translation>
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
        <translation>Informations sur le téléchargement</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Icône non disponible</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informations sur le téléchargement :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Référent :</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Le proxy défini pour %1 ne peut pas être utilisé</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 Ko/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espace disque insuffisant !</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Erreur SSL : </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Redirection sans destination (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Destination de redirection non prise en charge : %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Nouvelle tentative : </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>En pause... (Nombre de tentatives dépassé : </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Nouvelle tentative ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Aucune réponse du serveur</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Le serveur n&apos;a pas terminé ses en-têtes à temps</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Impossible de créer le fichier !</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espace disque insuffisant !</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 Ko/s</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Reprise non prise en charge par le serveur</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Trop de redirections !</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (pas de reprise)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Le fichier ne cesse de changer sur le serveur</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Un dossier sur le chemin du fichier est un lien créé par un autre utilisateur : rien n&apos;a été écrit !</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Un dossier sur le chemin du fichier appartient à un autre utilisateur et d&apos;autres peuvent y écrire : rien n&apos;a été écrit !</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Impossible de réduire le fichier à sa taille : %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Impossible d&apos;écrire le fichier sur le disque : %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Le fichier n&apos;a pas pu être noté dans le fichier d&apos;état des segments (%1) : rien n&apos;y a été écrit !</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>L&apos;adresse FTP n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>L&apos;adresse FTP contient un caractère de contrôle (comme un saut de ligne) dans son chemin ou son identifiant ; elle n&apos;a pas été utilisée.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>L&apos;adresse FTP contient une barre oblique encodée dans son chemin ; FTP ne peut pas demander un tel nom, elle n&apos;a donc pas été utilisée.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Le serveur FTP n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Le serveur FTP a fermé la connexion</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Le serveur FTP a envoyé une réponse illisible</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Le serveur FTP a refusé la connexion : %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Le serveur FTP a refusé les transferts binaires : %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Le serveur FTP n&apos;offre aucune connexion de données passive : %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Le serveur FTP ne peut pas reprendre un transfert : %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Erreur lors du téléchargement de %1 : %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>La connexion à %1 a échoué : authentification requise</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>La connexion de données FTP a échoué : %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Le serveur FTP a envoyé plus de données que les %1 octets annoncés</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Le serveur FTP a mis fin au transfert après %1 octets sur %2</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Le serveur FTP a envoyé une ligne de réponse de plus de %1 octets</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Récupérer un fichier HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL invalide !</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Téléchargement ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>La page est trop volumineuse !</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Le serveur n&apos;a pas répondu à temps !</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capteur</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>son téléchargement avait déjà supprimé son propre fichier</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>son téléchargement n&apos;a créé aucun fichier</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>ce n&apos;est pas le fichier que son téléchargement y a laissé</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>le fichier propre à son téléchargement est %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>octets/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> seconde</numerusform>
            <numerusform> secondes</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minute </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minute </numerusform>
            <numerusform> minutes </numerusform>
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
        <translation> heure </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> heure </numerusform>
            <numerusform> heures </numerusform>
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
        <translation> jour </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> jour </numerusform>
            <numerusform> jours </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Le type de proxy %1 choisi dans les préférences n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Le type de proxy %1 indiqué dans %2 n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Aucune adresse de proxy n&apos;est définie dans les préférences</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>L&apos;adresse du proxy choisie dans les préférences est illisible</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>L&apos;adresse du proxy indiquée dans %1 est illisible</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Le proxy %1 choisi dans les préférences ne peut pas acheminer de connexions %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Le proxy %1 indiqué dans %2 ne peut pas acheminer de connexions %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Proxy réseau</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Intégration aux navigateurs</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Gestionnaire de sites</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Demander confirmation à la fermeture</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Afficher l&apos;icône flottante au démarrage</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Confirmer la suppression de tous les fichiers</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Afficher la fenêtre de démarrage du téléchargement</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Réduire dans la zone de notification au démarrage</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Si un fichier existe déjà :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>À la fin des téléchargements :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Afficher une notification à la fin des téléchargements</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Afficher une notification en cas d&apos;erreur</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Afficher la fenêtre de téléchargement terminé</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Quitter le gestionnaire de téléchargements</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Exécuter la commande :</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Nombre maximum de segments par téléchargement :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Téléchargements simultanés maximum :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Délai d&apos;expiration du téléchargement :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Nouvelles tentatives automatiques :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Réessayer toutes les :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Nombre maximum de tentatives :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Limite de vitesse :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Vitesse de téléchargement max. :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choisissez 0 Ko/s pour aucune limite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Historique :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Mémoriser les téléchargements terminés</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Mémoriser les téléchargements annulés/échoués</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Effacer l&apos;historique des téléchargements</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Téléchargements groupés :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Agent utilisateur :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Agent utilisateur par défaut :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Couleurs de lignes alternées</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Barre de progression sans dégradé de couleur</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Mode compact</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Changer de style :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Changer de langue :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Durée des notifications :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 secondes</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 secondes</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Configurer le proxy pour Internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Utiliser le proxy du système</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Paramètres du proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adresse : </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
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
        <translation>Planification</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Démarrer les téléchargements planifiés à :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Démarrer le téléchargement à :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Dimanche         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Démarrer le téléchargement à :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Arrêter tous les téléchargements à :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Quand toutes les tâches sont terminées :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>File d&apos;attente :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Démarrer maintenant</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Surveiller le presse-papiers</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Activer automatiquement le capteur Youtube au démarrage</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuration de l&apos;intégration aux navigateurs</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Intégration aux navigateurs :</translation>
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
        <translation>Types de fichiers ignorés :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Ajoutez les types de fichiers à ignorer, séparés par des espaces :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Dossier de téléchargement par défaut :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Enregistrer les fichiers dans :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Tous les téléchargements dans un seul dossier</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Classer les téléchargements dans des dossiers séparés</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Extensions de fichiers associées à cette catégorie :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Remarque&lt;/strong&gt; : vous pouvez ajouter d&apos;autres types de fichiers séparés par des espaces</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>préférences</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Remarque :&lt;/b&gt; maintenez la touche &amp;quot;Inser&amp;quot; ou &amp;quot;F&amp;quot; enfoncée pour empêcher Kestrune de prendre en charge le téléchargement.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>La langue choisie s&apos;appliquera au prochain démarrage de KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Quelque chose qui n&apos;est pas un fichier de verrou se trouve à %1, où KestRune garde le verrou qui ne laisse tourner qu&apos;une seule copie de lui-même. Supprimez-le et redémarrez KestRune.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune ne peut pas utiliser le verrou qui ne laisse tourner qu&apos;une seule copie de lui-même, %1 : %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>d&apos;autres utilisateurs peuvent y entrer, et cela ne peut pas être changé</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune ne peut pas utiliser son dossier %1, qui contient le verrou ne laissant tourner qu&apos;une seule copie de lui-même et les téléchargements qui lui ont été transmis : %2. Rien n&apos;a été lancé ; relancez KestRune une fois le dossier utilisable.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>identifiants des sites</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Une mise à jour de kestRune est disponible.
Voulez-vous la télécharger ? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Fichier enregistré sous :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Taille du fichier : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Gestionnaire de téléchargements Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Tous les téléchargements</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoués</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulés</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Commencé le</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Terminé le</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>À la fin des téléchargements</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Récupère les vidéos flash de Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Depuis un fichier texte</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Depuis un fichier HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Ajouter un Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Depuis un lien HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Arrêter le planificateur</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Quitter le gestionnaire de téléchargements</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Ajouter un téléchargement groupé</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Ajouter une URL Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Aucun téléchargement actif !</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune se fermera dans 60 secondes !</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Supprimer du disque       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Retélécharger</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Copier l&apos;URL du téléchargement   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Renouveler le téléchargement   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Forcer le téléchargement   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Illimitée !</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Ajouter un segment   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Retirer un segment   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informations sur le téléchargement   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Voulez-vous vraiment quitter KestRune ?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>Capteur Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Capteur activé !</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Capteur désactivé !</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Échec de l&apos;analyse !</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Analyse terminée !</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>La dernière version de Kestrune est déjà installée.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>téléchargé avec succès !</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Nombre de liens : </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nouveau téléchargement Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Téléchargement démarré !</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>L&apos;URL et les cookies ont été mis à jour. Cliquez sur Reprendre pour lancer le téléchargement !</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Calcul de la somme de contrôle</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Somme d&apos;origine :  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Somme calculée :  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Résultat de la somme de contrôle</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Certains téléchargements ne sont pas terminés !</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Voulez-vous vraiment annuler tous les téléchargements ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Voulez-vous vraiment supprimer tous les téléchargements ?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Supprimer tous les téléchargements en cours les annulera !</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Voulez-vous vraiment supprimer tous les téléchargements en cours ?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Supprimer tous les téléchargements en pause les annulera !</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Voulez-vous vraiment supprimer tous les téléchargements en pause ?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Supprimer tous les téléchargements annulera ceux en cours ou en pause !</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Supprimer le fichier annulera le téléchargement !
Voulez-vous supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Voulez-vous vraiment annuler le téléchargement ?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Nouveau téléchargement en cours</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Échec !</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>échec du téléchargement</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Alerte du planificateur</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Tous les téléchargements sont terminés</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>L&apos;ordinateur s&apos;éteindra dans une minute !</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Connexion Internet fonctionnelle</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Veuillez vérifier votre connexion Internet</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Tous les téléchargements de la file personnalisée démarreront à </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Tous les téléchargements en pause et en attente démarreront à </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Planificateur actif</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Reprise de tous les téléchargements en pause et en attente !</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Mise en pause de tous les téléchargements en cours !</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>L&apos;URL fournie est invalide. Veuillez vérifier l&apos;URL !</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Le fichier existe déjà !         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Afficher/masquer l&apos;icône flottante</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Erreur de téléchargement !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Aucune URL trouvée !</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>historique des téléchargements</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>liste des téléchargements</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>fichier d&apos;état des segments</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Impossible d&apos;enregistrer : %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1 : %2
Son contenu précédent est conservé.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Des téléchargements attendent d&apos;être enregistrés</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>La liste des téléchargements n&apos;a pas pu être enregistrée (%1 : %2).
Les nouveaux téléchargements attendent, sans rien envoyer ni créer de fichier, qu&apos;elle le soit ; un nouvel essai a lieu toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Téléchargements non conservés</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>La liste des téléchargements n&apos;a pas pu être enregistrée (%1), ces téléchargements ne sont donc pas conservés :
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>La liste n&apos;a pas pu être exportée : %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>La liste n&apos;a pas pu être écrite entièrement ; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>état de la fenêtre</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Certains téléchargements ne sont pas terminés !
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Ces fichiers ont été laissés tels quels :
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Son appelant a cessé d&apos;attendre avant qu&apos;il puisse être enregistré ; il n&apos;a donc pas été pris en charge</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Renouveler le téléchargement</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Chaîne de cookies :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Référent :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Réessayer plus tard</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Ouvrez l&apos;URL du référent et relancez le téléchargement dans le navigateur. Lorsque le nouveau téléchargement sera transmis à Kestrune, l&apos;URL et les cookies seront renouvelés automatiquement. Vous pouvez aussi coller manuellement la nouvelle URL et les cookies.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Aucune URL de référent valide n&apos;est disponible ! Vous devez coller manuellement la nouvelle URL et les cookies.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>En attente d&apos;une nouvelle URL et de cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nouveau téléchargement</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Mémoriser ce chemin comme dossier de téléchargement &quot;Par défaut&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[facultatif]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Nombre de segments :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Avancé :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Référent :</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Chaîne de cookies :</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Fichier de cookies :</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Données POST :</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Somme de contrôle :</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Agent utilisateur :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Vitesse de téléchargement max. :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choisissez 0 Ko/s pour aucune limite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL invalide !</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Destination invalide ou vous n&apos;avez pas les droits d&apos;écriture sur la destination actuelle !</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Ajouter à la file</translation>
    </message>
</context>
</TS>

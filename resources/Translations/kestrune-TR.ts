<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Tam özellikli, gelişmiş, çok iş parçacıklı, çok parçalı
 indirme yöneticisi ve hızlandırıcısı</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Ana sayfa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Telif hakkı (C) KestRune geliştiricileri</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Geliştiriciler&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune ekibi&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Çeviriler&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune çevirmenleri&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Kullanılan araçlar&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Qt araç takımı&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune yararlı olması umuduyla dağıtılmaktadır, ancak HİÇBİR GARANTİSİ YOKTUR; SATILABİLİRLİK veya BELİRLİ BİR AMACA UYGUNLUK için örtük garanti bile verilmez.&lt;/p&gt;&lt;p&gt;GNU Lesser General Public License sürüm 3 ile sunulan Qt araç takımını kullanır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Emeği geçenler</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Yansı URL&apos;leri ekle</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Her bağlantı ayrı bir satırda olmalıdır.
 Tüm bağlantıların aynı dosyayı gösterdiğinden emin olun, aksi halde indirilen dosya bozulur.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Site ekle</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Web sitesi :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Kullanıcı adı :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Parola :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Çerezler :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[isteğe bağlı]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Kimlik doğrulama gerekli</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Kimlik doğrulama başarısız!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Toplu indirme</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Toplam bağlantı :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>En fazla eşzamanlı indirme :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Toplu indirme :</translation>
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
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Basamak:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL&apos;si ekle</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Çözümle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Süzgeçler :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğerleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Toplam bağlantı: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Geçersiz URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Çözümleniyor</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Desen çok fazla bağlantı üretiyor!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Çok fazla bağlantı! İlk %1 tanesi gösteriliyor.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Kuyruğa ekle</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Tarayıcı tümleştirme ayarı</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;KestRune indirme yöneticisini Firefox, Google Chrome ve Opera ile tümleştirmek için ilgili tarayıcı eklentilerini kurmanız gerekir. Aşağıdaki düğmeler sizi her eklentinin indirme sayfasına götürür.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Eklentiler kurulduktan sonra KestRune&apos;un bir indirmeyi devralmasını önlemek için &amp;quot;F&amp;quot; veya &amp;quot;Insert&amp;quot; tuşunu basılı tutmanız yeterlidir.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>İndirme bilgileri</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Simge yok</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>İndirme bilgileri :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Kaydetme yeri:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>%1 için ayarlanan vekil sunucu kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/sn</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Diskte yeterli alan yok!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Dosya hatası!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL hatası: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Hedefi olmayan yönlendirme (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Desteklenmeyen yönlendirme hedefi: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Yeniden deneme: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Duraklatıldı... (Deneme sınırı aşıldı: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Yeniden deneniyor ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Sunucudan yanıt yok</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Sunucu başlıklarını zamanında tamamlamadı</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Dosya oluşturulamadı!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Diskte yeterli alan yok!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/sn</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Dosya eksik!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Sunucu devam ettirmeyi desteklemiyor</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Çok fazla yönlendirme!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Dosya okunamadı: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bayt</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (devam ettirme desteği yok)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Dosya hatası!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Bitti!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Dosya sunucuda sürekli değişiyor</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Dosyaya giden yoldaki bir klasör, başka bir kullanıcının oluşturduğu bir bağlantı: hiçbir şey yazılmadı!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Dosyaya giden yoldaki bir klasör başka bir kullanıcıya ait ve başkaları da ona yazabiliyor: hiçbir şey yazılmadı!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Dosya boyutuna kısaltılamadı: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Dosya diske yazılamadı: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Dosya, bölüm durumu dosyasına kaydedilemedi (%1): içine hiçbir şey yazılmadı!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>FTP adresi geçerli değil.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP adresinin yolunda veya oturum bilgisinde bir denetim karakteri (örneğin satır sonu) var; adres kullanılmadı.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP adresinin yolunda kodlanmış bir eğik çizgi var; FTP böyle bir adı isteyemez, bu yüzden adres kullanılmadı.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP sunucusu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP sunucusu bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP sunucusu okunamayan bir yanıt gönderdi</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP sunucusu bağlantıyı reddetti: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP sunucusu ikili aktarımları reddetti: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP sunucusu pasif veri bağlantısı sunmuyor: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP sunucusu bir aktarımı devam ettiremiyor: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>%1 indirilirken hata: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>%1 üzerinde oturum açılamadı: kimlik doğrulama gerekli</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>FTP veri bağlantısı başarısız: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP sunucusu bildirdiği %1 bayttan fazla veri gönderdi</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP sunucusu aktarımı %2 baytın %1 baytından sonra sonlandırdı</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>İşlem iptal edildi</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP sunucusu %1 bayttan uzun bir yanıt satırı gönderdi</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>HTML dosyası al</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Geçersiz URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>İndiriliyor ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Sayfa çok büyük!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Sunucu zamanında yanıt vermedi!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Yakalayıcı</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>indirmesi kendi dosyasını zaten kaldırmıştı</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>indirmesi bir dosya oluşturmadı</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>bu, indirmesinin orada bıraktığı dosya değil</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>indirmesinin kendi dosyası %1</translation>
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
        <translation>bayt</translation>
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
        <translation>bayt/sn</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/sn</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/sn</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source> second</source>
        <translation> saniye</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> saniye</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> dakika </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> dakika </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> sn</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> saat </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> saat </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> dk</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> gün </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> gün </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Tercihlerde seçilen %1 vekil sunucu türü desteklenmiyor</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>%2 içinde belirtilen %1 vekil sunucu türü desteklenmiyor</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Tercihlerde vekil sunucu adresi ayarlanmamış</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Tercihlerde seçilen vekil sunucu adresi okunamıyor</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>%1 içinde belirtilen vekil sunucu adresi okunamıyor</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Tercihlerde seçilen %1 vekil sunucusu %2 bağlantılarını taşıyamaz</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>%2 içinde belirtilen %1 vekil sunucusu %3 bağlantılarını taşıyamaz</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Ağ vekil sunucusu</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Tarayıcı tümleştirme</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Site yöneticisi</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Kapatırken onay iste</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Başlangıçta kayan simgeyi göster</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Tüm dosyaları silerken onay iste</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>İndirme başlatma penceresini göster</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Başlangıçta sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Sistem tepsisine kapat</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Başlangıçta güncellemeleri denetle</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Dosya zaten varsa :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>İndirmeler tamamlanınca :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>İndirmeler tamamlanınca bildirim göster</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Hatalarda bildirim göster</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>İndirme tamamlandı penceresini göster</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>İndirme yöneticisinden çık</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Komut çalıştır:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>İndirme başına en fazla parça :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>En fazla eşzamanlı indirme :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>İndirme zaman aşımı :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 saniye</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 saniye</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 dakika</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 dakika</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Otomatik yeniden deneme :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Yeniden deneme aralığı :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>En fazla deneme :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Hız sınırı :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>En yüksek indirme hızı :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sınırsız için 0 KB/sn seçin&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/sn</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Geçmiş :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Tamamlanan indirmeleri hatırla</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>İptal edilen/başarısız indirmeleri hatırla</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>İndirme geçmişini temizle</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Toplu indirmeler :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Kullanıcı aracısı :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Varsayılan kullanıcı aracısı :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Satır renklerini değiştir</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>İlerleme çubuğunu renk geçişi olmadan göster</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Görünüm kipi :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normal kip</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Sıkışık kip</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Stili değiştir :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Dili değiştir :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Bildirim süresi :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 saniye</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 saniye</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 saniye</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 saniye</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>İnternet için vekil sunucu ayarı :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Vekil sunucu yok</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Sistem vekil sunucusunu kullan</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Elle vekil sunucu ayarı</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Vekil sunucu ayarları :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Adres: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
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
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Zamanlanmış indirmeleri şu saatte başlat :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>İndirmeyi şu saatte başlat :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Günler :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Pazar         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>İndirmeyi şu saatte başlat :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Tüm indirmeleri şu saatte durdur :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Tüm görevler bitince :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Kuyruk :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Şimdi başlat</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Panoyu izle</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Başlangıçta Youtube yakalayıcısını otomatik başlat</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Tarayıcı tümleştirme ayarı</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Tarayıcı tümleştirme :</translation>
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
        <translation>Yok sayılan dosya türleri :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Yok sayılacak dosya türlerini boşlukla ayırarak ekleyin :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Varsayılan indirme klasörü :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Dosyaları şuraya kaydet :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Tüm indirmeler tek bir klasöre</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>İndirmeleri kategorilere göre ayrı klasörlere ayır</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategori :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Bu kategoriye ait dosya uzantıları :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Not&lt;/strong&gt;: Boşlukla ayırarak başka dosya türleri ekleyebilirsiniz</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>tercihler</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Kuyruk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Not:&lt;/b&gt; Kestrune&apos;un indirmeyi devralmasını önlemek için &amp;quot;Insert&amp;quot; veya &amp;quot;F&amp;quot; tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Seçilen dil, KestRune yeniden başlatıldığında uygulanır.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>KestRune&apos;un yalnızca bir kopyasının çalışmasına izin veren kilidi tuttuğu %1 konumunda kilit dosyası olmayan bir şey var. Onu kaldırın ve KestRune&apos;u yeniden başlatın.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune, yalnızca bir kopyasının çalışmasına izin veren kilidi kullanamıyor, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>bir klasör değil</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>başka kullanıcılar içine girebiliyor ve bu değiştirilemiyor</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune, yalnızca bir kopyasının çalışmasına izin veren kilidi ve kendisine devredilen indirmeleri tutan %1 klasörünü kullanamıyor: %2. Hiçbir şey başlatılmadı; klasör kullanılabilir olduğunda KestRune&apos;u yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>site oturum bilgileri</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>dosya yazılamadı</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>kestRune için bir güncelleme var.
İndirmek istiyor musunuz? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Dosya boyutu :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Dosya şu adla kaydedildi :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Dosya boyutu : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Tüm indirmeler</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışan</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edilen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Biten</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğerleri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>İndirmeler tamamlanınca</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL ekle</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tümünü iptal et</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Hata bildir</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Güncellemeyi denetle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Web sitesini ziyaret et</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Yakalayıcı</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube&apos;dan flash videoları yakalar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Metin dosyasından</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>HTML dosyasından</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Metalink ekle</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>HTTP bağlantısından</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tümünü duraklat</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Durum çubuğu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Vekil sunucu</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Kuyrukta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Toplu indirme</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Zamanlayıcıyı durdur</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>İndirme yöneticisinden çık</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Toplu indirme ekle</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL&apos;si ekle</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Etkin indirme yok!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune 60 saniye içinde kapanacak!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Diskten sil       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Yeniden indir</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>İndirme URL&apos;sini kopyala   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>İndirmeyi yenile   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>İndirmeye zorla   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En üste</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En alta</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Hız sınırı</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Sınırsız!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Bir parça ekle   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Bir parça kaldır   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>İndirme bilgileri   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>KestRune&apos;dan çıkmak istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bayt</translation>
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
        <translation>Youtube yakalayıcı</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Yakalayıcı etkin!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Yakalayıcı devre dışı!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Çözümleme başarısız!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Çözümleme tamamlandı!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Kestrune&apos;un en son sürümü zaten kurulu.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Tamamlandı!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>başarıyla indirildi!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Toplam bağlantı: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Yeni Youtube indirmesi</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>İndirme başladı!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL ve çerezler güncellendi. İndirmeyi başlatmak için Sürdür&apos;e tıklayın!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Sağlama toplamı hesaplanıyor</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Özgün sağlama:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Hesaplanan sağlama:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Sağlama toplamı sonucu</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Bitmemiş indirmeleriniz var!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Tüm indirmeleri iptal etmek istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Tüm indirmeleri silmek istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Çalışan tüm indirmeleri silmek onları iptal eder!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Çalışan tüm indirmeleri silmek istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Duraklatılmış tüm indirmeleri silmek onları iptal eder!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Duraklatılmış tüm indirmeleri silmek istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Tüm indirmeleri silmek çalışan ve duraklatılmış indirmeleri iptal eder!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Dosyayı silmek indirmeyi iptal eder!
Dosyayı silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>İndirmeyi iptal etmek istediğinize emin misiniz?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Yeniden indiriliyor</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Başarısız!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>indirme başarısız</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Zamanlayıcı uyarısı</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Tüm indirmeler tamamlandı</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Bilgisayar bir dakika içinde kapatılacak!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>İnternet bağlantısı çalışıyor</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Lütfen internet bağlantınızı denetleyin</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Özel kuyruktaki tüm indirmeler şu saatte başlayacak: </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Duraklatılmış ve kuyruktaki tüm indirmeler şu saatte başlayacak: </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Zamanlayıcı çalışıyor</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Duraklatılmış ve kuyruktaki tüm indirmeler sürdürülüyor!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Çalışan tüm indirmeler duraklatılıyor!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Verilen URL geçersiz. Lütfen URL&apos;yi denetleyin!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Dosya var</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Dosya zaten var!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Kayan simgeyi göster/gizle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>İndirme tamamlandı!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>İndirme hatası!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>URL bulunamadı!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>indirme geçmişi</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>indirme listesi</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>parça durum dosyası</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Önceki içerik korunuyor.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>İndirmeler kaydedilmeyi bekliyor</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>İndirme listesi kaydedilemedi (%1: %2).
Yeni indirmeler, hiçbir şey göndermeden ve dosya oluşturmadan, liste kaydedilene kadar bekler; birkaç saniyede bir yeniden denenir.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Saklanamayan indirmeler</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>İndirme listesi kaydedilemedi (%1), bu yüzden bu indirmeler saklanmıyor:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Liste dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Listenin tamamı yazılamadı; disk dolu olabilir.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>pencere durumu</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>URL ekle</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Tümünü iptal et</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Yakalayıcı</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Bitmemiş indirmeleriniz var!
Çıkmak istediğinize emin misiniz?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Bu dosyalar olduğu gibi bırakıldı:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Çağıran, kaydedilebilmesinden önce beklemeyi bıraktı; bu yüzden indirme alınmadı</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>İndirmeyi yenile</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Çerez dizgesi:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Daha sonra yeniden dene</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Yönlendiren URL&apos;yi açın ve indirmeyi tarayıcıda yeniden başlatın. Yeni indirme Kestrune&apos;a aktarıldığında URL ve çerezler kendiliğinden yenilenir. Dilerseniz yeni URL&apos;yi ve çerezleri elle de yapıştırabilirsiniz.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Geçerli bir yönlendiren URL yok! Yeni URL&apos;yi ve çerezleri elle yapıştırmanız gerekir.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Yeni URL ve çerezler bekleniyor ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Yeni indirme</translation>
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
        <translation>Kaydetme yeri:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Bu yolu &quot;Varsayılan&quot; indirme klasörü olarak hatırla</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[isteğe bağlı]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Parça sayısı :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Gelişmiş :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Çerez dizgesi:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Çerez dosyası:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST verisi:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Sağlama toplamı:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Kullanıcı aracısı:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>En yüksek indirme hızı :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sınırsız için 0 KB/sn seçin&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/sn</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Geçersiz URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Geçersiz hedef ya da geçerli hedefe yazma izniniz yok!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Kuyruğa ekle</translation>
    </message>
</context>
</TS>

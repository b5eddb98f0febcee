<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ky">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Программа жөнүндө</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Толук мүмкүнчүлүктүү, өркүндөтүлгөн, көп агымдуу жана көп сегменттүү
 жүктөө менеджери жана тездеткич</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Башкы бет&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) KestRune иштеп чыгуучулары</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Иштеп чыгуучулар&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune командасы&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Котормолор&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune котормочулары&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Колдонулган куралдар&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Qt инструменттер топтому&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune пайдалуу болот деген үмүт менен таратылат, бирок ЭЧ КАНДАЙ КЕПИЛДИКСИЗ; ал тургай САТУУГА ЖАРАМДУУЛУК же БЕЛГИЛҮҮ БИР МАКСАТКА ЫЛАЙЫКТУУЛУК боюнча болжолдуу кепилдиги да жок.&lt;/p&gt;&lt;p&gt;Программа GNU Lesser General Public License 3-версиясы боюнча жеткиликтүү Qt инструменттер топтомун колдонот.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Ыраазычылык</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Жабуу</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Күзгү даректерди кошуу</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Ар бир шилтеме өзүнчө сапта болушу керек.
 Бардык шилтемелер бир эле файлга алып барарын текшериңиз, антпесе жүктөлгөн файл бузулат.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Сайт кошуу</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Веб-сайт :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Колдонуучунун аты :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Сырсөз :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookie файлдары :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[милдеттүү эмес]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Кошуу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Аутентификация талап кылынат</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Колдонуучунун аты:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Сырсөз:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Макул</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Аутентификация ишке ашкан жок!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Топтук жүктөө</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Бардык шилтемелер :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Бир убактагы жүктөөлөрдүн эң көп саны :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Топтук жүктөө :</translation>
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
        <translation>Баштап:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Чейин:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Цифралар:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL кошуу</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Талдоо</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Жүктөө</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Түрү</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Өйдө</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ылдый</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өчүрүү</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Чыпкалар :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Бардык файлдар</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видеолор</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Колдонмолор</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документтер</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Сүрөттөр</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивдер</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Башкалар</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Баштоо</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Бардык шилтемелер: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Туура эмес URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Талдоо жүрүүдө</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Үлгү өтө көп шилтеме берет!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Шилтемелер өтө көп! Алгачкы %1 шилтеме көрсөтүлдү.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Кезекке кошуу</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Браузер менен интеграцияны жөндөө</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;KestRune жүктөө менеджерин Firefox, Google Chrome жана Opera менен бириктирүү үчүн тиешелүү браузер кеңейтүүлөрүн орнотуу керек. Төмөнкү баскычтар ар бир кеңейтүүнүн жүктөө барагына алып барат.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Кеңейтүүлөр орнотулгандан кийин KestRune жүктөөнү өзүнө албашы үчүн &amp;quot;F&amp;quot; же &amp;quot;Insert&amp;quot; баскычын басып туруңуз.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Макул</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Жүктөө тууралуу маалымат</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Сөлөкөт жок</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Жүктөө тууралуу маалымат :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Аты:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>белгисиз</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Өлчөмү:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Сактоо жери:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Абалы:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Шилтеме берген бет:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Аякталган</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>%1 үчүн коюлган проксини колдонууга болбойт</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Тындырылган</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 КБ/с</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Дискте орун жетишсиз!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Файл катасы!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Жүктөлүүдө</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Бүттү</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL катасы: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Максатсыз багыттоо (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Колдоого алынбаган багыттоо дареги: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Кайра аракет: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Тындырылды... (Аракеттердин саны ашып кетти: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Кайра аракет кылууда ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Серверден жооп жок</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Сервер аталыштарын убагында толук жөнөткөн жок</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Файлды түзүү мүмкүн эмес!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Дискте орун жетишсиз!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 КБ/с</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Файл жок!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Сервер жүктөөнү улантууну колдобойт</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Багыттоолор өтө көп!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Файлды окуу мүмкүн эмес: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (улантуу колдоосу жок)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Файл катасы!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Бүттү!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Файл серверде тынымсыз өзгөрүп жатат</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Файлга баруучу жолдогу папка башка колдонуучу түзгөн шилтеме: эч нерсе жазылган жок!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Файлга баруучу жолдогу папка башка колдонуучуга таандык жана ага башкалар да жаза алат: эч нерсе жазылган жок!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Файлды өз өлчөмүнө чейин кыскартуу мүмкүн эмес: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Файлды дискке жазуу мүмкүн эмес: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Файлды сегменттердин абалы файлына белгилөө мүмкүн болгон жок (%1): ага эч нерсе жазылган жок!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>FTP дареги туура эмес.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP дарегинин жолунда же кирүү маалыматында башкаруучу белги (мисалы, сап которуу) бар; ал колдонулган жок.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP дарегинин жолунда коддолгон жантык сызык бар; FTP мындай атты сурай албайт, ошондуктан ал колдонулган жок.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP сервери убагында жооп берген жок</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP сервери байланышты жапты</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP сервери окулбай турган жооп жөнөттү</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP сервери байланыштан баш тартты: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP сервери бинардык өткөрүүлөрдөн баш тартты: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP серверинде пассивдүү маалымат байланышы жок: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP сервери өткөрүүнү уланта албайт: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>%1 жүктөөдө ката: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>%1 серверине кирүү ишке ашкан жок: аутентификация талап кылынат</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>FTP маалымат байланышы ишке ашкан жок: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP сервери жарыяланган %1 байттан көп маалымат жөнөттү</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP сервери өткөрүүнү %2 байттын %1 байтынан кийин токтотту</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция жокко чыгарылды</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP сервери %1 байттан узун жооп сабын жөнөттү</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>HTML файлын алуу</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Алуу</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Туура эмес URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Жүктөлүүдө ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Барак өтө чоң!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Сервер убагында жооп берген жок!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Жабуу</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Граббер</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>анын жүктөлүшү өз файлын мурунтан эле өчүрүп салган</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>анын жүктөлүшү эч бир файл түзгөн жок</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>бул анын жүктөлүшү ал жерде калтырган файл эмес</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>анын жүктөлүшүнүн өз файлы: %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>байт/с</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>белгисиз</translation>
    </message>
    <message>
        <source> second</source>
        <translation> секунд</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> секунд</numerusform>
            <numerusform> секунд</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> мүнөт </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> мүнөт </numerusform>
            <numerusform> мүнөт </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> сек</numerusform>
            <numerusform> сек</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> саат </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> саат </numerusform>
            <numerusform> саат </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> мүн</numerusform>
            <numerusform> мүн</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> күн </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> күн </numerusform>
            <numerusform> күн </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Жөндөөлөрдө тандалган %1 прокси түрү колдоого алынбайт</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>%2 ичинде көрсөтүлгөн %1 прокси түрү колдоого алынбайт</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Жөндөөлөрдө прокси дареги коюлган эмес</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Жөндөөлөрдө тандалган прокси дарегин окуу мүмкүн эмес</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>%1 ичинде көрсөтүлгөн прокси дарегин окуу мүмкүн эмес</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Жөндөөлөрдө тандалган %1 проксиси %2 туташууларын өткөрө албайт</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>%2 ичинде көрсөтүлгөн %1 проксиси %3 туташууларын өткөрө албайт</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Жөндөөлөр</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Жалпы</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Туташуулар</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Жүктөөлөр</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Сырткы көрүнүш</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Тармак проксиси</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Пландагыч</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Браузер менен интеграция</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Сайттар менеджери</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категориялар</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Жабууда ырастоо суроо</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Иштетүүдө калкыма сөлөкөттү көрсөтүү</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Бардык файлдарды өчүрүүдө ырастоо</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Жүктөөнү баштоо терезесин көрсөтүү</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Системалык лотокко кичирейтүү</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Иштетүүдө лотокко кичирейтүү</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Жабууда системалык лотокко жашыруу</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Иштетүүдө жаңыртууларды текшерүү</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Эгер файл мурунтан бар болсо :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Атын өзгөртүү</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Үстүнөн жазуу</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Өткөрүп жиберүү</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Жүктөөлөр аяктаганда :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Жүктөөлөр аяктаганда билдирме көрсөтүү</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Катачылыктарда билдирме көрсөтүү</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Жүктөө аяктады терезесин көрсөтүү</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Жүктөө менеджеринен чыгуу</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Буйрукту аткаруу:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Бир жүктөөгө сегменттердин эң көп саны :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Бир убактагы жүктөөлөрдүн эң көп саны :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Жүктөөнүн күтүү убактысы :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 секунд</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 мүнөт</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 мүнөт</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 мүнөт</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 мүнөт</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 мүнөт</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Автоматтык кайра аракеттер :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Кайра аракет аралыгы :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Өчүрүлгөн</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 мүнөт</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Кайра аракеттердин эң көп саны :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Ылдамдык чеги :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Эң жогорку жүктөө ылдамдыгы :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Чектебөө үчүн 0 КБ/с тандаңыз&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Чексиз</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Тарых :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Аяктаган жүктөөлөрдү эстеп калуу</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Жокко чыгарылган/ийгиликсиз жүктөөлөрдү эстеп калуу</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Жүктөө тарыхын тазалоо</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Топтук жүктөөлөр :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User-Agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Демейки User-Agent :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Саптардын түстөрүн алмаштыруу</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Прогресс тилкесин түс градиентисиз көрсөтүү</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Көрсөтүү режими :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Кадимки режим</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Жыйнак режим</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Стилди өзгөртүү :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Тилди өзгөртүү :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Билдирмелердин көрсөтүлүү убактысы :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 секунд</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 секунд</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 секунд</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 секунд</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Интернет үчүн проксини жөндөө :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Проксисиз</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Системалык проксини колдонуу</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Проксини кол менен жөндөө</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Прокси жөндөөлөрү :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Дарек: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Колдонуучунун аты:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Сырсөз:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Түрү:</translation>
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
        <translation>Пландоо</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Пландалган жүктөөлөрдү баштоо убактысы :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Күн сайын</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Бир жолу</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Жүктөөнү баштоо убактысы :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Күндөр :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Жекшемби         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Дүйшөмбү</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Шейшемби</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Шаршемби</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Бейшемби</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Жума</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Ишемби</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Жүктөөнү баштоо убактысы :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Бардык жүктөөлөрдү токтотуу убактысы :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Бардык тапшырмалар бүткөндө :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Компьютерди өчүрүү</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Кезек :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Демейки</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Өздүк</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Аты</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Өлчөмү</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Абалы</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Жүктөлгөн</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Өйдө жылдыруу</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Ылдый жылдыруу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өчүрүү</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Баштапкы абалга келтирүү</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Азыр баштоо</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Алмашуу буферин байкоо</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Иштетүүдө Youtube грабберин автоматтык түрдө күйгүзүү</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Браузер менен интеграцияны жөндөө</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Браузер менен интеграция :</translation>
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
        <translation>Этибарга алынбаган файл түрлөрү :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Этибарга алынбай турган файл түрлөрүн боштук менен бөлүп кошуңуз :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Колдонуучунун аты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Сырсөз</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Жаңы</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Түзөтүү</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Алып салуу</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Демейки жүктөө папкасы :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Файлдарды сактоо жери :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Бардык жүктөөлөр бир папкага</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Жүктөөлөрдү категориялар боюнча өзүнчө папкаларга бөлүү</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивдер</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Колдонмолор</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документтер</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видеолор</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Сүрөттөр</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Бул категорияга тиешелүү файл кеңейтүүлөрү :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Эскертүү&lt;/strong&gt;: Боштук менен бөлүп дагы файл түрлөрүн кошо аласыз</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Папканы ачуу</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>жөндөөлөр</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Кезек</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Эскертүү:&lt;/b&gt; Kestrune жүктөөнү өзүнө албашы үчүн &amp;quot;Insert&amp;quot; же &amp;quot;F&amp;quot; баскычын басып туруңуз.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Тил</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Тандалган тил KestRune кайра ишке киргенде колдонулат.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>%1 жеринде кулпу файлы эмес бир нерсе турат; KestRune ал жерде өзүнүн бир гана нускасы иштешине жол берген кулпуну сактайт. Аны өчүрүп, KestRune&apos;ду кайра иштетиңиз.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune өзүнүн бир гана нускасы иштешине жол берген кулпуну колдоно албайт, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>бул папка эмес</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ал башка колдонуучуга таандык</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>башка колдонуучулар ага кире алат, муну өзгөртүү мүмкүн эмес</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune өзүнүн %1 папкасын колдоно албайт, анда анын бир гана нускасы иштешине жол берген кулпу жана ага тапшырылган жүктөөлөр сакталат: %2. Эч нерсе башталган жок; папканы колдонууга мүмкүн болгондо KestRune&apos;ду кайра иштетиңиз.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>сайттарга кирүү маалыматтары</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>файлды жазуу мүмкүн болгон жок</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Жаңыртуу</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>kestRune үчүн жаңыртуу бар.
Аны жүктөп алгыңыз келеби? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ооба</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Жок</translation>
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
        <translation>Жүктөө аяктады</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Файлдын өлчөмү :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Дарек :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Файл төмөнкү ат менен сакталды :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ачуу</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Папканы ачуу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Жабуу</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Файлдын өлчөмү : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune жүктөө менеджери</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категориялар</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Бардык жүктөөлөр</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Аякталган</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Иштеп жаткан</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Тындырылган</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ийгиликсиз</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Жокко чыгарылган</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Бүткөн</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивдер</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Колдонмолор</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документтер</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видеолор</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Сүрөттөр</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Башкалар</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Аты</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Өлчөмү</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Абалы</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Жүктөлгөн</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ылдамдык</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Пайыз</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Калган убакыт</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Башталган</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Бүткөн күнү</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Сегменттер</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Көрүнүш</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Мамычалар</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Тил</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Куралдар</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Жардам</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Аракеттер</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Улантуу</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Жүктөөлөр аяктаганда</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL кошуу</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Тындыруу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өчүрүү</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Баарын өчүрүү</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Жөндөөлөр</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Баарын жокко чыгаруу</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Ката тууралуу билдирүү</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Жаңыртууну текшерүү</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Программа жөнүндө</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Веб-сайтка кирүү</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Чыгуу</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube&apos;дан flash видеолорду жүктөп алат&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Текст файлынан</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>HTML файлынан</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Metalink кошуу</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>HTTP шилтемесинен</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Баарын тындыруу</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Куралдар тилкеси</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Абал тилкеси</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Сырткы көрүнүш</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Пландагыч</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Мазмуну</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Кезекте</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Топтук жүктөө</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Пландагычты токтотуу</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Жүктөө менеджеринен чыгуу</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Компьютерди өчүрүү</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Эч нерсе кылбоо</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Топтук жүктөө кошуу</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL кошуу</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Активдүү жүктөөлөр жок!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune 60 секунддан кийин жабылат!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Файлды ачуу</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Папканы ачуу</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Алдын ала көрүү</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Дисктен өчүрүү       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Кайра жүктөө</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Жүктөөнүн URL дарегин көчүрүү   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Жүктөөнү жаңылоо   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Жүктөөнү мажбурлоо   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Жылдыруу</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Эң өйдө</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Өйдө</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ылдый</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Эң ылдый</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Ылдамдык чеги</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Чексиз!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Кошумча</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Бир сегмент кошуу   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Бир сегментти алып салуу   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Жүктөө тууралуу маалымат   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>KestRune&apos;дан чындап чыккыңыз келеби?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>Youtube граббери</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Граббер күйгүзүлдү!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Граббер өчүрүлдү!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Талдоо ишке ашкан жок!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Талдоо аяктады!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Жаңыртуу</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Kestrune&apos;дун акыркы версиясы орнотулган.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Аяктады!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>белгисиз</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>ийгиликтүү жүктөлдү!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Бардык шилтемелер: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Жаңы Youtube жүктөөсү</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Жүктөө башталды!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL жана cookie жаңыртылды. Жүктөөнү баштоо үчүн «Улантуу» баскычын басыңыз!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Жүктөлүүдө</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Башталууда</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Текшерүү суммасы эсептелүүдө</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Баштапкы сумма:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Эсептелген сумма:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Текшерүү суммасынын жыйынтыгы</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Сизде бүтпөгөн жүктөөлөр бар!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Бардык жүктөөлөрдү чындап жокко чыгаргыңыз келеби?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Бардык жүктөөлөрдү чындап өчүргүңүз келеби?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Иштеп жаткан бардык жүктөөлөрдү өчүрүү аларды жокко чыгарат!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Иштеп жаткан бардык жүктөөлөрдү чындап өчүргүңүз келеби?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Тындырылган бардык жүктөөлөрдү өчүрүү аларды жокко чыгарат!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Тындырылган бардык жүктөөлөрдү чындап өчүргүңүз келеби?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Бардык жүктөөлөрдү өчүрүү иштеп жаткан жана тындырылган жүктөөлөрдү жокко чыгарат!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Файлды өчүрүү жүктөөнү жокко чыгарат!
Файлды өчүргүңүз келеби?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Жүктөөнү чындап жокко чыгаргыңыз келеби?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Кайра жүктөлүүдө</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Ийгиликсиз!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>жүктөө ишке ашкан жок</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Пландагычтын эскертүүсү</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Бардык жүктөөлөр аяктады</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Компьютер бир мүнөттөн кийин өчүрүлөт!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Интернет байланышы иштеп жатат</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Интернет байланышыңызды текшериңиз</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Өздүк кезектеги бардык жүктөөлөр башталат: </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Тындырылган жана кезектеги бардык жүктөөлөр башталат: </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Пландагыч иштеп жатат</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Тындырылган жана кезектеги бардык жүктөөлөр улантылууда!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Иштеп жаткан бардык жүктөөлөр тындырылууда!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ката</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Берилген URL туура эмес. URL дарегин текшериңиз!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Файл бар</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Файл мурунтан бар!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Калкыма сөлөкөттү көрсөтүү/жашыруу</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Калыбына келтирүү</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Жүктөө аяктады!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Жүктөө катасы!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ката</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>URL табылган жок!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>жүктөө тарыхы</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>жүктөөлөр тизмеси</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>сегменттердин абал файлы</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Сактоо мүмкүн болгон жок: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Мурунку мазмуну сакталды.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Жүктөөлөр сакталууну күтүүдө</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Жүктөөлөр тизмесин сактоо мүмкүн болгон жок (%1: %2).
Жаңы жүктөөлөр эч нерсе жөнөтпөй жана файл түзбөй, тизме сакталганга чейин күтөт; ар бир нече секунд сайын кайра аракет кылынат.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Сакталбаган жүктөөлөр</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Жүктөөлөр тизмесин сактоо мүмкүн болгон жок (%1), ошондуктан бул жүктөөлөр сакталбайт:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Тизмени экспорттоо мүмкүн болгон жок: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Тизме толук жазылган жок; диск толуп калышы мүмкүн.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>терезенин абалы</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>URL кош</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Улант</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Тындыр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Жокко чыгар</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Өчүр</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Баарын өчүр</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Жөндөөлөр</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Баарын жокко чыгар</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Ийгиликсиз</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Жокко чыгарылды</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Сизде бүтпөгөн жүктөөлөр бар!
Чындап чыккыңыз келеби?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Бул файлдар болгон бойдон калтырылды:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Аны чакырган программа ал сакталганга чейин күтүүнү токтотту, ошондуктан ал кабыл алынган жок</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Жүктөөнү жаңылоо</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie сабы:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Шилтеме берген бет:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ачуу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Кийинчерээк кайра аракет кылыңыз</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Улантуу</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Шилтеме берген беттин URL дарегин ачып, жүктөөнү браузерде кайра баштаңыз. Жаңы жүктөө Kestrune&apos;га берилгенде URL жана cookie автоматтык түрдө жаңыланат. Же болбосо жаңы URL жана cookie&apos;ни кол менен чаптасаңыз болот.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Шилтеме берген беттин жарактуу URL дареги жок! Жаңы URL жана cookie&apos;ни кол менен чаптаңыз.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Жаңы URL жана cookie күтүлүүдө ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Жаңы жүктөө</translation>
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
        <translation>Сактоо жери:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Бул жолду &quot;Демейки&quot; жүктөө папкасы катары эстеп калуу</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Файлдын аты:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[милдеттүү эмес]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Сегменттердин саны :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Жокко чыгаруу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Баштоо</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Кошумча :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Шилтеме берген бет:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie сабы:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Cookie файлы:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST маалыматтары:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Текшерүү суммасы:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User-Agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Эң жогорку жүктөө ылдамдыгы :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Чектебөө үчүн 0 КБ/с тандаңыз&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Чексиз</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Папканы ачуу</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Файлды ачуу</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Туура эмес URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Туура эмес көздөгөн жер же ага жазууга укугуңуз жок!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Кезекке кошуу</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Повнофункціональний розширений багатопотоковий і багатосегментний
 менеджер і прискорювач завантажень</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Домашня сторінка&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Розробники KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Розробники&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Команда KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Переклади&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Перекладачі KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Створено за допомогою&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Інструментарію Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune поширюється в надії, що вона буде корисною, але БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ; навіть без неявної гарантії ПРИДАТНОСТІ ДО ПРОДАЖУ чи ПРИДАТНОСТІ ДЛЯ ПЕВНОЇ МЕТИ.&lt;/p&gt;&lt;p&gt;Програма використовує інструментарій Qt, доступний за ліцензією GNU Lesser General Public License версії 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Ліцензія</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Додати дзеркала</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Кожне посилання має бути в окремому рядку.
 Переконайтеся, що всі посилання ведуть на той самий файл, інакше завантажений файл буде пошкоджено.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Додати сайт</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Сайт :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Ім&apos;я користувача :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Пароль :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[необов&apos;язково]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Потрібна автентифікація</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Помилка автентифікації!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Пакетне завантаження</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Усього посилань :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Максимум одночасних завантажень :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Пакетне завантаження :</translation>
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
        <translation>Від:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Цифр:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Додати URL Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Розібрати</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Фільтри :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архіви</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Усього посилань: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неправильний URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Розбір</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Шаблон дає забагато посилань!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Забагато посилань! Показано перші %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>У чергу</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Налаштування інтеграції з браузерами</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Щоб інтегрувати менеджер завантажень KestRune з Firefox, Google Chrome та Opera, потрібно встановити відповідні розширення браузерів. Кнопки нижче відкриють сторінку завантаження кожного розширення.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Щоб KestRune не перехоплював завантаження після встановлення розширень, просто утримуйте клавішу &amp;quot;F&amp;quot; або &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Відомості про завантаження</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Піктограма недоступна</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Відомості про завантаження :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Джерело переходу:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Неможливо використати проксі, заданий для %1</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 КБ/с</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Недостатньо місця на диску!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Помилка файлу!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Помилка SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Переспрямування без адреси (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Непідтримувана адреса переспрямування: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Повторна спроба: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Призупинено... (Перевищено кількість спроб: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Повтор ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Сервер не відповідає</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Сервер не завершив передавання заголовків вчасно</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Не вдалося створити файл!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Недостатньо місця на диску!</translation>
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
        <translation>Файл відсутній!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Сервер не підтримує докачування</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Забагато переспрямувань!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 байтів</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (без докачування)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Помилка файлу!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Файл на сервері постійно змінюється</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Тека на шляху до файлу — посилання, створене іншим користувачем: нічого не записано!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Тека на шляху до файлу належить іншому користувачеві, і до неї можуть писати інші: нічого не записано!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Не вдалося обрізати файл до його розміру: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Не вдалося записати файл на диск: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Не вдалося позначити файл у файлі стану сегментів (%1): до нього нічого не записано!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Неправильна FTP-адреса.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP-адреса містить керівний символ (наприклад, розрив рядка) у шляху чи логіні; її не використано.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP-адреса містить у шляху закодовану скісну риску; FTP не може запитати таке ім&apos;я, тому її не використано.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP-сервер не відповів вчасно</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP-сервер закрив з&apos;єднання</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP-сервер надіслав відповідь, яку неможливо прочитати</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP-сервер відхилив з&apos;єднання: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP-сервер відхилив двійкові передавання: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP-сервер не пропонує пасивного з&apos;єднання для даних: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP-сервер не може продовжити передавання: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Помилка під час завантаження %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Не вдалося увійти до %1: потрібна автентифікація</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Збій з&apos;єднання для даних FTP: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP-сервер надіслав більше даних, ніж заявлені %1 байтів</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP-сервер завершив передавання після %1 з %2 байтів</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операцію скасовано</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP-сервер надіслав рядок відповіді, довший за %1 байтів</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Отримати HTML-файл</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неправильний URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Завантаження ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Сторінка завелика!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Сервер не відповів вчасно!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>його завантаження вже видалило власний файл</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>його завантаження не створило файлу</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>це не той файл, який там залишило його завантаження</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>власний файл його завантаження — %1</translation>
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
        <translation>байтів</translation>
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
        <translation>байтів/с</translation>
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
        <translation>невідомо</translation>
    </message>
    <message>
        <source> second</source>
        <translation> секунда</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> секунда</numerusform>
            <numerusform> секунди</numerusform>
            <numerusform> секунд</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> хвилина </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> хвилина </numerusform>
            <numerusform> хвилини </numerusform>
            <numerusform> хвилин </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> с</numerusform>
            <numerusform> с</numerusform>
            <numerusform> с</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> година </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> година </numerusform>
            <numerusform> години </numerusform>
            <numerusform> годин </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> хв</numerusform>
            <numerusform> хв</numerusform>
            <numerusform> хв</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> день </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> день </numerusform>
            <numerusform> дні </numerusform>
            <numerusform> днів </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Тип проксі %1, вибраний у налаштуваннях, не підтримується</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Тип проксі %1, вказаний у %2, не підтримується</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>У налаштуваннях не задано адресу проксі</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Неможливо прочитати адресу проксі, вибрану в налаштуваннях</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Неможливо прочитати адресу проксі, вказану в %1</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Проксі %1, вибраний у налаштуваннях, не може передавати з&apos;єднання %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Проксі %1, вказаний у %2, не може передавати з&apos;єднання %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>З&apos;єднання</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Зовнішній вигляд</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Мережевий проксі</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Інтеграція з браузерами</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Менеджер сайтів</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Запитувати підтвердження під час закриття</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Показувати плаваючу піктограму під час запуску</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Підтверджувати видалення всіх файлів</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Показувати вікно початку завантаження</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Згортати в системний лоток</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Згортати в лоток під час запуску</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Закривати в системний лоток</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Перевіряти оновлення під час запуску</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Якщо файл уже існує :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Після завершення завантажень :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Показувати сповіщення після завершення завантажень</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Показувати сповіщення про помилки</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Показувати вікно завершення завантаження</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Вийти з менеджера завантажень</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Виконати команду:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Максимум сегментів на завантаження :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Максимум одночасних завантажень :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Час очікування завантаження :                                        </translation>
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
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 хвилини</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 хвилини</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Автоматичні повтори :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Повторювати кожні :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Максимум повторів :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Обмеження швидкості :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Макс. швидкість завантаження :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Оберіть 0 КБ/с, щоб зняти обмеження&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Історія :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Пам&apos;ятати завершені завантаження</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Пам&apos;ятати скасовані/невдалі завантаження</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Очистити історію завантажень</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Пакетні завантаження :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User-Agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Типовий User-Agent :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Чергувати кольори рядків</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Індикатор поступу без градієнта</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Режим показу :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Звичайний режим</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Компактний режим</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Змінити стиль :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Змінити мову :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Тривалість сповіщень :</translation>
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
        <translation>Налаштування проксі для інтернету :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Використовувати системний проксі</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Ручне налаштування проксі</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Параметри проксі :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Адреса: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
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
        <translation>Розклад</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Запускати заплановані завантаження о :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Одноразово</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Почати завантаження о :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Дні :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Неділя         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П&apos;ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Почати завантаження о :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Зупинити всі завантаження о :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Після завершення всіх завдань :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Вимкнути комп&apos;ютер</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Черга :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типова</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власна</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Почати зараз</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Стежити за буфером обміну</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Автоматично вмикати граббер Youtube під час запуску</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Налаштування інтеграції з браузерами</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Інтеграція з браузерами :</translation>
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
        <translation>Ігноровані типи файлів :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Додайте ігноровані типи файлів через пробіл :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Типова тека завантажень :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Зберігати файли в :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Усі завантаження в одну теку</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Розподіляти завантаження по теках категорій</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категорія :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архіви</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Розширення файлів цієї категорії :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Примітка&lt;/strong&gt;: можна додати інші типи файлів через пробіл</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>налаштування</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Черга</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Примітка:&lt;/b&gt; утримуйте клавішу &amp;quot;Insert&amp;quot; або &amp;quot;F&amp;quot;, щоб Kestrune не перехоплював завантаження.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Вибрана мова застосується під час наступного запуску KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>За шляхом %1, де KestRune зберігає блокування, що дозволяє запускати лише одну його копію, є щось, що не є файлом блокування. Видаліть це й запустіть KestRune знову.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune не може використати блокування, що дозволяє запускати лише одну його копію, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>це не тека</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>вона належить іншому користувачеві</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>інші користувачі можуть до неї заходити, і це неможливо змінити</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune не може використати свою теку %1, у якій зберігаються блокування, що дозволяє запускати лише одну його копію, і передані йому завантаження: %2. Нічого не запущено; запустіть KestRune знову, коли теку можна буде використовувати.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>облікові дані сайтів</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Доступне оновлення kestRune.
Завантажити його? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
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
        <translation>Завантаження завершено</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Розмір файлу :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Адреса :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Файл збережено як :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Розмір файлу : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Менеджер завантажень Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Усі завантаження</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Активні</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Невдалі</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовані</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершені</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архіви</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Залишилось</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Почато</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Завершено о</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Сегменти</translation>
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
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Після завершення завантажень</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Додати URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Скасувати всі</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Повідомити про помилку</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Відвідати сайт</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Завантажує flash-відео з Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>З текстового файлу</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>З HTML-файлу</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Додати Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>За HTTP-посиланням</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Призупинити всі</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Зовнішній вигляд</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Пакетне завантаження</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Зупинити планувальник</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Вийти з менеджера завантажень</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Вимкнути комп&apos;ютер</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Нічого не робити</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Додати пакетне завантаження</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Додати URL Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Немає активних завантажень!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune завершить роботу через 60 секунд!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Видалити з диска       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Завантажити знову</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Копіювати URL завантаження   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Оновити посилання завантаження   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Примусове завантаження   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>На початок</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>У кінець</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Обмеження швидкості</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Без обмежень!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Додати один сегмент   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Вилучити один сегмент   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Відомості про завантаження   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Ви справді хочете вийти з KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байтів</translation>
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
        <translation>Граббер Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Граббер увімкнено!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Граббер вимкнено!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Помилка розбору!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Розбір завершено!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Уже встановлено найновішу версію Kestrune.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Завершено!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>успішно завантажено!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Усього посилань: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Нове завантаження з Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Завантаження розпочато!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL і cookies оновлено. Натисніть «Відновити», щоб почати завантаження!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Обчислення контрольної суми</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Початкова сума:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Обчислена сума:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Результат перевірки контрольної суми</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>У вас є незавершені завантаження!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Ви справді хочете скасувати всі завантаження?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Ви справді хочете видалити всі завантаження?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Видалення всіх активних завантажень скасує їх!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Ви справді хочете видалити всі активні завантаження?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Видалення всіх призупинених завантажень скасує їх!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Ви справді хочете видалити всі призупинені завантаження?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Видалення всіх завантажень скасує активні та призупинені завантаження!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Видалення файлу скасує завантаження!
Видалити файл?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Ви справді хочете скасувати завантаження?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Повторне завантаження</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>завантаження не вдалося</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Сповіщення планувальника</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Усі завантаження завершено</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Комп&apos;ютер буде вимкнено за одну хвилину!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Інтернет-з&apos;єднання працює</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Перевірте підключення до інтернету</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Усі завантаження власної черги почнуться о </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Усі призупинені та очікувані завантаження почнуться о </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Планувальник працює</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Усі призупинені та очікувані завантаження відновлюються!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Усі активні завантаження призупиняються!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Вказано неправильний URL. Перевірте URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Файл існує</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Файл уже існує!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Показати/сховати плаваючу піктограму</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити вікно</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Завантаження завершено!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Помилка завантаження!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Посилань не знайдено!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>історія завантажень</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>список завантажень</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>файл стану сегментів</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Не вдалося зберегти: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Попередній вміст збережено.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Завантаження чекають на збереження</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Не вдалося зберегти список завантажень (%1: %2).
Нові завантаження чекають, нічого не надсилаючи й не створюючи файлів, доки його не буде збережено; спроба повторюється кожні кілька секунд.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Завантаження не збережено</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Не вдалося зберегти список завантажень (%1), тому ці завантаження не буде збережено:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Не вдалося експортувати список: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Список записано не повністю; можливо, диск заповнено.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>стан вікна</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Додати URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Скасувати всі</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>У вас є незавершені завантаження!
Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Ці файли залишено як є:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Програма, що викликала, перестала чекати, перш ніж завантаження вдалося зберегти, тому його не прийнято</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Оновити посилання завантаження</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Рядок cookies:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Джерело переходу:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Спробувати пізніше</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Відкрийте URL джерела переходу та знову почніть завантаження в браузері. Коли нове завантаження буде передано в Kestrune, URL і cookies оновляться автоматично. Також можна вставити новий URL і cookies вручну.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Немає дійсного URL джерела переходу! Вставте новий URL і cookies вручну.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Очікування нового URL і cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Нове завантаження</translation>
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
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Запам&apos;ятати цей шлях як «Типову» теку завантажень</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[необов&apos;язково]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Кількість сегментів :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Додатково :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Джерело переходу:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Рядок cookies:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Файл cookies:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Дані POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Контрольна сума:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User-Agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Макс. швидкість завантаження :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Оберіть 0 КБ/с, щоб зняти обмеження&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неправильний URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Неправильне призначення або немає прав на запис до нього!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>У чергу</translation>
    </message>
</context>
</TS>

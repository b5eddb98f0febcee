<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Полнофункциональный продвинутый многопоточный и многосегментный
 менеджер и ускоритель загрузок</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Домашняя страница&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Разработчики KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Разработчики&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Команда KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Переводы&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Переводчики KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Создано с помощью&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Инструментария Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune распространяется в надежде, что она будет полезной, но БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ; даже без подразумеваемой гарантии ТОВАРНОЙ ПРИГОДНОСТИ или ПРИГОДНОСТИ ДЛЯ ОПРЕДЕЛЁННОЙ ЦЕЛИ.&lt;/p&gt;&lt;p&gt;Программа использует инструментарий Qt, доступный по лицензии GNU Lesser General Public License версии 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Добавить зеркала</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Каждая ссылка должна быть на отдельной строке.
 Убедитесь, что все ссылки ведут на один и тот же файл, иначе загруженный файл будет повреждён.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Добавить сайт</translation>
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
        <translation>Имя пользователя :</translation>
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
        <translation>[необязательно]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Требуется авторизация</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Ошибка авторизации!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Пакетная загрузка</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Всего ссылок :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Максимум одновременных загрузок :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Пакетная загрузка :</translation>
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
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Цифр:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Добавить URL Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Разобрать</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Фильтры :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Всего ссылок: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неверный URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Шаблон даёт слишком много ссылок!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Слишком много ссылок! Показаны первые %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>В очередь</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Настройка интеграции с браузерами</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Чтобы интегрировать менеджер загрузок KestRune с Firefox, Google Chrome и Opera, необходимо установить соответствующие расширения браузеров. Кнопки ниже откроют страницу загрузки каждого расширения.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Чтобы KestRune не перехватывал загрузку после установки расширений, просто удерживайте клавишу &amp;quot;F&amp;quot; или &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Сведения о загрузке</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Значок недоступен</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Сведения о загрузке :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Реферер:</translation>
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
        <translation>Невозможно использовать прокси, заданный для %1</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 КБ/с</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Недостаточно места на диске!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Ошибка SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Перенаправление без адреса (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Неподдерживаемый адрес перенаправления: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Попытка повтора: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Приостановлено... (Превышено число попыток: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Повтор ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Нет ответа от сервера</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Сервер не завершил передачу заголовков вовремя</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Не удалось создать файл!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Недостаточно места на диске!</translation>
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
        <translation>Файл отсутствует!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Сервер не поддерживает докачку</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Слишком много перенаправлений!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (без докачки)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Файл на сервере постоянно меняется</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Папка на пути к файлу — ссылка, созданная другим пользователем: ничего не записано!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Папка на пути к файлу принадлежит другому пользователю, и в неё могут писать другие: ничего не записано!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Не удалось обрезать файл до его размера: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Не удалось записать файл на диск: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Не удалось отметить файл в файле состояния сегментов (%1): в него ничего не записано!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Неверный FTP-адрес.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP-адрес содержит управляющий символ (например, перевод строки) в пути или логине; он не был использован.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP-адрес содержит в пути закодированную косую черту; FTP не может запросить такое имя, поэтому адрес не был использован.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP-сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP-сервер закрыл соединение</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP-сервер прислал нечитаемый ответ</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP-сервер отклонил соединение: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP-сервер отклонил двоичную передачу: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP-сервер не предлагает пассивное соединение для данных: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP-сервер не может продолжить передачу: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Ошибка при загрузке %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Не удалось войти на %1: требуется авторизация</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Сбой соединения для данных FTP: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP-сервер прислал больше данных, чем заявленные %1 байт</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP-сервер прервал передачу после %1 из %2 байт</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP-сервер прислал строку ответа длиннее %1 байт</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Получить HTML-файл</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неверный URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Загрузка ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Страница слишком большая!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Сервер не ответил вовремя!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>его загрузка уже удалила свой собственный файл</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>его загрузка не создала файла</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>это не тот файл, который там оставила его загрузка</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>собственный файл его загрузки — %1</translation>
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
        <translation>неизвестно</translation>
    </message>
    <message>
        <source> second</source>
        <translation> секунда</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> секунда</numerusform>
            <numerusform> секунды</numerusform>
            <numerusform> секунд</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> минута </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> минута </numerusform>
            <numerusform> минуты </numerusform>
            <numerusform> минут </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> сек</numerusform>
            <numerusform> сек</numerusform>
            <numerusform> сек</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> час </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> час </numerusform>
            <numerusform> часа </numerusform>
            <numerusform> часов </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> мин</numerusform>
            <numerusform> мин</numerusform>
            <numerusform> мин</numerusform>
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
            <numerusform> дня </numerusform>
            <numerusform> дней </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Тип прокси %1, выбранный в настройках, не поддерживается</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Тип прокси %1, указанный в %2, не поддерживается</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>В настройках не задан адрес прокси</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Невозможно прочитать адрес прокси, выбранный в настройках</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Невозможно прочитать адрес прокси, указанный в %1</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Прокси %1, выбранный в настройках, не может передавать соединения %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Прокси %1, указанный в %2, не может передавать соединения %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Сетевой прокси</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Интеграция с браузерами</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Менеджер сайтов</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Запрашивать подтверждение при закрытии</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Показывать плавающий значок при запуске</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Подтверждать удаление всех файлов</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Показывать окно начала загрузки</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Сворачивать в системный лоток</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Сворачивать в лоток при запуске</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Закрывать в системный лоток</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Если файл уже существует :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>По завершении загрузок :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Показывать уведомление по завершении загрузок</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Показывать уведомление об ошибках</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Показывать окно завершения загрузки</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Выйти из менеджера загрузок</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Выполнить команду:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Максимум сегментов на загрузку :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Максимум одновременных загрузок :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Тайм-аут загрузки через :                                        </translation>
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
        <translation>1 минута</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 минуты</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 минуты</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Автоматические повторы :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Повторять каждые :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Максимум повторов :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Ограничение скорости :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Макс. скорость загрузки :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Выберите 0 КБ/с, чтобы снять ограничение&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>История :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Запоминать завершённые загрузки</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Запоминать отменённые/неудачные загрузки</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Очистить историю загрузок</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Пакетные загрузки :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>User-Agent :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>User-Agent по умолчанию :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Чередовать цвет строк</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Индикатор выполнения без градиента</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Режим отображения :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Компактный режим</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Изменить стиль :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Изменить язык :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Время показа уведомлений :</translation>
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
        <translation>Настройка прокси для интернета :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Использовать системный прокси</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Ручная настройка прокси</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Параметры прокси :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Адрес: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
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
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Запускать загрузки по расписанию в :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Начать загрузку в :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Дни :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Воскресенье         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Начать загрузку в :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Остановить все загрузки в :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>После завершения всех задач :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Очередь :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Начать сейчас</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Следить за буфером обмена</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Автоматически включать граббер Youtube при запуске</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Настройка интеграции с браузерами</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Интеграция с браузерами :</translation>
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
        <translation>Игнорируемые типы файлов :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Добавьте игнорируемые типы файлов через пробел :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Папка загрузок по умолчанию :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Сохранять файлы в :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Все загрузки в одну папку</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Распределять загрузки по папкам категорий</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Расширения файлов этой категории :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Примечание&lt;/strong&gt;: можно добавить другие типы файлов через пробел</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Примечание:&lt;/b&gt; удерживайте клавишу &amp;quot;Insert&amp;quot; или &amp;quot;F&amp;quot;, чтобы Kestrune не перехватывал загрузку.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Выбранный язык будет применён при следующем запуске KestRune.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>По пути %1, где KestRune хранит блокировку, разрешающую запуск только одной его копии, находится что-то, что не является файлом блокировки. Удалите это и запустите KestRune снова.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune не может использовать блокировку, разрешающую запуск только одной его копии, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>другие пользователи могут в неё входить, и это нельзя изменить</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune не может использовать свою папку %1, в которой хранятся блокировка, разрешающая запуск только одной его копии, и переданные ему загрузки: %2. Ничего не запущено; запустите KestRune снова, когда папкой можно будет пользоваться.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>учётные данные сайтов</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>не удалось записать файл</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Доступно обновление kestRune.
Загрузить его? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Размер файла :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Адрес :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Файл сохранён как :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Размер файла : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Менеджер загрузок Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Все загрузки</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Активные</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неудачные</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменённые</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершённые</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Начато</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Сегменты</translation>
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
        <translation>Вид</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>По завершении загрузок</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Загружает flash-видео с Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Из текстового файла</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Из HTML-файла</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Добавить Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>По HTTP-ссылке</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Приостановить все</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Пакетная загрузка</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Остановить планировщик</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Выйти из менеджера загрузок</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Добавить пакетную загрузку</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Добавить URL Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Нет активных загрузок!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune завершит работу через 60 секунд!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Удалить с диска       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Копировать URL загрузки   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Обновить ссылку загрузки   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Принудительная загрузка   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Без ограничений!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Добавить один сегмент   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Убрать один сегмент   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Сведения о загрузке   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Вы действительно хотите выйти из KestRune?</translation>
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
        <translation>Граббер Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Граббер включён!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Граббер выключен!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Ошибка разбора!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Разбор завершён!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Уже установлена последняя версия Kestrune.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Завершено!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>успешно загружен!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Всего ссылок: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Новая загрузка с Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Загрузка начата!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL и cookies обновлены. Нажмите «Возобновить», чтобы начать загрузку!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Вычисление контрольной суммы</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Исходная сумма:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Вычисленная сумма:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Результат проверки контрольной суммы</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>У вас есть незавершённые загрузки!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Вы действительно хотите отменить все загрузки?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Вы действительно хотите удалить все загрузки?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Удаление всех активных загрузок отменит их!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Вы действительно хотите удалить все активные загрузки?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Удаление всех приостановленных загрузок отменит их!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Вы действительно хотите удалить все приостановленные загрузки?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Удаление всех загрузок отменит активные и приостановленные загрузки!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Удаление файла отменит загрузку!
Удалить файл?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Вы действительно хотите отменить загрузку?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Повторная загрузка</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>загрузка не удалась</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Оповещение планировщика</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Все загрузки завершены</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Компьютер будет выключен через одну минуту!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Интернет-соединение работает</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Проверьте подключение к интернету</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Все загрузки своей очереди начнутся в </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Все приостановленные и ожидающие загрузки начнутся в </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Планировщик запущен</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Все приостановленные и ожидающие загрузки возобновляются!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Все активные загрузки приостанавливаются!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>Указан неверный URL. Проверьте URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Файл уже существует!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Показать/скрыть плавающий значок</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Ссылки не найдены!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>история загрузок</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>список загрузок</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>файл состояния сегментов</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Прежнее содержимое сохранено.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Загрузки ждут сохранения</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Не удалось сохранить список загрузок (%1: %2).
Новые загрузки ждут, ничего не отправляя и не создавая файлов, пока он не будет сохранён; попытка повторяется каждые несколько секунд.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Загрузки не сохранены</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Не удалось сохранить список загрузок (%1), поэтому эти загрузки не сохранятся:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Не удалось экспортировать список: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Список записан не полностью; возможно, диск заполнен.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>состояние окна</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Граббер</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>У вас есть незавершённые загрузки!
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Эти файлы оставлены как есть:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Вызвавшая программа перестала ждать до того, как загрузку удалось сохранить, поэтому она не принята</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Обновить ссылку загрузки</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Строка cookies:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Реферер:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Повторить позже</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Откройте URL реферера и снова начните загрузку в браузере. Когда новая загрузка будет передана в Kestrune, URL и cookies обновятся автоматически. Также можно вставить новый URL и cookies вручную.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Нет действительного URL реферера! Вставьте новый URL и cookies вручную.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Ожидание нового URL и cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Новая загрузка</translation>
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
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Запомнить этот путь как папку загрузок «По умолчанию»</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[необязательно]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Число сегментов :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Дополнительно :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Реферер:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Строка cookies:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Файл cookies:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST-данные:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Контрольная сумма:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             User-Agent:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Макс. скорость загрузки :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Выберите 0 КБ/с, чтобы снять ограничение&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Неверный URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Неверное место назначения или нет прав на запись в него!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>В очередь</translation>
    </message>
</context>
</TS>

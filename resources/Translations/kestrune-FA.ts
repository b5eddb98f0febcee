<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>مدیر و شتاب‌دهنده دانلود پیشرفته و کامل، چندرشته‌ای
 و چندبخشی</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;صفحه اصلی&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>حق نشر (C) توسعه‌دهندگان KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;توسعه‌دهندگان&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;تیم KestRune&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;ترجمه‌ها&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;مترجمان KestRune&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;ساخته‌شده با&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;جعبه‌ابزار Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot;&gt;KestRune به این امید توزیع می‌شود که سودمند باشد، اما بدون هیچ ضمانتی؛ حتی بدون ضمانت ضمنی قابلیت فروش یا مناسب بودن برای هدفی خاص.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;این برنامه از جعبه‌ابزار Qt استفاده می‌کند که تحت مجوز GNU Lesser General Public License نسخه ۳ در دسترس است.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>قدردانی</translation>
    </message>
    <message>
        <source>License</source>
        <translation>مجوز</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>افزودن نشانی‌های آینه</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>هر پیوند باید در یک خط جداگانه باشد.
 مطمئن شوید همه پیوندها به یک پرونده اشاره می‌کنند، وگرنه پرونده دانلودشده خراب می‌شود.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>افزودن سایت</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>وب‌سایت :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>نام کاربری :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>گذرواژه :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>کوکی‌ها :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[اختیاری]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>احراز هویت لازم است</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>احراز هویت ناموفق بود!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>دانلود دسته‌ای</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>مجموع پیوندها :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>حداکثر دانلود هم‌زمان :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>دانلود دسته‌ای :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>از:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>تا:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>رقم‌ها:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>افزودن نشانی Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>تجزیه</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>پالایه‌ها :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>همه پرونده‌ها</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ویدیوها</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>برنامه‌ها</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوتی</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>اسناد</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>مجموع پیوندها: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>نشانی نامعتبر است!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>در حال تجزیه</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>الگو پیوندهای بسیار زیادی می‌سازد!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>پیوندها بیش از حد است! فقط %1 پیوند نخست نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>افزودن به صف</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>تنظیم یکپارچگی با مرورگر</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;برای یکپارچه‌سازی مدیر دانلود KestRune با Firefox، Google Chrome و Opera باید افزونه‌های مرورگر مربوط را نصب کنید. دکمه‌های زیر شما را به صفحه دانلود هر افزونه می‌برند.&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;برای جلوگیری از در اختیار گرفتن دانلود توسط KestRune پس از نصب افزونه‌ها، کافی است کلید &amp;quot;F&amp;quot; یا &amp;quot;Insert&amp;quot; را نگه دارید.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>لغو</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>اطلاعات دانلود</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>نماد در دسترس نیست</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>اطلاعات دانلود :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>ذخیره در:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>ارجاع‌دهنده:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>کامل شد</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>پیشکار تنظیم‌شده برای %1 قابل استفاده نیست</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>مکث‌شده</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>فضای دیسک کافی نیست!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>خطای پرونده!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>در حال دانلود</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>انجام شد</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>خطای SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>تغییر مسیر بدون مقصد (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>مقصد تغییر مسیر پشتیبانی نمی‌شود: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (تلاش دوباره: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>مکث‌شده... (تعداد تلاش‌ها از حد گذشت: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>تلاش دوباره ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>پاسخی از کارساز دریافت نشد</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>کارساز سرآیندهای خود را به‌موقع کامل نفرستاد</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>ساخت پرونده ممکن نیست!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>فضای دیسک کافی نیست!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 کیلوبایت</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>پرونده پیدا نشد!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>کارساز از ادامه دانلود پشتیبانی نمی‌کند</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>تغییر مسیرها بیش از حد است!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>خواندن پرونده ممکن نیست: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 بایت</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (بدون پشتیبانی از ادامه)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>خطای پرونده!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>انجام شد!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>پرونده روی کارساز پیوسته تغییر می‌کند</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>یکی از پوشه‌های مسیر پرونده پیوندی است که کاربر دیگری ساخته است: چیزی نوشته نشد!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>یکی از پوشه‌های مسیر پرونده از آنِ کاربر دیگری است و دیگران هم می‌توانند در آن بنویسند: چیزی نوشته نشد!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>کوتاه کردن پرونده به اندازهٔ خودش ممکن نیست: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>نوشتن پرونده روی دیسک ممکن نیست: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>ثبت فایل در فایل وضعیت بخش‌ها ممکن نشد (%1): چیزی در آن نوشته نشد!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>نشانی FTP نامعتبر است.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>نشانی FTP در مسیر یا اطلاعات ورود خود یک نویسه کنترلی (مانند شکست خط) دارد؛ از آن استفاده نشد.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>نشانی FTP در مسیر خود یک خط مورب کدگذاری‌شده دارد؛ FTP نمی‌تواند چنین نامی را درخواست کند، بنابراین از آن استفاده نشد.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>کارساز FTP به‌موقع پاسخ نداد</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>کارساز FTP اتصال را بست</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>کارساز FTP پاسخی فرستاد که خواندنی نیست</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>کارساز FTP اتصال را رد کرد: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>کارساز FTP انتقال دودویی را رد کرد: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>کارساز FTP اتصال داده در حالت غیرفعال ارائه نمی‌دهد: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>کارساز FTP نمی‌تواند انتقال را ادامه دهد: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>خطا هنگام دانلود %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>ورود به %1 ناموفق بود: احراز هویت لازم است</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>اتصال داده FTP ناموفق بود: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>کارساز FTP بیش از %1 بایتی که اعلام کرده بود داده فرستاد</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>کارساز FTP انتقال را پس از %1 از %2 بایت پایان داد</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>عملیات لغو شد</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>کارساز FTP خط پاسخی طولانی‌تر از %1 بایت فرستاد</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>دریافت پرونده HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>دریافت</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>نشانی نامعتبر است!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>در حال دانلود ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>صفحه بیش از حد بزرگ است!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>کارساز به‌موقع پاسخ نداد!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>دریافت‌گر ویدیو</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>دانلود آن پیش‌تر فایل خودش را حذف کرده بود</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>دانلود آن هیچ فایلی نساخته است</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>این همان فایلی نیست که دانلودش آنجا گذاشته بود</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>فایل خودِ دانلود آن %1 است</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>گیگابایت</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بایت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>کیلوبایت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>بایت/ثانیه</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>مگابایت/ثانیه</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source> second</source>
        <translation> ثانیه</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> ثانیه</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> دقیقه </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> دقیقه </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> ث</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> ساعت </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> ساعت </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> د</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> روز </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> روز </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>نوع پیشکار %1 که در ترجیحات انتخاب شده پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>نوع پیشکار %1 در %2 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>هیچ نشانی پیشکاری در ترجیحات تنظیم نشده است</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>نشانی پیشکاری که در ترجیحات انتخاب شده خواندنی نیست</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>نشانی پیشکار در %1 خواندنی نیست</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>پیشکار %1 که در ترجیحات انتخاب شده نمی‌تواند اتصال‌های %2 را منتقل کند</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>پیشکار %1 در %2 نمی‌تواند اتصال‌های %3 را منتقل کند</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>دانلودها</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>پیشکار شبکه</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>زمان‌بند</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>یکپارچگی با مرورگر</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>مدیریت سایت‌ها</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>دسته‌ها</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>نمایش پنجره تأیید هنگام بستن</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>نمایش نماد شناور هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>تأیید هنگام حذف همه پرونده‌ها</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>نمایش پنجره شروع دانلود</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>کوچک کردن به سینی سامانه</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>کوچک کردن به سینی هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>بستن به سینی سامانه</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>بررسی به‌روزرسانی هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>اگر پرونده از قبل وجود دارد :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>بازنویسی</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد کردن</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>پس از پایان دانلودها :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>نمایش اعلان پس از پایان دانلودها</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>نمایش اعلان هنگام خطا</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>نمایش پنجره پایان دانلود</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>خروج از مدیر دانلود</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>اجرای فرمان:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>حداکثر بخش‌ها برای هر دانلود :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>حداکثر دانلود هم‌زمان :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>مهلت دانلود پس از :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 ثانیه</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 ثانیه</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 دقیقه</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 دقیقه</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 دقیقه</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقیقه</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 دقیقه</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>تلاش دوباره خودکار :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>تلاش دوباره هر :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقیقه</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>حداکثر تلاش‌ها :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>محدودیت سرعت :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>حداکثر سرعت دانلود :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;برای نداشتن محدودیت 0 کیلوبایت/ثانیه را انتخاب کنید&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>نامحدود</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>تاریخچه :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>به خاطر سپردن دانلودهای پایان‌یافته</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>به خاطر سپردن دانلودهای لغوشده/ناموفق</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>پاک کردن تاریخچه دانلود</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>دانلودهای دسته‌ای :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>عامل کاربر :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>عامل کاربر پیش‌فرض :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>رنگ‌های یک‌درمیان برای سطرها</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>نمایش نوار پیشرفت بدون گرادیان رنگ</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>حالت نمایش :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>حالت عادی</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>حالت فشرده</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>تغییر سبک :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>تغییر زبان :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>مدت نمایش اعلان‌ها :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 ثانیه</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 ثانیه</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 ثانیه</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 ثانیه</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>پیکربندی پیشکار برای اینترنت :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون پیشکار</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>استفاده از پیشکار سامانه</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>تنظیم دستی پیشکار</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>تنظیمات پیشکار :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>نشانی: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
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
        <translation>زمان‌بندی</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>شروع دانلودهای زمان‌بندی‌شده در :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>روزانه</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>یک بار</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>شروع دانلود در :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>روزها :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>یکشنبه         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>شروع دانلود در :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>توقف همه دانلودها در :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>پس از پایان همه کارها :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>خاموش کردن رایانه</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>صف :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>دانلودشده</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>انتقال به بالا</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>انتقال به پایین</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>اکنون شروع کن</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>پایش حافظه موقت</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>فعال‌سازی خودکار دریافت‌گر ویدیوی Youtube هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>تنظیم یکپارچگی با مرورگر</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>یکپارچگی با مرورگر :</translation>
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
        <translation>انواع پرونده نادیده‌گرفته :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>انواع پرونده‌ای را که باید نادیده گرفته شوند با فاصله جدا کنید :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>سایت</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>برداشتن</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>پوشه دانلود پیش‌فرض :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>ذخیره پرونده‌ها در :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>همه دانلودها در یک پوشه</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>دسته‌بندی دانلودها در پوشه‌های جداگانه</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>دسته :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>برنامه‌ها</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>اسناد</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ویدیوها</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوتی</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>پسوندهای پرونده مربوط به این دسته :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;توجه&lt;/strong&gt;: می‌توانید انواع پرونده دیگری را با فاصله جدا کنید و بیفزایید</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>صف</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;توجه:&lt;/b&gt; برای جلوگیری از در اختیار گرفتن دانلود توسط Kestrune، کلید &amp;quot;Insert&amp;quot; یا &amp;quot;F&amp;quot; را نگه دارید.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>زبان انتخاب‌شده از اجرای بعدی KestRune اعمال می‌شود.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>در %1، جایی که KestRune قفلی را نگه می‌دارد که فقط اجازهٔ اجرای یک نسخه از آن را می‌دهد، چیزی قرار دارد که فایل قفل نیست. آن را حذف کنید و KestRune را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune نمی‌تواند از قفلی که فقط اجازهٔ اجرای یک نسخه از آن را می‌دهد استفاده کند، %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>پوشه نیست</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>متعلق به کاربر دیگری است</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>کاربران دیگر می‌توانند واردش شوند و این را نمی‌توان تغییر داد</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune نمی‌تواند از پوشهٔ خود %1 استفاده کند، که قفلی را که فقط اجازهٔ اجرای یک نسخه از آن را می‌دهد و دانلودهایی را که به آن سپرده شده‌اند نگه می‌دارد: %2. هیچ چیز آغاز نشد؛ وقتی پوشه قابل استفاده شد، KestRune را دوباره اجرا کنید.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>اطلاعات ورود سایت‌ها</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>نوشتن پرونده ممکن نشد</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>به‌روزرسانی برای kestRune موجود است.
آیا می‌خواهید آن را دانلود کنید؟ </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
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
        <translation>دانلود کامل شد</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>اندازه پرونده :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>نشانی :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>پرونده ذخیره شد با نام :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>اندازه پرونده : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>مدیر دانلود Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>دسته‌ها</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>همه دانلودها</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>کامل شد</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>در حال اجرا</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>مکث‌شده</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ناموفق</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>لغوشده</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>پایان‌یافته</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>برنامه‌ها</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>اسناد</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ویدیوها</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوتی</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>دانلودشده</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>شروع در</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>پایان در</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>بخش‌ها</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>وارد کردن</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>کنش‌ها</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>پس از پایان دانلودها</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>افزودن نشانی</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>لغو همه</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>گزارش اشکال</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>بازدید از وب‌سایت</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>دریافت‌گر ویدیو</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;ویدیوهای فلش را از Youtube دریافت می‌کند&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>از پرونده متنی</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>از پرونده HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>افزودن Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>از پیوند HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>مکث همه</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>نوار وضعیت</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پیشکار</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>زمان‌بند</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>فهرست مطالب</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>در صف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صادر کردن</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>دانلود دسته‌ای</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>توقف زمان‌بند</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>خروج از مدیر دانلود</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>خاموش کردن رایانه</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>هیچ کاری نکن</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>افزودن دانلود دسته‌ای</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>افزودن نشانی Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>هیچ دانلود فعالی نیست!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune تا 60 ثانیه دیگر بسته می‌شود!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>باز کردن پرونده</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>حذف از دیسک       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>دانلود دوباره</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>رونوشت نشانی دانلود   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>تازه‌سازی دانلود   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>دانلود اجباری   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>بالاترین</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>پایین‌ترین</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>نامحدود!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>افزودن یک بخش   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>برداشتن یک بخش   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>اطلاعات دانلود   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>آیا مطمئنید که می‌خواهید از KestRune خارج شوید؟</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بایت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>کیلوبایت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>گیگابایت</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>دریافت‌گر ویدیوی Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>دریافت‌گر ویدیو فعال شد!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>دریافت‌گر ویدیو غیرفعال شد!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>تجزیه ناموفق بود!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>تجزیه انجام شد!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>تازه‌ترین نسخه Kestrune از قبل نصب است.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>کامل شد!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>با موفقیت دانلود شد!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>مجموع پیوندها: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>دانلود جدید Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>دانلود شروع شد!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>نشانی و کوکی‌ها به‌روز شدند. برای شروع دانلود روی ادامه کلیک کنید!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>در حال دانلود</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>در حال شروع</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>در حال محاسبه چکیده</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     چکیده اصلی:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>چکیده محاسبه‌شده:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>نتیجه چکیده</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>دانلودهای ناتمام دارید!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>آیا مطمئنید که می‌خواهید همه دانلودها را لغو کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>آیا مطمئنید که می‌خواهید همه دانلودها را حذف کنید؟</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>حذف همه دانلودهای در حال اجرا آن‌ها را لغو می‌کند!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>آیا مطمئنید که می‌خواهید همه دانلودهای در حال اجرا را حذف کنید؟</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>حذف همه دانلودهای مکث‌شده آن‌ها را لغو می‌کند!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>آیا مطمئنید که می‌خواهید همه دانلودهای مکث‌شده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>حذف همه دانلودها، دانلودهای در حال اجرا یا مکث‌شده را لغو می‌کند!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>حذف پرونده دانلود را لغو می‌کند!
آیا می‌خواهید پرونده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>آیا مطمئنید که می‌خواهید دانلود را لغو کنید؟
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>در حال دانلود دوباره</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>ناموفق!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>دانلود ناموفق بود</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>هشدار زمان‌بند</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>همه دانلودها کامل شدند</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>رایانه تا یک دقیقه دیگر خاموش می‌شود!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>اتصال اینترنت برقرار است</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>لطفاً اتصال اینترنت خود را بررسی کنید</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>همه دانلودهای صف سفارشی شروع می‌شوند در </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>همه دانلودهای مکث‌شده و در صف شروع می‌شوند در </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>زمان‌بند در حال اجراست</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>همه دانلودهای مکث‌شده و در صف ادامه می‌یابند!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>همه دانلودهای در حال اجرا مکث می‌شوند!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>نشانی داده‌شده نامعتبر است. لطفاً نشانی را بررسی کنید!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>پرونده وجود دارد</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>پرونده از قبل وجود دارد!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>نمایش/پنهان کردن نماد شناور</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>بازگرداندن</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>دانلود کامل شد!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>خطای دانلود!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>هیچ نشانی پیدا نشد!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>تاریخچه دانلود</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>فهرست دانلودها</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>پرونده وضعیت بخش‌ها</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>ذخیره %1 ممکن نشد</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
محتوای پیشین آن حفظ می‌شود.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>دانلودها در انتظار ذخیره شدن هستند</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>فهرست دانلودها ذخیره نشد (%1: %2).
دانلودهای جدید بدون فرستادن چیزی و بدون ساختن پرونده منتظر می‌مانند تا فهرست ذخیره شود؛ هر چند ثانیه دوباره تلاش می‌شود.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>دانلودهای نگه‌داشته‌نشده</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>فهرست دانلودها ذخیره نشد (%1)، پس این دانلودها نگه داشته نمی‌شوند:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>صدور فهرست ممکن نشد: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>همه فهرست نوشته نشد؛ ممکن است دیسک پر باشد.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>وضعیت پنجره</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>افزودن نشانی</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>لغو همه</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>دریافت‌گر ویدیو</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>ناموفق</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>لغو شد</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>دانلودهای ناتمام دارید!
آیا مطمئنید که می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>این فایل‌ها همان‌طور که بودند باقی ماندند:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>فراخواننده‌اش پیش از آنکه ذخیره شود از انتظار دست کشید، پس پذیرفته نشد</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>تازه‌سازی دانلود</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>رشته کوکی:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>ارجاع‌دهنده:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>نشانی ارجاع‌دهنده را باز کنید و دانلود را دوباره در مرورگر شروع کنید. وقتی دانلود جدید به Kestrune منتقل شود، نشانی و کوکی‌ها خودکار تازه می‌شوند. همچنین می‌توانید نشانی و کوکی‌های جدید را دستی جای‌گذاری کنید.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>هیچ نشانی ارجاع‌دهنده معتبری در دسترس نیست! باید نشانی و کوکی‌های جدید را دستی جای‌گذاری کنید.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>در انتظار نشانی و کوکی‌های جدید ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>دانلود جدید</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>ذخیره در:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>این مسیر را به‌عنوان پوشه دانلود &quot;پیش‌فرض&quot; به خاطر بسپار</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام پرونده:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[اختیاری]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>تعداد بخش‌ها :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>پیشرفته :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>ارجاع‌دهنده:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>رشته کوکی:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>پرونده کوکی:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>داده‌های POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>چکیده:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             عامل کاربر:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>حداکثر سرعت دانلود :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;برای نداشتن محدودیت 0 کیلوبایت/ثانیه را انتخاب کنید&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>نامحدود</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>باز کردن پرونده</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>نشانی نامعتبر است!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>مقصد نامعتبر است یا اجازه نوشتن در مقصد فعلی را ندارید!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>افزودن به صف</translation>
    </message>
</context>
</TS>

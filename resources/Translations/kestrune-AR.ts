<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>مدير ومسرّع تنزيلات متقدم ومتكامل الميزات، متعدد الخيوط
 ومتعدد الأجزاء</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;الصفحة الرئيسية&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>حقوق النشر (C) مطورو KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;المطورون&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;فريق KestRune&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;الترجمات&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;مترجمو KestRune&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;بُني باستخدام&lt;/b&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;مجموعة أدوات Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot;&gt;يُوزَّع KestRune على أمل أن يكون مفيدًا، ولكن دون أي ضمان؛ ولا حتى الضمان الضمني لقابلية التسويق أو الملاءمة لغرض معين.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;يستخدم مجموعة أدوات Qt المتاحة بموجب رخصة GNU Lesser General Public License الإصدار 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>شكر وتقدير</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الرخصة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>إضافة روابط مرآة</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>يجب أن يكون كل رابط في سطر منفصل.
 تأكد من أن جميع الروابط تشير إلى الملف نفسه وإلا فسيتلف الملف المنزَّل.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>إضافة موقع</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>الموقع :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>اسم المستخدم :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>كلمة المرور :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>ملفات تعريف الارتباط :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[اختياري]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>المصادقة مطلوبة</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>فشلت المصادقة!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>تنزيل دفعة</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>إجمالي الروابط :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>الحد الأقصى للتنزيلات المتزامنة :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>تنزيل دفعة :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>الأرقام:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>إضافة رابط Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>المرشحات :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>المضغوطة</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>إجمالي الروابط: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>رابط غير صالح!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>جارٍ التحليل</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>ينتج النمط روابط كثيرة جدًا!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>روابط كثيرة جدًا! تُعرض أول %1.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>إضافة إلى قائمة الانتظار</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>إعداد التكامل مع المتصفح</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;لدمج مدير التنزيلات KestRune مع Firefox وGoogle Chrome وOpera عليك تثبيت إضافات المتصفح الخاصة بكل منها. ستنقلك الأزرار أدناه إلى صفحة تنزيل كل إضافة.&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;&lt;b&gt;لمنع KestRune من تولي التنزيل بعد تثبيت الإضافات، اضغط باستمرار على المفتاح &amp;quot;F&amp;quot; أو &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>معلومات التنزيل</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>الأيقونة غير متاحة</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>معلومات التنزيل :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>لا يمكن استخدام الوكيل المحدد لـ %1</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 ك.ب/ث</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>لا توجد مساحة كافية على القرص!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>خطأ في الملف!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>خطأ SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>إعادة توجيه بلا وجهة (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>وجهة إعادة توجيه غير مدعومة: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (محاولة إعادة: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>متوقف مؤقتًا... (تجاوز عدد محاولات الإعادة: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>جارٍ إعادة المحاولة ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>لا يوجد رد من الخادم</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>لم يُكمل الخادم إرسال ترويساته في الوقت المحدد</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>تعذّر إنشاء الملف!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>لا توجد مساحة كافية على القرص!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 ك.ب</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 ك.ب/ث</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>الملف مفقود!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>الخادم لا يدعم الاستئناف</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 بايت</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (بدون دعم للاستئناف)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>خطأ في الملف!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>الملف يتغير باستمرار على الخادم</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>أحد المجلدات في الطريق إلى الملف رابط أنشأه مستخدم آخر: لم يُكتب أي شيء!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>أحد المجلدات في الطريق إلى الملف يملكه مستخدم آخر ويمكن لغيره الكتابة فيه: لم يُكتب أي شيء!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>تعذّر قصّ الملف إلى حجمه: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>تعذّرت كتابة الملف على القرص: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>تعذّر تدوين الملف في ملف حالة الأجزاء (%1): لم يُكتب فيه شيء!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>عنوان FTP غير صالح.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>يحتوي عنوان FTP على محرف تحكم (مثل فاصل الأسطر) في مساره أو بيانات الدخول؛ لم يُستخدم.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>يحتوي عنوان FTP على شرطة مائلة مرمَّزة في مساره؛ لا يستطيع FTP طلب اسم كهذا، لذا لم يُستخدم.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>لم يُجب خادم FTP في الوقت المحدد</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>أغلق خادم FTP الاتصال</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>أرسل خادم FTP ردًا تتعذّر قراءته</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>رفض خادم FTP الاتصال: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>رفض خادم FTP عمليات النقل الثنائية: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>لا يوفّر خادم FTP اتصال بيانات في الوضع الخامل: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>لا يستطيع خادم FTP استئناف عملية نقل: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>خطأ أثناء تنزيل %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>فشل تسجيل الدخول إلى %1: المصادقة مطلوبة</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>فشل اتصال بيانات FTP: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>أرسل خادم FTP بيانات تزيد على الـ %1 بايت التي أعلن عنها</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>أنهى خادم FTP النقل بعد %1 من أصل %2 بايت</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>أُلغيت العملية</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>أرسل خادم FTP سطر رد أطول من %1 بايت</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>جلب ملف HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>جلب</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>رابط غير صالح!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>جارٍ التنزيل ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>الصفحة كبيرة جدًا!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>لم يُجب الخادم في الوقت المحدد!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>الملتقط</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>كان تنزيله قد حذف ملفه بالفعل</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>لم ينشئ تنزيله أي ملف</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>ليس هو الملف الذي تركه تنزيله هناك</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>الملف الخاص بتنزيله هو %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>ج.ب</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>ك.ب</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>بايت/ث</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>ك.ب/ث</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>م.ب/ث</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source> second</source>
        <translation> ثانية</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانيتان</numerusform>
            <numerusform> ثوانٍ</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> دقيقة </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> دقيقة </numerusform>
            <numerusform> دقيقة </numerusform>
            <numerusform> دقيقتان </numerusform>
            <numerusform> دقائق </numerusform>
            <numerusform> دقيقة </numerusform>
            <numerusform> دقيقة </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> ث</numerusform>
            <numerusform> ث</numerusform>
            <numerusform> ث</numerusform>
            <numerusform> ث</numerusform>
            <numerusform> ث</numerusform>
            <numerusform> ث</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> ساعة </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> ساعة </numerusform>
            <numerusform> ساعة </numerusform>
            <numerusform> ساعتان </numerusform>
            <numerusform> ساعات </numerusform>
            <numerusform> ساعة </numerusform>
            <numerusform> ساعة </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> د</numerusform>
            <numerusform> د</numerusform>
            <numerusform> د</numerusform>
            <numerusform> د</numerusform>
            <numerusform> د</numerusform>
            <numerusform> د</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> يوم </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> يوم </numerusform>
            <numerusform> يوم </numerusform>
            <numerusform> يومان </numerusform>
            <numerusform> أيام </numerusform>
            <numerusform> يومًا </numerusform>
            <numerusform> يوم </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>نوع الوكيل %1 المختار في التفضيلات غير مدعوم</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>نوع الوكيل %1 الوارد في %2 غير مدعوم</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>لم يُحدَّد عنوان للوكيل في التفضيلات</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>تتعذّر قراءة عنوان الوكيل المختار في التفضيلات</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>تتعذّر قراءة عنوان الوكيل الوارد في %1</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>لا يستطيع وكيل %1 المختار في التفضيلات نقل اتصالات %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>لا يستطيع وكيل %1 الوارد في %2 نقل اتصالات %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>وكيل الشبكة</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>التكامل مع المتصفح</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>مدير المواقع</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>إظهار نافذة تأكيد عند الإغلاق</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>إظهار الأيقونة العائمة عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>التأكيد عند حذف كل الملفات</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>إظهار نافذة بدء التنزيل</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>التصغير إلى أيقونة صينية النظام</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>التصغير إلى صينية النظام عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>الإغلاق إلى أيقونة صينية النظام</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>التحقق من التحديثات عند بدء التشغيل</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>إذا كان الملف موجودًا مسبقًا :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>الاستبدال</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>التخطي</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>عند اكتمال التنزيلات :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>إظهار إشعار عند اكتمال التنزيلات</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>إظهار إشعار عند حدوث أخطاء</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>إظهار نافذة اكتمال التنزيل</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>إنهاء مدير التنزيلات</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>تنفيذ الأمر:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>الحد الأقصى لعدد الأجزاء لكل تنزيل :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>الحد الأقصى للتنزيلات المتزامنة :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>مهلة التنزيل بعد :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 ثوانٍ</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 ثانية</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 دقائق</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 دقائق</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>إعادة المحاولة التلقائية :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>إعادة المحاولة كل :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>الحد الأقصى لمحاولات الإعادة :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>حد السرعة :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>أقصى سرعة تنزيل :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;اختر 0 ك.ب/ث لعدم التقييد&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> ك.ب/ث</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>السجل :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>تذكّر التنزيلات المكتملة</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>تذكّر التنزيلات الملغاة/الفاشلة</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>مسح سجل التنزيلات</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>تنزيلات الدفعات :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>وكيل المستخدم :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>وكيل المستخدم الافتراضي :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>تلوين الصفوف بالتناوب</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>عرض شريط التقدم دون تدرج لوني</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>وضع العرض :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>الوضع العادي</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>الوضع المضغوط</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>تغيير النمط :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>تغيير اللغة :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>مدة عرض الإشعارات :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 ثوانٍ</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 ثوانٍ</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 ثانية</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 ثانية</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>إعداد الوكيل للإنترنت :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>استخدام وكيل النظام</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>إعداد الوكيل يدويًا</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>إعدادات الوكيل :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>العنوان: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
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
        <translation>الجدولة</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>بدء التنزيلات المجدولة في :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>بدء التنزيل في :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>الأيام :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>الأحد         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>بدء التنزيل في :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>إيقاف كل التنزيلات في :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>بعد انتهاء كل المهام :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>قائمة الانتظار :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضية</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة التعيين</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>مراقبة الحافظة</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>تشغيل ملتقط Youtube تلقائيًا عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>إعداد التكامل مع المتصفح</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>التكامل مع المتصفح :</translation>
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
        <translation>أنواع الملفات المتجاهلة :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>أضف أنواع الملفات المراد تجاهلها مفصولة بمسافات :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>مجلد التنزيل الافتراضي :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>حفظ الملفات في :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>وضع كل التنزيلات في مجلد واحد</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>تصنيف التنزيلات في مجلدات منفصلة</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>الفئة :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>المضغوطة</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>امتدادات الملفات المرتبطة بهذه الفئة :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;ملاحظة&lt;/strong&gt;: يمكنك إضافة أنواع ملفات أخرى مفصولة بمسافات</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;ملاحظة:&lt;/b&gt; اضغط باستمرار على المفتاح &amp;quot;Insert&amp;quot; أو &amp;quot;F&amp;quot; لمنع Kestrune من تولي التنزيل.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>تُطبَّق اللغة المختارة عند تشغيل KestRune مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>يوجد في %1 شيء ليس ملف قفل، وهو المكان الذي يحفظ فيه KestRune القفل الذي يسمح بتشغيل نسخة واحدة فقط منه. احذفه ثم شغّل KestRune مرة أخرى.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>لا يستطيع KestRune استخدام القفل الذي يسمح بتشغيل نسخة واحدة فقط منه، %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>يملكه مستخدم آخر</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>يستطيع مستخدمون آخرون الدخول إليه، ولا يمكن تغيير ذلك</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>لا يستطيع KestRune استخدام مجلده %1، الذي يحتوي على القفل الذي يسمح بتشغيل نسخة واحدة فقط منه وعلى التنزيلات المُسلَّمة إليه: %2. لم يُبدأ أي شيء؛ شغّل KestRune مجددًا عندما يصبح المجلد قابلًا للاستخدام.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>بيانات دخول المواقع</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>يتوفر تحديث لـ kestRune.
هل تريد تنزيله؟ </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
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
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>حجم الملف :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>العنوان :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>حُفظ الملف باسم :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>حجم الملف : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>مدير التنزيلات Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>كل التنزيلات</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فاشلة</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>منتهية</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>المضغوطة</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>بدأ في</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>انتهى في</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>الأجزاء</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>إجراءات</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>عند اكتمال التنزيلات</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>التحقق من وجود تحديث</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>زيارة الموقع</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>الملتقط</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;يلتقط مقاطع فيديو فلاش من Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>من ملف نصي</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>من ملف HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>إضافة Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>من رابط HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>إيقاف الكل مؤقتًا</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>تنزيل دفعة</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>إيقاف المجدول</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>إنهاء مدير التنزيلات</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>لا تفعل شيئًا</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>إضافة تنزيل دفعة</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>إضافة رابط Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>لا توجد تنزيلات نشطة!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>سيُغلق Kestrune خلال 60 ثانية!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>حذف من القرص       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>إعادة التنزيل</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>نسخ رابط التنزيل   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>تحديث التنزيل   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>فرض التنزيل   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>إلى الأعلى</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>إلى الأسفل</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>غير محدود!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>إضافة جزء واحد   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>إزالة جزء واحد   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>معلومات التنزيل   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>هل أنت متأكد أنك تريد الخروج من KestRune؟</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>ك.ب</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ج.ب</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>ملتقط Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>تم تفعيل الملتقط!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>تم تعطيل الملتقط!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>فشل التحليل!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>اكتمل التحليل!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>أحدث إصدار من Kestrune مثبت بالفعل.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>اكتمل!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>نُزِّل بنجاح!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>إجمالي الروابط: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>تنزيل جديد من Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>بدأ التنزيل!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>تم تحديث الرابط وملفات تعريف الارتباط. انقر على استئناف لبدء التنزيل!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>جارٍ البدء</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>جارٍ حساب المجموع الاختباري</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     المجموع الأصلي:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>المجموع المحسوب:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>نتيجة المجموع الاختباري</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>لديك بعض التنزيلات غير المكتملة!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>هل أنت متأكد أنك تريد إلغاء كل التنزيلات؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>هل أنت متأكد أنك تريد حذف كل التنزيلات؟</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>حذف كل التنزيلات الجارية سيلغي التنزيلات الجارية!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>هل أنت متأكد أنك تريد حذف كل التنزيلات الجارية؟</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>حذف كل التنزيلات المتوقفة مؤقتًا سيلغي التنزيلات المتوقفة!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>هل أنت متأكد أنك تريد حذف كل التنزيلات المتوقفة مؤقتًا؟</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>حذف كل التنزيلات سيلغي التنزيلات الجارية والمتوقفة!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>حذف الملف سيلغي التنزيل!
هل تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>هل أنت متأكد أنك تريد إلغاء التنزيل؟
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>جارٍ إعادة التنزيل</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>فشل!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>تنبيه المجدول</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>اكتملت كل التنزيلات</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>سيتم إيقاف تشغيل الحاسوب خلال دقيقة واحدة!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>الاتصال بالإنترنت يعمل</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>يُرجى التحقق من اتصالك بالإنترنت</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>ستبدأ كل تنزيلات قائمة الانتظار المخصصة في </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>ستبدأ كل التنزيلات المتوقفة والمنتظرة في </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>المجدول قيد التشغيل</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>يجري استئناف كل التنزيلات المتوقفة والمنتظرة!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>يجري إيقاف كل التنزيلات الجارية مؤقتًا!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>الرابط المُدخل غير صالح. يُرجى التحقق من الرابط!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>الملف موجود مسبقًا!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>إظهار/إخفاء الأيقونة العائمة</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>اكتمل التنزيل!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>خطأ في التنزيل!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>لم يُعثر على روابط!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>سجل التنزيلات</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>قائمة التنزيلات</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>ملف حالة الأجزاء</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>تعذّر حفظ %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
يُحتفظ بمحتواه السابق.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>التنزيلات تنتظر الحفظ</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>تعذّر حفظ قائمة التنزيلات (%1: %2).
تنتظر التنزيلات الجديدة، دون إرسال أي شيء أو إنشاء أي ملف، حتى تُحفظ؛ وتُعاد المحاولة كل بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>تنزيلات لم يُحتفظ بها</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>تعذّر حفظ قائمة التنزيلات (%1)، لذا لن يُحتفظ بهذه التنزيلات:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>تعذّر تصدير القائمة: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>لم تُكتب القائمة كاملة؛ قد يكون القرص ممتلئًا.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>حالة النافذة</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>الملتقط</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>لديك بعض التنزيلات غير المكتملة!
هل أنت متأكد أنك تريد الخروج؟</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>تُركت هذه الملفات كما هي:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>توقف مُستدعيه عن الانتظار قبل أن يمكن حفظه، لذا لم يُقبَل</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>تحديث التنزيل</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>سلسلة ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>افتح رابط المُحيل وابدأ التنزيل مرة أخرى في المتصفح. عند نقل التنزيل الجديد إلى Kestrune سيُحدَّث الرابط وملفات تعريف الارتباط تلقائيًا. ويمكنك بدلًا من ذلك لصق الرابط الجديد وملفات تعريف الارتباط يدويًا.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>لا يتوفر رابط مُحيل صالح! عليك لصق الرابط الجديد وملفات تعريف الارتباط يدويًا.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>بانتظار رابط وملفات تعريف ارتباط جديدة ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>تنزيل جديد</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>تذكّر هذا المسار كمجلد التنزيل &quot;الافتراضي&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[اختياري]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>عدد الأجزاء :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>متقدم :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>سلسلة ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>ملف تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>بيانات POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>المجموع الاختباري:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             وكيل المستخدم:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>أقصى سرعة تنزيل :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;اختر 0 ك.ب/ث لعدم التقييد&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> ك.ب/ث</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>رابط غير صالح!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>وجهة غير صالحة أو ليست لديك صلاحيات الكتابة في الوجهة الحالية!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>إضافة إلى قائمة الانتظار</translation>
    </message>
</context>
</TS>

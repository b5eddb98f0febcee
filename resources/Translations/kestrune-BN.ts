<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>সংস্করণ</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>পূর্ণাঙ্গ, উন্নত, মাল্টি-থ্রেডেড ও মাল্টি-সেগমেন্ট
 ডাউনলোড ম্যানেজার ও অ্যাক্সিলারেটর</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;হোমপেজ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>কপিরাইট (C) KestRune ডেভেলপারগণ</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;ডেভেলপার&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune দল&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;অনুবাদ&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune অনুবাদকগণ&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;নির্মাণে ব্যবহৃত&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Qt টুলকিট&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune এই আশায় বিতরণ করা হয় যে এটি কাজে লাগবে, তবে কোনো নিশ্চয়তা ছাড়াই; এমনকি বাণিজ্যিক উপযোগিতা বা কোনো নির্দিষ্ট উদ্দেশ্যে উপযুক্ততার অন্তর্নিহিত নিশ্চয়তাও নেই।&lt;/p&gt;&lt;p&gt;এটি Qt টুলকিট ব্যবহার করে, যা GNU Lesser General Public License সংস্করণ ৩-এর অধীনে পাওয়া যায়।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>কৃতজ্ঞতা</translation>
    </message>
    <message>
        <source>License</source>
        <translation>লাইসেন্স</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>মিরর URL যোগ করুন</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>প্রতিটি লিংক আলাদা লাইনে থাকতে হবে।
 নিশ্চিত করুন যে সব লিংক একই ফাইলের, নইলে ডাউনলোড করা ফাইল নষ্ট হয়ে যাবে।</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>সাইট যোগ করুন</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>ওয়েবসাইট :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>ব্যবহারকারীর নাম :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>পাসওয়ার্ড :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>কুকি :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[ঐচ্ছিক]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>প্রমাণীকরণ প্রয়োজন</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ব্যবহারকারীর নাম:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>পাসওয়ার্ড:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>প্রমাণীকরণ ব্যর্থ হয়েছে!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>একসাথে অনেক ডাউনলোড</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>মোট লিংক :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>সর্বোচ্চ একযোগে ডাউনলোড :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>একসাথে অনেক ডাউনলোড :</translation>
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
        <translation>থেকে:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>পর্যন্ত:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>অঙ্ক:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL যোগ করুন</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>বিশ্লেষণ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>উপরে</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>নিচে</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>ফিল্টার :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>নথি</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>সংকুচিত</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>মোট লিংক: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>অবৈধ URL!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>বিশ্লেষণ চলছে</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>প্যাটার্নটি অনেক বেশি লিংক তৈরি করে!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>অনেক বেশি লিংক! প্রথম %1টি দেখানো হচ্ছে।</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>সারিতে রাখুন</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>ব্রাউজার সংযুক্তি সেটআপ</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;KestRune ডাউনলোড ম্যানেজারকে Firefox, Google Chrome ও Opera-র সাথে যুক্ত করতে সংশ্লিষ্ট ব্রাউজার এক্সটেনশন ইনস্টল করতে হবে। নিচের বোতামগুলো আপনাকে প্রতিটি এক্সটেনশনের ডাউনলোড পাতায় নিয়ে যাবে।&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;এক্সটেনশন ইনস্টলের পর KestRune যাতে কোনো ডাউনলোড নিজের হাতে না নেয়, সেজন্য &amp;quot;F&amp;quot; বা &amp;quot;Insert&amp;quot; কী চেপে ধরে রাখুন।&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>ডাউনলোডের তথ্য</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>আইকন পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>ডাউনলোডের তথ্য :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>আকার:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>সংরক্ষণের স্থান:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>অবস্থা:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>রেফারার:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>সম্পন্ন</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>%1-এর জন্য সেট করা প্রক্সি ব্যবহার করা যায় না</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>বিরতিতে</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>ডিস্কে যথেষ্ট জায়গা নেই!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>ফাইল ত্রুটি!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL ত্রুটি: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>গন্তব্যহীন পুনর্নির্দেশ (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>অসমর্থিত পুনর্নির্দেশ গন্তব্য: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (পুনরায় চেষ্টা: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>বিরতিতে... (পুনঃচেষ্টার সীমা পেরিয়েছে: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>আবার চেষ্টা করা হচ্ছে ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>সার্ভার থেকে কোনো উত্তর নেই</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>সার্ভার সময়মতো তার হেডার পাঠানো শেষ করেনি</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>ফাইল তৈরি করা যায়নি!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>ডিস্কে যথেষ্ট জায়গা নেই!</translation>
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
        <translation>ফাইল পাওয়া যাচ্ছে না!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>সার্ভার পুনরারম্ভ সমর্থন করে না</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>অনেক বেশি পুনর্নির্দেশ!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>ফাইলটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 বাইট</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (পুনরারম্ভ সমর্থন নেই)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>ফাইল ত্রুটি!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>শেষ!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>সার্ভারে ফাইলটি বারবার বদলাচ্ছে</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>ফাইলের পথে থাকা একটি ফোল্ডার অন্য ব্যবহারকারীর তৈরি একটি লিংক: কিছুই লেখা হয়নি!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>ফাইলের পথে থাকা একটি ফোল্ডার অন্য ব্যবহারকারীর এবং অন্যরাও তাতে লিখতে পারে: কিছুই লেখা হয়নি!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>ফাইলটিকে এর আকারে ছাঁটা যায়নি: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>ফাইলটি ডিস্কে লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>সেগমেন্ট-স্টেট ফাইলে ফাইলটি লিপিবদ্ধ করা যায়নি (%1): এতে কিছুই লেখা হয়নি!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>FTP ঠিকানাটি বৈধ নয়।</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP ঠিকানার পথ বা লগইনে একটি নিয়ন্ত্রণ অক্ষর (যেমন লাইন বিরতি) আছে; ঠিকানাটি ব্যবহার করা হয়নি।</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP ঠিকানার পথে একটি এনকোড করা স্ল্যাশ আছে; FTP এমন নাম চাইতে পারে না, তাই ঠিকানাটি ব্যবহার করা হয়নি।</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP সার্ভার সময়মতো উত্তর দেয়নি</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP সার্ভার সংযোগ বন্ধ করে দিয়েছে</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP সার্ভার এমন একটি উত্তর পাঠিয়েছে যা পড়া যায় না</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP সার্ভার সংযোগ প্রত্যাখ্যান করেছে: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP সার্ভার বাইনারি স্থানান্তর প্রত্যাখ্যান করেছে: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP সার্ভার কোনো প্যাসিভ ডেটা সংযোগ দেয় না: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP সার্ভার স্থানান্তর পুনরারম্ভ করতে পারে না: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>%1 ডাউনলোড করার সময় ত্রুটি: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>%1-এ লগইন ব্যর্থ হয়েছে: প্রমাণীকরণ প্রয়োজন</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>FTP ডেটা সংযোগ ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP সার্ভার ঘোষিত %1 বাইটের চেয়ে বেশি ডেটা পাঠিয়েছে</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP সার্ভার %2 বাইটের মধ্যে %1 বাইটের পরে স্থানান্তর শেষ করেছে</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP সার্ভার %1 বাইটের চেয়ে দীর্ঘ একটি উত্তরের লাইন পাঠিয়েছে</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>HTML ফাইল আনুন</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>আনুন</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>অবৈধ URL!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>ডাউনলোড হচ্ছে ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>পাতাটি অনেক বড়!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>সার্ভার সময়মতো উত্তর দেয়নি!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>গ্র্যাবার</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>এর ডাউনলোড আগেই নিজের ফাইল মুছে ফেলেছিল</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>এর ডাউনলোড কোনো ফাইল তৈরি করেনি</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>এটি সেই ফাইল নয় যা এর ডাউনলোড সেখানে রেখে গিয়েছিল</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>এর ডাউনলোডের নিজের ফাইল হলো %1</translation>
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
        <translation>বাইট</translation>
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
        <translation>বাইট/সে</translation>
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
        <translation>অজানা</translation>
    </message>
    <message>
        <source> second</source>
        <translation> সেকেন্ড</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> সেকেন্ড</numerusform>
            <numerusform> সেকেন্ড</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> মিনিট </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> মিনিট </numerusform>
            <numerusform> মিনিট </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> সে</numerusform>
            <numerusform> সে</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> ঘণ্টা </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> ঘণ্টা </numerusform>
            <numerusform> ঘণ্টা </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> মি</numerusform>
            <numerusform> মি</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> দিন </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> দিন </numerusform>
            <numerusform> দিন </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>পছন্দসমূহে বেছে নেওয়া প্রক্সির ধরন %1 সমর্থিত নয়</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>%2-এ উল্লিখিত প্রক্সির ধরন %1 সমর্থিত নয়</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>পছন্দসমূহে কোনো প্রক্সি ঠিকানা সেট করা নেই</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>পছন্দসমূহে বেছে নেওয়া প্রক্সি ঠিকানাটি পড়া যায় না</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>%1-এ উল্লিখিত প্রক্সি ঠিকানাটি পড়া যায় না</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>পছন্দসমূহে বেছে নেওয়া %1 প্রক্সি %2 সংযোগ বহন করতে পারে না</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>%2-এ উল্লিখিত %1 প্রক্সি %3 সংযোগ বহন করতে পারে না</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>সংযোগ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>নেটওয়ার্ক প্রক্সি</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>সময়সূচক</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>ব্রাউজার সংযুক্তি</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>সাইট ব্যবস্থাপক</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>শ্রেণি</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>বন্ধ করার সময় নিশ্চিতকরণ দেখান</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>চালুর সময় ভাসমান আইকন দেখান</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>সব ফাইল মোছার সময় নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>ডাউনলোড শুরুর ডায়ালগ দেখান</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>সিস্টেম ট্রেতে ছোট করুন</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>চালুর সময় ট্রেতে ছোট করুন</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>বন্ধ করলে সিস্টেম ট্রেতে রাখুন</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>চালুর সময় হালনাগাদ খুঁজুন</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>ফাইল আগে থেকেই থাকলে :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>ওভাররাইট করুন</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>ডাউনলোড শেষ হলে :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>ডাউনলোড শেষ হলে বিজ্ঞপ্তি দেখান</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>ত্রুটি হলে বিজ্ঞপ্তি দেখান</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>ডাউনলোড সম্পন্ন ডায়ালগ দেখান</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>ডাউনলোড ম্যানেজার থেকে প্রস্থান</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>কমান্ড চালান:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>প্রতি ডাউনলোডে সর্বোচ্চ সেগমেন্ট :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>সর্বোচ্চ একযোগে ডাউনলোড :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>ডাউনলোডের সময়সীমা :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 সেকেন্ড</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 সেকেন্ড</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 মিনিট</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 মিনিট</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 মিনিট</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 মিনিট</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 মিনিট</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>স্বয়ংক্রিয় পুনঃচেষ্টা :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>পুনঃচেষ্টার ব্যবধান :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 মিনিট</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>সর্বোচ্চ পুনঃচেষ্টা :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>গতির সীমা :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>সর্বোচ্চ ডাউনলোড গতি :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;সীমা না রাখতে 0 KB/s বেছে নিন&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>সীমাহীন</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>ইতিহাস :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>সম্পন্ন ডাউনলোড মনে রাখুন</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>বাতিল/ব্যর্থ ডাউনলোড মনে রাখুন</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>ডাউনলোডের ইতিহাস মুছুন</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>একসাথে অনেক ডাউনলোড :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>ইউজার এজেন্ট :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>ডিফল্ট ইউজার এজেন্ট :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>সারিতে পর্যায়ক্রমিক রং</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>রঙের গ্রেডিয়েন্ট ছাড়া অগ্রগতি বার দেখান</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>প্রদর্শন মোড :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>সাধারণ মোড</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>সংক্ষিপ্ত মোড</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>স্টাইল বদলান :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>ভাষা বদলান :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>বিজ্ঞপ্তির সময়কাল :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 সেকেন্ড</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 সেকেন্ড</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 সেকেন্ড</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 সেকেন্ড</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>ইন্টারনেটের জন্য প্রক্সি কনফিগার করুন :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>কোনো প্রক্সি নেই</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>সিস্টেম প্রক্সি ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>হাতে প্রক্সি সেটিং</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>প্রক্সি সেটিংস :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>ঠিকানা: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>পোর্ট:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ব্যবহারকারীর নাম:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>পাসওয়ার্ড:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ধরন:</translation>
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
        <translation>সময়সূচি</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>নির্ধারিত ডাউনলোড শুরুর সময় :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>প্রতিদিন</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>একবার</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>ডাউনলোড শুরুর সময় :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>দিন :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>রবিবার         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>সোমবার</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>মঙ্গলবার</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>বুধবার</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>শুক্রবার</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>শনিবার</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>ডাউনলোড শুরুর সময় :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>সব ডাউনলোড থামানোর সময় :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>সব কাজ শেষ হলে :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>কম্পিউটার বন্ধ করুন</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>সারি :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ডিফল্ট</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>কাস্টম</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ডাউনলোড হয়েছে</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>উপরে সরান</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>নিচে সরান</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>পুনরায় সেট করুন</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>এখনই শুরু করুন</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>ক্লিপবোর্ড পর্যবেক্ষণ করুন</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>চালুর সময় Youtube গ্র্যাবার স্বয়ংক্রিয়ভাবে চালু করুন</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>ব্রাউজার সংযুক্তি সেটআপ</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>ব্রাউজার সংযুক্তি :</translation>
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
        <translation>উপেক্ষিত ফাইলের ধরন :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>উপেক্ষা করার ফাইলের ধরন স্পেস দিয়ে আলাদা করে যোগ করুন :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>সাইট</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>New</source>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>ডিফল্ট ডাউনলোড ফোল্ডার :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>ফাইল সংরক্ষণের স্থান :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>সব ডাউনলোড একটি ফোল্ডারে</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>শ্রেণি অনুযায়ী ডাউনলোড আলাদা ফোল্ডারে রাখুন</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>শ্রেণি :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>সংকুচিত</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>নথি</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>এই শ্রেণির সাথে যুক্ত ফাইল এক্সটেনশন :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;দ্রষ্টব্য&lt;/strong&gt;: স্পেস দিয়ে আলাদা করে আরও ফাইলের ধরন যোগ করতে পারেন</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>পছন্দসমূহ</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>সারি</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;দ্রষ্টব্য:&lt;/b&gt; Kestrune যাতে ডাউনলোড নিজের হাতে না নেয়, সেজন্য &amp;quot;Insert&amp;quot; বা &amp;quot;F&amp;quot; কী চেপে ধরে রাখুন।</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>বেছে নেওয়া ভাষাটি KestRune আবার চালু হলে কার্যকর হবে।</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>%1-এ এমন কিছু রয়েছে যা লক ফাইল নয়; KestRune সেখানে সেই লক রাখে যা এর কেবল একটি কপি চালু থাকতে দেয়। এটি সরিয়ে KestRune আবার চালু করুন।</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune সেই লক ব্যবহার করতে পারছে না যা এর কেবল একটি কপি চালু থাকতে দেয়, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>এটি কোনো ফোল্ডার নয়</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>এটি অন্য একজন ব্যবহারকারীর</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>অন্য ব্যবহারকারীরা এতে ঢুকতে পারে, এবং তা বদলানো যায় না</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune তার ফোল্ডার %1 ব্যবহার করতে পারছে না, যেখানে সেই লক থাকে যা এর কেবল একটি কপি চালু থাকতে দেয় এবং এর কাছে হস্তান্তর করা ডাউনলোডগুলো থাকে: %2। কিছুই শুরু হয়নি; ফোল্ডারটি ব্যবহারযোগ্য হলে KestRune আবার চালু করুন।</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>সাইটের লগইন তথ্য</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>ফাইলটি লেখা যায়নি</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>হালনাগাদ</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>kestRune-এর একটি হালনাগাদ পাওয়া যাচ্ছে।
আপনি কি ডাউনলোড করতে চান? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>না</translation>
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
        <translation>ডাউনলোড সম্পন্ন</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>ফাইলের আকার :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>ঠিকানা :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>ফাইল সংরক্ষিত হয়েছে এই নামে :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>ফাইলের আকার : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune ডাউনলোড ম্যানেজার</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>শ্রেণি</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>সব ডাউনলোড</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>চলমান</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>বিরতিতে</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ব্যর্থ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>বাতিলকৃত</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>সমাপ্ত</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>সংকুচিত</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>নথি</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ডাউনলোড হয়েছে</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>গতি</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>শতাংশ</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>আনুমানিক সময়</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>শুরুর সময়</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>শেষের সময়</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>সেগমেন্ট</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>হোস্ট</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>আমদানি</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>কলাম</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>সরঞ্জাম</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়িকা</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>কার্যক্রম</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>আবার শুরু</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>ডাউনলোড শেষ হলে</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL যোগ করুন</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>সব বাতিল করুন</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>ত্রুটি জানান</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>হালনাগাদ খুঁজুন</translation>
    </message>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>ওয়েবসাইটে যান</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>গ্র্যাবার</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube থেকে ফ্ল্যাশ ভিডিও ধরে আনে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>টেক্সট ফাইল থেকে</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>HTML ফাইল থেকে</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Metalink যোগ করুন</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>HTTP লিংক থেকে</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>সব বিরতি দিন</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>টুলবার</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>স্ট্যাটাসবার</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>প্রক্সি</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>সময়সূচক</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>সূচিপত্র</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>সারিতে</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>রপ্তানি</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>একসাথে অনেক ডাউনলোড</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>সময়সূচি থামান</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>ডাউনলোড ম্যানেজার থেকে প্রস্থান</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>কম্পিউটার বন্ধ করুন</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>কিছু করবেন না</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>একসাথে অনেক ডাউনলোড যোগ করুন</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Youtube URL যোগ করুন</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>কোনো সক্রিয় ডাউনলোড নেই!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune ৬০ সেকেন্ডের মধ্যে বন্ধ হবে!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রাকদর্শন</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>ডিস্ক থেকে মুছুন       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>ডাউনলোড URL কপি করুন   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>ডাউনলোড রিফ্রেশ করুন   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>জোর করে ডাউনলোড করুন   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>একদম উপরে</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>উপরে</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>নিচে</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>একদম নিচে</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>গতির সীমা</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>সীমাহীন!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>একটি সেগমেন্ট যোগ করুন   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>একটি সেগমেন্ট সরান   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>ডাউনলোডের তথ্য   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>আপনি কি নিশ্চিতভাবে KestRune থেকে প্রস্থান করতে চান?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>বাইট</translation>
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
        <translation>Youtube গ্র্যাবার</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>গ্র্যাবার চালু হয়েছে!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>গ্র্যাবার বন্ধ হয়েছে!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>বিশ্লেষণ ব্যর্থ হয়েছে!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>বিশ্লেষণ সম্পন্ন!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>হালনাগাদ</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Kestrune-এর সর্বশেষ সংস্করণ আগেই ইনস্টল করা আছে।</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>সম্পন্ন!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>সফলভাবে ডাউনলোড হয়েছে!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>মোট লিংক: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>নতুন Youtube ডাউনলোড</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>ডাউনলোড শুরু হয়েছে!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL ও কুকি হালনাগাদ করা হয়েছে। ডাউনলোড শুরু করতে &apos;আবার শুরু&apos; চাপুন!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>শুরু হচ্ছে</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>চেকসাম গণনা করা হচ্ছে</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     মূল চেকসাম:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>গণিত চেকসাম:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>চেকসামের ফলাফল</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>আপনার কিছু ডাউনলোড অসম্পূর্ণ রয়েছে!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>আপনি কি নিশ্চিতভাবে সব ডাউনলোড বাতিল করতে চান?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>আপনি কি নিশ্চিতভাবে সব ডাউনলোড মুছতে চান?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>সব চলমান ডাউনলোড মুছলে সেগুলো বাতিল হয়ে যাবে!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>আপনি কি নিশ্চিতভাবে সব চলমান ডাউনলোড মুছতে চান?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>সব বিরতিতে থাকা ডাউনলোড মুছলে সেগুলো বাতিল হয়ে যাবে!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>আপনি কি নিশ্চিতভাবে বিরতিতে থাকা সব ডাউনলোড মুছতে চান?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>সব ডাউনলোড মুছলে চলমান/বিরতিতে থাকা ডাউনলোড বাতিল হয়ে যাবে!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>ফাইল মুছলে ডাউনলোড বাতিল হয়ে যাবে!
আপনি কি ফাইলটি মুছতে চান?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>আপনি কি নিশ্চিতভাবে ডাউনলোড বাতিল করতে চান?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>আবার ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>ব্যর্থ!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>ডাউনলোড ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>সময়সূচির সতর্কবার্তা</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>সব ডাউনলোড সম্পন্ন</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>এক মিনিটের মধ্যে কম্পিউটার বন্ধ হয়ে যাবে!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>ইন্টারনেট সংযোগ কাজ করছে</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>অনুগ্রহ করে আপনার ইন্টারনেট সংযোগ পরীক্ষা করুন</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>কাস্টম সারির সব ডাউনলোড শুরু হবে </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>বিরতিতে থাকা ও সারিতে থাকা সব ডাউনলোড শুরু হবে </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>সময়সূচি চলছে</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>বিরতিতে থাকা ও সারিতে থাকা সব ডাউনলোড আবার শুরু হচ্ছে!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>সব চলমান ডাউনলোডে বিরতি দেওয়া হচ্ছে!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>দেওয়া URL অবৈধ। অনুগ্রহ করে URL পরীক্ষা করুন!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>ফাইল আছে</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>ফাইলটি আগে থেকেই আছে!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>ভাসমান আইকন দেখান/লুকান</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>পুনরুদ্ধার</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>ডাউনলোড সম্পন্ন!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>ডাউনলোড ত্রুটি!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>কোনো URL পাওয়া যায়নি!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>ডাউনলোডের ইতিহাস</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>ডাউনলোড তালিকা</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>সেগমেন্ট অবস্থার ফাইল</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>%1 সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
আগের বিষয়বস্তু রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>ডাউনলোডগুলো সংরক্ষণের অপেক্ষায়</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>ডাউনলোড তালিকা সংরক্ষণ করা যায়নি (%1: %2)।
নতুন ডাউনলোডগুলো কিছু না পাঠিয়ে এবং কোনো ফাইল না বানিয়ে অপেক্ষা করছে, যতক্ষণ না এটি সংরক্ষিত হয়; প্রতি কয়েক সেকেন্ডে আবার চেষ্টা করা হয়।</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>যে ডাউনলোডগুলো রাখা হয়নি</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>ডাউনলোড তালিকা সংরক্ষণ করা যায়নি (%1), তাই এই ডাউনলোডগুলো রাখা হবে না:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>তালিকা রপ্তানি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>পুরো তালিকা লেখা যায়নি; ডিস্ক হয়তো পূর্ণ।</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>উইন্ডোর অবস্থা</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>URL যোগ করুন</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>আবার শুরু</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>সব বাতিল করুন</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>গ্র্যাবার</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>ব্যর্থ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>আপনার কিছু ডাউনলোড অসম্পূর্ণ রয়েছে!
আপনি কি নিশ্চিতভাবে প্রস্থান করতে চান?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>এই ফাইলগুলো যেমন ছিল তেমনই রাখা হয়েছে:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>এটি সংরক্ষণ করার আগেই এর আহ্বানকারী অপেক্ষা বন্ধ করেছে, তাই এটি নেওয়া হয়নি</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>ডাউনলোড রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>কুকি স্ট্রিং:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>রেফারার:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>পরে আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>আবার শুরু</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>রেফারার URL খুলুন এবং ব্রাউজারে আবার ডাউনলোড শুরু করুন। নতুন ডাউনলোডটি Kestrune-এ পাঠানো হলে URL ও কুকি স্বয়ংক্রিয়ভাবে রিফ্রেশ হবে। চাইলে নতুন URL ও কুকি হাতেও পেস্ট করতে পারেন।</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>কোনো বৈধ রেফারার URL নেই! আপনাকে নতুন URL ও কুকি হাতে পেস্ট করতে হবে।</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>নতুন URL ও কুকির অপেক্ষায় ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>নতুন ডাউনলোড</translation>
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
        <translation>সংরক্ষণের স্থান:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>এই পথটি &quot;ডিফল্ট&quot; ডাউনলোড ফোল্ডার হিসেবে মনে রাখুন</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ফাইলের নাম:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[ঐচ্ছিক]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>সেগমেন্টের সংখ্যা :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>উন্নত :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>রেফারার:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>কুকি স্ট্রিং:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>কুকি ফাইল:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST ডেটা:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>চেকসাম:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             ইউজার এজেন্ট:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>সর্বোচ্চ ডাউনলোড গতি :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;সীমা না রাখতে 0 KB/s বেছে নিন&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>সীমাহীন</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>অবৈধ URL!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>অবৈধ গন্তব্য, অথবা বর্তমান গন্তব্যে লেখার অনুমতি আপনার নেই!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>সারিতে রাখুন</translation>
    </message>
</context>
</TS>

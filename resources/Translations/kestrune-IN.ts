<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Pengelola dan pemercepat unduhan yang lengkap, canggih,
 multi-utas, dan multi-segmen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Beranda&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Hak cipta (C) Para pengembang KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Pengembang&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Tim KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Terjemahan&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Para penerjemah KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Dibuat dengan&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Toolkit Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune didistribusikan dengan harapan akan bermanfaat, tetapi TANPA JAMINAN APA PUN; bahkan tanpa jaminan tersirat KELAYAKAN DIPERDAGANGKAN atau KESESUAIAN UNTUK TUJUAN TERTENTU.&lt;/p&gt;&lt;p&gt;Aplikasi ini memakai toolkit Qt, yang tersedia di bawah GNU Lesser General Public License versi 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisensi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Tambah URL cermin</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Setiap tautan harus berada di baris tersendiri.
 Pastikan semua tautan menuju berkas yang sama, jika tidak berkas yang diunduh akan rusak.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Tambah situs</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Situs web :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nama pengguna :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kata sandi :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Kuki :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opsional]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Autentikasi diperlukan</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Autentikasi gagal!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Unduhan massal</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Total tautan :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Maksimum unduhan bersamaan :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Unduhan massal :</translation>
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
        <translation>Dari:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Sampai:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Digit:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Tambah URL Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Urai</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Turun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua berkas</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Terkompresi</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total tautan: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL tidak valid!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Menguraikan</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>Pola menghasilkan terlalu banyak tautan!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Terlalu banyak tautan! Hanya %1 pertama yang ditampilkan.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Tambah ke antrean</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Pengaturan integrasi peramban</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Untuk mengintegrasikan pengelola unduhan KestRune dengan Firefox, Google Chrome, dan Opera, Anda perlu memasang ekstensi peramban masing-masing. Tombol di bawah akan membawa Anda ke halaman unduhan setiap ekstensi.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Agar KestRune tidak mengambil alih unduhan setelah ekstensi dipasang, cukup tekan dan tahan tombol &amp;quot;F&amp;quot; atau &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>Batal</translation>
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
        <translation>Informasi unduhan</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Ikon tidak tersedia</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informasi unduhan :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tidak diketahui</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Simpan ke:</translation>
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
        <translation>Perujuk:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>Proksi yang diatur untuk %1 tidak dapat digunakan</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/dtk</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Ruang disk tidak cukup!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Galat berkas!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Mengunduh</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Galat SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Pengalihan tanpa tujuan (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Tujuan pengalihan tidak didukung: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Percobaan ulang: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Dijeda... (Batas percobaan terlampaui: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Mencoba lagi ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Tidak ada jawaban dari server</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>Server tidak menyelesaikan header-nya tepat waktu</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Tidak dapat membuat berkas!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Ruang disk tidak cukup!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/dtk</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Berkas hilang!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>Server tidak mendukung pelanjutan</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Terlalu banyak pengalihan!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Tidak dapat membaca berkas: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bita</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (tanpa dukungan pelanjutan)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Galat berkas!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Selesai!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>Berkas di server terus berubah</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Sebuah folder di jalur menuju berkas adalah tautan buatan pengguna lain: tidak ada yang ditulis!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Sebuah folder di jalur menuju berkas milik pengguna lain dan pihak lain dapat menulis ke dalamnya: tidak ada yang ditulis!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Tidak dapat memotong berkas ke ukurannya: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Tidak dapat menulis berkas ke disk: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Berkas tidak dapat dicatat dalam berkas status segmen (%1): tidak ada yang ditulis ke dalamnya!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>Alamat FTP tidak valid.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>Alamat FTP memuat karakter kendali (misalnya pemisah baris) di jalur atau data masuknya; alamat tersebut tidak digunakan.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>Alamat FTP memuat garis miring yang dikodekan di jalurnya; FTP tidak dapat meminta nama seperti itu, sehingga alamat tersebut tidak digunakan.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>Server FTP tidak menjawab tepat waktu</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>Server FTP menutup koneksi</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>Server FTP mengirim jawaban yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>Server FTP menolak koneksi: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>Server FTP menolak transfer biner: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>Server FTP tidak menyediakan koneksi data pasif: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>Server FTP tidak dapat melanjutkan transfer: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Galat saat mengunduh %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Gagal masuk ke %1: autentikasi diperlukan</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Koneksi data FTP gagal: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>Server FTP mengirim data lebih banyak dari %1 bita yang diumumkan</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>Server FTP mengakhiri transfer setelah %1 dari %2 bita</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operasi dibatalkan</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>Server FTP mengirim baris jawaban yang lebih panjang dari %1 bita</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Ambil berkas HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ambil</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL tidak valid!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Mengunduh ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>Halaman terlalu besar!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>Server tidak menjawab tepat waktu!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Penangkap</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>unduhannya sudah menghapus berkasnya sendiri</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>unduhannya belum membuat berkas</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>ini bukan berkas yang ditinggalkan unduhannya di sana</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>berkas milik unduhannya sendiri adalah %1</translation>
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
        <translation>bita</translation>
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
        <translation>bita/dtk</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/dtk</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/dtk</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tidak diketahui</translation>
    </message>
    <message>
        <source> second</source>
        <translation> detik</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> detik</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> menit </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> menit </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> dtk</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> jam </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> jam </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> mnt</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> hari </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> hari </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>Jenis proksi %1 yang dipilih di preferensi tidak didukung</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>Jenis proksi %1 di %2 tidak didukung</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Tidak ada alamat proksi yang diatur di preferensi</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>Alamat proksi yang dipilih di preferensi tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>Alamat proksi di %1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>Proksi %1 yang dipilih di preferensi tidak dapat meneruskan koneksi %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>Proksi %1 di %2 tidak dapat meneruskan koneksi %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Proksi jaringan</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integrasi peramban</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Pengelola situs</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Tampilkan dialog konfirmasi saat menutup</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Tampilkan ikon mengambang saat mulai</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Konfirmasi saat menghapus semua berkas</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Tampilkan dialog mulai unduhan</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Kecilkan ke baki sistem</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Kecilkan ke baki saat mulai</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Tutup ke baki sistem</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Periksa pembaruan saat mulai</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Jika berkas sudah ada :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Setelah unduhan selesai :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Tampilkan pemberitahuan setelah unduhan selesai</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Tampilkan pemberitahuan saat terjadi galat</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Tampilkan dialog unduhan selesai</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Keluar dari pengelola unduhan</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Jalankan perintah:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Maksimum segmen per unduhan :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Maksimum unduhan bersamaan :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Batas waktu unduhan setelah :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 detik</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 detik</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 menit</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 menit</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 menit</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 menit</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 menit</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Percobaan ulang otomatis :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Coba lagi setiap :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 menit</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Maksimum percobaan :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Batas kecepatan :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Kecepatan unduh maksimum :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Pilih 0 KB/dtk untuk tanpa batas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Tanpa batas</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/dtk</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Riwayat :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Ingat unduhan yang selesai</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Ingat unduhan yang dibatalkan/gagal</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Bersihkan riwayat unduhan</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Unduhan massal :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Agen pengguna :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Agen pengguna bawaan :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Warna baris berselang-seling</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Bilah kemajuan tanpa gradasi warna</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Mode tampilan :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Mode ringkas</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Ganti gaya :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Ganti bahasa :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Lama tampil pemberitahuan :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 detik</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 detik</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 detik</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 detik</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Atur proksi untuk internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Tanpa proksi</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Gunakan proksi sistem</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Pengaturan proksi manual</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Pengaturan proksi :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Alamat: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Jenis:</translation>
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
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Mulai unduhan terjadwal pada :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Setiap hari</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Sekali</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Mulai unduhan pada :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Hari :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Minggu         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Mulai unduhan pada :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Hentikan semua unduhan pada :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Setelah semua tugas selesai :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Matikan komputer</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Antrean :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Terunduh</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Mulai sekarang</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Pantau papan klip</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Aktifkan penangkap Youtube otomatis saat mulai</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Pengaturan integrasi peramban</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integrasi peramban :</translation>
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
        <translation>Jenis berkas yang diabaikan :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Tambahkan jenis berkas yang diabaikan, pisahkan dengan spasi :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Situs</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Direktori unduhan bawaan :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Simpan berkas ke :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Semua unduhan ke satu direktori</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Pisahkan unduhan ke folder per kategori</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategori :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Terkompresi</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumen</translation>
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
        <translation>Gambar</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Ekstensi berkas untuk kategori ini :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Catatan&lt;/strong&gt;: Anda dapat menambahkan jenis berkas lain, pisahkan dengan spasi</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Buka direktori</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferensi</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Antrean</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Catatan:&lt;/b&gt; Tekan dan tahan tombol &amp;quot;Insert&amp;quot; atau &amp;quot;F&amp;quot; agar Kestrune tidak mengambil alih unduhan.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>Bahasa yang dipilih berlaku saat KestRune dijalankan lagi.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Ada sesuatu yang bukan berkas kunci di %1, tempat KestRune menyimpan kunci yang hanya mengizinkan satu salinannya berjalan. Hapus itu lalu jalankan KestRune lagi.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune tidak dapat menggunakan kunci yang hanya mengizinkan satu salinannya berjalan, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>itu bukan folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>folder itu milik pengguna lain</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>pengguna lain dapat memasukinya, dan itu tidak dapat diubah</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune tidak dapat menggunakan foldernya %1, yang menyimpan kunci yang hanya mengizinkan satu salinannya berjalan dan unduhan yang diserahkan kepadanya: %2. Tidak ada yang dimulai; jalankan KestRune lagi setelah folder dapat digunakan.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>data masuk situs</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>berkas tidak dapat ditulis</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Tersedia pembaruan untuk kestRune.
Apakah Anda ingin mengunduhnya? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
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
        <translation>Unduhan selesai</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Ukuran berkas :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Berkas disimpan sebagai :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Ukuran berkas : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Pengelola Unduhan Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Semua unduhan</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Rampung</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Terkompresi</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumen</translation>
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
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Terunduh</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Persen</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Perkiraan waktu</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Dimulai pada</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Selesai pada</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Setelah unduhan selesai</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Tambah URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Batalkan semua</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Laporkan galat</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Kunjungi situs web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Penangkap</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Menangkap video flash dari Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Dari berkas teks</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Dari berkas HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Tambah Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Dari tautan HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Jeda semua</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Bilah alat</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Bilah status</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proksi</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Dalam antrean</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Unduhan massal</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Hentikan penjadwal</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Keluar dari pengelola unduhan</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Matikan komputer</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Tidak melakukan apa pun</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Tambah unduhan massal</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Tambah URL Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Tidak ada unduhan aktif!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune akan keluar dalam 60 detik!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka berkas</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Buka direktori</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Hapus dari disk       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Unduh ulang</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Salin URL unduhan   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Segarkan unduhan   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Paksa unduhan   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pindahkan</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Paling atas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Turun</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Paling bawah</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Batas kecepatan</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Tanpa batas!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Tambah satu segmen   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Kurangi satu segmen   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informasi unduhan   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Yakin ingin keluar dari KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bita</translation>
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
        <translation>Penangkap Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Penangkap diaktifkan!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Penangkap dinonaktifkan!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Penguraian gagal!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Penguraian selesai!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Versi terbaru Kestrune sudah terpasang.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Selesai!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tidak diketahui</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>berhasil diunduh!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total tautan: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Unduhan Youtube baru</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Unduhan dimulai!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>URL dan kuki telah diperbarui. Klik Lanjutkan untuk memulai unduhan!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Mengunduh</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Memulai</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Menghitung checksum</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Checksum asli:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Checksum terhitung:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Hasil checksum</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Anda memiliki unduhan yang belum selesai!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Yakin ingin membatalkan semua unduhan?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Yakin ingin menghapus semua unduhan?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Menghapus semua unduhan yang berjalan akan membatalkannya!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Yakin ingin menghapus semua unduhan yang berjalan?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Menghapus semua unduhan yang dijeda akan membatalkannya!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Yakin ingin menghapus semua unduhan yang dijeda?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Menghapus semua unduhan akan membatalkan unduhan yang berjalan/dijeda!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Menghapus berkas akan membatalkan unduhan!
Apakah Anda ingin menghapus berkas?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Yakin ingin membatalkan unduhan?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Mengunduh ulang</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Gagal!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>unduhan gagal</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Peringatan penjadwal</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Semua unduhan selesai</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>Komputer akan dimatikan dalam satu menit!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Koneksi internet berfungsi</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Periksa koneksi internet Anda</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Semua unduhan di antrean khusus akan dimulai pada </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Semua unduhan yang dijeda dan mengantre akan dimulai pada </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Penjadwal berjalan</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Semua unduhan yang dijeda dan mengantre sedang dilanjutkan!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Semua unduhan yang berjalan sedang dijeda!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>galat</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>URL yang diberikan tidak valid. Periksa URL-nya!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Berkas sudah ada</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>Berkas sudah ada!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Tampilkan/sembunyikan ikon mengambang</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Unduhan selesai!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Galat unduhan!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Galat</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Tidak ditemukan URL!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>riwayat unduhan</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>daftar unduhan</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>berkas status segmen</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Tidak dapat menyimpan %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Isi sebelumnya tetap disimpan.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Unduhan menunggu untuk disimpan</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>Daftar unduhan tidak dapat disimpan (%1: %2).
Unduhan baru menunggu, tanpa mengirim apa pun dan tanpa membuat berkas, sampai daftar tersimpan; dicoba lagi setiap beberapa detik.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Unduhan yang tidak disimpan</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>Daftar unduhan tidak dapat disimpan (%1), sehingga unduhan berikut tidak disimpan:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Daftar tidak dapat diekspor: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Tidak semua daftar dapat ditulis; disk mungkin penuh.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>keadaan jendela</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Tambah URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Batalkan semua</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Penangkap</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Anda memiliki unduhan yang belum selesai!
Yakin ingin keluar?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Berkas-berkas ini dibiarkan apa adanya:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Pemanggilnya berhenti menunggu sebelum unduhan dapat disimpan, jadi unduhan tidak diambil</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Segarkan unduhan</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>String kuki:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Perujuk:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Coba lagi nanti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Buka URL perujuk lalu mulai lagi unduhan di peramban. Saat unduhan baru diteruskan ke Kestrune, URL dan kuki akan diperbarui otomatis. Anda juga dapat menempelkan URL dan kuki baru secara manual.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Tidak ada URL perujuk yang valid! Anda perlu menempelkan URL dan kuki baru secara manual.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Menunggu URL dan kuki baru ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Unduhan baru</translation>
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
        <translation>Simpan ke:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Ingat jalur ini sebagai direktori unduhan &quot;Bawaan&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opsional]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Jumlah segmen :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Lanjutan :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Perujuk:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>String kuki:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Berkas kuki:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Data POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Checksum:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Agen pengguna:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Kecepatan unduh maksimum :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Pilih 0 KB/dtk untuk tanpa batas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Tanpa batas</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/dtk</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Buka direktori</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka berkas</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL tidak valid!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Tujuan tidak valid atau Anda tidak memiliki izin menulis ke tujuan saat ini!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Tambah ke antrean</translation>
    </message>
</context>
</TS>

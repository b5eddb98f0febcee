<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>功能齐全的高级多线程、多分段
 下载管理器与加速器</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;主页&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>版权所有 (C) KestRune 开发者</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;开发者&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune 团队&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;翻译&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;KestRune 译者&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;构建工具&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Qt 工具包&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;发布 KestRune 是希望它能有所用处，但不提供任何担保；甚至不提供对适销性或特定用途适用性的默示担保。&lt;/p&gt;&lt;p&gt;它使用 Qt 工具包，该工具包依据 GNU Lesser General Public License 第 3 版提供。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>添加镜像地址</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>每个链接应单独占一行。
 请确保所有链接指向同一个文件，否则下载的文件会损坏。</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>添加站点</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookie：</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[可选]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>需要身份验证</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>身份验证失败！</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>链接总数：</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>最大同时下载数：</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>批量下载：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>位数：</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>添加 Youtube 网址</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩文件</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>链接总数：</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>无效的网址！</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>正在解析</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>该模式生成的链接过多！</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>链接过多！仅显示前 %1 个。</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>加入队列</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>浏览器集成设置</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;要将 KestRune 下载管理器与 Firefox、Google Chrome 和 Opera 集成，需要安装相应的浏览器扩展。点击下方按钮即可前往各扩展的下载页面。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;安装扩展后，如不想让 KestRune 接管某个下载，只需按住 &amp;quot;F&amp;quot; 或 &amp;quot;Insert&amp;quot; 键。&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>下载信息</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>图标不可用</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>下载信息：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>来源页面：</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>无法使用为 %1 设置的代理</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>磁盘空间不足！</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>文件错误！</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL 错误：</translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>重定向缺少目标 (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>不支持的重定向目标：%1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (重试次数：</translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>已暂停... (超过重试次数：</translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>正在重试 ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>服务器未能及时发送完响应头</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>无法创建文件！</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>磁盘空间不足！</translation>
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
        <translation>文件丢失！</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>服务器不支持断点续传</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>重定向次数过多！</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 字节</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (不支持续传)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>文件错误！</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>服务器上的文件不断变化</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>通往该文件的路径上有一个文件夹是其他用户创建的链接：未写入任何内容！</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>通往该文件的路径上有一个文件夹属于其他用户，且其他人可以写入：未写入任何内容！</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>无法将文件截断到其大小：%1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>无法将文件写入磁盘：%1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>无法在分段状态文件中记录该文件（%1）：未向其写入任何内容！</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>FTP 地址无效。</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>FTP 地址的路径或登录信息中含有控制字符（如换行符），未予使用。</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>FTP 地址的路径中含有编码的斜杠；FTP 无法请求这样的名称，因此未予使用。</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>FTP 服务器未及时响应</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>FTP 服务器关闭了连接</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>FTP 服务器发送了无法读取的应答</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>FTP 服务器拒绝了连接：%1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>FTP 服务器拒绝了二进制传输：%1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>FTP 服务器不提供被动数据连接：%1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>FTP 服务器无法断点续传：%1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>下载 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>登录 %1 失败：需要身份验证</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>FTP 数据连接失败：%1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>FTP 服务器发送的数据超过了其声明的 %1 字节</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>FTP 服务器在传输了 %2 字节中的 %1 字节后结束了传输</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>FTP 服务器发送的应答行超过了 %1 字节</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>获取 HTML 文件</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>无效的网址！</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>正在下载 ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>页面过大！</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>服务器未及时响应！</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>抓取器</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>其下载已删除了自己的文件</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>其下载尚未创建文件</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>这不是其下载留在那里的文件</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>其下载自己的文件是 %1</translation>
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
        <translation>字节</translation>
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
        <translation>字节/秒</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> 秒</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> 分 </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> 分 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> 秒</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> 小时 </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> 小时 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> 分</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> 天 </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> 天 </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>不支持在首选项中选择的代理类型 %1</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>不支持 %2 中的代理类型 %1</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>首选项中未设置代理地址</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>无法读取在首选项中选择的代理地址</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>无法读取 %1 中的代理地址</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>在首选项中选择的 %1 代理无法承载 %2 连接</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>%2 中的 %1 代理无法承载 %3 连接</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>网络代理</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>浏览器集成</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>站点管理</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>关闭时显示确认对话框</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>启动时显示悬浮图标</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>删除全部文件时确认</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>显示开始下载对话框</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>启动时最小化到托盘</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>关闭到系统托盘</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>文件已存在时：</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>下载完成后：</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>下载完成后显示通知</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>出错时显示通知</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>显示下载完成对话框</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>退出下载管理器</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>执行命令：</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>每个下载的最大分段数：       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>最大同时下载数：                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>下载超时时间：                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>自动重试：</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>重试间隔：               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>最大重试次数：  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>速度限制：</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>最大下载速度：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;选择 0 KB/s 表示不限速&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>历史记录：</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>记住已完成的下载</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>记住已取消/失败的下载</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>清除下载历史</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>批量下载：</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>用户代理：</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>默认用户代理：</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>交替行颜色</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>进度条不使用颜色渐变</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>显示模式：</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>紧凑模式</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>更改样式：</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>更改语言：</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>通知显示时长：</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 秒</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 秒</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>配置上网代理：</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>使用系统代理</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>手动设置代理</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>代理设置：</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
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
        <translation>计划</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>计划下载开始时间：</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>开始下载时间：          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>星期日         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>开始下载时间：   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>停止所有下载时间：</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>所有任务完成后：</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>队列：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>监视剪贴板</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>启动时自动开启 Youtube 抓取器</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>浏览器集成设置</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>浏览器集成：</translation>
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
        <translation>忽略的文件类型：</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>添加要忽略的文件类型，以空格分隔：</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>站点</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>默认下载目录：</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>文件保存到：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>所有下载保存到同一目录</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>按分类将下载保存到不同文件夹</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩文件</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>与此分类关联的文件扩展名：</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;注意&lt;/strong&gt;：可以添加更多文件类型，以空格分隔</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>队列</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;按住 &amp;quot;Insert&amp;quot; 或 &amp;quot;F&amp;quot; 键可阻止 Kestrune 接管下载。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>所选语言将在 KestRune 下次启动时生效。</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>%1 处有一个不是锁文件的东西，KestRune 在此处保存只允许运行一个副本的锁。请将其删除，然后重新启动 KestRune。</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune 无法使用只允许运行一个副本的锁，%1：%2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>其他用户可以进入它，且无法更改</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune 无法使用其文件夹 %1，该文件夹存放着只允许运行一个副本的锁以及交给它的下载：%2。未启动任何内容；请在该文件夹可用后重新启动 KestRune。</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>站点登录信息</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>kestRune 有可用的更新。
是否下载？ </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>下载完成</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>文件保存为：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>文件大小：</translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Kestrune 下载管理器</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>全部下载</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩文件</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>完成于</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>添加网址</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>抓取器</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;抓取 Youtube 的 Flash 视频&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>从文本文件</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>从 HTML 文件</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>添加 Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>从 HTTP 链接</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>停止计划任务</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>退出下载管理器</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>添加批量下载</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>添加 Youtube 网址</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>没有正在进行的下载！</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>Kestrune 将在 60 秒后退出！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>从磁盘删除       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>复制下载地址   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>刷新下载链接   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>强制下载   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>不限速！</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>增加一个分段   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>减少一个分段   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>下载信息   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>确定要退出 KestRune 吗？</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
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
        <translation>Youtube 抓取器</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>抓取器已启用！</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>抓取器已禁用！</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>解析失败！</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>解析完成！</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>已安装最新版本的 Kestrune。</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>已完成！</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>下载成功！</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>链接总数：</translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>新建 Youtube 下载</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>下载已开始！</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>网址和 Cookie 已更新。点击“继续”开始下载！</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在开始</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>正在计算校验和</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     原始校验和：  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>计算出的校验和：  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>校验结果</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>还有未完成的下载！</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>确定要取消所有下载吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>确定要删除所有下载吗？</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>删除所有正在运行的下载将取消这些下载！</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>确定要删除所有正在运行的下载吗？</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>删除所有已暂停的下载将取消这些下载！</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>确定要删除所有已暂停的下载吗？</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>删除所有下载将取消正在运行和已暂停的下载！</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>删除文件将取消下载！
确定要删除文件吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>确定要取消此下载吗？
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>正在重新下载</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>计划任务提醒</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>所有下载已完成</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>计算机将在一分钟后关机！</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>网络连接正常</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>请检查网络连接</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>自定义队列中的所有下载将开始于 </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>所有已暂停和排队的下载将开始于 </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>计划任务运行中</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>正在继续所有已暂停和排队的下载！</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>正在暂停所有正在运行的下载！</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>提供的网址无效，请检查网址！</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>文件已存在！         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>显示/隐藏悬浮图标</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>下载出错！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>未找到网址！</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>下载历史</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>分段状态文件</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>无法保存%1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1：%2
已保留其原有内容。</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>下载正在等待保存</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>无法保存下载列表（%1：%2）。
新的下载将等待，不发送任何请求也不创建文件，直到列表保存成功；每隔几秒会重试一次。</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>未保留的下载</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>无法保存下载列表（%1），因此以下下载不会保留：
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>无法导出列表：%1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>未能写入整个列表；磁盘可能已满。</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>窗口状态</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>添加网址</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>抓取器</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>还有未完成的下载！
确定要退出吗？</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>这些文件保持原样：
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>调用方在其能够保存之前停止了等待，因此未接收该下载</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>刷新下载链接</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie 字符串：</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>来源页面：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>稍后重试</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>请打开来源页面地址，并在浏览器中重新开始下载。新的下载转交给 Kestrune 后，网址和 Cookie 会自动刷新。也可以手动粘贴新的网址和 Cookie。</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>没有可用的有效来源页面地址！需要手动粘贴新的网址和 Cookie。</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>正在等待新的网址和 Cookie ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>新建下载</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>将此路径记为“默认”下载目录</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[可选]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>分段数：   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>高级：</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>来源页面：</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cookie 字符串：</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Cookie 文件：</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>POST 数据：</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>校验和：</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             用户代理：</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>最大下载速度：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;选择 0 KB/s 表示不限速&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>无效的网址！</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>目标位置无效，或您没有当前目标位置的写入权限！</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>加入队列</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored file types :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetIcon</name>
    <message>
        <source>kestRune</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>downCompleteDialog</name>
    <message>
        <source>Download Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From html file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From http link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
